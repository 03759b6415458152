#pragma once

// How the store's folder tree maps to centres and classrooms, worked out from the listings
// alone, and the reading of the classroom files that mapping names: all of them for the
// catalogue, on several threads, or just the one a single classroom needs.

#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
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
    // Centre folders that could not be listed for a reason other than not being folders (a
    // top-level file without a dot is a centre with no classrooms): each also has its
    // "cant read…" line among the steps.
    QStringList unreadableFolders;
};

// Nothing when the store folder itself cannot be listed.
std::optional<StorePlan> planStoreScan(const QByteArray& nativeStorePath);
// The plan of the store folder in the documents folder; nothing when there is no documents
// folder or the store folder cannot be listed. With `listings`, the folders it holds are not
// listed again.
std::optional<StorePlan> planStore(FolderListings* listings = nullptr);

// planStore() for a reader, which makes nothing: a store folder that is not there yet is an
// empty store (a plan with no steps); nothing, after the line "No folder", when there is no
// documents folder or the store folder is there but cannot be listed.
std::optional<StorePlan> planExistingStore();

// The scan's first steps: creates the store folder when it is missing, then plans it; nothing,
// after the line "No folder", when it cannot be listed.
std::optional<StorePlan> planCreatedStore(FolderListings* listings = nullptr);

// The plan for finding one centre's classrooms: its own folder's listing and no other when the
// folder is there under the name given (in either composed form); otherwise the store
// folder's listing (always for the ungrouped centre), still without listing other centres'
// folders, whose names are in `centres`. Nothing when the store folder cannot be listed.
std::optional<StorePlan> planCentreOnly(const QString& centre);

// The plan for finding one classroom's file: nothing listed at all when its NAME.presets is
// there under the names given (the plan then holds that one file), else planCentreOnly().
std::optional<StorePlan> planClassroomOnly(const QString& centre, const QString& classroom);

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

// Which step of the plan each classroom of the catalogue is read from (the scan reads every
// file, and the last one read into a classroom is what it holds): centre -> classroom ->
// index into `steps`. Every centre is there, the ungrouped one too, with or without
// classrooms.
using CatalogueSources = QHash<QString, QHash<QString, size_t>>;

// How many classroom files the plan names in each place: [0] the ungrouped ones, [i + 1]
// those of centre folder i.
std::vector<qsizetype> classroomFilesByPlace(const StorePlan& plan);
CatalogueSources catalogueSources(const StorePlan& plan);

// Prints the plan's lines in plan order while its files are read in another order: a
// step's lines once every step before it has been printed.
class PlanLines {
public:
    explicit PlanLines(const StorePlan& plan);
    // The lines the file of step `step` printed when it was read.
    void done(size_t step, QStringList lines);
    // Prints what can be printed now; after the last file, that is everything.
    void flush();

private:
    const StorePlan& plan;
    std::vector<std::optional<QStringList>> read;
    size_t printed = 0;
};

// Reads every classroom file of the plan, on up to `threads` threads (0: one per core the
// process may use), and prints each step's lines in plan order once all are read, as a scan
// on one thread would.
SceneCatalogue readPlannedStore(const StorePlan& plan, int threads);

} // namespace scenes
