#pragma once

// One named UVC control of one device: what the device reported about it when it was
// created (supported requests, range, step size, default) and a buffer for its current value.

#include "camera/UVCType.h"
#include "camera/UVCValue.h"

#include <cstdint>
#include <memory>
#include <string>

class UVCController;

class UVCControl {
public:
    // Sends GET_INFO, then GET_MIN, GET_MAX, GET_RES and GET_DEF; nothing when GET_INFO fails
    // or the index is not a catalogue row. The control refers to `parentController`, which
    // must outlive it: UVCController::controlWithName arranges that.
    static std::unique_ptr<UVCControl> initControlWithName(const std::string& name,
                                                           UVCController& parentController,
                                                           uint64_t controlIndex);

    const std::string& controlName() const { return _controlName; }
    uint64_t controlIndex() const { return _controlIndex; }
    uint64_t capabilities() const { return _capabilities; }
    std::shared_ptr<UVCController> parentController() const;
    bool supportsGetValue() const { return _capabilities & 0x01; }
    bool supportsSetValue() const { return _capabilities & 0x02; }
    bool hasRange() const;
    bool hasStepSize() const;
    bool hasDefaultValue() const;

    // Sends GET_CUR on every call; nothing when it fails.
    std::shared_ptr<UVCValue> currentValue();
    const std::shared_ptr<UVCValue>& minimum() const { return _minimum; }
    const std::shared_ptr<UVCValue>& maximum() const { return _maximum; }
    const std::shared_ptr<UVCValue>& stepSize() const { return _stepSize; }
    const std::shared_ptr<UVCValue>& defaultValue() const { return _defaultValue; }

    bool readIntoCurrentValue();
    bool writeFromCurrentValue();
    // Scans into the current value, limited by the stored range and step; sends nothing.
    bool setCurrentValueFromCString(const char* text, int flags);
    // The same limits for one number per field; sends nothing.
    bool setCurrentValueFromIntegers(std::initializer_list<int64_t> numbers);
    // One number per field as it is, for the relative controls, whose direction fields the
    // reported range does not cover; sends nothing.
    bool setCurrentValueUnlimited(std::initializer_list<int64_t> numbers);
    // SET_CUR of the stored default; false without a request when there is none.
    bool resetToDefaultValue();

    std::string summaryString() const;
    std::string description() const;

private:
    // The step a value written is put on.
    const UVCValue* limitingStep() const;
    UVCControl(UVCController& parentController, std::string name, uint64_t controlIndex,
               uint64_t capabilities);

    UVCController& _parentController;
    uint64_t _controlIndex;
    std::string _controlName;
    uint64_t _capabilities;
    std::shared_ptr<UVCValue> _currentValue;
    std::shared_ptr<UVCValue> _minimum;
    std::shared_ptr<UVCValue> _maximum;
    std::shared_ptr<UVCValue> _stepSize;
    std::shared_ptr<UVCValue> _defaultValue;
};

// The type of a catalogue type string; a broken one prints the fatal message and ends the
// process with status 14.
std::shared_ptr<UVCType> uvcTypeForCatalogueTypeString(const char* typeString);
