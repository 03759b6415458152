// The whole output of `norq-camctl scenes` over one fixed store, byte for byte: the listing on
// stdout and the scan's diagnostic lines on stderr. Any change to how the store is read (speed,
// threads, buffers) must leave both exactly as they are.

#include "scenes/SceneFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Gives each test a home folder of its own and points both this process and the tool at it, so
// that the files `classroom` and `bytes` write are the ones the tool reads.
class SceneListing : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    QString inStore(const QString& relative) const {
        return home.path() + "/Documents/Presets/" + relative;
    }
    void folder(const QString& relative) const {
        ASSERT_TRUE(QDir().mkpath(inStore(relative))) << relative.toStdString();
    }
    // Writes raw content past the scene writer, which is how unreadable files get into the store.
    // QFile does not create folders, so `folder` has to run first.
    void bytes(const QString& relative, const QByteArray& content) const {
        QFile file(inStore(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
        ASSERT_EQ(file.write(content), content.size());
    }
    // Goes through the program's own writer, whose path starts at "Presets/" where `inStore`
    // starts at the home folder. The numbers in each scene are tilt, pan and zoom, in that order.
    static void classroom(const QString& relative, const QList<ManualPreset>& scenes) {
        PresetToFile("Presets/" + relative, scenes);
    }

    struct Run {
        int status = -1;
        std::string out, err;
    };
    Run camctl(const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.remove("XDG_CONFIG_HOME");
        env.insert("NORQ_USB_BACKEND", "simulated");
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(NORQ_CAMCTL, arguments);
        EXPECT_TRUE(tool.waitForFinished(20000));
        // An exit code means nothing after a crash, so that case becomes -1, which neither of the
        // statuses expected below (0 and 2) can match.
        return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                tool.readAllStandardOutput().toStdString(),
                tool.readAllStandardError().toStdString()};
    }

    QTemporaryDir home;
    QByteArray savedHome;
};

TEST_F(SceneListing, ScenesOutputIsExactlyTheFixedListing) {
    folder("Centro Norte");
    folder("Centro Sur");
    folder("Centro Vacío");
    folder("I.E.S. Norte");
    classroom("Aula 1.presets",
              {{"Pizarra", "", "", "", -5, 10, 300}, {"Puerta", "", "", "", 0, -170, 0}});
    classroom("Sala ñ.presets", {{"Vista general", "", "", "", 1, 2, 3}});
    classroom("Centro Norte/Aula Magna.presets", {{"Cámara lenta", "", "", "", 12, -34, 56},
                                                  {"Mesa del profesor", "", "", "", 0, -8, 0},
                                                  {"Atrás [fila 3]", "", "", "", 90, 180, 16384}});
    // Two files for one classroom: the later in name order wins.
    classroom("Centro Norte/Aula.old.presets", {{"Antigua", "", "", "", 1, 1, 1}});
    // Both names are cut at the first dot and give "Aula". 'o' sorts before 'p', so this file is
    // the later one: Nueva is listed and Antigua is not.
    classroom("Centro Norte/Aula.presets", {{"Nueva", "", "", "", 2, 2, 2}});
    classroom("Centro Norte/Aula 3.2.presets", {{"Ventana", "", "", "", -90, -30, 100}});
    bytes("Centro Norte/Laboratorio.presets", "garbage");
    classroom("Centro Sur/Física.presets", {{"Experimento \"péndulo\"", "", "", "", 3, 4, 5}});
    classroom("Centro Sur/Química.presets", {{"null", "", "", "", -1, -2, -3}});
    classroom("Centro Sur/Biblioteca.presets", {});
    // With no bytes in the file there is nothing to save: no "copy kept" line names it, unlike
    // Laboratorio and Taller.
    bytes("Centro Sur/Gimnasio.presets", "");
    bytes("Centro Sur/Taller.presets", "W10=");
    // The folder's name has dots, and the listing has no line for this scene.
    classroom("I.E.S. Norte/Aula.presets", {{"Oculta", "", "", "", 0, 0, 0}});
    bytes("notas", "x");
    bytes(".DS_Store", "x");

    const Run run = camctl({"scenes"});
    // Unreadable files do not make the listing fail; they show up on stderr only.
    EXPECT_EQ(run.status, 0);

    // Columns are group, classroom, scene, pan, tilt, zoom: Pizarra, stored as tilt -5 and pan 10,
    // prints 10 before -5. Classrooms are ordered by their cut name, not by file name, where "Aula
    // 3.2.presets" would come before "Aula.presets" because a space sorts before a dot. Scenes
    // keep the order of their file, so Mesa del profesor stays ahead of Atrás.
    EXPECT_EQ(run.out, " Sin grupo\tAula 1\tPizarra\t10\t-5\t300\n"
                       " Sin grupo\tAula 1\tPuerta\t-170\t0\t0\n"
                       " Sin grupo\tSala ñ\tVista general\t2\t1\t3\n"
                       "Centro Norte\tAula\tNueva\t2\t2\t2\n"
                       "Centro Norte\tAula 3\tVentana\t-30\t-90\t100\n"
                       "Centro Norte\tAula Magna\tCámara lenta\t-34\t12\t56\n"
                       "Centro Norte\tAula Magna\tMesa del profesor\t-8\t0\t0\n"
                       "Centro Norte\tAula Magna\tAtrás [fila 3]\t180\t90\t16384\n"
                       "Centro Sur\tFísica\tExperimento \"péndulo\"\t4\t3\t5\n"
                       "Centro Sur\tQuímica\tnull\t-2\t-1\t-3\n");
    const std::string store = inStore("").toStdString();
    EXPECT_EQ(run.err, "cant read… illegal value\n"
                       "copy kept in " +
                           store +
                           "Centro Norte/Laboratorio.presets.damaged\n"
                           "cant read… illegal value\n"
                           "cant read… illegal value\n"
                           "copy kept in " +
                           store +
                           "Centro Sur/Taller.presets.damaged\n"
                           "No folder\n");
}

// recall reads the one file the scan would hold for the classroom, nothing else: a damaged
// file beside it says nothing, and the file that loses to NAME.presets is not looked at.
TEST_F(SceneListing, RecallReadsOnlyTheClassroomItNames) {
    folder("Centro Sur");
    classroom("Centro Sur/Física.presets", {{"Péndulo", "", "", "", 3, 4, 5}});
    // Sorts after Física.presets, yet must lose to it. Its scene is in no other file, so status 2
    // for Antigua shows that this file was not used.
    classroom("Centro Sur/Física.zzz.presets", {{"Antigua", "", "", "", 1, 1, 1}});
    bytes("Centro Sur/Laboratorio.presets", "garbage");
    bytes("notas", "x");
    // Typed decomposed ("i" + U+0301), stored composed.
    const QString centre = "Centro Sur", classroomName = QString::fromUtf8("Fi\u0301sica");
    for (const auto& [scene, status] : {std::pair{"Péndulo", 0}, std::pair{"Antigua", 2}}) {
        const Run run = camctl({"recall", centre, classroomName, QString::fromUtf8(scene)});
        EXPECT_EQ(run.status, status) << scene;
        EXPECT_EQ(run.err.find("cant read"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("No folder"), std::string::npos) << run.err;
    }
    // Reading the damaged file would have left this copy, as it does in the listing.
    EXPECT_FALSE(QFile::exists(inStore("Centro Sur/Laboratorio.presets.damaged")));
}

} // namespace
