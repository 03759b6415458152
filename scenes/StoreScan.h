#pragma once

// How the store's folder tree maps to centres and classrooms, worked out from the listings
// alone, and the reading of the classroom files that mapping names: all of them for the
// catalogue, on several threads, or just the one a single classroom needs.

#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Reads the whole store, creating the store folder when it is missing. Always holds the
// ungrouped centre; every unreadable entry is printed and passed over.
SceneCatalogue obtenerPresets();

namespace scenes {

// obtenerPresets, reading the classroom files on up to `threads` threads (0: one per core the
// process may use).
SceneCatalogue scanStore(int threads);

// The scan, step by step as the listings give it, before any classroom file is read.
struct StorePlan {
    struct Step {
        QString line;      // printed at this point ("No folder"), or empty
        int centre = -1;   // index into `centres`; -1 for the ungrouped centre
        QString classroom; // with `file`: the classroom this file is read into
        QByteArray file;   // native path of a classroom file to read, or empty
    };
    QStringList centres; // every centre folder in listing order; a later one of a name wins
    std::vector<Step> steps;
};

// Nothing when the store folder itself cannot be listed.
std::optional<StorePlan> planStoreScan(const QByteArray& nativeStorePath);
// The plan of the store folder in the documents folder; nothing when there is no documents
// folder or the store folder cannot be listed.
std::optional<StorePlan> planStore();

// The plan for finding one centre's classrooms: its own folder's listing and no other when the
// folder is there under the name given (in either composed form); otherwise the store
// folder's listing (always for the ungrouped centre), still without listing other centres'
// folders, whose names are in `centres`. Nothing when the store folder cannot be listed.
std::optional<StorePlan> planCentreOnly(const QString& centre);

// The native path of the file that the scan would read last into the classroom (the one its
// catalogue ends up holding), with names compared in their composed (NFC) forms; nothing
// when the store has no such classroom.
std::optional<QByteArray> classroomFile(const StorePlan& plan, const QString& centre,
                                        const QString& classroom);
// The step of that file; nullptr when there is none.
const StorePlan::Step* classroomStep(const StorePlan& plan, const QString& centre,
                                     const QString& classroom);
// The centre a step's classroom belongs to, as the store spells it.
QString centreOf(const StorePlan& plan, const StorePlan::Step& step);

// Below this many files one thread reads them all: starting threads would cost more.
inline constexpr int kSerialScanFiles = 8;

// Reads every classroom file of the plan, on up to `threads` threads (0: one per core the
// process may use), and prints each step's lines in plan order once all are read, as a scan
// on one thread would.
SceneCatalogue readPlannedStore(const StorePlan& plan, int threads);

} // namespace scenes
