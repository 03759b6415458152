#include "scenes/SceneCatalogue.h"

#include "scenes/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneFile.h"

#include <QFile>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

const QString PresetsFolder = QStringLiteral("Presets");
const QString UngroupedCentre = QStringLiteral(" Sin grupo");

SceneCatalogue Gruposss;
QStringList ListaGrupos;
QStringList ListaSubgrupos;
QStringList ListaEscenas;

namespace {

namespace fs = std::filesystem;

const QString kPresetsExtension = QStringLiteral("presets");
const QString kDsStore = QStringLiteral(".DS_Store");

fs::path toPath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

// The entry names in name order, so that the same store reads the same on every machine
// (the order decides which of two files for one classroom wins); nothing when the folder
// cannot be listed.
std::optional<QStringList> listFolder(const QString& path) {
    std::error_code error;
    QStringList names;
    // The error-code forms throughout: a failing listing is an answer here, not an exception.
    for (fs::directory_iterator entry(toPath(path), error), end; !error && entry != end;
         entry.increment(error)) {
        names.append(
            QFile::decodeName(QByteArray::fromStdString(entry->path().filename().native())));
    }
    if (error)
        return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

QStringList nameParts(const QString& name) {
    return name.split(u'.', Qt::SkipEmptyParts);
}

// The classrooms of one folder as the scan fills them. Several files can map to one classroom
// ("Aula.presets", "Aula.old.presets"); the one named exactly NAME.presets is the file the
// window writes, so it wins and an edited classroom reads back as written. Among the others
// the later one in name order wins.
class ClassroomFiles {
public:
    explicit ClassroomFiles(ClassroomMap& classrooms) : classrooms(classrooms) {}

    void enter(const QString& classroom, const QString& fileName, const QString& path) {
        const bool exact = fileName == classroom + u'.' + kPresetsExtension;
        if (!exact && exactNames.contains(classroom))
            return;
        if (exact)
            exactNames.insert(classroom);
        classrooms.insert(classroom, FileToPreset(path));
    }

private:
    ClassroomMap& classrooms;
    QSet<QString> exactNames;
};

// A removal must stay strictly inside the store folder once ".." and "." are resolved: a
// centre named ".." would otherwise take the whole documents folder with it. A NUL would cut
// the path short on its way to the system.
bool strictlyInsideStore(const QString& target) {
    const QString store = scenes::documentsPath(PresetsFolder);
    return !store.isEmpty() && target.startsWith(store + u'/') &&
           target.size() > store.size() + 1 && !target.contains(QChar(0));
}

void printUrl(const QString& path) {
    scenes::printLine(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

ClassroomMap readCentre(const QString& storePath, const QString& centre) {
    ClassroomMap classrooms;
    ClassroomFiles found(classrooms);
    const auto files = listFolder(storePath + u'/' + centre);
    if (!files) {
        scenes::printLine(QStringLiteral("No folder"));
        return classrooms;
    }
    for (const QString& file : *files) {
        if (file == kDsStore)
            continue;
        const QStringList parts = nameParts(file);
        if (parts.isEmpty() || parts.last() != kPresetsExtension)
            continue;
        found.enter(parts.first(), file, PresetsFolder + u'/' + centre + u'/' + file);
    }
    return classrooms;
}

} // namespace

SceneCatalogue obtenerPresets() {
    crearDirectorioSiNoExiste(PresetsFolder);
    SceneCatalogue catalogue;
    catalogue.insert(UngroupedCentre, ClassroomMap());
    // Filled apart and entered last: a reference into the catalogue would not survive the
    // centres inserted meanwhile.
    ClassroomMap ungroupedClassrooms;
    ClassroomFiles ungrouped(ungroupedClassrooms);
    const QString storePath = scenes::documentsPath(PresetsFolder);
    const auto entries = storePath.isEmpty() ? std::nullopt : listFolder(storePath);
    if (!entries) {
        scenes::printLine(QStringLiteral("No folder"));
        return catalogue;
    }
    for (const QString& entry : *entries) {
        if (entry == kDsStore)
            continue;
        const QStringList parts = nameParts(entry);
        if (parts.isEmpty())
            continue;
        if (parts.size() == 1) {
            catalogue.insert(parts.first(), readCentre(storePath, parts.first()));
        } else if (parts.last() == kPresetsExtension) {
            ungrouped.enter(parts.first(), entry, PresetsFolder + u'/' + entry);
        }
    }
    catalogue[UngroupedCentre].insert(ungroupedClassrooms);
    return catalogue;
}

scenes::StoreResult crearDirectorioSiNoExiste(const QString& newPath) {
    const auto target = scenes::storeTarget(newPath);
    if (!target)
        return scenes::StoreResult::failure(scenes::noDocumentsFolder());
    if (listFolder(*target))
        return {};
    printUrl(*target);
    std::error_code error;
    fs::create_directories(toPath(*target), error);
    if (!error)
        return {};
    const QString reason = QString::fromStdString(error.message());
    scenes::printLine(QStringLiteral("Unable to create directory ") + reason);
    return scenes::StoreResult::failure(reason);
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
    scenes::printLine(reason);
    return scenes::StoreResult::failure(reason);
}
