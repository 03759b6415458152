/*
 * Describes the known controls in one constant table, from which the controller's lookups get what
 * they need to address, decode and offer a control. A name is first turned into a row index, and
 * that index then selects the unit, the selector, the type string and the availability bit. The
 * unit number is translated to the device's own ID before a request is sent. The table itself
 * never changes; the cache of parsed types declared at the end runs parallel to it, one slot per
 * row.
 */
#pragma once

// The 35 UVC controls the layer knows: 17 of the camera terminal (unit 1) and 18 of the
// processing unit (unit 2), each with its selector, value layout and bmControls bit. A
// device numbers its units as it likes: requests carry the ID its descriptors give the unit.

#include "camera/UVCType.h"
#include "camera/usb/VideoControlEntities.h"

#include <array>
#include <cstdint>
#include <memory>

// These strings are the keys for lookups by name and are also what controlStrings lists, so they
// must stay unique: controlMapping keeps the first row for a repeated name, and a later row could
// then not be found by it.
inline constexpr char UVCTerminalControlScanningMode[] = "scanning-mode";
inline constexpr char UVCTerminalControlAutoExposureMode[] = "auto-exposure-mode";
inline constexpr char UVCTerminalControlAutoExposurePriority[] = "auto-exposure-priority";
inline constexpr char UVCTerminalControlExposureTimeAbsolute[] = "exposure-time-abs";
inline constexpr char UVCTerminalControlExposureTimeRelative[] = "exposure-time-rel";
inline constexpr char UVCTerminalControlFocusAbsolute[] = "focus-abs";
inline constexpr char UVCTerminalControlFocusRelative[] = "focus-rel";
inline constexpr char UVCTerminalControlAutoFocus[] = "auto-focus";
inline constexpr char UVCTerminalControlIrisAbsolute[] = "iris-abs";
inline constexpr char UVCTerminalControlIrisRelative[] = "iris-rel";
inline constexpr char UVCTerminalControlZoomAbsolute[] = "zoom-abs";
inline constexpr char UVCTerminalControlZoomRelative[] = "zoom-rel";
inline constexpr char UVCTerminalControlPanTiltAbsolute[] = "pan-tilt-abs";
inline constexpr char UVCTerminalControlPanTiltRelative[] = "pan-tilt-rel";
inline constexpr char UVCTerminalControlRollAbsolute[] = "roll-abs";
inline constexpr char UVCTerminalControlRollRelative[] = "roll-rel";
inline constexpr char UVCTerminalControlPrivacy[] = "privacy";
inline constexpr char UVCProcessingUnitControlBacklightCompensation[] = "backlight-compensation";
inline constexpr char UVCProcessingUnitControlBrightness[] = "brightness";
inline constexpr char UVCProcessingUnitControlContrast[] = "contrast";
inline constexpr char UVCProcessingUnitControlGain[] = "gain";
inline constexpr char UVCProcessingUnitControlPowerLineFrequency[] = "power-line-frequency";
inline constexpr char UVCProcessingUnitControlHue[] = "hue";
inline constexpr char UVCProcessingUnitControlSaturation[] = "saturation";
inline constexpr char UVCProcessingUnitControlSharpness[] = "sharpness";
inline constexpr char UVCProcessingUnitControlGamma[] = "gamma";
inline constexpr char UVCProcessingUnitControlWhiteBalanceTemperature[] = "white-balance-temp";
inline constexpr char UVCProcessingUnitControlAutoWhiteBalanceTemperature[] =
    "auto-white-balance-temp";
inline constexpr char UVCProcessingUnitControlWhiteBalanceComponent[] = "white-balance-component";
inline constexpr char UVCProcessingUnitControlAutoWhiteBalanceComponent[] =
    "auto-white-balance-component";
inline constexpr char UVCProcessingUnitControlDigitalMultiplier[] = "digital-multiplier";
inline constexpr char UVCProcessingUnitControlDigitalMultiplierLimit[] = "digital-multiplier-limit";
inline constexpr char UVCProcessingUnitControlAutoHue[] = "auto-hue";
inline constexpr char UVCProcessingUnitControlAnalogVideoStandard[] = "analog-video-standard";
inline constexpr char UVCProcessingUnitControlAnalogLockStatus[] = "analog-lock-status";

// One row of the table. Its pointers refer to constants with static storage, so a row owns nothing
// and can be copied or built at compile time.
struct UVCControllerControl {
    const char* name;
    // unitIdFor translates this number before a request goes out, while enableMapping and
    // controlIsNotAvailable use it as it stands.
    uint32_t unitId;
    // Travels in the high byte of the request's value field, so 0x0D is sent as 0x0D00.
    uint32_t selector;
    // Uses the syntax that uvcTypeWithCString parses, with the fields in the order they have in
    // the transferred data. "{S4 pan; S4 tilt}" puts pan in bytes 0 to 3 and tilt in bytes 4 to 7.
    // A lone field may go without a name; several need distinct ones.
    const char* typeString;
    // Bit of the camera terminal's (unit 1) or the processing unit's (unit 2) bmControls.
    uint32_t enableBit;
};

