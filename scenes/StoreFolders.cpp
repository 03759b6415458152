#include "scenes/StoreFolders.h"

#include "base/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"

#include <QFile>
#include <QUrl>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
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
    // readdir itself, not std::filesystem's iterator: the window lists every classroom file
    // before its first frame, and the iterator builds a whole path object per entry.
    const auto failed = [reason](int code) -> std::optional<std::vector<FolderEntry>> {
        if (reason)
            *reason = std::error_code(code, std::generic_category());
        return std::nullopt;
    };
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(nativePath.constData()), ::closedir);
    if (!folder)
        return failed(errno);
    std::vector<FolderEntry> entries;
    entries.reserve(128);
    bool ascii = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry) {
            if (errno != 0)
                return failed(errno);
            break;
        }
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        QByteArray native(name);
        ascii = ascii && std::all_of(native.cbegin(), native.cend(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        entries.push_back({QFile::decodeName(native), std::move(native)});
    }
    // Names of ASCII alone sort by their bytes as by their UTF-16 units, and faster.
    if (ascii)
        std::sort(entries.begin(), entries.end(),
                  [](const FolderEntry& a, const FolderEntry& b) { return a.native < b.native; });
    else
        std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
            const int order = a.name.compare(b.name);
            return order != 0 ? order < 0 : a.native < b.native;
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
