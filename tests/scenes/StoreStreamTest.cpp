// The store read classroom by classroom for listings: what it hands over, in which order, and
// that it does not read the whole store before handing over the first classroom.

#include "SceneStoreFixture.h"

#include "base/ConsoleLine.h"
#include "scenes/NameOrder.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Classroom = std::pair<QString, QString>;

class StoreStream : public SceneStoreTest {
protected:
    // One scene per classroom, named after its file, in centres "C0".."C3" and ungrouped.
    void storeMany(int classrooms) {
        makeFolder("Presets");
        for (int i = 0; i < classrooms; ++i) {
            const QString centre = i % 5 == 0 ? QString() : QString("C%1/").arg(i % 4);
            if (!centre.isEmpty())
                makeFolder("Presets/" + centre);
            const QString path = QString("Presets/%1aula %2.presets").arg(centre).arg(i);
            PresetToFile(path, {{path, "", "", "", i, i, i}});
        }
    }

    // The classrooms in the pickers' order as the scan's catalogue holds them.
    static std::vector<std::pair<Classroom, QList<ManualPreset>>>
    inPickerOrder(const SceneCatalogue& catalogue) {
        std::vector<std::pair<Classroom, QList<ManualPreset>>> all;
        QStringList centres = catalogue.keys();
        scenes::sortCentreNames(centres);
        for (const QString& centre : centres) {
            QStringList classrooms = catalogue[centre].keys();
            scenes::sortClassroomNames(classrooms);
            for (const QString& classroom : classrooms)
                all.push_back({{centre, classroom}, catalogue[centre][classroom]});
        }
        return all;
    }
};

// Whatever the number of threads, the classrooms come in the pickers' order with the scan's
// scenes, and the lines (damaged files, a centre that is a file, a losing file's damage) are
// the scan's, in the scan's order.
TEST_F(StoreStream, HandsOverWhatTheScanHoldsInPickerOrder) {
    storeMany(60);
    writeBytes("Presets/C1/roto.presets", "garbage");
    writeBytes("Presets/C2/aula 2.a.presets", "garbage"); // read, then loses to "aula 2.presets"
    writeBytes("Presets/notas", "x");
    writeBytes("Presets/C3/aula 7.presets", "");

    base::setLineSink({});
    startCapture();
    const SceneCatalogue catalogue = scenes::scanStore(1);
    const QStringList scanLines = capturedLines();
    ASSERT_EQ(scanLines.size(), 6) << scanLines.join('\n').toStdString();
    const auto expected = inPickerOrder(catalogue);

    for (const int threads : {1, 2, 7}) {
        // Copies kept by the earlier read would change the lines; start from the same store.
        for (const QString& copy :
             {QString("C1/roto.presets.damaged"), QString("C2/aula 2.a.presets.damaged"),
              QString("C3/aula 7.presets.damaged")})
            QFile::remove(inDocuments("Presets/" + copy));
        std::vector<std::pair<Classroom, QList<ManualPreset>>> handed;
        startCapture();
        scenes::streamPlannedStore(*scenes::planStore(), threads,
                                   [&](const QString& centre, const QString& classroom,
                                       const QList<ManualPreset>& scenes) {
                                       handed.push_back({{centre, classroom}, scenes});
                                   });
        EXPECT_EQ(capturedLines(), scanLines) << threads << " threads";
        EXPECT_EQ(handed, expected) << threads << " threads";
    }
}

// The listing of a large store starts before the store is read: when the first classroom is
// handed over, the last classroom's file has not been read yet, so a change to it still shows.
TEST_F(StoreStream, TheFirstClassroomComesBeforeTheLastIsRead) {
    storeMany(300);
    const QString last = "Presets/C3/aula 99.presets";
    const QList<ManualPreset> changed{{"cambiada", "", "", "", 1, 1, 1}};
    for (const int threads : {1, 4}) {
        PresetToFile(last, {{"antes", "", "", "", 0, 0, 0}});
        QList<ManualPreset> lastHanded;
        bool first = true;
        scenes::streamPlannedStore(*scenes::planStore(), threads,
                                   [&](const QString& centre, const QString& classroom,
                                       const QList<ManualPreset>& scenes) {
                                       // Readers that were not held back would read the
                                       // whole store meanwhile.
                                       if (std::exchange(first, false)) {
                                           std::this_thread::sleep_for(200ms);
                                           PresetToFile(last, changed);
                                       }
                                       if (centre == "C3" && classroom == "aula 99")
                                           lastHanded = scenes;
                                   });
        EXPECT_EQ(lastHanded, changed) << threads << " threads";
    }
}

} // namespace
