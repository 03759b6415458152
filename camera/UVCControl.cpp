/*
 * Creates a control from what its device answers, then moves values between a local buffer and the
 * device. Editing and sending are separate steps: the setters change the current-value buffer, and
 * writeFromCurrentValue carries it to the device. The minimum, maximum, step and default are read
 * once at creation and later serve as limits for the setters. A limit whose request failed is a
 * null pointer, so code here checks for null or passes it on as "no limit".
 */
#include "camera/UVCControl.h"

#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/UVCText.h"
#include "toolkit/Toolkit.h"

#include <cstdio>

std::shared_ptr<UVCType> uvcTypeForCatalogueTypeString(const char* typeString) {
    auto type = UVCType::uvcTypeWithCString(typeString);
    if (!type) {
        std::fprintf(stderr, "FATAL ERROR:  unable to instantiate UVCType for description %s !!!\n",
                     typeString);
        toolkit::current().endProcess(14);
    }
    return type;
}

UVCControl::UVCControl(UVCController& parentController, std::string name, uint64_t controlIndex,
                       uint64_t capabilities)
    : _parentController(parentController), _controlIndex(controlIndex),
      _controlName(std::move(name)), _capabilities(capabilities) {}

std::unique_ptr<UVCControl> UVCControl::initControlWithName(const std::string& name,
                                                            UVCController& parentController,
                                                            uint64_t controlIndex) {
    // Guards the catalogue lookups below. An unknown name arrives as kUVCNotFound, the largest
    // 64-bit number, and so is turned away here as well.
    if (controlIndex >= UVCControllerControls.size())
        return nullptr;
    uint64_t capabilities = 0;
    // GET_INFO comes first because its byte replaces the whole capability word; the range, step
    // and default bits are added to it afterwards.
    if (!parentController.capabilities(capabilities, controlIndex))
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<UVCControl> control(
        new UVCControl(parentController, name, controlIndex, capabilities));

    // The reference matters: assigning through it fills the cache slot, so later controls of the
    // same row reuse the parsed type.
    auto& type = UVCControllerControlCachedType(controlIndex);
    if (!type)
        type = uvcTypeForCatalogueTypeString(UVCControllerControls[controlIndex].typeString);
    // Five separate buffers share one type. They must exist before getLowValue runs, since it
    // skips the request for a null buffer.
    control->_currentValue = UVCValue::uvcValueWithType(type);
    control->_minimum = UVCValue::uvcValueWithType(type);
    control->_maximum = UVCValue::uvcValueWithType(type);
    control->_stepSize = UVCValue::uvcValueWithType(type);
    control->_defaultValue = UVCValue::uvcValueWithType(type);
    // Sets a capability bit for what the device answered and resets the buffers whose request
    // failed; minimum and maximum stand or fall together. With a GET_INFO byte of 0x03 and every
    // answer received, the word becomes 0x703.
    parentController.getLowValue(control->_minimum, control->_maximum, control->_stepSize,
                                 control->_defaultValue, control->_capabilities, controlIndex);
    return control;
}

// Works only while a shared_ptr owns the controller, which the controller's factory sees to.
std::shared_ptr<UVCController> UVCControl::parentController() const {
    return _parentController.shared_from_this();
}

bool UVCControl::hasRange() const {
    return _capabilities & UVCController::kHasRange;
}
bool UVCControl::hasStepSize() const {
    return _capabilities & UVCController::kHasStepSize;
}
bool UVCControl::hasDefaultValue() const {
    return _capabilities & UVCController::kHasDefaultValue;
}

// Hands out the control's own buffer, not a copy, so a later read or setter changes what the
// caller holds.
std::shared_ptr<UVCValue> UVCControl::currentValue() {
    return readIntoCurrentValue() ? _currentValue : nullptr;
}

bool UVCControl::readIntoCurrentValue() {
    return _parentController.getValue(*_currentValue, _controlIndex);
}

// The controller swaps the buffer to USB byte order for the request and back afterwards, whether
// or not it was sent.
bool UVCControl::writeFromCurrentValue() {
    return _parentController.setValue(*_currentValue, _controlIndex);
}

const UVCValue* UVCControl::limitingStep() const {
    // The camera answers GET_RES of the exposure mode with the bitmap of the modes it
    // offers, not a step: a mode bit must not be moved to a multiple of that bitmap.
    static const uint64_t exposureMode =
        UVCController::controlIndexForString(UVCTerminalControlAutoExposureMode);
    // A null step means no rounding, while minimum and maximum still apply. The result is also
    // null when GET_RES failed.
    return _controlIndex == exposureMode ? nullptr : _stepSize.get();
}

bool UVCControl::setCurrentValueFromCString(const char* text, int flags) {
    return _currentValue->scanCString(text, flags, _minimum.get(), _maximum.get(), limitingStep(),
                                      _defaultValue.get());
}

bool UVCControl::setCurrentValueFromIntegers(std::initializer_list<int64_t> numbers) {
    return _currentValue->setIntegers(numbers, _minimum.get(), _maximum.get(), limitingStep());
}

bool UVCControl::setCurrentValueUnlimited(std::initializer_list<int64_t> numbers) {
    return _currentValue->setIntegers(numbers);
}

// Sends the stored default directly and leaves the current-value buffer as it was; read again to
// see the new value there.
bool UVCControl::resetToDefaultValue() {
    if (!hasDefaultValue() || !_defaultValue)
        return false;
    return _parentController.setValue(*_defaultValue, _controlIndex);
}

std::string UVCControl::summaryString() const {
    auto printed = [](const std::shared_ptr<UVCValue>& value) {
        return value ? value->stringValue().value_or("") : std::string();
    };
    // The type is taken from the current value because the other four buffers may have been
    // dropped.
    std::string text =
        uvcStringWithFormat("%s {\n  type-description: {\n%s  },", _controlName.c_str(),
                            _currentValue->valueType()->typeSummaryString().c_str());
    if (hasRange()) {
        text += "\n  minimum: " + printed(_minimum);
        text += "\n  maximum: " + printed(_maximum);
    }
    if (hasStepSize())
        text += "\n  step-size: " + printed(_stepSize);
    if (hasDefaultValue())
        text += "\n  default-value: " + printed(_defaultValue);
    return text + "\n}";
}

std::string UVCControl::description() const {
    auto described = [](const std::shared_ptr<UVCValue>& value) {
        return value ? value->description() : std::string("(null)");
    };
    // The format takes an unsigned int, hence the mask; the highest capability bit set is 0x400,
    // so nothing is cut off.
    std::string text = uvcStringWithFormat(
        "UVCControl[%s]@%p { capabilities: %012x, byte-size: %lu", _controlName.c_str(),
        static_cast<const void*>(this), unsigned(_capabilities & 0xFFFFFFFF),
        static_cast<unsigned long>(_currentValue->byteSize()));
    if (hasRange())
        text += "; range: [" + described(_minimum) + "," + described(_maximum) + "]";
    if (hasStepSize())
        text += "; step-size: " + described(_stepSize);
    if (hasDefaultValue())
        text += "; default-value: " + described(_defaultValue);
    return text + " }";
}
