// Discovery on the bus, the walk of the class-specific descriptors and the raw request path.

#include "camera/UVCController.h"

#include "camera/UVCControl.h"
#include "camera/UVCText.h"
#include "camera/usb/LittleEndian.h"
#include "camera/usb/SystemHost.h"

#include <cstdio>

namespace {

constexpr uint8_t kHeader = 0x01, kInputTerminal = 0x02, kProcessingUnit = 0x05;

} // namespace

std::optional<UVCController::ControllerList> UVCController::uvcControllers() {
    auto devices = usb::systemHost().devices();
    if (!devices)
        return std::nullopt;
    std::optional<ControllerList> controllers;
    for (auto& device : *devices)
        if (auto controller = uvcControllerWithService(device)) {
            if (!controllers)
                controllers.emplace();
            controllers->push_back(std::move(controller));
        }
    return controllers;
}

std::shared_ptr<UVCController>
UVCController::uvcControllerWithService(std::shared_ptr<usb::Device> device) {
    if (!device)
        return nullptr;
    return initWithLocationId(device->locationId(), device->vendorId(), device->productId(),
                              device);
}

std::shared_ptr<UVCController> UVCController::uvcControllerWithLocationId(uint32_t locationId) {
    return uvcControllerWithService(usb::findByLocationId(usb::systemHost(), locationId));
}

std::shared_ptr<UVCController> UVCController::uvcControllerWithVendorId(uint16_t vendorId,
                                                                        uint16_t productId) {
    return uvcControllerWithService(
        usb::findByVendorProduct(usb::systemHost(), vendorId, productId));
}

UVCController::UVCController(uint32_t locationId, uint16_t vendorId, uint16_t productId)
    : _locationId(locationId), _vendorId(vendorId), _productId(productId) {}

std::shared_ptr<UVCController>
UVCController::initWithLocationId(uint32_t locationId, uint16_t vendorId, uint16_t productId,
                                  std::shared_ptr<usb::Device> device) {
    if (!device)
        return nullptr;
    std::shared_ptr<UVCController> controller(new UVCController(locationId, vendorId, productId));
    controller->_deviceName = device->name();
    if (!controller->findControllerInterfaceForServiceObject(*device))
        return nullptr;
    return controller;
}

UVCController::~UVCController() {
    if (_controllerInterface)
        setIsInterfaceOpen(false);
}

bool UVCController::findControllerInterfaceForServiceObject(usb::Device& device) {
    auto interface = device.videoControlInterface();
    if (!interface)
        return false;
    _controllerInterface = interface;
    _videoInterfaceIndex = interface->interfaceNumber();
    readClassSpecificDescriptors(interface->classSpecificDescriptors());
    return true;
}

// The block comes from the device. The walk goes on while a descriptor starts before the
// header's wTotalLength; what a descriptor's own fields may read is bounded by the bytes
// actually handed over. A descriptor too short for the fields looked at, or whose
// bControlSize runs past its bLength, is skipped; only a bLength too short to hold the
// descriptor's own three header bytes (0 among them) ends the walk.
void UVCController::readClassSpecificDescriptors(const std::vector<uint8_t>& block) {
    const uint8_t* data = block.data();
    const size_t size = block.size();
    if (size < 3 || data[1] != usb::kClassSpecificInterface || data[2] != kHeader)
        return;
    // bcdUVC and wTotalLength end at offset 7; a shorter header holds neither.
    if (data[0] < 7 || size < 7)
        return;
    _uvcVersion = uint16_t(usb::loadLittleEndian(data + 3, 2, false));
    const size_t end = size_t(usb::loadLittleEndian(data + 5, 2, false));

    // bmControls of the descriptor at `d` (of `length` bytes): `countAt` holds their count,
    // they start right after it.
    auto controlsOf = [](const uint8_t* d, size_t length,
                         size_t countAt) -> std::optional<std::vector<uint8_t>> {
        if (length <= countAt || d[countAt] == 0 || countAt + 1 + d[countAt] > length)
            return std::nullopt;
        return std::vector<uint8_t>(d + countAt + 1, d + countAt + 1 + d[countAt]);
    };
    for (size_t at = data[0]; at < end && at + 3 <= size;) {
        const uint8_t* d = data + at;
        const size_t length = d[0];
        if (length < 3)
            break;
        if (at + length > size)
            break; // runs past the data: nothing of it can be trusted, and nothing follows
        if (d[1] == usb::kClassSpecificInterface && d[2] == kInputTerminal) {
            if (auto controls = controlsOf(d, length, 14))
                _terminalControlsAvailable = std::move(controls);
        } else if (d[1] == usb::kClassSpecificInterface && d[2] == kProcessingUnit) {
            if (auto controls = controlsOf(d, length, 7))
                _processingUnitControlsAvailable = std::move(controls);
        }
        at += length;
    }
}

bool UVCController::sendControlRequest(usb::ControlRequest& request) {
    if (!_controllerInterface)
        return false;
    bool openedHere = false;
    if (!_isInterfaceOpen) {
        _lastStatus = _controllerInterface->open();
        if (_lastStatus != usb::Status::Ok)
            return false;
        _isInterfaceOpen = true;
        openedHere = true;
    }
    _lastStatus = _controllerInterface->controlRequest(request);
    if (openedHere && _controllerInterface->close() == usb::Status::Ok)
        _isInterfaceOpen = false;
    return _lastStatus == usb::Status::Ok;
}

void UVCController::setIsInterfaceOpen(bool isInterfaceOpen) {
    if (isInterfaceOpen == _isInterfaceOpen || !_controllerInterface)
        return;
    const usb::Status status =
        isInterfaceOpen ? _controllerInterface->open() : _controllerInterface->close();
    if (status == usb::Status::Ok)
        _isInterfaceOpen = isInterfaceOpen;
}

usb::Failure UVCController::lastFailure() const {
    if (!_controllerInterface)
        return {usb::Status::Other, {}, 0};
    return {_lastStatus, _controllerInterface->nodePath(),
            _controllerInterface->requestTimeoutMs()};
}

bool UVCController::setData(void* buffer, int length, int selector, int unitId) {
    usb::ControlRequest request{usb::kSetRequestType,
                                usb::SET_CUR,
                                uint16_t((selector & 0xFF) << 8),
                                uint16_t(((unitId & 0xFF) << 8) | _videoInterfaceIndex),
                                uint16_t(length),
                                static_cast<uint8_t*>(buffer)};
    return sendControlRequest(request);
}

bool UVCController::getData(void* buffer, int requestCode, int length, int selector, int unitId) {
    usb::ControlRequest request{usb::kGetRequestType,
                                uint8_t(requestCode),
                                uint16_t((selector & 0xFF) << 8),
                                uint16_t(((unitId & 0xFF) << 8) | _videoInterfaceIndex),
                                uint16_t(length),
                                static_cast<uint8_t*>(buffer)};
    return sendControlRequest(request);
}

std::string UVCController::description() const {
    // The device's name can be as long as a USB string descriptor allows.
    return uvcStringWithFormat("UVCController@%p { \"%s\"; vendor-id=0x%04x; product-id=0x%04x; "
                               "location-id=0x%08x; uvc-version: 0x%04x interface-index: %d%s }",
                               static_cast<const void*>(this),
                               _deviceName ? _deviceName->c_str() : "(null)", _vendorId, _productId,
                               _locationId, _uvcVersion, _videoInterfaceIndex,
                               _isInterfaceOpen ? " ; is-open" : "");
}
