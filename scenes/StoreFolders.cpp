#include "scenes/StoreFolders.h"

#include "base/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// A removal must stay strictly inside the store folder once ".." and "." are resolved: a
// centre named ".." would otherwise take the whole documents folder with it. A NUL would cut
// the path short on its way to the system.
bool strictlyInsideStore(const QString& target) {
    const QString store = scenes::documentsPath(PresetsFolder);
    return !store.isEmpty() && target.startsWith(store + u'/') &&
           target.size() > store.size() + 1 && !target.contains(QChar(0));
}

void printUrl(const QString& path) {
    base::printLine(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

} // namespace

namespace scenes {

std::optional<std::vector<FolderEntry>> listFolder(const QByteArray& nativePath,
                                                   std::error_code* reason) {
    std::error_code error;
    std::vector<FolderEntry> entries;
    // The error-code forms throughout: a failing listing is an answer here, not an exception.
    for (fs::directory_iterator entry(fs::path(nativePath.toStdString()), error), end;
         !error && entry != end; entry.increment(error)) {
        const QByteArray native = QByteArray::fromStdString(entry->path().filename().native());
        entries.push_back({QFile::decodeName(native), native});
    }
    if (error) {
        if (reason)
            *reason = error;
        return std::nullopt;
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return a.name != b.name ? a.name < b.name : a.native < b.native;
    });
    return entries;
}

std::optional<std::vector<FolderEntry>>
listFolder(const QByteArray& nativePath, std::error_code* error, FolderListings* listings) {
    if (!listings)
        return listFolder(nativePath, error);
    auto found = listings->constFind(nativePath);
    if (found == listings->cend()) {
        FolderListing listing;
        listing.entries = listFolder(nativePath, &listing.error);
        found = listings->insert(nativePath, std::move(listing));
    }
    if (error && !found->entries)
        *error = found->error;
    return found->entries;
}

bool canListFolder(const QByteArray& nativePath) {
    std::error_code error;
    fs::directory_iterator listing(fs::path(nativePath.toStdString()), error);
    return !error;
}

} // namespace scenes

scenes::StoreResult crearDirectorioSiNoExiste(const QString& newPath) {
    const auto target = scenes::storeTarget(newPath);
    if (!target)
        return scenes::StoreResult::failure(scenes::noDocumentsFolder());
    if (scenes::canListFolder(QFile::encodeName(*target)))
        return {};
    printUrl(*target);
    std::error_code error;
    fs::create_directories(toPath(*target), error);
    if (!error)
        return {};
    const QString reason = QString::fromStdString(error.message());
    base::printLine(QStringLiteral("Unable to create directory ") + reason);
    return scenes::StoreResult::failure(reason, error);
}

scenes::StoreResult eliminarDirectorio(const QString& newPath) {
    const auto target = scenes::storeTarget(newPath);
    if (!target)
        return scenes::StoreResult::failure(scenes::noDocumentsFolder());
    printUrl(*target);
    const fs::path path = toPath(*target);
    std::error_code error;
    if (!strictlyInsideStore(*target))
        error = std::make_error_code(std::errc::operation_not_permitted);
    // remove_all counts a missing item as removed; here it is a failure worth a line.
    else if (fs::symlink_status(path, error).type() == fs::file_type::not_found)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    else if (!error)
        fs::remove_all(path, error);
    if (!error)
        return {};
    const QString reason = QString::fromStdString(error.message());
    base::printLine(reason);
    return scenes::StoreResult::failure(reason, error);
}
