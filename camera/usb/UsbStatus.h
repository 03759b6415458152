#pragma once

// How an open, a close or a control request of a video-control interface ended. Each
// backend turns its own codes (libusb errors, errno) into one of these, once; the callers
// that know the context tell the user.

#include <string>

namespace usb {

enum class Status {
    Ok,
    Stall,        // the camera (or its driver) refused the request
    NoDevice,     // unplugged
    Timeout,      // no answer in time
    AccessDenied, // the user may not open the device's node
    Busy,         // another program or driver holds it
    Other,
};

// A status with where it happened, for the message that explains it.
struct Failure {
    Status status = Status::Ok;
    std::string node;       // the device node, "" when none
    unsigned timeoutMs = 0; // the request time-out, 0 when the kernel driver's own
};

// Whether the request failed on its way to the camera (unplugged, no answer in time, no
// right, busy, ...) rather than ending in success or in the camera's own refusal (a stall).
bool failedOnTheWay(Status status);

// "ok", "stall", "no device", "time-out", "access denied", "busy", "other".
const char* statusName(Status status);

// What happened and, where the user can act, what to do, in one phrase: "camera unplugged",
// "no answer within 2 s", "permission denied on /dev/video0: add your user to the video
// group (...) and log in again".
std::string failureText(const Failure& failure);

// failureText's phrase as an English form with "%1" for `value` (the node or the time), so
// that a caller with catalogues can word it in the user's language (context "UsbFailure").
struct FailureWords {
    const char* form;
    std::string value;
};
FailureWords failureWords(const Failure& failure);

} // namespace usb
