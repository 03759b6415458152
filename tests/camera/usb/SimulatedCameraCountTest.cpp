/*
 * Checks how a camera count is parsed from text, and what goes to standard error. Numbers from 0
 * to 16 are taken as they are, and missing text quietly gives 1. Other text, including an empty
 * string or a number with a sign or a space, gives 1 with an exact warning.
 */
#include "camera/usb/SimulatedCamera.h"

#include <gtest/gtest.h>

namespace {

struct CountCase {
    const char* text; // nullptr: the variable is unset
    int count;
    bool warns;
};

class SimulatedCameraCount : public testing::TestWithParam<CountCase> {};

TEST_P(SimulatedCameraCount, IsZeroToSixteenOrTheDefault) {
    // Capture has to begin before the call, or the warning would escape it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(usb::simulatedCameraCount(GetParam().text), GetParam().count);
    const std::string err = testing::internal::GetCapturedStderr();
    // The warning is built from the text, so a row with nullptr must have warns false: std::string
    // cannot be made from a null pointer.
    if (GetParam().warns)
        EXPECT_EQ(err, "WARNING: NORQ_SIMULATED_CAMERAS=" + std::string(GetParam().text) +
                           " is not a number from 0 to 16; using 1\n");
    else
        EXPECT_EQ(err, "");
}

// A huge count once hung the process and then ended it on memory.
INSTANTIATE_TEST_SUITE_P(Cases, SimulatedCameraCount,
                         testing::Values(CountCase{nullptr, 1, false}, CountCase{"0", 0, false},
                                         CountCase{"2", 2, false}, CountCase{"16", 16, false},
                                         CountCase{"17", 1, true}, CountCase{"-1", 1, true},
                                         CountCase{"99999999999999999999", 1, true},
                                         CountCase{"2000000000", 1, true}, CountCase{"", 1, true},
                                         CountCase{"+2", 1, true}, CountCase{" 2", 1, true},
                                         CountCase{"2 ", 1, true}, CountCase{"2x", 1, true},
                                         CountCase{"two", 1, true}));

} // namespace
