#pragma once

// libzip writes an archive into "NAME.XXXXXX" beside it and renames that over NAME when it is
// complete; an export that is killed leaves that temporary behind. Each export holds the
// target's folder (a shared flock) while it writes, and the one that finds no other export
// holding it removes the temporaries earlier ones left for the same NAME.

#include <QString>

namespace scenes {

class ExportFolderHold {
public:
    // Sweeps the leftovers of `archivePath` when no other export holds its folder, then holds
    // it. A folder that cannot be locked (some network file systems) is neither swept nor held.
    explicit ExportFolderHold(const QString& archivePath);
    ~ExportFolderHold();
    ExportFolderHold(const ExportFolderHold&) = delete;
    ExportFolderHold& operator=(const ExportFolderHold&) = delete;

private:
    int fd = -1;
};

// Whether `name` in a folder is libzip's temporary for `archiveName`, by its name alone.
bool isExportTemporaryName(const QString& name, const QString& archiveName);

} // namespace scenes
