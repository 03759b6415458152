/*
 * Turns a Status into words: a short name from statusName, or a sentence from failureText that
 * uses the failure's node and time limit to say what happened and, for denied access, what to do.
 */
#include "camera/usb/UsbStatus.h"

namespace usb {

const char* statusName(Status status) {
    switch (status) {
    case Status::Ok:
        return "ok";
    case Status::Stall:
        return "stall";
    case Status::NoDevice:
        return "no device";
    case Status::Timeout:
        return "time-out";
    case Status::AccessDenied:
        return "access denied";
    case Status::Busy:
        return "busy";
    case Status::Other:
        break;
    }
    return "other";
}

// A stall counts as the camera's own answer, a refusal, so it is not a failure on the way.
bool failedOnTheWay(Status status) {
    return status != Status::Ok && status != Status::Stall;
}

std::string failureText(const Failure& failure) {
    const std::string& node = failure.node;
    switch (failure.status) {
    case Status::Ok:
    case Status::Stall:
        return "the camera refused the request";
    case Status::NoDevice:
        return "camera unplugged";
    case Status::Timeout:
        // Zero has to be caught first, as it would also pass the next test and read "0 s". After
        // that 2000 gives "2 s" and 1500 gives "1500 ms".
        if (failure.timeoutMs == 0)
            return "no answer in time";
        if (failure.timeoutMs % 1000 == 0)
            return "no answer within " + std::to_string(failure.timeoutMs / 1000) + " s";
        return "no answer within " + std::to_string(failure.timeoutMs) + " ms";
    case Status::AccessDenied:
        // The node's path decides the remedy, so the narrower /dev/video test must come before the
        // one for any other node.
        if (node.starts_with("/dev/video"))
            return "permission denied on " + node +
                   ": add your user to the video group (sudo usermod -aG video $USER) and log "
                   "in again";
        if (!node.empty())
            return "permission denied on " + node +
                   ": install the udev rule 70-norq-camera.rules and replug the camera";
        return "permission denied";
    case Status::Busy:
        return "the camera is busy" + (node.empty() ? "" : " (" + node + ")") +
               ": another program or driver holds it";
    case Status::Other:
        break;
    }
    return "the request failed" + (node.empty() ? "" : " on " + node);
}

} // namespace usb
