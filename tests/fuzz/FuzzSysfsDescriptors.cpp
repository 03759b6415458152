// The raw `descriptors` attribute of a USB device in sysfs, as the V4L2 discovery reads it:
// the walk through the device and configuration descriptors to the video-control
// interface's class-specific block must stay within the bytes and end on any layout.

#include "camera/usb/SysfsVideoDevices.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Input: the interface number, a configuration selector (0xFF: none), then the attribute.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const std::optional<uint8_t> configuration =
        data[1] == 0xFF ? std::nullopt : std::optional<uint8_t>(data[1]);
    const std::vector<uint8_t> descriptors(data + 2, data + size);
    const auto extra = usb::videoControlExtra(descriptors, data[0], configuration);
    // The block is a run of the bytes handed over, never more.
    if (extra.size() > descriptors.size())
        __builtin_trap();
    return 0;
}
