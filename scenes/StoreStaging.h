#pragma once

// The files of an import, written where they will stay before any of them replaces
// anything: each file under a hidden name in the folder of its target (so that the final
// rename never crosses a file system, whatever is mounted or linked where), each new folder
// whole under a hidden name beside it. Then one journaled rename per replacement.

#include "scenes/ImportJournal.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace scenes {

class StoreStaging {
public:
    explicit StoreStaging(const QString& store) : store(store) {}
    // Removes whatever is still staged: after a failure, everything not yet renamed.
    ~StoreStaging();
    StoreStaging(const StoreStaging&) = delete;
    StoreStaging& operator=(const StoreStaging&) = delete;

    // A folder the store is to hold (relative to the store folder; parents first): nothing
    // to do when it exists, else made under a hidden name, or inside its new parent.
    std::optional<QString> addFolder(const QString& path);

    struct FileSlot {
        QString path;               // where to write the file now
        std::optional<mode_t> mode; // the permissions of the file it replaces
    };
    // Where to write the file that is to land at `path`, whose folder was added.
    FileSlot addFile(const QString& path);

    // Syncs every staged file and folder, writes the journal, renames each staged file or
    // folder over its target, and removes the journal. `replaced` counts the renames done,
    // also when one fails (the reason is then returned).
    std::optional<QString> commit(int& replaced);

private:
    QString location(const QString& folder) const;
    void stageBeside(const QString& folder, const QString& target, const QString& staged);

    const QString store;
    QHash<QString, QString> newFolders; // store path -> where it is being built
    QList<Replacement> replacements;
    QSet<QString> touchedFolders; // folders whose names change
    qsizetype committed = 0;
};

} // namespace scenes
