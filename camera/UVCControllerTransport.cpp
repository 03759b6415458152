// Discovery on the bus, the walk of the class-specific descriptors and the raw request path.

#include "camera/UVCController.h"

#include "camera/UVCControl.h"
#include "camera/UVCText.h"

#include <cstdio>

std::optional<UVCController::ControllerList> UVCController::uvcControllers(usb::Host& host) {
    auto devices = host.devices();
    if (!devices)
        return std::nullopt;
    std::optional<ControllerList> controllers;
    for (auto& device : *devices)
        if (auto controller = uvcControllerWithService(device)) {
            // The list comes into being with the first usable controller, so a returned list has
            // at least one entry. A device that yields no controller is skipped and the scan goes
            // on.
            if (!controllers)
                controllers.emplace();
            controllers->push_back(std::move(controller));
        }
    return controllers;
}

std::shared_ptr<UVCController>
UVCController::uvcControllerWithService(std::shared_ptr<usb::Device> device) {
    // Lets the two finders below pass on their search result unchecked: no match ends here as no
    // controller.
    if (!device)
        return nullptr;
    return initWithLocationId(device->locationId(), device->vendorId(), device->productId(),
                              device);
}

std::shared_ptr<UVCController> UVCController::uvcControllerWithLocationId(usb::Host& host,
                                                                          uint32_t locationId) {
    return uvcControllerWithService(usb::findByLocationId(host, locationId));
}

std::shared_ptr<UVCController>
UVCController::uvcControllerWithVendorId(usb::Host& host, uint16_t vendorId, uint16_t productId) {
    return uvcControllerWithService(usb::findByVendorProduct(host, vendorId, productId));
}

UVCController::UVCController(uint32_t locationId, uint16_t vendorId, uint16_t productId)
    : _locationId(locationId), _vendorId(vendorId), _productId(productId) {}

std::shared_ptr<UVCController>
UVCController::initWithLocationId(uint32_t locationId, uint16_t vendorId, uint16_t productId,
                                  std::shared_ptr<usb::Device> device) {
    if (!device)
        return nullptr;
    // Held by a shared_ptr from the start, because controlWithName and
    // UVCControl::parentController call shared_from_this. The private constructor rules out
    // std::make_shared.
    std::shared_ptr<UVCController> controller(new UVCController(locationId, vendorId, productId));
    // Name, serial and port path are taken now, since the controller keeps the interface object
    // but not the device.
    controller->_deviceName = device->name();
    controller->_serialNumber = device->serial();
    controller->_portPath = device->portPath();
    // On failure the half-built controller is destroyed here; it has no interface yet, so its
    // destructor closes nothing.
    if (!controller->findControllerInterfaceForServiceObject(*device))
        return nullptr;
    return controller;
}

// A request closes the interface it opened, so this matters when a caller opened it through
// setIsInterfaceOpen or an earlier close failed.
UVCController::~UVCController() {
    if (_controllerInterface)
        setIsInterfaceOpen(false);
}

// Must succeed before any request is made: the interface carries the requests, its number goes
// into their index word, and the descriptors supply the unit IDs. Without an interface the members
// stay untouched.
bool UVCController::findControllerInterfaceForServiceObject(usb::Device& device) {
    auto interface = device.videoControlInterface();
    if (!interface)
        return false;
    _controllerInterface = interface;
    _videoInterfaceIndex = interface->interfaceNumber();
    _entities = usb::readVideoControlEntities(interface->classSpecificDescriptors());
    return true;
}

// A missing terminal gives nothing, whereas a terminal that offers no controls still gives its
// bitmap, with the bits clear.
std::optional<std::vector<uint8_t>> UVCController::terminalControlsAvailable() const {
    if (const auto& terminal = _entities.cameraTerminal)
        return terminal->bmControls;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> UVCController::processingUnitControlsAvailable() const {
    if (const auto& unit = _entities.processingUnit)
        return unit->bmControls;
    return std::nullopt;
}

// Opens the interface for this one request if it is closed and closes it afterwards. An interface
// that was already open stays open, so a caller can open it once around a series of requests.
bool UVCController::sendControlRequest(usb::ControlRequest& request) {
    if (!_controllerInterface)
        return false;
    bool openedHere = false;
    if (!_isInterfaceOpen) {
        _lastStatus = _controllerInterface->open();
        // The open's status stays in _lastStatus, so lastFailure can name it as the cause although
        // no request went out.
        if (_lastStatus != usb::Status::Ok)
            return false;
        _isInterfaceOpen = true;
        openedHere = true;
    }
    _lastStatus = _controllerInterface->controlRequest(request);
    // The flag is cleared only when the close succeeds. Otherwise the interface counts as open,
    // the next request uses it without opening again, and the destructor tries the close once
    // more. The close's status is not stored, so the result remains that of the request.
    if (openedHere && _controllerInterface->close() == usb::Status::Ok)
        _isInterfaceOpen = false;
    return _lastStatus == usb::Status::Ok;
}

void UVCController::setIsInterfaceOpen(bool isInterfaceOpen) {
    if (isInterfaceOpen == _isInterfaceOpen || !_controllerInterface)
        return;
    const usb::Status status =
        isInterfaceOpen ? _controllerInterface->open() : _controllerInterface->close();
    // The flag follows only a successful call. A failure is not recorded in _lastStatus, so
    // callers learn of it from isInterfaceOpen.
    if (status == usb::Status::Ok)
        _isInterfaceOpen = isInterfaceOpen;
}

std::string UVCController::nodePath() const {
    return _controllerInterface ? _controllerInterface->nodePath() : std::string();
}

usb::Failure UVCController::lastFailure() const {
    // Without an interface no request can set _lastStatus, which would still read Ok; Other is
    // reported instead.
    if (!_controllerInterface)
        return {usb::Status::Other, {}, 0};
    return {_lastStatus, _controllerInterface->nodePath(),
            _controllerInterface->requestTimeoutMs()};
}

// The selector goes in the high byte of the value word; the index word holds the unit ID above the
// interface number. Selector 2 at unit 3 on interface 1 gives 0x0200 and 0x0301. The bytes are
// sent as they stand, so the caller must have put them in USB order, as setValue does.
bool UVCController::setData(void* buffer, int length, int selector, int unitId) {
    usb::ControlRequest request{usb::kSetRequestType,
                                usb::SET_CUR,
                                uint16_t((selector & 0xFF) << 8),
                                uint16_t(((unitId & 0xFF) << 8) | _videoInterfaceIndex),
                                uint16_t(length),
                                static_cast<uint8_t*>(buffer)};
    return sendControlRequest(request);
}

// Addresses the control just as setData does. The buffer must have room for `length` bytes, and
// the answer is left in USB byte order for the caller to convert.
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
    return uvcStringWithFormat("UVCController@%p ", static_cast<const void*>(this)) + identity();
}

// Since a request closes what it opened, the is-open mark shows up when a caller holds the
// interface open or a close has failed.
std::string UVCController::identity() const {
    // The device's name can be as long as a USB string descriptor allows.
    return uvcStringWithFormat("{ \"%s\"; vendor-id=0x%04x; product-id=0x%04x; "
                               "location-id=0x%08x; uvc-version: 0x%04x interface-index: %d%s }",
                               _deviceName ? _deviceName->c_str() : "(null)", _vendorId, _productId,
                               _locationId, _entities.uvcVersion, _videoInterfaceIndex,
                               _isInterfaceOpen ? " ; is-open" : "");
}
