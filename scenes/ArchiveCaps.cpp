/*
 * Keeps running totals of an archive's unpacked and packed sizes and returns a message when an
 * entry or the whole passes a limit. addSize() and addCompressed() each feed one total, and
 * totalFault() compares the two, so it needs both calls made for every entry first.
 */
#include "scenes/ArchiveCaps.h"

#include "scenes/SceneArchiveSupport.h"

namespace scenes {
namespace {

bool expandsTooFar(uint64_t size, uint64_t compressed, int64_t ratio, int64_t anyBelow) {
    // Dividing avoids the overflow that compressed * ratio could give. The division rounds down:
    // at ratio 100 with 10 packed bytes, 1099 passes and 1100 is too far, if above anyBelow.
    return size > uint64_t(anyBelow) && size / uint64_t(ratio) > compressed;
}

} // namespace

std::optional<QString> UnpackedSizes::addSize(const QString& name, uint64_t entrySize) {
    // Tested before adding, so a huge declared size cannot wrap the total round to a small one.
    if (entrySize > uint64_t(kMaxEntryBytes))
        return SceneArchive::tr("la entrada %1 ocuparía más de 8 MiB al descomprimirla")
            .arg(quoted(name));
    size += entrySize;
    if (size > uint64_t(kMaxImportBytes))
        return SceneArchive::tr("el archivo ocuparía más de %1 MiB al descomprimirlo")
            .arg(kMaxImportBytes / (1024 * 1024));
    return std::nullopt;
}

std::optional<QString> UnpackedSizes::addCompressed(const QString& name, uint64_t entrySize,
                                                    uint64_t entryCompressed) {
    compressed += entryCompressed;
    if (expandsTooFar(entrySize, entryCompressed, kMaxEntryExpansion, kEntryBytesAnyExpansion))
        return SceneArchive::tr("la entrada %1 se expandiría más de %2 veces al descomprimirla")
            .arg(quoted(name))
            .arg(kMaxEntryExpansion);
    return std::nullopt;
}

std::optional<QString> UnpackedSizes::totalFault() const {
    if (expandsTooFar(size, compressed, kMaxTotalExpansion, kTotalBytesAnyExpansion))
        return SceneArchive::tr("el archivo se expandiría más de %1 veces al descomprimirlo")
            .arg(kMaxTotalExpansion);
    return std::nullopt;
}

} // namespace scenes
