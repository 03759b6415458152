// The quick scene-list reader against Qt's parser on arbitrary text: whatever the quick reader
// takes, Qt's parser must read to the very same records.

#include "scenes/ManualPresetJson.h"
#include "scenes/PlainPresetList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool same(const ManualPreset& a, const ManualPreset& b) {
    return a.Name == b.Name && a.DS_Path == b.DS_Path && a.HID_Path == b.HID_Path &&
           a.HID_SerialNumber == b.HID_SerialNumber && a.Tilt == b.Tilt && a.Pan == b.Pan &&
           a.Zoom == b.Zoom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto plain = scenes::readPlainSceneList(json);
    if (!plain)
        return 0;
    QString error;
    const auto qt = scenesFromQtJson(json, error);
    if (!qt || qt->size() != plain->size())
        std::abort();
    for (qsizetype i = 0; i < qt->size(); ++i)
        if (!same(qt->at(i), plain->at(i)))
            std::abort();
    return 0;
}
