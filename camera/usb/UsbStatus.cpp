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

} // namespace usb
