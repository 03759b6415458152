#pragma once

// Descriptors of three real webcams (fixtures/*.bin: the device descriptor and the whole
// configuration, as sysfs "descriptors" holds them) with what each advertises, and models
// that answer only at the units those descriptors name, as the cameras themselves do.

#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/UVCType.h"
#include "camera/usb/SimulatedCamera.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cameratest {

struct RealCamera {
    const char* file;
    uint16_t vendorId, productId;
    uint8_t terminalId, processingUnitId;
    // What the bmControls bits advertise, read off the descriptors by hand.
    std::vector<const char*> controls;
};

inline const std::vector<RealCamera>& realCameras() {
    static const std::vector<RealCamera> cameras = {
        {"webcam-pu3-no-unit2.bin",
         0x046D,
         0x0893,
         1,
         3,
         {"auto-exposure-mode", "auto-exposure-priority", "exposure-time-abs", "focus-abs",
          "auto-focus", "zoom-abs", "pan-tilt-abs", "roll-abs", "backlight-compensation",
          "brightness", "contrast", "gain", "power-line-frequency", "saturation", "sharpness",
          "white-balance-temp", "auto-white-balance-temp"}},
        {"webcam-ot2-pu3.bin",
         0x0C45,
         0x6340,
         1,
         3,
         {"auto-exposure-mode", "auto-exposure-priority", "exposure-time-abs", "roll-abs",
          "brightness", "contrast", "power-line-frequency", "hue", "saturation", "sharpness",
          "gamma"}},
        {"webcam-pu2.bin",
         0x046D,
         0x0825,
         1,
         2,
         {"auto-exposure-mode", "auto-exposure-priority", "exposure-time-abs",
          "backlight-compensation", "brightness", "contrast", "gain", "power-line-frequency",
          "saturation", "sharpness", "white-balance-temp", "auto-white-balance-temp"}},
    };
    return cameras;
}

inline std::vector<uint8_t> fixtureBytes(const std::string& file) {
    std::ifstream in(std::string(NORQ_CAMERA_FIXTURES) + "/" + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The class-specific descriptors that follow the video-control interface descriptor (class
// 14, subclass 1) in a sysfs descriptors file: what libusb hands over as its "extra" bytes.
inline std::vector<uint8_t> videoControlBlockOf(const std::vector<uint8_t>& all) {
    std::vector<uint8_t> block;
    bool inVideoControl = false;
    for (size_t at = 18; at + 2 <= all.size() && all[at] != 0; at += all[at]) {
        const uint8_t type = all[at + 1];
        if (type == 0x04)
            inVideoControl = all[at + 5] == 14 && all[at + 6] == 1;
        else if (inVideoControl && type == 0x24)
            block.insert(block.end(), all.begin() + long(at), all.begin() + long(at + all[at]));
        else if (inVideoControl)
            inVideoControl = false;
    }
    return block;
}

// The controls each advertised name answers with, keyed by the unit the camera itself gives
// it (unit ID, selector); every other unit and selector stalls.
inline std::map<std::pair<uint8_t, uint8_t>, usb::SimulatedControl>
answeringControls(const RealCamera& camera) {
    std::map<std::pair<uint8_t, uint8_t>, usb::SimulatedControl> controls;
    for (const char* name : camera.controls) {
        const auto& row = UVCControllerControls[UVCController::controlIndexForString(name)];
        const size_t size = UVCType::uvcTypeWithCString(row.typeString)->byteSize();
        const uint8_t unit =
            row.unitId == kUVCCameraTerminalUnitId ? camera.terminalId : camera.processingUnitId;
        usb::SimulatedControl control;
        control.min = std::vector<uint8_t>(size, 0x00);
        control.max = std::vector<uint8_t>(size, 0x01);
        control.res = std::vector<uint8_t>(size, 0x00);
        control.res[0] = 0x01;
        control.def = control.min;
        control.cur = control.min;
        controls[{unit, uint8_t(row.selector)}] = control;
    }
    return controls;
}

} // namespace cameratest
