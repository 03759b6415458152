#pragma once

// The sizes an archive may unpack to, applied alike by the import to what an archive declares
// and by the export to what it is about to write, so that every archive the export writes is
// one the import takes back. Scene files compress about 2:1 and a zip bomb about 1000:1; the
// caps sit far from both.

#include <QString>

#include <cstdint>
#include <optional>

namespace scenes {

// A classroom file of 50 scenes is about 20 KiB; no scene file comes near a MiB.
inline constexpr int64_t kMaxEntryBytes = int64_t(8) * 1024 * 1024;
// 100,000 entries of 20 KiB are 2 GiB; more is no store.
inline constexpr int64_t kMaxImportBytes = int64_t(4) * 1024 * 1024 * 1024;
// Each entry is a file to create; a district's store has tens of thousands at most.
inline constexpr int64_t kMaxImportEntries = 100000;
// How much larger than its compressed bytes an entry may unpack, once it is over a size that
// harms nothing whatever its ratio.
inline constexpr int64_t kMaxEntryExpansion = 100;
inline constexpr int64_t kEntryBytesAnyExpansion = int64_t(64) * 1024;
// The same for the whole archive: over 64 MiB it must not grow more than this.
inline constexpr int64_t kMaxTotalExpansion = 20;
inline constexpr int64_t kTotalBytesAnyExpansion = int64_t(64) * 1024 * 1024;

// Counts the entries an archive unpacks, in order, and says which cap the next one breaks.
// `name` is the entry's name as the archive holds it (the reasons quote it).
class UnpackedSizes {
public:
    // The entry's own size, and the total with it.
    std::optional<QString> addSize(const QString& name, uint64_t size);
    // How far the entry expands: its size against its compressed size.
    std::optional<QString> addCompressed(const QString& name, uint64_t size, uint64_t compressed);
    // How far the archive expands, once every entry was added.
    std::optional<QString> totalFault() const;

private:
    uint64_t size = 0;
    uint64_t compressed = 0;
};

} // namespace scenes
