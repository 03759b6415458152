#pragma once

// One USB Video Class device: found on the bus, its video-control interface located and
// its class-specific descriptors read, and every class request carried to it.

#include "camera/usb/UsbHost.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UVCControl;

class UVCController : public std::enable_shared_from_this<UVCController> {
public:
    using ControllerList = std::vector<std::shared_ptr<UVCController>>;

    // Every device with a video-control interface; nothing (not an empty list) when the
    // enumeration fails or no controller could be built.
    static std::optional<ControllerList> uvcControllers();
    static std::shared_ptr<UVCController> uvcControllerWithService(std::shared_ptr<usb::Device> device);
    static std::shared_ptr<UVCController> uvcControllerWithLocationId(uint32_t locationId);
    static std::shared_ptr<UVCController> uvcControllerWithVendorId(uint16_t vendorId,
                                                                    uint16_t productId);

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
    uint32_t locationId() const { return _locationId; }
    uint16_t vendorId() const { return _vendorId; }
    uint16_t productId() const { return _productId; }
    uint16_t uvcVersion() const { return _uvcVersion; }
    uint8_t videoInterfaceIndex() const { return _videoInterfaceIndex; }
    bool isInterfaceOpen() const { return _isInterfaceOpen; }
    void setIsInterfaceOpen(bool isInterfaceOpen);
    const std::optional<std::vector<uint8_t>>& terminalControlsAvailable() const {
        return _terminalControlsAvailable;
    }
    const std::optional<std::vector<uint8_t>>& processingUnitControlsAvailable() const {
        return _processingUnitControlsAvailable;
    }

    std::string description() const;

private:
    UVCController(uint32_t locationId, uint16_t vendorId, uint16_t productId);
    void readClassSpecificDescriptors(const std::vector<uint8_t>& block);

    std::optional<std::string> _deviceName;
    uint32_t _locationId;
    uint16_t _vendorId;
    uint16_t _productId;
    std::shared_ptr<usb::VideoControlInterface> _controllerInterface;
    bool _isInterfaceOpen = false;
    uint8_t _videoInterfaceIndex = 0;
    std::map<std::string, std::shared_ptr<UVCControl>> _controls;
    uint16_t _uvcVersion = 0;
    std::optional<std::vector<uint8_t>> _terminalControlsAvailable;
    std::optional<std::vector<uint8_t>> _processingUnitControlsAvailable;
};
