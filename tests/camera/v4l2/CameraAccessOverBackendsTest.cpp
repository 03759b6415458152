// The camera access functions give the same results over the V4L2 backend (an emulated
// camera held by uvcvideo) and the libusb backend (an emulated USB device) as over the
// simulated camera of the same model: one table of cases, run over all three.

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/camera_access.h"
#include "camera/usb/LibusbHost.h"
#include "camera/usb/V4l2ControlMap.h"
#include "camera/usb/V4l2Host.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <functional>
#include <memory>
#include <tuple>

namespace {

struct Position {
    int32_t pan = 0, tilt = 0, zoom = 0;
    bool operator==(const Position&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the three
// values instead of raw bytes.
void PrintTo(const Position& p, std::ostream* out) {
    *out << "{pan " << p.pan << ", tilt " << p.tilt << ", zoom " << p.zoom << "}";
}

// One camera of the supported model behind a host.
class Backend {
public:
    // The tests delete backends through a std::unique_ptr<Backend>, which needs a virtual
    // destructor.
    virtual ~Backend() = default;
    virtual usb::Host& host() = 0;
    // place() and position() reach the camera's own state without going through host(), so a case
    // exercises only the access function it calls.
    virtual void place(Position position) = 0;
    virtual Position position() = 0;
};

class SimulatedBackend final : public Backend {
public:
    // The host shares the camera object with this class, so position() sees what was written
    // through the host.
    SimulatedBackend() { host_.cameras.push_back(camera_); }
    usb::Host& host() override { return host_; }
    void place(Position p) override {
        // Pan comes first, then tilt, each as four little-endian bytes: {36000, -7200} becomes A0
        // 8C 00 00 E0 E3 FF FF. Zoom takes two bytes.
        camera_->control(1, 0x0D)->cur = usb::packLittleEndian({p.pan, p.tilt}, 4);
        camera_->control(1, 0x0B)->cur = usb::packLittleEndian({p.zoom}, 2);
    }
    Position position() override {
        const auto& panTilt = camera_->control(1, 0x0D)->cur;
        const auto& zoom = camera_->control(1, 0x0B)->cur;
        // Pan and tilt can be negative and are loaded as signed values, tilt from byte 4 on; zoom
        // is loaded as unsigned.
        return {int32_t(usb::loadLittleEndian(panTilt.data(), 4, true)),
                int32_t(usb::loadLittleEndian(panTilt.data() + 4, 4, true)),
                int32_t(usb::loadLittleEndian(zoom.data(), 2, false))};
    }

private:
    std::shared_ptr<usb::SimulatedCamera> camera_ = usb::SimulatedCamera::ptzCamera();
    usb::SimulatedHost host_;
};

class V4l2Backend final : public Backend {
public:
    usb::Host& host() override { return host_; }
    void place(Position p) override {
        camera_.setValue(V4L2_CID_PAN_ABSOLUTE, p.pan);
        camera_.setValue(V4L2_CID_TILT_ABSOLUTE, p.tilt);
        camera_.setValue(V4L2_CID_ZOOM_ABSOLUTE, p.zoom);
    }
    Position position() override {
        // A control the camera lacks reads as -1, a value no case expects, so the comparison fails
        // instead of passing by chance.
        return {camera_.value(V4L2_CID_PAN_ABSOLUTE).value_or(-1),
                camera_.value(V4L2_CID_TILT_ABSOLUTE).value_or(-1),
                camera_.value(V4L2_CID_ZOOM_ABSOLUTE).value_or(-1)};
    }

private:
    // Mirrors SimulatedCamera::ptzCamera(), the simulated backend's model.
    testsupport::EmulatedV4l2Camera camera_{testsupport::sharedTestbed()};
    // Declared after camera_, so the host is created once the emulated camera exists and is
    // destroyed before it.
    usb::V4l2Host host_;
};

// The same model as a USB device claimed through libusb (umockdev's usbfs).
class LibusbBackend final : public Backend {
public:
    usb::Host& host() override { return host_; }
    void place(Position p) override {
        // The emulated USB device holds the same byte layout as the simulated camera, so the two
        // backends pack and load alike.
        camera_.setCurrent(1, 0x0D, usb::packLittleEndian({p.pan, p.tilt}, 4));
        camera_.setCurrent(1, 0x0B, usb::packLittleEndian({p.zoom}, 2));
    }
    Position position() override {
        const auto panTilt = camera_.current(1, 0x0D);
        const auto zoom = camera_.current(1, 0x0B);
        return {int32_t(usb::loadLittleEndian(panTilt.data(), 4, true)),
                int32_t(usb::loadLittleEndian(panTilt.data() + 4, 4, true)),
                int32_t(usb::loadLittleEndian(zoom.data(), 2, false))};
    }

private:
    testsupport::EmulatedUsbCamera camera_{testsupport::sharedTestbed(), {}};
    // As in V4l2Backend, the order of the members makes the camera outlive the host that uses it.
    usb::LibusbHost host_;
};

// Any name other than the first two selects V4L2, so a further backend needs its own branch here
// as well as its name in the suite below.
std::unique_ptr<Backend> backendNamed(const std::string& name) {
    if (name == "Simulated")
        return std::make_unique<SimulatedBackend>();
    if (name == "Libusb")
        return std::make_unique<LibusbBackend>();
    return std::make_unique<V4l2Backend>();
}

// The setters return a number and the getters text; turning the number into text lets one function
// type and one result field serve both.
std::optional<std::string> text(int32_t result) {
    return std::to_string(result);
}

struct AccessCase {
    const char* name;
    Position before;
    std::function<std::optional<std::string>(usb::Host&)> call;
    std::optional<std::string> result;
    // The whole position is compared, so a case also catches a change to an axis its call should
    // leave alone: ReadPanTilt expects zoom to stay at 120.
    Position after;
};

// Writes outside the range still return 1 and land on the limit: pan 900000 ends at 612000, tilt
// -900000 at -324000. Values off the step land on the nearest multiple of 3600, so 5000 becomes
// 3600 and -5000 becomes -3600.
const AccessCase kCases[] = {
    {"ReadPanTilt",
     {36000, -7200, 120},
     [](usb::Host& host) { return getPanTiltPosition(host); },
     "36000,-7200",
     {36000, -7200, 120}},
    {"ReadZoom",
     {0, 0, 120},
     [](usb::Host& host) { return getZoomPosition(host); },
     "120",
     {0, 0, 120}},
    {"WritePanTilt",
     {},
     [](usb::Host& host) { return text(setPanTiltPosition(host, 72000, -3600)); },
     "1",
     {72000, -3600, 0}},
    {"WritePanTiltBeyondTheRange",
     {},
     [](usb::Host& host) { return text(setPanTiltPosition(host, 900000, -900000)); },
     "1",
     {612000, -324000, 0}},
    {"WritePanTiltOffTheStep",
     {},
     [](usb::Host& host) { return text(setPanTiltPosition(host, 5000, -5000)); },
     "1",
     {3600, -3600, 0}},
    {"WriteZoom",
     {0, 0, 10},
     [](usb::Host& host) { return text(setZoomPosition(host, 300)); },
     "1",
     {0, 0, 300}},
    {"WriteZoomBeyondTheRange",
     {},
     [](usb::Host& host) { return text(setZoomPosition(host, 20000)); },
     "1",
     {0, 0, 16384}},
};

// Each parameter pairs one case with one backend name, so seven cases over three backends make 21
// tests.
class CameraAccessOverBackends
    : public testing::TestWithParam<std::tuple<AccessCase, const char*>> {};

TEST_P(CameraAccessOverBackends, GiveTheSameResults) {
    const auto& [c, backendName] = GetParam();
    // Every test builds its own backend, so no position carries over from the previous case.
    auto backend = backendNamed(backendName);
    backend->place(c.before);
    EXPECT_EQ(c.call(backend->host()), c.result);
    EXPECT_EQ(backend->position(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraAccessOverBackends,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values("Simulated", "V4l2", "Libusb")),
                         [](const auto& info) {
                             // Gives names such as ReadZoom_Libusb. GoogleTest accepts only
                             // letters, digits and underscores here and needs unique names, which
                             // limits what a case may be called.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

} // namespace
