#include "ui/StoreWatcher.h"

#include "ui/ContentView.h"

#include <QSet>

namespace {

// A writer renames its temporary file into place a moment after creating it; waiting this
// long reads the store once, after the rename, well inside the second the user waits.
constexpr int kSettleMs = 150;
constexpr int kNetworkPollMs = 2000;
// Beyond this many classroom files only the folders are watched: each watch costs kernel
// memory, and the tool and the window replace files by renaming, which the folder sees.
constexpr int kMaxWatchedFiles = 2000;

} // namespace

StoreWatcher::StoreWatcher(ContentView& view, std::function<bool()> busy, QObject* parent)
    : QObject(parent), view(view), busy(std::move(busy)) {
    settle.setSingleShot(true);
    settle.setInterval(kSettleMs);
    connect(&settle, &QTimer::timeout, this, &StoreWatcher::check);
    connect(&watcher, &QFileSystemWatcher::directoryChanged, &settle, qOverload<>(&QTimer::start));
    connect(&watcher, &QFileSystemWatcher::fileChanged, &settle, qOverload<>(&QTimer::start));
    last = scenes::snapshotStore(&firstListings);
    watch(last);
    if (scenes::storeOnNetworkFileSystem()) {
        connect(&poll, &QTimer::timeout, this, &StoreWatcher::check);
        poll.start(kNetworkPollMs);
    }
}

bool StoreWatcher::check() {
    if (busy && busy()) {
        settle.start();
        return false;
    }
    firstListings.clear();
    scenes::FolderListings listings;
    scenes::StoreSnapshot now = scenes::snapshotStore(&listings);
    watch(now);
    if (now.fingerprint == last.fingerprint)
        return false;
    last = std::move(now);
    return view.selection().followStore(&listings);
}

bool StoreWatcher::followFirstLook() {
    scenes::FolderListings listings = std::move(firstListings);
    firstListings.clear();
    return view.selection().followStore(listings.isEmpty() ? nullptr : &listings);
}

void StoreWatcher::watch(const scenes::StoreSnapshot& snapshot) {
    QStringList wanted = snapshot.folders;
    if (snapshot.files.size() <= kMaxWatchedFiles)
        wanted += snapshot.files;
    const QStringList watched = watcher.directories() + watcher.files();
    const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());
    const QSet<QString> watchedSet(watched.cbegin(), watched.cend());
    QStringList gone, added;
    for (const QString& path : watched)
        if (!wantedSet.contains(path))
            gone.append(path);
    for (const QString& path : wanted)
        if (!watchedSet.contains(path))
            added.append(path);
    if (!gone.isEmpty())
        watcher.removePaths(gone);
    // A path that cannot be watched (gone meanwhile, no watches left) is simply not watched:
    // the next change of its folder or the poll still sees it.
    if (!added.isEmpty())
        watcher.addPaths(added);
}
