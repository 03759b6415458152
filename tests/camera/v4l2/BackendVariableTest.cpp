// The backend variable, read once per process: CTest runs this program once per value.

#include "camera/UVCController.h"
#include "camera/usb/SystemHost.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Kind = testsupport::UsbfsEvent::Kind;

// One Claimed event anywhere in the log is enough; events of other kinds do not count as using
// usbfs.
bool claimedThroughUsbfs(const testsupport::EmulatedUsbCamera& camera) {
    for (const auto& event : camera.events())
        if (event.kind == Kind::Claimed)
            return true;
    return false;
}

TEST(BackendVariable, RoutesTheHeldCamera) {
    const char* value = std::getenv(usb::kBackendVariable);
    // An unset variable counts as "auto", which, like every value but "libusb", must go through
    // V4L2.
    const std::string backend = value ? value : "auto";
    testsupport::EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    auto controllers = UVCController::uvcControllers(usb::systemHost());
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 1u);
    uint8_t position[8];
    // A real read (0x81 is GET_CUR) has to succeed first, since both logs are judged by the
    // traffic it causes.
    ASSERT_TRUE((*controllers)[0]->getData(position, 0x81, 8, 0x0D, 1));

    const bool throughV4l2 = !camera.calls().empty();
    const bool throughUsbfs = claimedThroughUsbfs(camera.usbDevice());
    if (backend == "libusb") {
        // Exactly one route may show traffic.
        EXPECT_TRUE(throughUsbfs && !throughV4l2);
    } else {
        EXPECT_TRUE(throughV4l2 && !throughUsbfs) << backend;
    }
}

} // namespace
