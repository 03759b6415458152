/*
 * Puts a Status into words: a short fixed name, or a phrase for the user. failureWords picks the
 * phrase from the status, the node and the time-out, and leaves "%1" where a value belongs;
 * failureText puts that value in and returns the finished English text. Both thus share one set of
 * phrases.
 */
#include "camera/usb/UsbStatus.h"

// The camera layer has no Qt; the mark only tells lupdate which phrases the catalogues hold.
#define QT_TRANSLATE_NOOP(context, text) text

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
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        break;
    }
    return "other";
}

bool failedOnTheWay(Status status) {
    return status != Status::Ok && status != Status::Stall;
}

FailureWords failureWords(const Failure& failure) {
    const std::string& node = failure.node;
    switch (failure.status) {
    // Success has no phrase of its own and gets the refusal's, so ask only after a failure.
    case Status::Ok:
    case Status::Stall:
        return {QT_TRANSLATE_NOOP("UsbFailure", "the camera refused the request"), {}};
    case Status::NoDevice:
        return {QT_TRANSLATE_NOOP("UsbFailure", "camera unplugged"), {}};
    case Status::Timeout:
        // Zero is tested first, since 0 % 1000 is 0 too and would give "within 0 s".
        if (failure.timeoutMs == 0)
            return {QT_TRANSLATE_NOOP("UsbFailure", "no answer in time"), {}};
        // Whole seconds are shortened: 2000 gives "2" in the s form, while 1500 stays "1500" in
        // the ms form.
        if (failure.timeoutMs % 1000 == 0)
            return {QT_TRANSLATE_NOOP("UsbFailure", "no answer within %1 s"),
                    std::to_string(failure.timeoutMs / 1000)};
        return {QT_TRANSLATE_NOOP("UsbFailure", "no answer within %1 ms"),
                std::to_string(failure.timeoutMs)};
    case Status::AccessDenied:
        // The narrower test comes first: /dev/video0 is also a non-empty node and would otherwise
        // get the udev advice.
        if (node.starts_with("/dev/video"))
            return {QT_TRANSLATE_NOOP("UsbFailure",
                                      "permission denied on %1: add your user to the video group "
                                      "(sudo usermod -aG video $USER) and log in again"),
                    node};
        if (!node.empty())
            return {QT_TRANSLATE_NOOP("UsbFailure", "permission denied on %1: install the udev "
                                                    "rule 70-norq-camera.rules and replug the "
                                                    "camera"),
                    node};
        return {QT_TRANSLATE_NOOP("UsbFailure", "permission denied"), {}};
    case Status::Busy:
        if (!node.empty())
            return {
                QT_TRANSLATE_NOOP("UsbFailure",
                                  "the camera is busy (%1): another program or driver holds it"),
                node};
        return {QT_TRANSLATE_NOOP("UsbFailure",
                                  "the camera is busy: another program or driver holds it"),
                {}};
    case Status::Other:
        break;
    }
    if (!node.empty())
        return {QT_TRANSLATE_NOOP("UsbFailure", "the request failed on %1"), node};
    return {QT_TRANSLATE_NOOP("UsbFailure", "the request failed"), {}};
}

std::string failureText(const Failure& failure) {
    const FailureWords words = failureWords(failure);
    std::string text = words.form;
    // Only the first "%1" is replaced; a form without one, such as "camera unplugged", stays as it
    // is.
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, words.value);
    return text;
}

} // namespace usb
