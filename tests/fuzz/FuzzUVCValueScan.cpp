// Value texts and device answers from outside: scanning a text into a control's value, with
// whatever minimum, maximum, step size and default the device reported, must stay within
// the text and the value's bytes.

#include "camera/UVCControllerControls.h"
#include "camera/UVCValue.h"

#include "FuzzQuietMessages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Every catalogue layout, and one with every component kind.
std::vector<std::shared_ptr<UVCType>> types() {
    std::vector<std::shared_ptr<UVCType>> all;
    for (const auto& row : UVCControllerControls)
        all.push_back(UVCType::uvcTypeWithCString(row.typeString));
    all.push_back(UVCType::uvcTypeWithCString("{B b; S1 s1; U1 u1; S2 s2; U2 u2; S4 s4; U4 u4; "
                                              "S8 s8; U8 u8}"));
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLayerMessages();
    return 0;
}

// Input: a type selector, a byte whose low four bits say which of minimum, maximum, step
// size and default the control reported and whose next two bits are the message flags,
// then the bytes of those four values, then the value text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto allTypes = types();
    if (size < 2)
        return 0;
    const auto& type = allTypes[data[0] % allTypes.size()];
    const uint8_t present = data[1] & 0x0F;
    const int flags = (data[1] >> 4) & 3;
    data += 2;
    size -= 2;

    std::shared_ptr<UVCValue> reported[4];
    for (int i = 0; i < 4; ++i) {
        auto value = UVCValue::uvcValueWithType(type);
        const size_t taken = std::min<size_t>(size, value->byteSize());
        std::copy(data, data + taken, value->valuePtr());
        data += taken;
        size -= taken;
        if (present & (1 << i))
            reported[i] = value;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto value = UVCValue::uvcValueWithType(type);
    value->scanCString(text.c_str(), flags, reported[0].get(), reported[1].get(), reported[2].get(),
                       reported[3].get());
    value->stringValue();
    value->description();
    return 0;
}
