#pragma once

// What a long-running reader of the store (serve) reads again for every recall, kept while the
// disk shows no change: a centre's plan (planCentreOnly) while the store folder and the
// centre's folders keep their stamps, and a classroom file's decoded scenes while the file
// keeps its own. Whatever changed on disk is read afresh at the next request; a read that
// printed a line (a file that could not be read or decoded) is never kept, so it says so again.

#include "scenes/FileStamp.h"
#include "scenes/ManualPreset.h"
#include "scenes/StoreScan.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace scenes {

class StoreCache {
public:
    // As planCentreOnly(centre).
    std::optional<StorePlan> centrePlan(const QString& centre);
    // As readClassroomFile(file).
    QList<ManualPreset> classroom(const QByteArray& file);

    // Past this many of either, the kept ones are let go: names come from outside.
    static constexpr qsizetype kMaxKept = 256;

private:
    struct KeptPlan {
        std::vector<std::pair<QByteArray, FileStamp>> folders;
        std::optional<StorePlan> plan;
    };
    struct KeptClassroom {
        FileStamp stamp;
        QList<ManualPreset> scenes;
    };

    QHash<QString, KeptPlan> plans;
    QHash<QByteArray, KeptClassroom> classrooms;
};

} // namespace scenes
