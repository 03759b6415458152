#include "scenes/SceneCatalogue.h"

#include "scenes/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneFile.h"

#include <QFile>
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

// The documents folder with `newPath` appended; prints "Error 348" when there is none.
std::optional<QString> storeTarget(const QString& newPath) {
    const QString target = scenes::documentsPath(newPath);
    if (target.isEmpty()) {
        scenes::printLine(QStringLiteral("Error 348"));
        return std::nullopt;
    }
    return target;
}

void printUrl(const QString& path) {
    scenes::printLine(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}

ClassroomMap readCentre(const QString& storePath, const QString& centre) {
    ClassroomMap classrooms;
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
        classrooms.insert(parts.first(), FileToPreset(PresetsFolder + u'/' + centre + u'/' + file));
    }
    return classrooms;
}

} // namespace

SceneCatalogue obtenerPresets() {
    crearDirectorioSiNoExiste(PresetsFolder);
    SceneCatalogue catalogue;
    catalogue.insert(UngroupedCentre, ClassroomMap());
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
            catalogue[UngroupedCentre].insert(parts.first(),
                                              FileToPreset(PresetsFolder + u'/' + entry));
        }
    }
    return catalogue;
}

void crearDirectorioSiNoExiste(const QString& newPath) {
    const auto target = storeTarget(newPath);
    if (!target || listFolder(*target))
        return;
    printUrl(*target);
    std::error_code error;
    fs::create_directories(toPath(*target), error);
    if (error)
        scenes::printLine(QStringLiteral("Unable to create directory ") +
                          QString::fromStdString(error.message()));
}

void eliminarDirectorio(const QString& newPath) {
    const auto target = storeTarget(newPath);
    if (!target)
        return;
    printUrl(*target);
    const fs::path path = toPath(*target);
    std::error_code error;
    // remove_all counts a missing item as removed; here it is a failure worth a line.
    if (fs::symlink_status(path, error).type() == fs::file_type::not_found)
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    else if (!error)
        fs::remove_all(path, error);
    if (error)
        scenes::printLine(QString::fromStdString(error.message()));
}
