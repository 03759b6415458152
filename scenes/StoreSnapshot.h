#pragma once

// What the store folder and its centre folders hold right now, from the listings and the
// file status alone (no classroom file is read): cheap enough to take on every change
// notice, so that only a real change leads to reading the store again.

#include "scenes/StoreFolders.h"

#include <QByteArray>
#include <QStringList>

namespace scenes {

struct StoreSnapshot {
    // Every entry's name, kind, size, times and inode, folded into one digest.
    QByteArray fingerprint;
    // The documents folder, the store folder and every centre folder: what to watch.
    QStringList folders;
    // The classroom files in those folders.
    QStringList files;
};

// An empty fingerprint when there is no documents folder. The folders' listings are kept in
// `listings` when given, for reading the store's names without listing it again.
StoreSnapshot snapshotStore(FolderListings* listings = nullptr);

// Whether the store folder lies on a network file system (NFS, SMB, a FUSE mount), where
// the kernel hears nothing of changes made from another computer.
bool storeOnNetworkFileSystem();

} // namespace scenes
