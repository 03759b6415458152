#pragma once

// The window's first catalogue of names, worked out on a thread of its own from the start of
// the program: listing a store of thousands of classrooms then runs beside the toolkit's own
// start instead of after it. The store may change meanwhile, as it may at any moment; the
// window's watcher follows what changed from its first look on.

#include "scenes/StoreNames.h"

#include <QStringList>

#include <optional>
#include <thread>

namespace scenes {

class NamesAhead {
public:
    // Starts at once, unless an import's journal is there: its renames are finished first,
    // and the names come after them.
    NamesAhead();
    ~NamesAhead();
    NamesAhead(const NamesAhead&) = delete;
    NamesAhead& operator=(const NamesAhead&) = delete;

    // What catalogueOfNames gave on the thread, its lines printed now; nothing when it was
    // not started or was already taken.
    std::optional<SceneCatalogue> take(UnreadFiles& unread);

private:
    std::thread thread;
    SceneCatalogue catalogue;
    UnreadFiles unread;
    QStringList lines;
};

} // namespace scenes
