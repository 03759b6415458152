#include "bench/SceneStoreGenerator.h"

#include "scenes/Documents.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cstdio>

namespace bench {

namespace {

constexpr int kCentres = 50;
// Scene names of the length and alphabet real stores hold; the device texts are mostly empty.
QList<ManualPreset> classroomScenes(int classroom, int count) {
    QList<ManualPreset> scenes;
    for (int i = 0; i < count; ++i) {
        const qint64 seed = qint64(classroom) * count + i;
        scenes.append({QStringLiteral("Escena %1 · Pizarra lateral").arg(i), QString(), QString(),
                       QStringLiteral("SN%1").arg(seed % 100000, 5, 10, QLatin1Char('0')),
                       seed % 90 - 45, seed % 340 - 170, seed * 37 % 16384});
    }
    return scenes;
}

} // namespace

bool generateSceneStore(int classrooms, int scenesPerClassroom) {
    for (int c = 0; c < classrooms; ++c) {
        const QString centre =
            QStringLiteral("Centro %1").arg(c % kCentres, 2, 10, QLatin1Char('0'));
        const QString folder = scenes::documentsPath(PresetsFolder + u'/' + centre);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
            return false;
        }
        // The writer's own bytes without its sync per file, which made a store of 10,000
        // files take minutes; what a benchmark times never waits on these being on the disk.
        QString error;
        const auto text = scenes::encipherSceneJson(
            scenesToJsonText(classroomScenes(c, scenesPerClassroom)), error);
        QFile file(folder + QStringLiteral("/Aula %1.presets").arg(c, 4, 10, QLatin1Char('0')));
        if (!text || !file.open(QIODevice::WriteOnly) || file.write(text->toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}

} // namespace bench
