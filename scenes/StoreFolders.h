#pragma once

// The store's folders as the system sees them: listing one in a stable order, creating one,
// and removing an entry of the store with everything in it.

#include "scenes/StoreResult.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <system_error>
#include <vector>

namespace scenes {

// One folder entry: the name as shown and matched, and the name the system gave, used to
// open it (they differ when the name is not valid UTF-8).
struct FolderEntry {
    QString name;
    QByteArray native;
};

// The entries in name order, so that the same store reads the same on every machine (the
// order decides which of two files for one classroom wins); nothing when the folder cannot
// be listed, with the system's reason in `error` when one is given.
std::optional<std::vector<FolderEntry>> listFolder(const QByteArray& nativePath,
                                                   std::error_code* error = nullptr);

// The listings one walk of the store made, by native path, for a walk of the same moment to
// take instead of listing the folders again (the watcher's snapshot, then the window's names).
struct FolderListing {
    std::optional<std::vector<FolderEntry>> entries;
    std::error_code error;
};
using FolderListings = QHash<QByteArray, FolderListing>;

// listFolder, taken from `listings` when it holds the folder, and kept there when it does not.
std::optional<std::vector<FolderEntry>>
listFolder(const QByteArray& nativePath, std::error_code* error, FolderListings* listings);

// Whether the folder can be listed, without reading its entries: a store of thousands of
// files answers as fast as an empty one.
bool canListFolder(const QByteArray& nativePath);

} // namespace scenes

// Creates the folder and its missing parents unless it can already be listed.
scenes::StoreResult crearDirectorioSiNoExiste(const QString& newPath);

// Removes a file, or a folder with everything in it. Refuses anything that is not strictly
// inside the store folder once the path is cleaned.
scenes::StoreResult eliminarDirectorio(const QString& newPath);
