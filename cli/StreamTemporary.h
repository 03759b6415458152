#pragma once

// The folder in $TMPDIR that "export -" and "import -" pass the archive through (a zip is
// written and read by seeking, which a pipe cannot). It goes when the command ends, when it
// is stopped by SIGINT, SIGTERM or SIGHUP, and, after a SIGKILL or a crash, at the next run:
// each run holds a shared flock on its own folder (the export's own hold on the folder it
// writes in is shared too), and a folder nobody holds is a dead run's.

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace cli {

// Removes this user's folders of earlier runs that no live run holds.
void sweepStreamTemporaries();

class StreamTemporary {
public:
    StreamTemporary();
    ~StreamTemporary();
    StreamTemporary(const StreamTemporary&) = delete;
    StreamTemporary& operator=(const StreamTemporary&) = delete;

    bool isValid() const { return fd >= 0; }
    QString errorString() const { return error; }
    // Where the archive is written or copied.
    QString archivePath() const;

private:
    std::optional<QTemporaryDir> folder;
    int fd = -1; // the folder, open and locked
    QString error;
};

} // namespace cli
