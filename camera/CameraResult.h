#pragma once

// What a camera call gives back: its value, or why there is none. Failures travel up as
// these values to whoever decides what the user sees (an alert, an exit status, an HTTP
// status); nothing below that decides it.

#include "camera/usb/UsbStatus.h"

#include <optional>
#include <string>
#include <utility>

struct CameraFailure {
    // False: no camera that can be driven is on the bus.
    bool cameraFound = false;
    // The failing request; Ok when the camera lacks the control or refused the value.
    usb::Failure request;
    // The camera a scene or the user named, which is not attached (what names it); empty
    // when none was named: a failure of its own, which says nothing of the camera in use.
    std::string absentCamera{};
};

// The value of a call that only has to succeed.
struct Done {
    bool operator==(const Done&) const = default;
};

template <typename T> class CameraResult {
public:
    using value_type = T;
    CameraResult(T value) : value_(std::move(value)) {}
    CameraResult(CameraFailure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // Meaningful only when there is no value.
    const CameraFailure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    CameraFailure failure_;
};

using CameraOutcome = CameraResult<Done>;

// Whether a call with a value succeeded, and why not.
template <typename T> CameraOutcome outcomeOf(const CameraResult<T>& result) {
    return result ? CameraOutcome(Done{}) : CameraOutcome(result.failure());
}
