/*
 * Fills a store with made-up classrooms whose contents depend only on their number, so two runs
 * with the same count produce the same scenes. Each folder is made before the file in it is
 * written.
 */
#include "bench/SceneStoreGenerator.h"

#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QDir>
#include <QList>

#include <cstdio>

namespace bench {

namespace {

constexpr int kCentres = 50;
constexpr int kScenesPerClassroom = 50;

// Scene names of the length and alphabet real stores hold; the device texts are mostly empty.
QList<ManualPreset> classroomScenes(int classroom) {
    QList<ManualPreset> scenes;
    for (int i = 0; i < kScenesPerClassroom; ++i) {
        // A running number over the whole store: classroom 2, scene 3 gives 103, hence SN00103,
        // -32, -67 and 3811. The remainders keep the last three within -45 to 44, -170 to 169 and
        // 0 to 16383.
        const qint64 seed = qint64(classroom) * kScenesPerClassroom + i;
        scenes.append({QStringLiteral("Escena %1 · Pizarra lateral").arg(i), QString(), QString(),
                       QStringLiteral("SN%1").arg(seed % 100000, 5, 10, QLatin1Char('0')),
                       seed % 90 - 45, seed % 340 - 170, seed * 37 % 16384});
    }
    return scenes;
}

} // namespace

bool generateSceneStore(int classrooms) {
    for (int c = 0; c < classrooms; ++c) {
        const QString centre =
            QStringLiteral("Centro %1").arg(c % kCentres, 2, 10, QLatin1Char('0'));
        const QString folder = PresetsFolder + u'/' + centre;
        if (!QDir().mkpath(scenes::documentsPath(folder))) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(scenes::documentsPath(folder)));
            return false;
        }
        PresetToFile(folder + QStringLiteral("/Aula %1.presets").arg(c, 4, 10, QLatin1Char('0')),
                     classroomScenes(c));
    }
    return true;
}

} // namespace bench
