/*
 * Condenses the store's state into one SHA-256 fingerprint without reading a classroom file's
 * contents. The store folder is listed first, then each sub-folder it gave; every entry adds its
 * name and status to the same digest, while the folders and .presets files found are gathered
 * beside it. A separate check tells whether the store sits on a network or FUSE mount.
 */
#include "scenes/StoreSnapshot.h"

#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <QCryptographicHash>
#include <QFile>

#include <sys/stat.h>
#include <sys/statfs.h>

namespace scenes {
namespace {

// The entry's own status (a link's, not its target's), which is also returned.
struct stat addStatus(QCryptographicHash& digest, const QByteArray& path, const QByteArray& name) {
    struct stat status {};
    const bool known = ::lstat(path.constData(), &status) == 0;
    digest.addData(name);
    // A failed lstat gives -1 as the mode, which no real entry can. The change time shows an edit
    // even when the modification time was set back.
    const qint64 fields[] = {known ? qint64(status.st_mode) : -1,
                             qint64(status.st_size),
                             qint64(status.st_ino),
                             qint64(status.st_mtim.tv_sec),
                             qint64(status.st_mtim.tv_nsec),
                             qint64(status.st_ctim.tv_sec),
                             qint64(status.st_ctim.tv_nsec)};
    digest.addData(QByteArrayView(reinterpret_cast<const char*>(fields), sizeof fields));
    // Mode 0 tells addFolder that the entry could not be looked up.
    if (!known)
        status.st_mode = 0;
    return status;
}

// Lists one folder into the digest; gives the native paths of its sub-folders.
QList<QByteArray> addFolder(QCryptographicHash& digest, const QByteArray& folder,
                            QStringList& files, FolderListings* listings) {
    QList<QByteArray> subFolders;
    const auto entries = listFolder(folder, nullptr, listings);
    digest.addData(folder);
    if (!entries) {
        // The length is explicit because the text begins with a NUL. This mark keeps an unlistable
        // folder distinct from an empty one.
        digest.addData(QByteArrayView("\0unlisted", 9));
        return subFolders;
    }
    for (const FolderEntry& entry : *entries) {
        const QByteArray path = folder + '/' + entry.native;
        // Digested before any entry is skipped, so a dangling link still counts in the
        // fingerprint.
        struct stat status = addStatus(digest, path, entry.native);
        // Gone meanwhile; and only a link needs its target's status too.
        if (status.st_mode == 0 ||
            (S_ISLNK(status.st_mode) && ::stat(path.constData(), &status) != 0))
            continue;
        if (S_ISDIR(status.st_mode))
            subFolders.append(path);
        else if (entry.name.endsWith(QStringLiteral(".presets")))
            files.append(QFile::decodeName(path));
    }
    return subFolders;
}

} // namespace

StoreSnapshot snapshotStore(FolderListings* listings) {
    StoreSnapshot snapshot;
    const QString documents = documentsFolder();
    const QString store = documentsPath(PresetsFolder);
    if (documents.isEmpty() || store.isEmpty())
        return snapshot;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const QByteArray nativeStore = QFile::encodeName(store);
    addStatus(digest, nativeStore, "store");
    snapshot.folders = {documents, store};
    for (const QByteArray& centre : addFolder(digest, nativeStore, snapshot.files, listings)) {
        snapshot.folders.append(QFile::decodeName(centre));
        // The sub-folders returned here are dropped: anything deeper counts only through its own
        // entry's status.
        addFolder(digest, centre, snapshot.files, listings);
    }
    snapshot.fingerprint = digest.result();
    return snapshot;
}

bool storeOnNetworkFileSystem() {
    const QString store = documentsPath(PresetsFolder);
    struct statfs info {};
    if (store.isEmpty() || ::statfs(QFile::encodeName(store).constData(), &info) != 0)
        return false;
    // Compared unsigned, since 0xFF534D42 would be negative where the field is a signed 32-bit
    // type.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x517BUL:     // SMB
    case 0x65735546UL: // FUSE (sshfs and the desktop's network mounts)
        return true;
    default:
        return false;
    }
}

} // namespace scenes
