#pragma once

#include "camera/usb/UsbHost.h"

namespace usb {

// Names the environment variable that picks the backend: "auto" (the default),
// "libusb", "v4l2" or "simulated".
constexpr const char* kBackendVariable = "NORQ_USB_BACKEND";

// The host chosen once from the environment: what the programs' entry points hand to the
// camera code, which takes its host as an argument and never looks it up itself.
Host& systemHost();

} // namespace usb
