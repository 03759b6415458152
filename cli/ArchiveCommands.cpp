#include "cli/ArchiveCommands.h"

#include "cli/Messages.h"
#include "cli/StreamTemporary.h"

#include "base/SystemErrorText.h"
#include "scenes/Documents.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <limits>
#include <optional>
#include <unistd.h>

namespace cli {
namespace {

std::string local(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

// The archive's path and the documents folder, or an exit status after a message (`failed`:
// "export failed: %1" or the import's).
int prepare(const CommandLine& line, const QString& failed, QString& archive, QString& documents) {
    // "-" is replaced by a temporary file by the caller.
    archive = QFileInfo(QString::fromLocal8Bit(line.arguments[0].c_str())).absoluteFilePath();
    documents = scenes::documentsFolder();
    if (const auto missing = scenes::missingDocumentsFolder()) {
        complain(failed, {reasonText(*missing)});
        return kArchive;
    }
    return kSuccess;
}

std::string classroomFiles(int count) {
    return filled(count == 1 ? Camctl::tr("%1 classroom file") : Camctl::tr("%1 classroom files"),
                  {std::to_string(count)});
}

// "-" for FILE: the archive goes to stdout or comes from stdin, through a temporary file
// (a zip is written and read by seeking), for pipelines such as
// ssh pc23 norq-camctl export - | norq-camctl import -
bool isStandardStream(const CommandLine& line) {
    return line.arguments[0] == "-";
}

// No archive the import takes is larger than what it unpacks to (stored entries at worst),
// plus its headers (100,000 entries of long names) and other desktops' metadata; more on stdin
// is no archive.
constexpr qint64 kMaxStandardInput = scenes::kMaxImportBytes + qint64(256) * 1024 * 1024;

bool copyStream(std::FILE* from, std::FILE* to, qint64 limit, QString& reason) {
    std::array<char, 64 * 1024> buffer;
    qint64 total = 0;
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), from)) > 0;) {
        total += qint64(got);
        if (total > limit) {
            reason = Camctl::tr("the standard input holds more than %1 MiB, which is no scene "
                                "archive")
                         .arg(limit / (1024 * 1024));
            return false;
        }
        if (std::fwrite(buffer.data(), 1, got, to) != got) {
            reason = base::systemErrorText(errno);
            return false;
        }
    }
    if (std::ferror(from) || std::fflush(to) != 0) {
        reason = base::systemErrorText(errno);
        return false;
    }
    return true;
}

} // namespace

int exportScenes(const CommandLine& line) {
    QString archive, documents;
    const QString failed = Camctl::tr("export failed: %1");
    if (int status = prepare(line, failed, archive, documents); status != kSuccess)
        return status;
    const bool toStdout = isStandardStream(line);
    if (toStdout && isatty(STDOUT_FILENO)) {
        complain(failed, {filled(Camctl::tr("the standard output is a terminal; redirect it to a "
                                            "file or a pipe, or give a FILE"))});
        return kArchive;
    }
    sweepStreamTemporaries();
    std::optional<StreamTemporary> temporary;
    if (toStdout) {
        temporary.emplace();
        if (!temporary->isValid()) {
            complain(failed, {reasonText(temporary->errorString())});
            return kArchive;
        }
        archive = temporary->archivePath();
        // A reader that stops early (head, a dropped ssh) is a failed write with a message,
        // not the end of the tool with its temporary left behind.
        std::signal(SIGPIPE, SIG_IGN);
    }
    const scenes::ArchiveResult result = scenes::exportStore(documents, archive);
    if (!result.ok) {
        complain(failed, {reasonText(result.reason)});
        return kArchive;
    }
    const std::string store = local(documents + '/' + PresetsFolder);
    if (!toStdout) {
        std::printf("%s\n", filled(Camctl::tr("exported %1 from %2 to %3"),
                                   {classroomFiles(result.files), store, local(archive)})
                                .c_str());
        return kSuccess;
    }
    std::FILE* written = std::fopen(QFile::encodeName(archive).constData(), "rb");
    QString reason;
    const bool copied =
        written && copyStream(written, stdout, std::numeric_limits<qint64>::max(), reason);
    if (written)
        std::fclose(written);
    if (!copied) {
        complain(failed, {filled(Camctl::tr("cannot write the standard output: %1"),
                                 {reasonText(reason)})});
        return kArchive;
    }
    // stdout holds the archive, so the report goes to stderr.
    complain(Camctl::tr("exported %1 from %2 to the standard output"),
             {classroomFiles(result.files), store});
    return kSuccess;
}

int importScenes(const CommandLine& line) {
    QString archive, documents;
    const QString failed = Camctl::tr("import failed: %1");
    if (int status = prepare(line, failed, archive, documents); status != kSuccess)
        return status;
    sweepStreamTemporaries();
    std::optional<StreamTemporary> temporary;
    if (isStandardStream(line)) {
        temporary.emplace();
        archive = temporary->isValid() ? temporary->archivePath() : QString();
        std::FILE* copy = temporary->isValid()
                              ? std::fopen(QFile::encodeName(archive).constData(), "wb")
                              : nullptr;
        QString reason =
            temporary->isValid() ? base::systemErrorText(errno) : temporary->errorString();
        const bool copied = copy && copyStream(stdin, copy, kMaxStandardInput, reason);
        if (copy && std::fclose(copy) != 0 && copied)
            reason = base::systemErrorText(errno);
        if (!copied) {
            complain(failed, {filled(Camctl::tr("cannot read the standard input: %1"),
                                     {reasonText(reason)})});
            complain(Camctl::tr("the scene store is unchanged"));
            return kArchive;
        }
    }
    scenes::ArchiveResult result = scenes::importStore(archive, documents);
    if (isStandardStream(line))
        result.reason.replace(archive, QStringLiteral("-"));
    const std::string store = local(documents + '/' + PresetsFolder);
    if (!result.ok) {
        complain(failed, {reasonText(result.reason)});
        complain(result.storeChanged
                     ? Camctl::tr("some files were already replaced; export the store to check it")
                     : Camctl::tr("the scene store is unchanged"));
        return kArchive;
    }
    std::printf(
        "%s\n",
        filled(Camctl::tr("imported %1 into %2"), {classroomFiles(result.files), store}).c_str());
    return kSuccess;
}

} // namespace cli
