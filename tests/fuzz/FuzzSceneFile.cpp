// The scene-file reader on hostile input. The first byte picks the layer the rest enters at:
// even, the bytes are a whole file; odd, they are the JSON text inside, enciphered first so
// that the repair and decoding steps see arbitrary text.

#include "scenes/ManualPresetJson.h"
#include "scenes/SceneFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray payload(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QByteArray file = payload;
    QString error;
    if (data[0] & 1) {
        const auto text = scenes::encipherSceneJson(payload, error);
        if (!text)
            std::abort();
        file = text->toUtf8();
    }
    const auto presets = scenes::decodeSceneFile(file, error);
    // What the reader accepts, the writer must give back unchanged.
    if (presets) {
        const QByteArray json = scenesToJsonText(*presets);
        const auto again = scenes::encipherSceneJson(json, error);
        QString againError;
        const auto back =
            again ? scenes::decodeSceneFile(again->toUtf8(), againError) : std::nullopt;
        if (!back || scenesToJsonText(*back) != json)
            std::abort();
    }
    return 0;
}