// enableMapping compares these constants with the unitId column, where the rows spell the numbers
// out as 1 and 2. The two must agree, or a unit's mapping comes out empty.
inline constexpr uint32_t kUVCCameraTerminalUnitId = usb::kCatalogueCameraTerminal;
inline constexpr uint32_t kUVCProcessingUnitUnitId = usb::kCatalogueProcessingUnit;

// A row's position is its control index, used by both the name map and the type cache. The last
// column does not follow the selector: auto-focus has selector 0x08 but bit 17, while iris-abs has
// selector 0x09 and bit 7. The size is written by hand: surplus rows fail to compile, but missing
// ones leave rows with a null name, from which controlMapping cannot build a string.
inline constexpr std::array<UVCControllerControl, 35> UVCControllerControls = {{
    {UVCTerminalControlScanningMode, 1, 0x01, "{B}", 0},
    {UVCTerminalControlAutoExposureMode, 1, 0x02, "{U1}", 1},
    {UVCTerminalControlAutoExposurePriority, 1, 0x03, "{U1}", 2},
    {UVCTerminalControlExposureTimeAbsolute, 1, 0x04, "{U4}", 3},
    {UVCTerminalControlExposureTimeRelative, 1, 0x05, "{S1}", 4},
    {UVCTerminalControlFocusAbsolute, 1, 0x06, "{U2}", 5},
    {UVCTerminalControlFocusRelative, 1, 0x07, "{S1 focus-relative; U1 focus-speed}", 6},
    {UVCTerminalControlAutoFocus, 1, 0x08, "{B}", 17},
    {UVCTerminalControlIrisAbsolute, 1, 0x09, "{U2}", 7},
    {UVCTerminalControlIrisRelative, 1, 0x0A, "{S1}", 8},
    {UVCTerminalControlZoomAbsolute, 1, 0x0B, "{U2}", 9},
    {UVCTerminalControlZoomRelative, 1, 0x0C, "{S1 zoom; B digital-zoom; U1 speed}", 10},
    {UVCTerminalControlPanTiltAbsolute, 1, 0x0D, "{S4 pan; S4 tilt}", 11},
    {UVCTerminalControlPanTiltRelative, 1, 0x0E,
     "{S1 pan-relative; U1 pan-speed; S1 tilt-relative; U1 tilt-speed}", 12},
    {UVCTerminalControlRollAbsolute, 1, 0x0F, "{S2}", 13},
    {UVCTerminalControlRollRelative, 1, 0x10, "{S1 roll-relative; U1 roll-speed}", 14},
    {UVCTerminalControlPrivacy, 1, 0x11, "{B}", 18},
    {UVCProcessingUnitControlBacklightCompensation, 2, 0x01, "{U2}", 8},
    {UVCProcessingUnitControlBrightness, 2, 0x02, "{S2}", 0},
    {UVCProcessingUnitControlContrast, 2, 0x03, "{U2}", 1},
    {UVCProcessingUnitControlGain, 2, 0x04, "{U2}", 9},
    {UVCProcessingUnitControlPowerLineFrequency, 2, 0x05, "{U1}", 10},
    {UVCProcessingUnitControlHue, 2, 0x06, "{S2}", 2},
    {UVCProcessingUnitControlSaturation, 2, 0x07, "{U2}", 3},
    {UVCProcessingUnitControlSharpness, 2, 0x08, "{U2}", 4},
    {UVCProcessingUnitControlGamma, 2, 0x09, "{U2}", 5},
    {UVCProcessingUnitControlWhiteBalanceTemperature, 2, 0x0A, "{U2}", 6},
    {UVCProcessingUnitControlAutoWhiteBalanceTemperature, 2, 0x0B, "{B}", 12},
    {UVCProcessingUnitControlWhiteBalanceComponent, 2, 0x0C, "{U2 blue; U2 red}", 7},
    {UVCProcessingUnitControlAutoWhiteBalanceComponent, 2, 0x0D, "{B}", 13},
    {UVCProcessingUnitControlDigitalMultiplier, 2, 0x0E, "{U2}", 14},
    {UVCProcessingUnitControlDigitalMultiplierLimit, 2, 0x0F, "{U2}", 15},
    {UVCProcessingUnitControlAutoHue, 2, 0x10, "{B}", 11},
    {UVCProcessingUnitControlAnalogVideoStandard, 2, 0x11, "{U1}", 16},
    {UVCProcessingUnitControlAnalogLockStatus, 2, 0x12, "{U1}", 17},
}};

// The type of row `index`, built from its type string by the first control created for the
// row and shared from then on; empty until then. `index` must be below 35.
std::shared_ptr<UVCType>& UVCControllerControlCachedType(uint64_t index);
