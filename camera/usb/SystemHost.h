#pragma once

#include "camera/usb/UsbHost.h"

namespace usb {

// Names the environment variable that picks the backend: "auto" (the default),
// "libusb", "v4l2" or "simulated".
constexpr const char* kBackendVariable = "NORQ_USB_BACKEND";

// The host every camera access goes through, chosen once from the environment.
Host& systemHost();

// For tests: every later systemHost() call returns `host` (nullptr: back to the environment).
void overrideSystemHost(Host* host);

} // namespace usb
