#include "cli/ArchiveCommands.h"

#include "cli/CommandTable.h"

#include "scenes/Documents.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace cli {
namespace {

QByteArray local(const QString& text) {
    return text.toLocal8Bit();
}

// The archive's path and the documents folder, or an exit status after a message.
int prepare(const CommandLine& line, const char* command, QString& archive, QString& documents) {
    archive = QFileInfo(QString::fromLocal8Bit(line.arguments[0].c_str())).absoluteFilePath();
    documents = scenes::documentsFolder();
    if (documents.isEmpty()) {
        std::fprintf(stderr, "%s failed: there is no documents folder\n", command);
        return kArchive;
    }
    return kSuccess;
}

QByteArray classroomFiles(int count) {
    return QByteArray::number(count) + (count == 1 ? " classroom file" : " classroom files");
}

} // namespace

int exportScenes(const CommandLine& line) {
    QString archive, documents;
    if (int status = prepare(line, "export", archive, documents); status != kSuccess)
        return status;
    const scenes::ArchiveResult result = scenes::exportStore(documents, archive);
    if (!result.ok) {
        std::fprintf(stderr, "export failed: %s\n", local(result.reason).constData());
        return kArchive;
    }
    std::printf("exported %s from %s to %s\n", classroomFiles(result.files).constData(),
                local(documents + '/' + PresetsFolder).constData(), local(archive).constData());
    return kSuccess;
}

int importScenes(const CommandLine& line) {
    QString archive, documents;
    if (int status = prepare(line, "import", archive, documents); status != kSuccess)
        return status;
    const scenes::ArchiveResult result = scenes::importStore(archive, documents);
    const QByteArray store = local(documents + '/' + PresetsFolder);
    if (!result.ok) {
        std::fprintf(stderr, "import failed: %s\n%s\n", local(result.reason).constData(),
                     result.storeChanged
                         ? "some files were already replaced; export the store to check it"
                         : "the scene store is unchanged");
        return kArchive;
    }
    std::printf("imported %s into %s\n", classroomFiles(result.files).constData(),
                store.constData());
    return kSuccess;
}

std::span<const Command> archiveCommands() {
    static const Command rows[] = {
        {"export", "FILE", 1, "the whole scene store as a .prs archive", exportScenes},
        {"import", "FILE", 1,
         "unpack a .prs archive into the scene store,\nreplacing classrooms of the same name",
         importScenes},
    };
    return rows;
}

} // namespace cli
