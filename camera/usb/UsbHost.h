#pragma once

// The USB host interface the camera library stands on: list the devices that have a
// video-control interface, and send class requests to that interface. Backends:
// libusb, V4L2 (for cameras the kernel's uvcvideo driver holds) and a simulated camera.

#include "camera/usb/UsbStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace usb {

constexpr uint32_t kUnknownLocationId = 0xFFFFFFFF;
constexpr uint16_t kUnknownId = 0xFFFF;

constexpr uint8_t kVideoInterfaceClass = 14;
constexpr uint8_t kVideoControlSubclass = 1;
constexpr uint8_t kClassSpecificInterface = 0x24;

// bmRequestType of the UVC class requests: class request to an interface, in each direction.
constexpr uint8_t kSetRequestType = 0x21; // host to device
constexpr uint8_t kGetRequestType = 0xA1; // device to host
constexpr uint8_t kDeviceToHost = 0x80;   // the direction bit of bmRequestType

// UVC request codes.
enum : uint8_t {
    SET_CUR = 0x01,
    GET_CUR = 0x81,
    GET_MIN = 0x82,
    GET_MAX = 0x83,
    GET_RES = 0x84,
    GET_LEN = 0x85,
    GET_INFO = 0x86,
    GET_DEF = 0x87,
};

// The standard SETUP packet plus the caller's buffer (wLength bytes, either direction).
struct ControlRequest {
    uint8_t bmRequestType = 0;
    uint8_t bRequest = 0;
    uint16_t wValue = 0;
    uint16_t wIndex = 0;
    uint16_t wLength = 0;
    uint8_t* data = nullptr;
};

// The video-control interface of one device. Every operation says how it ended, in the
// backend's codes turned into a Status once.
class VideoControlInterface {
public:
    virtual ~VideoControlInterface() = default;
    virtual uint8_t interfaceNumber() const = 0;
    // From the interface's first class-specific (0x24) descriptor to the end of what the
    // platform hands over; empty when there is none.
    virtual const std::vector<uint8_t>& classSpecificDescriptors() const = 0;
    virtual Status open() = 0;
    // After a failed close the interface is still open and usable.
    virtual Status close() = 0;
    virtual Status controlRequest(const ControlRequest& request) = 0;
    // The device node the requests go through ("/dev/video0"); empty when there is none.
    virtual std::string nodePath() const = 0;
    // How long a request may wait for the camera; 0 when the kernel driver decides.
    virtual unsigned requestTimeoutMs() const = 0;
    // Whether requests to that unit's control reach the camera at all on this route.
    virtual bool reaches(uint8_t /*unitId*/, uint8_t /*selector*/) const { return true; }
};

// "1-2.3" for location ID 0x01230000: the bus, then each port until the first zero nibble;
// empty for the unknown location ID.
std::string portPathOf(uint32_t locationId);

class Device {
public:
    virtual ~Device() = default;
    virtual uint16_t vendorId() const = 0;
    virtual uint16_t productId() const = 0;
    virtual uint32_t locationId() const = 0;
    virtual std::optional<std::string> name() const = 0;
    // The USB serial number; nothing when the device has none. With the port path it tells
    // two cameras of one model apart.
    virtual std::optional<std::string> serial() const { return std::nullopt; }
    // Where the device is plugged, as sysfs names it ("1-2.3"); empty when unknown.
    virtual std::string portPath() const { return portPathOf(locationId()); }
    // The first interface of class 14, subclass 1; nullptr when the device has none.
    virtual std::shared_ptr<VideoControlInterface> videoControlInterface() = 0;
};

// A device whose properties were read once, when the bus was enumerated.
class EnumeratedDevice final : public Device {
public:
    EnumeratedDevice(uint16_t vendorId, uint16_t productId, uint32_t locationId,
                     std::optional<std::string> name, std::shared_ptr<VideoControlInterface> vc,
                     std::optional<std::string> serial = std::nullopt, std::string portPath = {})
        : vendorId_(vendorId), productId_(productId), locationId_(locationId),
          name_(std::move(name)), interface_(std::move(vc)), serial_(std::move(serial)),
          portPath_(std::move(portPath)) {}
    uint16_t vendorId() const override { return vendorId_; }
    uint16_t productId() const override { return productId_; }
    uint32_t locationId() const override { return locationId_; }
    std::optional<std::string> name() const override { return name_; }
    std::optional<std::string> serial() const override { return serial_; }
    std::string portPath() const override {
        return portPath_.empty() ? Device::portPath() : portPath_;
    }
    std::shared_ptr<VideoControlInterface> videoControlInterface() override { return interface_; }

private:
    uint16_t vendorId_, productId_;
    uint32_t locationId_;
    std::optional<std::string> name_;
    std::shared_ptr<VideoControlInterface> interface_;
    std::optional<std::string> serial_;
    std::string portPath_;
};

using DeviceList = std::vector<std::shared_ptr<Device>>;

class Host {
public:
    virtual ~Host() = default;
    // Every device with a video-control interface, in enumeration order, taken afresh on
    // every call; nothing when the enumeration itself fails.
    virtual std::optional<DeviceList> devices() = 0;
    // A text that changes whenever a device arrives, leaves or comes back, for a caller that
    // keeps what it learned of a camera between requests; cheaper than devices(). Empty when
    // the host cannot tell: then nothing learned may be kept.
    virtual std::string deviceListStamp() { return {}; }
};

// The first device of `host` with that location ID, or with those IDs.
std::shared_ptr<Device> findByLocationId(Host& host, uint32_t locationId);
std::shared_ptr<Device> findByVendorProduct(Host& host, uint16_t vendorId, uint16_t productId);

// The bytes from the first class-specific descriptor on, as the controller expects them;
// stops at a descriptor whose bLength is 0 or runs past the data.
std::vector<uint8_t> classSpecificBlock(const uint8_t* extra, size_t length);

// Location ID of a USB device: bus number in the top byte, then one
// nibble per port of the path (ports above 15 are cut to their low nibble).
uint32_t locationIdFrom(uint8_t busNumber, const std::vector<uint8_t>& portPath);

} // namespace usb
