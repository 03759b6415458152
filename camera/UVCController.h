#pragma once

// One USB Video Class device: found on the bus, its video-control interface located and
// its class-specific descriptors read, and every class request carried to it.

#include "camera/usb/UsbHost.h"
#include "camera/usb/VideoControlEntities.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UVCControl;
class UVCValue;

class UVCController : public std::enable_shared_from_this<UVCController> {
public:
    using ControllerList = std::vector<std::shared_ptr<UVCController>>;

    // Every device of `host` with a video-control interface; nothing (not an empty list) when
    // the enumeration fails or no controller could be built.
    static std::optional<ControllerList> uvcControllers(usb::Host& host);
    static std::shared_ptr<UVCController>
    uvcControllerWithService(std::shared_ptr<usb::Device> device);
    static std::shared_ptr<UVCController> uvcControllerWithLocationId(usb::Host& host,
                                                                      uint32_t locationId);
    static std::shared_ptr<UVCController>
    uvcControllerWithVendorId(usb::Host& host, uint16_t vendorId, uint16_t productId);

    // Nothing when the device has no usable video-control interface.
    static std::shared_ptr<UVCController> initWithLocationId(uint32_t locationId, uint16_t vendorId,
                                                             uint16_t productId,
                                                             std::shared_ptr<usb::Device> device);
    ~UVCController();
    UVCController(const UVCController&) = delete;
    UVCController& operator=(const UVCController&) = delete;

    bool findControllerInterfaceForServiceObject(usb::Device& device);
    bool sendControlRequest(usb::ControlRequest& request);
    // SET_CUR; only the low 16 bits of the length and 8 bits of selector and unit reach the wire.
    bool setData(void* buffer, int length, int selector, int unitId);
    // A GET request with bRequest = requestCode.
    bool getData(void* buffer, int requestCode, int length, int selector, int unitId);

    const std::optional<std::string>& deviceName() const { return _deviceName; }
    const std::optional<std::string>& serialNumber() const { return _serialNumber; }
    const std::string& portPath() const { return _portPath; }
    // The node the requests go through ("/dev/video0"); empty over libusb.
    std::string nodePath() const;
    uint32_t locationId() const { return _locationId; }
    uint16_t vendorId() const { return _vendorId; }
    uint16_t productId() const { return _productId; }
    uint16_t uvcVersion() const { return _entities.uvcVersion; }
    uint8_t videoInterfaceIndex() const { return _videoInterfaceIndex; }
    bool isInterfaceOpen() const { return _isInterfaceOpen; }
    // How the last request ended (the open's status when that failed first), with the node
    // it went to: the cause a caller names when a request fails.
    usb::Failure lastFailure() const;
    void setIsInterfaceOpen(bool isInterfaceOpen);
    // The bmControls of the camera terminal and the processing unit that serve; nothing when
    // the device has no such unit.
    std::optional<std::vector<uint8_t>> terminalControlsAvailable() const;
    std::optional<std::vector<uint8_t>> processingUnitControlsAvailable() const;
    const usb::VideoControlEntities& entities() const { return _entities; }

    std::string description() const;
    // The description without the object's address: what a user reads of the camera.
    std::string identity() const;

    // The control catalogue. Static, and so callable on an instance as well.
    static const std::map<std::string, uint64_t>& controlMapping();
    static const std::map<std::string, uint32_t>& terminalControlEnableMapping();
    static const std::map<std::string, uint32_t>& processingUnitControlEnableMapping();
    // kUVCNotFound for a name that is not a control name (names are case-sensitive).
    static uint64_t controlIndexForString(const std::string& name);
    static const std::vector<std::string>& controlStrings();
    // True when the device's bmControls do not offer the control, the device lacks the
    // control's unit, or the name is unknown.
    bool controlIsNotAvailable(const std::string& name) const;
    // The unit ID the requests of the control at `controlIndex` carry on this device (the
    // descriptors' ID of its unit); nothing when the device lacks that unit.
    std::optional<uint8_t> unitIdFor(uint64_t controlIndex) const;
    // False when the route to the device cannot carry the control's requests at all
    // (uvcvideo offers no V4L2 control for it), or the name is unknown.
    bool controlIsReachable(const std::string& name) const;

    // Capability bits above the GET_INFO byte.
    static constexpr uint64_t kHasRange = 0x100, kHasStepSize = 0x200, kHasDefaultValue = 0x400;

    // Operations on one control, addressed by its row in UVCControllerControls.
    // GET_INFO: the byte becomes the whole word; the word is untouched on failure.
    bool capabilities(uint64_t& capabilities, uint64_t controlIndex);
    // GET_MIN and GET_MAX (only with both buffers), GET_RES, GET_DEF into the buffers given;
    // sets the matching capability bits and drops (resets) every buffer whose request failed.
    void getLowValue(std::shared_ptr<UVCValue>& low, std::shared_ptr<UVCValue>& high,
                     std::shared_ptr<UVCValue>& stepSize, std::shared_ptr<UVCValue>& defaultValue,
                     uint64_t& capabilities, uint64_t controlIndex);
    bool getValue(UVCValue& value, uint64_t controlIndex); // GET_CUR
    bool setValue(UVCValue& value, uint64_t controlIndex); // SET_CUR

    // One control object per name and controller, created on first request; nothing for a
    // name that is unknown, not offered or whose GET_INFO failed (remembered, not retried).
    // The control returned shares ownership with this controller: holding either keeps both.
    std::shared_ptr<UVCControl> controlWithName(const std::string& name);
    size_t cachedControlCount() const { return _controls.size(); }

private:
    UVCController(uint32_t locationId, uint16_t vendorId, uint16_t productId);

    std::optional<std::string> _deviceName;
    std::optional<std::string> _serialNumber;
    std::string _portPath;
    uint32_t _locationId;
    uint16_t _vendorId;
    uint16_t _productId;
    std::shared_ptr<usb::VideoControlInterface> _controllerInterface;
    bool _isInterfaceOpen = false;
    usb::Status _lastStatus = usb::Status::Ok;
    uint8_t _videoInterfaceIndex = 0;
    // A null entry is the not-available marker.
    std::map<std::string, std::unique_ptr<UVCControl>> _controls;
    // bcdUVC, and the camera terminal's and processing unit's IDs each beside its bmControls.
    usb::VideoControlEntities _entities;
};
