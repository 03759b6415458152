#pragma once

// A private simulated bus for one test, holding the cameras the test puts on it; the test
// hands `host` to the code it drives.

#include "camera/usb/SimulatedCamera.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport {

struct PanTiltModel {
    int32_t panMin = -612000, panMax = 612000, tiltMin = -324000, tiltMax = 324000;
    int32_t step = 3600;
    int32_t pan = 0, tilt = 0;
};

// Step 1 and a wide range, so that what is written reaches the camera unchanged.
inline const PanTiltModel kFineCamera{
    .panMin = -1000000, .panMax = 1000000, .tiltMin = -1000000, .tiltMax = 1000000, .step = 1};

class SimulatedBus {
public:
    SimulatedBus() = default;
    SimulatedBus(const SimulatedBus&) = delete;
    SimulatedBus& operator=(const SimulatedBus&) = delete;

    std::shared_ptr<usb::SimulatedCamera> addCamera(std::shared_ptr<usb::SimulatedCamera> camera) {
        host.cameras.push_back(camera);
        return camera;
    }

    // The supported model, optionally with other pan-tilt ranges and position.
    std::shared_ptr<usb::SimulatedCamera> addCamera(const PanTiltModel& model = {}) {
        auto camera = usb::SimulatedCamera::ptzCamera();
        auto field = [](std::initializer_list<int64_t> values) {
            return usb::packLittleEndian(values, 4);
        };
        camera->setControl(1, 0x0D,
                           {0x03, field({model.panMin, model.tiltMin}),
                            field({model.panMax, model.tiltMax}), field({model.step, model.step}),
                            field({0, 0}), field({model.pan, model.tilt})});
        host.cameras.push_back(camera);
        return camera;
    }

    usb::SimulatedHost host;
};

// Pan and tilt of a camera's current pan-tilt-abs value.
inline std::pair<int32_t, int32_t> panTiltOf(usb::SimulatedCamera& camera) {
    const auto& cur = camera.control(1, 0x0D)->cur;
    return {int32_t(usb::loadLittleEndian(cur.data(), 4, true)),
            int32_t(usb::loadLittleEndian(cur.data() + 4, 4, true))};
}

inline uint16_t zoomOf(usb::SimulatedCamera& camera) {
    return uint16_t(usb::loadLittleEndian(camera.control(1, 0x0B)->cur.data(), 2, false));
}

inline void setZoomOf(usb::SimulatedCamera& camera, uint16_t zoom) {
    camera.control(1, 0x0B)->cur = usb::packLittleEndian({zoom}, 2);
}

// The bRequest of every setup packet the camera saw, in order.
inline std::vector<int> requestCodes(const usb::SimulatedCamera& camera) {
    std::vector<int> codes;
    for (const auto& entry : camera.requests())
        codes.push_back(entry.setup.bRequest);
    return codes;
}

// How often the camera's interface was opened and closed.
inline std::pair<int, int> openingsAndClosings(const usb::SimulatedCamera& camera) {
    std::pair<int, int> counts;
    for (const auto& entry : camera.log())
        if (entry.kind == usb::PacketLogEntry::Kind::Open)
            ++counts.first;
        else if (entry.kind == usb::PacketLogEntry::Kind::Close)
            ++counts.second;
    return counts;
}

} // namespace testsupport
