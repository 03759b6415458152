#include "camera/usb/SystemHost.h"

#include "camera/usb/LibusbHost.h"
#include "camera/usb/SimulatedCamera.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace usb {
namespace {

Host* overridden = nullptr;

Host& chosenHost() {
    static Host* host = []() -> Host* {
        const char* value = std::getenv(kBackendVariable);
        const std::string name = value ? value : "auto";
        if (name == "simulated")
            return &simulatedHost();
        static LibusbHost libusb;
        if (name != "libusb" && name != "auto")
            std::fprintf(stderr, "WARNING: %s=%s is not a backend (auto, libusb, v4l2, "
                                 "simulated); using auto\n",
                         kBackendVariable, name.c_str());
        return &libusb;
    }();
    return *host;
}

} // namespace

Host& systemHost() { return overridden ? *overridden : chosenHost(); }

void overrideSystemHost(Host* host) { overridden = host; }

} // namespace usb
