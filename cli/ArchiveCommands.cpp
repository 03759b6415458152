/*
 * Runs export and import, which move the whole scene store to or from one archive file. Both
 * commands first call prepare for the archive's path and the documents folder, then hand the work
 * to exportStore or importStore and turn the ArchiveResult into a message and an exit status. When
 * FILE is "-", a file in a QTemporaryDir stands between the archive code and the standard stream,
 * and copyStream carries the bytes across: after the export, but before the import. Both return
 * kSuccess or kArchive.
 */
#include "cli/ArchiveCommands.h"

#include "cli/CommandTable.h"

#include "scenes/Documents.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace cli {
namespace {

QByteArray local(const QString& text) {
    return text.toLocal8Bit();
}

// The archive's path and the documents folder, or an exit status after a message.
int prepare(const CommandLine& line, const char* command, QString& archive, QString& documents) {
    // "-" is replaced by a temporary file by the caller.
    archive = QFileInfo(QString::fromLocal8Bit(line.arguments[0].c_str())).absoluteFilePath();
    documents = scenes::documentsFolder();
    if (const auto missing = scenes::missingDocumentsFolder()) {
        std::fprintf(stderr, "%s failed: %s\n", command, local(*missing).constData());
        return kArchive;
    }
    return kSuccess;
}

QByteArray classroomFiles(int count) {
    return QByteArray::number(count) + (count == 1 ? " classroom file" : " classroom files");
}

// "-" for FILE: the archive goes to stdout or comes from stdin, through a temporary file
// (a zip is written and read by seeking), for pipelines such as
// ssh pc23 norq-camctl export - | norq-camctl import -
bool isStandardStream(const CommandLine& line) {
    return line.arguments[0] == "-";
}

// No archive is larger than its entries' caps allow, plus their headers and other desktops'
// metadata; more on stdin is no archive.
constexpr qint64 kMaxStandardInput = 4 * scenes::kMaxImportBytes;

// Copies until fread returns 0. The running total is checked before the write, so `to` receives at
// most `limit` bytes; a stream of exactly `limit` bytes still passes. On false, `reason` holds the
// text for the user; on true it is left as it was.
bool copyStream(std::FILE* from, std::FILE* to, qint64 limit, QString& reason) {
    std::array<char, 64 * 1024> buffer;
    qint64 total = 0;
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), from)) > 0;) {
        total += qint64(got);
        if (total > limit) {
            reason = QStringLiteral("the standard input holds more than %1 MiB, which is no "
                                    "scene archive")
                         .arg(limit / (1024 * 1024));
            return false;
        }
        if (std::fwrite(buffer.data(), 1, got, to) != got) {
            reason = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    // fread returns 0 both at the end and on an error, and ferror tells them apart. Flushing here
    // brings out a write error, such as a full disk, that buffering had hidden from fwrite.
    if (std::ferror(from) || std::fflush(to) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

int exportScenes(const CommandLine& line) {
    QString archive, documents;
    if (int status = prepare(line, "export", archive, documents); status != kSuccess)
        return status;
    const bool toStdout = isStandardStream(line);
    // Checked before exportStore runs, so a refused command has done no work; binary data would
    // just garble a terminal.
    if (toStdout && isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "export failed: the standard output is a terminal; redirect it to "
                             "a file or a pipe, or give a FILE\n");
        return kArchive;
    }
    // Removed with its contents when the function returns, so it has to outlive the copy to stdout
    // below. It is also made for a named FILE, but isValid() matters just for stdout.
    QTemporaryDir temporary;
    if (toStdout) {
        if (!temporary.isValid()) {
            std::fprintf(stderr, "export failed: %s\n", local(temporary.errorString()).constData());
            return kArchive;
        }
        archive = temporary.filePath(QStringLiteral("escenas.prs"));
    }
    const scenes::ArchiveResult result = scenes::exportStore(documents, archive);
    if (!result.ok) {
        std::fprintf(stderr, "export failed: %s\n", local(result.reason).constData());
        return kArchive;
    }
    const QByteArray store = local(documents + '/' + PresetsFolder);
    if (!toStdout) {
        std::printf("exported %s from %s to %s\n", classroomFiles(result.files).constData(),
                    store.constData(), local(archive).constData());
        return kSuccess;
    }
    std::FILE* written = std::fopen(QFile::encodeName(archive).constData(), "rb");
    QString reason;
    const bool copied =
        written && copyStream(written, stdout, std::numeric_limits<qint64>::max(), reason);
    if (written)
        std::fclose(written);
    if (!copied) {
        std::fprintf(stderr, "export failed: cannot write the standard output: %s\n",
                     local(reason).constData());
        return kArchive;
    }
    // stdout holds the archive, so the report goes to stderr.
    std::fprintf(stderr, "exported %s from %s to the standard output\n",
                 classroomFiles(result.files).constData(), store.constData());
    return kSuccess;
}

int importScenes(const CommandLine& line) {
    QString archive, documents;
    if (int status = prepare(line, "import", archive, documents); status != kSuccess)
        return status;
    QTemporaryDir temporary;
    if (isStandardStream(line)) {
        archive = temporary.filePath(QStringLiteral("escenas.prs"));
        std::FILE* copy = temporary.isValid()
                              ? std::fopen(QFile::encodeName(archive).constData(), "wb")
                              : nullptr;
        QString reason = temporary.errorString();
        const bool copied = copy && copyStream(stdin, copy, kMaxStandardInput, reason);
        if (copy && std::fclose(copy) != 0 && copied)
            reason = QString::fromLocal8Bit(std::strerror(errno));
        // importStore has not been called yet, which is what lets the message promise an unchanged
        // store.
        if (!copied) {
            std::fprintf(stderr,
                         "import failed: cannot read the standard input: %s\nthe scene "
                         "store is unchanged\n",
                         local(reason).constData());
            return kArchive;
        }
    }
    scenes::ArchiveResult result = scenes::importStore(archive, documents);
    // A reason may quote the temporary path, which the user did not type and which is gone after
    // the command; "-" is what was given.
    if (isStandardStream(line))
        result.reason.replace(archive, QStringLiteral("-"));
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
    // The 1 in both rows makes runCommand insist on exactly one argument, which is why prepare and
    // isStandardStream can read arguments[0] unchecked. The table is static because the returned
    // span points into it.
    static const Command rows[] = {
        {"export", "FILE", 1, "the whole scene store as a .prs archive\n(FILE - : to stdout)",
         exportScenes},
        {"import", "FILE", 1,
         "unpack a .prs archive into the scene store,\nreplacing classrooms of the same name\n"
         "(FILE - : from stdin)",
         importScenes},
    };
    return rows;
}

} // namespace cli
