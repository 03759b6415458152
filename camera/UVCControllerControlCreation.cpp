// The controller's requests on one control, and the cache that creates each control object
// once.

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/UVCValue.h"

namespace {

// Where the requests of one control go: its selector, at its unit's ID on this device.
struct ControlAddress {
    int selector;
    int unitId;
};

// Nothing when the index is no row or the device lacks the row's unit: then nothing is asked.
std::optional<ControlAddress> addressOf(const UVCController& controller, uint64_t controlIndex) {
    const auto unitId = controller.unitIdFor(controlIndex);
    if (!unitId)
        return std::nullopt;
    return ControlAddress{int(UVCControllerControls[controlIndex].selector), *unitId};
}

// A GET answer arrives in USB byte order whatever the value's flag says, so the type's
// conversion is applied directly.
bool getInto(UVCController& controller, UVCValue& value, uint8_t request,
             const ControlAddress& address) {
    if (!controller.getData(value.valuePtr(), request, int(value.byteSize()), address.selector,
                            address.unitId))
        return false;
    value.valueType()->byteSwapUSBToHostEndian(value.valuePtr());
    return true;
}

} // namespace

bool UVCController::capabilities(uint64_t& capabilities, uint64_t controlIndex) {
    const auto address = addressOf(*this, controlIndex);
    if (!address)
        return false;
    uint8_t info = 0;
    if (!getData(&info, usb::GET_INFO, 1, address->selector, address->unitId))
        return false;
    capabilities = info;
    return true;
}

void UVCController::getLowValue(std::shared_ptr<UVCValue>& low, std::shared_ptr<UVCValue>& high,
                                std::shared_ptr<UVCValue>& stepSize,
                                std::shared_ptr<UVCValue>& defaultValue, uint64_t& capabilities,
                                uint64_t controlIndex) {
    const auto found = addressOf(*this, controlIndex);
    if (!found) {
        low.reset();
        high.reset();
        stepSize.reset();
        defaultValue.reset();
        return;
    }
    const ControlAddress& address = *found;
    if (low && high) {
        if (getInto(*this, *low, usb::GET_MIN, address) &&
            getInto(*this, *high, usb::GET_MAX, address)) {
            capabilities |= kHasRange;
        } else {
            low.reset();
            high.reset();
        }
    }
    if (stepSize) {
        if (getInto(*this, *stepSize, usb::GET_RES, address))
            capabilities |= kHasStepSize;
        else
            stepSize.reset();
    }
    if (defaultValue) {
        if (getInto(*this, *defaultValue, usb::GET_DEF, address))
            capabilities |= kHasDefaultValue;
        else
            defaultValue.reset();
    }
}

bool UVCController::getValue(UVCValue& value, uint64_t controlIndex) {
    const auto address = addressOf(*this, controlIndex);
    return address && getInto(*this, value, usb::GET_CUR, *address);
}

bool UVCController::setValue(UVCValue& value, uint64_t controlIndex) {
    const auto address = addressOf(*this, controlIndex);
    if (!address)
        return false;
    value.byteSwapHostToUSBEndian();
    const bool sent =
        setData(value.valuePtr(), int(value.byteSize()), address->selector, address->unitId);
    value.byteSwapUSBToHostEndian();
    return sent;
}

// The controller owns its controls; the pointer handed out aliases the controller's own
// ownership, so a caller holding a control keeps the controller (and with it the control)
// alive, and no reference cycle forms.
std::shared_ptr<UVCControl> UVCController::controlWithName(const std::string& name) {
    auto found = _controls.find(name);
    if (found == _controls.end()) {
        std::unique_ptr<UVCControl> control;
        if (!controlIsNotAvailable(name))
            control = UVCControl::initControlWithName(name, *this, controlIndexForString(name));
        found = _controls.emplace(name, std::move(control)).first;
    }
    if (!found->second)
        return nullptr;
    return std::shared_ptr<UVCControl>(shared_from_this(), found->second.get());
}
