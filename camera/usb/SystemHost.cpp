/*
 * Picks the process's USB backend from an environment variable and hands out that same host on
 * each call.
 */
#include "camera/usb/SystemHost.h"

#include "camera/usb/AutoHost.h"
#include "camera/usb/LibusbHost.h"
#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/V4l2Host.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace usb {
namespace {

Host& chosenHost() {
    // Runs once, on the first call, so later changes to the variable have no effect. Hosts are
    // constructed only when reached: "simulated" creates none of those below.
    static Host* host = []() -> Host* {
        const char* value = std::getenv(kBackendVariable);
        // Set but empty reads as unset, as shells and scripts/run-app treat it.
        const std::string name = value && *value ? value : "auto";
        if (name == "simulated")
            return &simulatedHost();
        static LibusbHost libusb;
        if (name == "libusb")
            return &libusb;
        static V4l2Host v4l2;
        if (name == "v4l2")
            return &v4l2;
        if (name != "auto")
            std::fprintf(stderr,
                         "WARNING: %s=%s is not a backend (auto, libusb, v4l2, "
                         "simulated); using auto\n",
                         kBackendVariable, name.c_str());
        // Declared after `libusb`, which it is given, so it is destroyed first.
        static AutoHost automatic(libusb);
        return &automatic;
    }();
    return *host;
}

} // namespace

Host& systemHost() {
    return chosenHost();
}

} // namespace usb
