// Export and import of the whole store, against a temporary home folder: the round trip,
// the other zip tools, the two layouts, hostile archives and failing writes.

#include "ArchiveBuilder.h"
#include "SceneStoreFixture.h"

#include "scenes/ImportJournal.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/SceneFileSettings.h"
#include "scenes/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

namespace {

using Tree = std::map<std::string, std::string>;

// The tests compare whole trees, not single files. A Tree maps a path relative to the store to the
// checksum of its content, or to "/" for a folder, so one equality catches missing, extra and
// altered entries, empty folders included.
class SceneArchiveTest : public SceneStoreTest {
protected:
    QString store() const { return inDocuments(PresetsFolder); }

    // Accented and spaced names, classrooms of the ungrouped centre, several centres and
    // an empty one.
    void fillStore() {
        // No classroom path mentions "Vacío", so it has to be made here; an export that carried
        // only files would lose it.
        for (const char* centre : {"Escuela Ñandú", "Centro 2", "Vacío"})
            makeFolder(PresetsFolder + '/' + QString::fromUtf8(centre));
        // The two paths directly under Presets are classrooms without a centre; the other two lie
        // one folder deeper, the greatest depth an import accepts.
        const QList<std::pair<const char*, const char*>> classrooms = {
            {"Presets/Aula 1.presets", "Pizarra"},
            {"Presets/Sala de profesores.presets", "Mesa"},
            {"Presets/Escuela Ñandú/Aula María.presets", "Atril del profesor"},
            {"Presets/Centro 2/Laboratorio.presets", "Vitrina"},
        };
        startCapture();
        // Counts up so that the records get a pan of 10, 20, 30 and 40: no two classrooms hold the
        // same record, and contents that changed places would show up in the checksums.
        int pan = 0;
        for (const auto& [path, scene] : classrooms)
            PresetToFile(QString::fromUtf8(path),
                         {{QString::fromUtf8(scene), "ds", "hid", "serie", 3, pan += 10, 200}});
        capturedLines();
    }

    // The store as its users see it: the lock file of its writers is not part of it.
    Tree storeTree() const {
        // Dropping the lock file keeps comparisons independent of whether an export or import has
        // created it since the tree was last taken.
        Tree tree = treeChecksums(store());
        tree.erase(scenes::kStoreLockFileName);
        return tree;
    }

    // The documents folder holds nothing but the store: no temporary folder left behind.
    void expectNoLeftovers() const {
        // Hidden and System are asked for because a staging folder may begin with a dot, and a
        // plain listing would pass over it.
        EXPECT_EQ(
            QDir(documents())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{PresetsFolder});
    }

    // The archive goes into the home folder, not into the documents folder, where
    // expectNoLeftovers() would count it as a leftover.
    QString archiveAt(const QByteArray& bytes, const QString& name = "escenas.prs") const {
        const QString path = home() + '/' + name;
        writeFile(path, bytes);
        return path;
    }
};

struct ToolRun {
    // The exit code, or -1 when the tool crashed and has no meaningful one.
    int status;
    QString out;
};

// Arguments reach the program as a list with no shell in between, so names with spaces and accents
// need no quoting. The wait also fails when the program cannot be started, which is why its
// message names the tool. Just the standard output is returned.
ToolRun runTool(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString() << " is needed";
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())};
}

// Lists the names through libzip in the order of the archive's directory, so front() is the first
// entry written there. A failed open is reported with EXPECT, since a function that returns a
// value cannot use ASSERT; the loop and the close below therefore guard against a null archive.
QStringList entryNames(const QString& archivePath) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    EXPECT_NE(archive, nullptr);
    QStringList names;
    for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), 0)));
    // Closes the archive without writing anything back and frees the handle, which the names no
    // longer need: they were copied into QStrings.
    if (archive)
        zip_discard(archive);
    return names;
}

// Deflate cannot shrink random bytes, so an archive or a split part made from them is about as
// large as `size`, which the tests with size limits rely on. The fixed seed gives the same bytes
// in every run.
QByteArray incompressible(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Lowers the file-size limit for its lifetime; writes beyond it fail with EFBIG instead of
// ending the process.
class FileSizeLimit {
public:
    // The limit belongs to the whole process, so a test should hold this object just around the
    // call it wants to see fail, with its own files written beforehand.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        // Set before the limit is lowered: the default action of SIGXFSZ ends the process, and
        // with the signal ignored the write returns EFBIG instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved;
        // Lowers the soft limit and leaves the hard one alone, because an unprivileged process
        // could not raise a hard limit again in the destructor.
        lowered.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the handler is restored, so there is no moment when the
        // low limit is in force together with the default action that kills the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

TEST_F(SceneArchiveTest, ExportThenImportGivesBackEveryFileByteForByte) {
    fillStore();
    const Tree before = storeTree();
    const QString archive = home() + "/copia.prs";

    const scenes::ArchiveResult exported = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(exported.ok) << exported.reason.toStdString();
    // Counts classroom files; the folder entries, such as the one for the empty centre, are not
    // part of the 4.
    EXPECT_EQ(exported.files, 4);
    const QStringList names = entryNames(archive);
    ASSERT_FALSE(names.isEmpty());
    // The folder's own entry comes first, ahead of what lies in it.
    EXPECT_EQ(names.front(), "Presets/");
    EXPECT_TRUE(names.contains("Presets/Escuela Ñandú/Aula María.presets"));
    // An empty centre can travel just as a folder entry of its own, with the trailing slash that
    // marks one in a zip.
    EXPECT_TRUE(names.contains("Presets/Vacío/"));
    // A second reading by another program: the names must also come out right outside libzip,
    // accents included.
    const ToolRun listed = runTool("unzip", {"-l", archive}, home());
    EXPECT_EQ(listed.status, 0);
    EXPECT_TRUE(listed.out.contains("Presets/Escuela Ñandú/Aula María.presets"))
        << listed.out.toStdString();
    EXPECT_EQ(runTool("zipinfo", {archive}, home()).status, 0);

    // With the store gone, the import has to recreate every folder and file, so equality with
    // `before` cannot come from files that were there all along.
    ASSERT_TRUE(QDir(store()).removeRecursively());
    const scenes::ArchiveResult imported = scenes::importStore(archive, documents());
    ASSERT_TRUE(imported.ok) << imported.reason.toStdString();
    EXPECT_EQ(imported.files, 4);
    EXPECT_EQ(storeTree(), before);
    expectNoLeftovers();
}

// A writer's temporary (left by a save that was killed) and the store's lock file are not
// what the store holds: the archive carries neither.
TEST_F(SceneArchiveTest, ExportLeavesOutTemporariesAndTheLockFile) {
    fillStore();
    // Shaped like a classroom's name with a further suffix. It sits beside the real "Aula
    // María.presets", which must still be packed: the count below stays at 4.
    writeFile(inDocuments("Presets/Escuela Ñandú/Aula María.presets.Ab12Cd"), "a medias");
    writeFile(inDocuments("Presets/.norq-store.lock"), "");
    const QString archive = home() + "/copia.prs";
    const scenes::ArchiveResult exported = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(exported.ok) << exported.reason.toStdString();
    EXPECT_EQ(exported.files, 4);
    const QStringList names = entryNames(archive);
    EXPECT_FALSE(names.contains("Presets/Escuela Ñandú/Aula María.presets.Ab12Cd"));
    EXPECT_FALSE(names.contains("Presets/.norq-store.lock"));
}

TEST_F(SceneArchiveTest, ImportReplacesFilesOfTheSameNameAndKeepsTheOthers) {
    fillStore();
    const QString archive =
        archiveAt(ArchiveBuilder()
                      .folder("Presets/")
                      .file("Presets/Aula 1.presets", classroom("nuevo"))
                      .file("Presets/Centro 3/Gimnasio.presets", classroom("nuevo 2"))
                      .bytes());
    Tree expected = storeTree();
    expected["Aula 1.presets"] = checksum(classroom("nuevo"));
    expected["Centro 3"] = "/";
    expected["Centro 3/Gimnasio.presets"] = checksum(classroom("nuevo 2"));

    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(result.files, 2);
    EXPECT_EQ(storeTree(), expected);
    expectNoLeftovers();
}

// What make_interop_archive.py and the zip cases below put in a classroom file.
QByteArray classroomContent(const QString& storePath) {
    return classroom("escenas de " + storePath.normalized(QString::NormalizationForm_C).toUtf8());
}

struct InteropCase {
    // A function and not a ready path: it runs inside the test, where the temporary home exists,
    // so the outside tools are not needed to set up the table.
    const char* name;
    // Writes the archive in the folder given and returns its path.
    std::function<QString(const QString&)> archive;
    QStringList store; // every path the store holds afterwards; folders end in "/"
};

QString interopArchive(const char* kind, const QString& folder) {
    const QString path = folder + "/" + kind + ".prs";
    QProcess python;
    python.start("python3", {NORQ_INTEROP_ARCHIVE, kind, path, QString::fromLatin1(defaultKeyHex()),
                             QString::number(scenes::settings::kShift)});
    EXPECT_TRUE(python.waitForFinished() && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    return path;
}

// Info-ZIP's zip -r, run in `from` (inside the store folder, or the folder holding it).
QString zipArchive(const QString& folder, const QString& from, const QStringList& what) {
    // The same tree serves both ways of zipping. With `from` empty and "Presets" as argument,
    // entries begin with "Presets/"; with `from` set to "Presets" and "." as argument, that folder
    // does not appear in them.
    const QString source = folder + "/fuente/Presets";
    for (const char* path : {"Colegio Ñ/Sala B.presets", "Aula 1.presets"})
        writeFile(source + '/' + QString::fromUtf8(path),
                  classroomContent(QString::fromUtf8(path)));
    // A folder without files, to see that an empty centre in the source arrives in the store.
    EXPECT_TRUE(QDir().mkpath(source + "/Vacío"));
    const QString archive = folder + "/zip.prs";
    QProcess zip;
    zip.setWorkingDirectory(folder + "/fuente/" + from);
    // -r descends into the folders and -q keeps the tool quiet. The archive's path is absolute, so
    // it is not written relative to the working folder set above.
    zip.start("zip", QStringList{"-q", "-r", archive} + what);
    EXPECT_TRUE(zip.waitForFinished() && zip.exitCode() == 0) << "zip is needed";
    return archive;
}

// Shared by both zip rows: whether the archive carries the "Presets" level or not, the store must
// come out the same.
const QStringList kZipStore{"Aula 1.presets", "Colegio Ñ/", "Colegio Ñ/Sala B.presets", "Vacío/"};

class Interop : public SceneArchiveTest, public ::testing::WithParamInterface<InteropCase> {};

TEST_P(Interop, ImportsAsTheStoreItHoldsAndNothingElse) {
    const scenes::ArchiveResult result =
        scenes::importStore(GetParam().archive(home()), documents());
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    Tree expected;
    int classrooms = 0;
    for (const QString& path : GetParam().store) {
        if (path.endsWith('/')) {
            // Tree keys carry no trailing slash, so "Vacío/" becomes the key "Vacío" with the
            // value "/".
            expected[path.chopped(1).toStdString()] = "/";
        } else {
            expected[path.toStdString()] = checksum(classroomContent(path));
            ++classrooms;
        }
    }
    // Equality and not containment: metadata that a platform's own tool adds to its archives must
    // not reach the store.
    EXPECT_EQ(storeTree(), expected);
    EXPECT_EQ(result.files, classrooms);
    expectNoLeftovers();
}

// Each list names the folders as well as the classrooms, even where a classroom's path already
// implies its centre, because treeChecksums gives folders keys of their own. The two Finder rows
// expect one and the same store, as the two zip rows do: the "Presets" level may be there or not.
INSTANTIATE_TEST_SUITE_P(
    Import, Interop,
    ::testing::Values(
        InteropCase{"MacOsFinderOnThePresetsFolder",
                    [](const QString& folder) { return interopArchive("macos-finder", folder); },
                    {"Aula Ñ.presets", "Colegio Público/", "Colegio Público/Aula María.presets"}},
        InteropCase{"MacOsFinderInsideThePresetsFolder",
                    [](const QString& folder) { return interopArchive("macos-inside", folder); },
                    {"Aula Ñ.presets", "Colegio Público/", "Colegio Público/Aula María.presets"}},
        InteropCase{"WindowsCompressedFolder",
                    [](const QString& folder) { return interopArchive("windows", folder); },
                    {"Niño/", "Niño/Aula Música.presets", "Sala única.presets"}},
        InteropCase{"InfoZipUnicodePathWins",
                    [](const QString& folder) { return interopArchive("unicode-path", folder); },
                    {"Aula Ω.presets", "Cañada/", "Cañada/Aula Ω.presets"}},
        InteropCase{"NoFolderEntries",
                    [](const QString& folder) { return interopArchive("no-folders", folder); },
                    {"Aula 1.presets", "Centro/", "Centro/Aula.presets", "Centro B/",
                     "Centro B/Sala.presets"}},
        InteropCase{"StreamedWithDataDescriptors",
                    [](const QString& folder) { return interopArchive("streamed", folder); },
                    {"Aula 1.presets", "Centro/", "Centro/Aula.presets"}},
        InteropCase{"ZipFromTheFolderHoldingTheStore",
                    [](const QString& folder) { return zipArchive(folder, "", {"Presets"}); },
                    kZipStore},
        InteropCase{"ZipInsideTheStoreFolder",
                    [](const QString& folder) { return zipArchive(folder, "Presets", {"."}); },
                    kZipStore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneArchiveTest, OurArchiveUnpacksWithUnzipToTheSameTree) {
    fillStore();
    // Past the archive's write buffer, so that some entry's header is written again after
    // the start of that entry has gone to the disk.
    for (int i = 0; i < 3; ++i)
        writeFile(inDocuments("Presets/Centro 2/Notas " + QString::number(i) + ".bin"),
                  incompressible(700 << 10));
    const QString archive = home() + "/copia.prs";
    ASSERT_TRUE(scenes::exportStore(documents(), archive).ok);
    ASSERT_EQ(runTool("unzip", {"-q", archive, "-d", home() + "/fuera"}, home()).status, 0);
    EXPECT_EQ(treeChecksums(home() + "/fuera/Presets"), storeTree());
}

struct LayoutCase {
    const char* name;
    // Returns the builder, so the test turns it into bytes itself; the hostile cases further down
    // return bytes instead, since many of them alter the finished archive.
    std::function<ArchiveBuilder()> archive;
    Tree store; // what the empty store holds afterwards
};

class ArchiveLayout : public SceneArchiveTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ArchiveLayout, LandsInTheStore) {
    const QString archive = archiveAt(GetParam().archive().bytes());
    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    Tree expected;
    for (const auto& [path, content] : GetParam().store)
        expected[path] =
            content == "/" ? "/" : checksum(classroom(QByteArray::fromStdString(content)));
    EXPECT_EQ(storeTree(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Import, ArchiveLayout,
    ::testing::Values(
        LayoutCase{"AllUnderPresetsLosesThatFolder",
                   [] {
                       return ArchiveBuilder()
                           .file("Presets/Aula.presets", classroom("a"))
                           .file("Presets/Centro/Sala.presets", classroom("b"));
                   },
                   {{"Aula.presets", "a"}, {"Centro", "/"}, {"Centro/Sala.presets", "b"}}},
        LayoutCase{"CentresAtTheTopUnpackAsTheyStand",
                   [] {
                       return ArchiveBuilder()
                           .folder("Centro/")
                           .file("Centro/Sala.presets", classroom("b"))
                           .file("Aula.presets", classroom("a"));
                   },
                   {{"Aula.presets", "a"}, {"Centro", "/"}, {"Centro/Sala.presets", "b"}}},
        LayoutCase{"DotAndDoubledSlashesAreDropped",
                   [] {
                       return ArchiveBuilder().file("./Presets//Centro/./Sala.presets",
                                                    classroom("b"));
                   },
                   {{"Centro", "/"}, {"Centro/Sala.presets", "b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A name with its accents decomposed (NFD), as zip on macOS and HFS+ disks spell it.
QByteArray nfd(const char* text) {
    // For example "ñ", the two bytes C3 B1, becomes "n" followed by the combining tilde CC 83: the
    // same name to a reader, but different bytes, and so a different file name on Linux.
    return QString::fromUtf8(text).normalized(QString::NormalizationForm_D).toUtf8();
}

// Path in the store, and the label of the one scene its classroom file holds.
using Files = QList<std::pair<QByteArray, QByteArray>>;

Tree treeOf(const Files& files) {
    Tree tree;
    for (const auto& [path, content] : files) {
        for (qsizetype slash = path.indexOf('/'); slash >= 0; slash = path.indexOf('/', slash + 1))
            tree[path.left(slash).toStdString()] = "/";
        tree[path.toStdString()] = checksum(classroom(content));
    }
    return tree;
}

struct CompositionCase {
    const char* name;
    // Spelt byte for byte as on disk: a case chooses for each path whether it is composed or
    // decomposed.
    Files store; // before the import
    std::function<ArchiveBuilder()> archive;
    Files expected; // after it
};

class NameComposition : public SceneArchiveTest,
                        public ::testing::WithParamInterface<CompositionCase> {};

TEST_P(NameComposition, EntriesLandOnTheStoresOwnSpelling) {
    for (const auto& [path, content] : GetParam().store)
        writeFile(store() + '/' + QString::fromUtf8(path), classroom(content));
    const QString archive = archiveAt(GetParam().archive().bytes());

    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(storeTree(), treeOf(GetParam().expected));
    expectNoLeftovers();
}

INSTANTIATE_TEST_SUITE_P(
    Import, NameComposition,
    ::testing::Values(
        CompositionCase{"DecomposedCentreLandsOnTheComposedOne",
                        {{"Colegio Público/Aula María.presets", "viejo"}},
                        [] {
                            return ArchiveBuilder()
                                .folder("Presets/")
                                .folder(nfd("Presets/Colegio Público/"))
                                .file(nfd("Presets/Colegio Público/Aula María.presets"),
                                      classroom("nuevo"))
                                .file(nfd("Presets/Colegio Público/Sala Ñ.presets"),
                                      classroom("otra"));
                        },
                        {{"Colegio Público/Aula María.presets", "nuevo"},
                         {"Colegio Público/Sala Ñ.presets", "otra"}}},
        CompositionCase{
            "DecomposedClassroomReplacesTheComposedFile",
            {{"Aula Música.presets", "viejo"}},
            [] { return ArchiveBuilder().file(nfd("Aula Música.presets"), classroom("nuevo")); },
            {{"Aula Música.presets", "nuevo"}}},
        CompositionCase{"UnmatchedNamesAreWrittenComposed",
                        {},
                        [] {
                            return ArchiveBuilder().file(
                                nfd("Presets/Escuela Ñandú/Aula María.presets"),
                                classroom("nueva"));
                        },
                        {{"Escuela Ñandú/Aula María.presets", "nueva"}}},
        CompositionCase{"ComposedArchiveLandsOnADecomposedStore",
                        {{nfd("Colegio Público/Aula María.presets"), "viejo"}},
                        [] {
                            return ArchiveBuilder().file("Colegio Público/Aula María.presets",
                                                         classroom("nuevo"));
                        },
                        {{nfd("Colegio Público/Aula María.presets"), "nuevo"}}},
        // A store that already holds both spellings (copied together from two disks).
        CompositionCase{"TheByteIdenticalNameWinsOverAnotherSpelling",
                        {{"Colegio Público/Aula.presets", "compuesto"},
                         {nfd("Colegio Público/Aula.presets"), "descompuesto"}},
                        [] {
                            return ArchiveBuilder().file(nfd("Colegio Público/Aula.presets"),
                                                         classroom("nuevo"));
                        },
                        {{"Colegio Público/Aula.presets", "compuesto"},
                         {nfd("Colegio Público/Aula.presets"), "nuevo"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HostileCase {
    const char* name;
    // Returns finished bytes, since many rows patch headers or cut the archive after building it.
    std::function<QByteArray()> archive;
    // Compared as a substring, so a row can leave out the parts of the message that do not matter
    // to it. The texts are shown to the user: changing the wording of an import error means
    // changing it here too.
    const char* reason; // part of the message
};

// Every hostile archive begins with a harmless new classroom, which must not appear either:
// the archive is refused as a whole.
ArchiveBuilder harmlessFirst() {
    return std::move(
        ArchiveBuilder().folder("Presets/").file("Presets/Nueva.presets", classroom("nueva")));
}

// A classroom file of `holds` bytes whose headers say `declares`.
QByteArray sizeLie(qsizetype holds, uint32_t declares) {
    const QByteArray name = "Presets/Aula 1.presets";
    // The data is packed honestly and just the declared size is altered afterwards. The table uses
    // it both ways: 5000 bytes declared as 100, and 50 bytes declared as 5000.
    return withDeclaredSize(harmlessFirst().file(name, QByteArray(holds, 'a')).bytes(), name,
                            declares);
}

// A harmless classroom, then `content` over the store's readable "Aula 1".
QByteArray overAula1(const QByteArray& content) {
    return harmlessFirst().file("Presets/Aula 1.presets", content).bytes();
}

// Two entries whose headers are honest but the first one's data runs into the second's:
// the shape of an archive that unpacks one stream many times.
QByteArray overlapping() {
    const QByteArray bytes = harmlessFirst()
                                 .file("Presets/A.presets", classroom("a"))
                                 .file("Presets/B.presets", classroom("b"))
                                 .bytes();
    const qsizetype a = bytes.lastIndexOf("PK\x03\x04", bytes.indexOf("Presets/A.presets"));
    const qsizetype b = bytes.lastIndexOf("PK\x03\x04", bytes.indexOf("Presets/B.presets"));
    EXPECT_GT(a, 0);
    EXPECT_GT(b, a);
    const uint32_t intoB = uint32_t(b + 10 - (a + 30 + qsizetype(strlen("Presets/A.presets"))));
    return withCentralCompressedSize(bytes, "Presets/A.presets", intoB);
}

// The last part of an archive that Info-ZIP split with -s, as a user would pick it.
QByteArray splitArchive() {
    QTemporaryDir folder;
    // 200 KiB that do not compress, cut into parts of 64 KiB, need at least four of them, so the
    // split really happens. A file of zeros would fit into one part.
    writeFile(folder.path() + "/Presets/Grande.presets", incompressible(200 << 10));
    QProcess zip;
    zip.setWorkingDirectory(folder.path());
    zip.start("zip", {"-q", "-r", "-s", "64k", "partes.zip", "Presets"});
    EXPECT_TRUE(zip.waitForFinished() && zip.exitCode() == 0) << "zip is needed";
    // The last part keeps the .zip name and holds the central directory; the earlier ones have
    // numbered names. The bytes are read here because the temporary folder goes away when the
    // function returns.
    QFile last(folder.path() + "/partes.zip");
    EXPECT_TRUE(last.open(QIODevice::ReadOnly));
    return last.readAll();
}

// Enough classrooms that the import writes and reads them on several threads, with a
// classroom file that is no scene file at `unreadable` and a size lie at `lying` (-1: none):
// whichever comes first in the archive is the one named, however the threads ran.
QByteArray amongMany(int unreadable, int lying) {
    ArchiveBuilder builder = harmlessFirst();
    const auto name = [](int i) { return "Presets/Muchas " + QByteArray::number(i) + ".presets"; };
    for (int i = 0; i < 48; ++i)
        builder.file(name(i), i == unreadable ? incompressible(3000)
                              : i == lying    ? QByteArray(50, 'a')
                                              : classroom(QByteArray::number(i)));
    const QByteArray bytes = builder.bytes();
    return lying < 0 ? bytes : withDeclaredSize(bytes, name(lying), 5000);
}

class HostileArchive : public SceneArchiveTest,
                       public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileArchive, IsRefusedAndTheStoreStaysAsItWas) {
    // The store is filled because some rows need something to collide with, such as "Centro 2" as
    // a folder or "Aula 1.presets" as a file.
    fillStore();
    const Tree before = storeTree();
    const QString archive = archiveAt(GetParam().archive());
    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    EXPECT_FALSE(result.ok);
    // Separate from `ok`: a failed import could still have replaced some files, and here it must
    // report that it has not.
    EXPECT_FALSE(result.storeChanged);
    EXPECT_TRUE(result.reason.contains(QString::fromUtf8(GetParam().reason)))
        << result.reason.toStdString();
    EXPECT_EQ(storeTree(), before);
    expectNoLeftovers();
}

INSTANTIATE_TEST_SUITE_P(
    Import, HostileArchive,
    ::testing::Values(
        HostileCase{"ParentAtTheStart",
                    [] { return harmlessFirst().file("../x.presets", classroom("x")).bytes(); },
                    "«../x.presets» sale de la carpeta de escenas"},
        HostileCase{"AbsolutePath",
                    [] { return harmlessFirst().file("/abs.presets", classroom("x")).bytes(); },
                    "«/abs.presets» tiene una ruta absoluta"},
        HostileCase{"ParentInside",
                    [] { return harmlessFirst().file("Presets/../../x", "x").bytes(); },
                    "«Presets/../../x» sale de la carpeta de escenas"},
        HostileCase{"SymbolicLink",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Enlace.presets", classroom("/etc/passwd"),
                                  S_IFLNK | 0777)
                            .bytes();
                    },
                    "«Presets/Enlace.presets» es un enlace simbólico"},
        // Judged by every separator and every host's modes, whatever host the entry claims.
        HostileCase{"BackslashParentFromAUnixHost",
                    [] {
                        return harmlessFirst()
                            .file("Presets/..\\x.presets", classroom("x"), S_IFREG | 0644)
                            .bytes();
                    },
                    "«Presets/..\\x.presets» sale de la carpeta de escenas"},
        HostileCase{"DriveLetterFromAUnixHost",
                    [] {
                        return harmlessFirst()
                            .file("C:\\x.presets", classroom("x"), S_IFREG | 0644)
                            .bytes();
                    },
                    "«C:\\x.presets» tiene una ruta absoluta"},
        HostileCase{
            "DriveRelativeWithASlash",
            [] { return harmlessFirst().file("c:Presets/x.presets", classroom("x")).bytes(); },
            "tiene una ruta absoluta"},
        HostileCase{"UncPath",
                    [] {
                        return harmlessFirst()
                            .file("\\\\servidor\\aulas\\x.presets", classroom("x"))
                            .bytes();
                    },
                    "tiene una ruta absoluta"},
        HostileCase{"SymbolicLinkFromMacOs",
                    [] {
                        return withMadeBy(
                            harmlessFirst()
                                .file("Presets/Enlace.presets", "/etc/passwd", S_IFLNK | 0777)
                                .bytes(),
                            "Presets/Enlace.presets", ZIP_OPSYS_OS_X);
                    },
                    "«Presets/Enlace.presets» es un enlace simbólico"},
        HostileCase{"FifoFromAWindowsHost",
                    [] {
                        return withMadeBy(
                            harmlessFirst().file("Presets/tubo", "", S_IFIFO | 0644).bytes(),
                            "Presets/tubo", ZIP_OPSYS_WINDOWS_NTFS);
                    },
                    "«Presets/tubo» es un fichero especial"},
        HostileCase{"DeviceFile",
                    [] { return harmlessFirst().file("Presets/tty", "", S_IFCHR | 0666).bytes(); },
                    "«Presets/tty» es un fichero especial"},
        // Claims UTF-8 and is not: no other reading of the bytes is the one meant, and libzip
        // refuses the whole archive before its entries can be named.
        HostileCase{
            "NameNotUtf8",
            [] {
                return withUtf8Flag(
                    harmlessFirst().file("Presets/\xff\xfe.presets", classroom("x")).bytes(),
                    "Presets/\xff\xfe.presets");
            },
            "el archivo está dañado"},
        // Named in a form the message can carry whole: the bytes that are not UTF-8, the
        // NUL that would cut it, the escape sequence that would clear the terminal.
        HostileCase{
            "NameNotUtf8IsNamed",
            [] {
                return withUtf8Flag(
                    harmlessFirst().file("Presets/Aula \xff.presets", classroom("x")).bytes(),
                    "Presets/Aula \xff.presets");
            },
            "el archivo está dañado (la entrada «Presets/Aula \\xFF.presets» no tiene un nombre "
            "UTF-8 válido)"},
        HostileCase{"NulInNameIsShownEscaped",
                    [] {
                        return renamed(
                            harmlessFirst().file("Presets/Zafra_.presets", classroom("x")).bytes(),
                            "Presets/Zafra_.presets", QByteArray("Presets/Zafra\0.presets", 22),
                            Headers::Both);
                    },
                    "«Presets/Zafra\\x00.presets» tiene caracteres de control en su nombre"},
        HostileCase{
            "EscapeSequenceInNameIsShownEscaped",
            [] {
                return harmlessFirst().file("Presets/Aula\x1b[2J.presets", classroom("x")).bytes();
            },
            "«Presets/Aula\\x1B[2J.presets» tiene caracteres de control en su nombre"},
        HostileCase{"NulInName",
                    [] {
                        return renamed(
                            harmlessFirst().file("Presets/Zafra_.presets", classroom("x")).bytes(),
                            "Presets/Zafra_.presets", QByteArray("Presets/Zafra\0.presets", 22),
                            Headers::Both);
                    },
                    "tiene caracteres de control en su nombre"},
        HostileCase{
            "ControlCharacterInName",
            [] { return harmlessFirst().file("Presets/Aula\t1.presets", classroom("x")).bytes(); },
            "«Presets/Aula\t1.presets» tiene caracteres de control en su nombre"},
        HostileCase{
            "ComponentBeginsWithASpace",
            [] {
                return harmlessFirst().file("Presets/ Zafra/Aula.presets", classroom("x")).bytes();
            },
            "«Presets/ Zafra/Aula.presets» tiene un nombre que empieza o acaba en un espacio"},
        HostileCase{"ComponentEndsWithASpace",
                    [] { return harmlessFirst().file("Presets/Aula 2 .presets ", "x").bytes(); },
                    "tiene un nombre que empieza o acaba en un espacio"},
        HostileCase{"LocalNameDiffersFromTheCentralOne",
                    [] {
                        return renamed(
                            harmlessFirst().file("Presets/Aula 1.presets", classroom("x")).bytes(),
                            "Presets/Aula 1.presets", "Presets/../../.profile", Headers::Local);
                    },
                    "«Presets/Aula 1.presets» tiene otro nombre en su cabecera local"},
        HostileCase{"EntriesSharingTheirData", [] { return overlapping(); },
                    "las entradas «Presets/A.presets» y «Presets/B.presets» comparten sus datos"},
        HostileCase{"DeeperThanAClassroomFile",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Centro/Aula/x.presets", classroom("x"))
                            .bytes();
                    },
                    "«Presets/Centro/Aula/x.presets» está más honda que un aula de un centro"},
        HostileCase{"TwoHundredNestedFolders",
                    [] {
                        QByteArray name = "Presets/";
                        for (int i = 0; i < 200; ++i)
                            name += "c/";
                        return harmlessFirst().folder(name).bytes();
                    },
                    "está más honda que un aula de un centro"},
        HostileCase{"NfcAndNfdCopiesOfOneName",
                    [] {
                        return harmlessFirst()
                            .file(nfd("Presets/Aula María.presets"), classroom("primera"))
                            .file("Presets/Aula María.presets", classroom("segunda"))
                            .bytes();
                    },
                    "y «Presets/Aula María.presets» son el mismo nombre"},
        HostileCase{"FileAndFolderOfOneName",
                    [] {
                        return harmlessFirst()
                            .folder("Presets/Centro 9/")
                            .file("Presets/Centro 9", "x")
                            .bytes();
                    },
                    "son el mismo nombre"},
        HostileCase{"PresetsBesideOtherClassroomContent",
                    [] { return harmlessFirst().file("Aula.presets", classroom("a")).bytes(); },
                    "la entrada «Aula.presets» está fuera de la carpeta «Presets» que tienen las "
                    "demás"},
        HostileCase{"OverTheTotalCap",
                    [] {
                        // Each entry within its own cap, 513 of them over the total.
                        ArchiveBuilder archive = harmlessFirst();
                        for (int i = 0; i < 513; ++i)
                            archive.file("Presets/Aula " + QByteArray::number(i) + ".presets", "x");
                        QByteArray bytes = archive.bytes();
                        for (int i = 0; i < 513; ++i)
                            bytes = withDeclaredSize(
                                bytes, "Presets/Aula " + QByteArray::number(i) + ".presets",
                                uint32_t(scenes::kMaxEntryBytes - 1));
                        return bytes;
                    },
                    "el archivo ocuparía más de 4096 MiB al descomprimirlo"},
        HostileCase{"EntryThatExpandsLikeABomb",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Ceros.presets", QByteArray(1 << 20, '\0'))
                            .bytes();
                    },
                    "«Presets/Ceros.presets» se expandiría más de 100 veces al descomprimirla"},
        // Every entry small enough to expand as it likes, but 66 MiB out of a few hundred KiB.
        HostileCase{"ArchiveThatExpandsLikeABomb",
                    [] {
                        ArchiveBuilder archive = harmlessFirst();
                        for (int i = 0; i < 1100; ++i)
                            archive.file("Presets/Ceros " + QByteArray::number(i) + ".presets",
                                         QByteArray(62 << 10, '\0'));
                        return archive.bytes();
                    },
                    "el archivo se expandiría más de 20 veces al descomprimirlo"},
        HostileCase{"TooManyEntries",
                    [] {
                        ArchiveBuilder archive;
                        for (int i = 0; i <= scenes::kMaxImportEntries; ++i)
                            archive.folder("Presets/" + QByteArray::number(i) + "/");
                        return archive.bytes();
                    },
                    "el archivo tiene más de 100000 entradas"},
        // Refused by its end record alone, before libzip would read 33 MiB of directory.
        HostileCase{"DirectoryOverItsCap",
                    [] {
                        QByteArray end = emptyArchive();
                        end[10] = end[8] = 1;
                        end[14] = 0x10; // 0x02100000 bytes: 33 MiB
                        end[15] = 0x02;
                        return end;
                    },
                    "el directorio central del archivo ocupa más de 32 MiB"},
        HostileCase{"SplitIntoParts", [] { return splitArchive(); },
                    "el archivo está dividido en varias partes; únalo con «zip -s 0» y vuelva a "
                    "importarlo"},
        HostileCase{"OnlyPlatformMetadata",
                    [] {
                        return ArchiveBuilder()
                            .folder("__MACOSX/")
                            .file("__MACOSX/._Aula.presets", classroom("x"))
                            .file(".DS_Store", "x")
                            .bytes();
                    },
                    "el archivo está vacío"},
        // Cut in the middle: the alert stays readable and still shows the file name.
        HostileCase{"LongNameIsCut",
                    [] {
                        return harmlessFirst()
                            .file("Presets/" + QByteArray(150, 'a') + "/../x.presets", "x")
                            .bytes();
                    },
                    "«Presets/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…aaaaaaaaaaaaaaaaaaaaaaaaaaa/../"
                    "x.presets» sale de la carpeta de escenas"},
        HostileCase{"NameWithMarkup",
                    [] { return harmlessFirst().file("<b>x</b>/../../y", "x").bytes(); },
                    "«<b>x</b>/../../y» sale"},
        HostileCase{"HugeDeclaredSize",
                    [] {
                        return withDeclaredSize(
                            harmlessFirst().file("Presets/Grande.presets", classroom("x")).bytes(),
                            "Presets/Grande.presets", 0xFFFFFF00u);
                    },
                    "«Presets/Grande.presets» ocuparía más de 8 MiB al descomprimirla"},
        HostileCase{"EntryOverItsCap",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Ceros.presets", QByteArray(20 << 20, '\0'))
                            .bytes();
                    },
                    "«Presets/Ceros.presets» ocuparía más de 8 MiB al descomprimirla"},
        HostileCase{"DeclaresLessThanItHolds", [] { return sizeLie(5000, 100); },
                    "«Presets/Aula 1.presets» no tiene el tamaño que declara"},
        HostileCase{"DeclaresMoreThanItHolds", [] { return sizeLie(50, 5000); },
                    "«Presets/Aula 1.presets» no tiene el tamaño que declara"},
        HostileCase{
            "DamagedData",
            [] {
                QByteArray archive =
                    harmlessFirst().file("Presets/Aula 1.presets", incompressible(4000)).bytes();
                const qsizetype middle = archive.indexOf("Presets/Aula 1.presets") + 2000;
                archive[middle] = char(~archive[middle]);
                return archive;
            },
            "«Presets/Aula 1.presets» está dañada"},
        // A classroom file the scan cannot read would replace a good one with no scenes.
        HostileCase{"ClassroomOfRandomBytes", [] { return overAula1(incompressible(3000)); },
                    "la entrada «Presets/Aula 1.presets» no es un fichero de escenas legible"},
        HostileCase{"ClassroomUnderAnotherKey",
                    [] {
                        return overAula1(
                            referenceSceneFile(scenesToJsonText({{"Pizarra", "", "", "", 1, 2, 3}}),
                                               QByteArray(48, 'a')));
                    },
                    "«Presets/Aula 1.presets» no es un fichero de escenas legible"},
        HostileCase{"ClassroomThatIsAZip", [] { return overAula1(harmlessFirst().bytes()); },
                    "«Presets/Aula 1.presets» no es un fichero de escenas legible"},
        // The scan reads an empty file as damaged, not as an empty classroom.
        HostileCase{"EmptyClassroomFile", [] { return overAula1(""); },
                    "«Presets/Aula 1.presets» no es un fichero de escenas legible"},
        // Longer than the file system takes, after a classroom that would already be in place.
        HostileCase{"ClassroomNameOverTheFileSystemLimit",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Centro 2/" + QByteArray(250, 'a') + ".presets",
                                  classroom("larga"))
                            .bytes();
                    },
                    "tiene un nombre de más de 255 bytes, que el disco no admite"},
        HostileCase{"CentreNameOverTheFileSystemLimit",
                    [] {
                        return harmlessFirst()
                            .file("Presets/" + QByteArray(300, 'c') + "/Aula.presets",
                                  classroom("larga"))
                            .bytes();
                    },
                    "tiene un nombre de más de 255 bytes, que el disco no admite"},
        HostileCase{"Truncated",
                    [] {
                        const QByteArray archive = harmlessFirst().bytes();
                        return archive.left(archive.size() / 2);
                    },
                    "no es un archivo zip, o está incompleto"},
        HostileCase{"NotAZipAtAll",
                    [] { return QByteArray("Esto no es un archivo de escenas.\n"); },
                    "no es un archivo zip, o está incompleto"},
        HostileCase{"EmptyArchive", [] { return emptyArchive(); }, "el archivo está vacío"},
        HostileCase{"FileWhereTheStoreHasAFolder",
                    [] { return harmlessFirst().file("Presets/Centro 2", "x").bytes(); },
                    "«Centro 2» ya existe en la carpeta de escenas como carpeta"},
        HostileCase{"FolderWhereTheStoreHasAFile",
                    [] {
                        return harmlessFirst()
                            .file("Presets/Aula 1.presets/x.presets", classroom("x"))
                            .bytes();
                    },
                    "«Aula 1.presets» ya existe en la carpeta de escenas y no es una carpeta"},
        HostileCase{"UnreadableClassroomAmongMany", [] { return amongMany(40, -1); },
                    "«Presets/Muchas 40.presets» no es un fichero de escenas legible"},
        HostileCase{"UnreadableClassroomBeforeALaterSizeLie", [] { return amongMany(3, 45); },
                    "«Presets/Muchas 3.presets» no es un fichero de escenas legible"},
        HostileCase{"SizeLieBeforeALaterUnreadableClassroom", [] { return amongMany(45, 3); },
                    "«Presets/Muchas 3.presets» no tiene el tamaño que declara"}),
    [](const auto& info) { return std::string(info.param.name); });

// A documents folder deep enough that a centre and a classroom of long names pass the
// system's path length; the classroom before them must not be in place either.
TEST_F(SceneArchiveTest, APathOverTheSystemsLimitIsRefusedBeforeAnythingMoves) {
    QString deep = home();
    while (QFile::encodeName(deep).size() < 3600)
        deep += '/' + QString(200, 'd');
    const QString deepStore = deep + '/' + PresetsFolder;
    ASSERT_TRUE(QDir().mkpath(deepStore));
    writeFile(deepStore + "/Nueva.presets", classroom("vieja"));
    const Tree before = treeChecksums(deepStore);
    const QString archive = archiveAt(
        harmlessFirst()
            .file("Presets/" + QByteArray(250, 'c') + '/' + QByteArray(240, 'a') + ".presets",
                  classroom("larga"))
            .bytes());
    const scenes::ArchiveResult result = scenes::importStore(archive, deep);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.storeChanged);
    EXPECT_TRUE(result.reason.contains("quedaría en una ruta de más de 4096 bytes"))
        << result.reason.toStdString();
    Tree after = treeChecksums(deepStore);
    after.erase(scenes::kStoreLockFileName);
    EXPECT_EQ(after, before);
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // The mask removes the file type and keeps the permission bits with setuid, setgid and sticky,
    // so results compare directly with values such as 0644.
    return status.st_mode & 07777;
}

TEST_F(SceneArchiveTest, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    fillStore();
    const QString replaced = inDocuments("Presets/Centro 2/Laboratorio.presets");
    ASSERT_EQ(chmod(QFile::encodeName(replaced).constData(), 0600), 0);
    const QString archive =
        archiveAt(ArchiveBuilder()
                      .file("Centro 2/Laboratorio.presets", classroom("nuevo"), 0100644)
                      .file("Centro 2/Nueva.presets", classroom("nueva"), 0100600)
                      .file("Centro 4/Otra.presets", classroom("otra"))
                      .bytes());
    const mode_t saved = umask(022);
    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    umask(saved);
    ASSERT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(readBytes("Presets/Centro 2/Laboratorio.presets"), classroom("nuevo"));
    EXPECT_EQ(modeOf(replaced), 0600u);
    EXPECT_EQ(modeOf(inDocuments("Presets/Centro 2/Nueva.presets")), 0644u);
    EXPECT_EQ(modeOf(inDocuments("Presets/Centro 4")), 0755u);
    EXPECT_EQ(modeOf(inDocuments("Presets/Centro 4/Otra.presets")), 0644u);
}

// What a killed import leaves: staged files, a journal, and the staging folder of earlier
// versions in the documents folder.
TEST_F(SceneArchiveTest, TheNextReaderFinishesAStoppedImportAndRemovesWhatItLeft) {
    fillStore();
    writeBytes("Presets/Centro 2/.norq-import.00000000000a", "laboratorio nuevo");
    writeBytes("Presets/.norq-import.00000000000b", "aula nueva");
    makeFolder("Presets/.norq-import.00000000000c");
    writeBytes("Presets/.norq-import.00000000000c/Gimnasio.presets", "gimnasio");
    // Each pair is a staged path and its final path, both relative to the store. writeJournal()
    // returns a fault when it fails, so false is success. The third pair moves a whole folder,
    // which takes its classroom along.
    ASSERT_FALSE(scenes::writeJournal(
        store(), {{"Centro 2/.norq-import.00000000000a", "Centro 2/Laboratorio.presets"},
                  {".norq-import.00000000000b", "Aula 1.presets"},
                  {".norq-import.00000000000c", "Centro 3"}}));
    // Staged by an import that was stopped before its journal: never to be renamed.
    writeBytes("Presets/Escuela Ñandú/.norq-import.00000000000d", "a medias");
    // This one is in the documents folder, beside the store. It has to be deleted unread: its
    // "Aula 1.presets" must not compete with the one named in the journal.
    makeFolder(".norq-import-Ab12Cd");
    writeBytes(".norq-import-Ab12Cd/Aula 1.presets", "de otra versión");
    // A hidden file that does not carry an import's name. It stays in `expected`, so a clean-up
    // that removed every dot file would fail.
    writeBytes("Presets/.oculto", "del usuario");
    Tree expected = storeTree();
    // Staged names must be gone afterwards, whether they were renamed through the journal or
    // removed for not being in it. Taking them out of the tree and then setting the targets leaves
    // everything else to be compared as it was.
    for (const char* staged :
         {".norq-import.00000000000b", ".norq-import.00000000000c",
          ".norq-import.00000000000c/Gimnasio.presets", ".norq-import.journal",
          "Centro 2/.norq-import.00000000000a", "Escuela Ñandú/.norq-import.00000000000d"})
        expected.erase(staged);
    expected["Centro 2/Laboratorio.presets"] = checksum("laboratorio nuevo");
    expected["Aula 1.presets"] = checksum("aula nueva");
    expected["Centro 3"] = "/";
    expected["Centro 3/Gimnasio.presets"] = checksum("gimnasio");

    // The result is a fault to report, so false means that the recovery went through.
    EXPECT_FALSE(scenes::recoverStore(documents()));
    EXPECT_EQ(storeTree(), expected);
    expectNoLeftovers();
    // Nothing left to do the second time.
    EXPECT_FALSE(scenes::recoverStore(documents()));
    // Recovery can run again on a finished store: with the journal used up, nothing is renamed or
    // removed a second time.
    EXPECT_EQ(storeTree(), expected);
}

TEST_F(SceneArchiveTest, AJournalThatPointsOutOfTheStoreIsNotFollowed) {
    fillStore();
    writeBytes("fuera.txt", "no se toca");
    ASSERT_FALSE(scenes::writeJournal(store(), {{"../fuera.txt", "Aula 1.presets"}}));
    const Tree before = storeTree();
    const auto fault = scenes::recoverStore(documents());
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->contains("no es un registro de importación válido")) << fault->toStdString();
    EXPECT_EQ(readBytes("fuera.txt"), "no se toca");
    EXPECT_EQ(storeTree(), before);
    const scenes::ArchiveResult refused = scenes::importStore(
        archiveAt(ArchiveBuilder().file("Aula 1.presets", classroom("x")).bytes()), documents());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(storeTree(), before);
}

// The store folder on one file system and a centre folder on another (a network home, a
// USB stick): a rename must never cross them, and a full one must stop the import before
// anything is replaced. Mounts need root; they stay inside a child's own mount namespace.
TEST_F(SceneArchiveTest, AStoreSpreadOverFileSystemsGetsAllOrNothing) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto mountTmpfs = [](const QString& where, const char* size) {
            return mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", 0, size) == 0;
        };
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
            _exit(3);
        makeFolder("Presets");
        if (!mountTmpfs(store(), "size=4m"))
            _exit(3);
        fillStore();
        if (!mountTmpfs(inDocuments("Presets/Centro 2"), "size=256k"))
            _exit(3);
        writeBytes("Presets/Centro 2/Laboratorio.presets", "laboratorio viejo");

        Tree before = storeTree();
        const scenes::ArchiveResult tooBig = scenes::importStore(
            archiveAt(ArchiveBuilder()
                          .file("Aula 1.presets", classroom("aula nueva"))
                          .file("Centro 2/Grande.presets", incompressible(512 << 10))
                          .bytes()),
            documents());
        EXPECT_FALSE(tooBig.ok);
        EXPECT_FALSE(tooBig.storeChanged);
        EXPECT_TRUE(tooBig.reason.contains("«Centro 2/Grande.presets»"))
            << tooBig.reason.toStdString();
        EXPECT_EQ(storeTree(), before);
        expectNoLeftovers();

        const scenes::ArchiveResult result = scenes::importStore(
            archiveAt(ArchiveBuilder()
                          .file("Aula 1.presets", classroom("aula nueva"))
                          .file("Centro 2/Laboratorio.presets", classroom("laboratorio nuevo"))
                          .file("Centro 3/Gimnasio.presets", classroom("gimnasio"))
                          .bytes()),
            documents());
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        before["Aula 1.presets"] = checksum(classroom("aula nueva"));
        before["Centro 2/Laboratorio.presets"] = checksum(classroom("laboratorio nuevo"));
        before["Centro 3"] = "/";
        before["Centro 3/Gimnasio.presets"] = checksum(classroom("gimnasio"));
        EXPECT_EQ(storeTree(), before);
        expectNoLeftovers();
        _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3)
        GTEST_SKIP() << "no mount namespace or tmpfs here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}

TEST_F(SceneArchiveTest, AMissingArchiveIsReportedAndChangesNothing) {
    fillStore();
    const Tree before = storeTree();
    const scenes::ArchiveResult result =
        scenes::importStore(home() + "/no-existe.prs", documents());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.contains("no se puede leer")) << result.reason.toStdString();
    EXPECT_EQ(storeTree(), before);
}

TEST_F(SceneArchiveTest, AWriteFailingDuringExtractionChangesNothing) {
    fillStore();
    const Tree before = storeTree();
    // Alone, the files are written as they are read; among many, on other threads.
    for (const int others : {0, 48}) {
        SCOPED_TRACE(others);
        ArchiveBuilder builder = harmlessFirst();
        builder.file("Presets/Aula 1.presets", classroom("reemplazo"))
            .file("Presets/Grande.presets", incompressible(256 << 10));
        for (int i = 0; i < others; ++i)
            builder.file("Presets/Otra " + QByteArray::number(i) + ".presets",
                         classroom(QByteArray::number(i)));
        const QString archive = archiveAt(builder.bytes());
        scenes::ArchiveResult result;
        {
            FileSizeLimit limit(64 << 10);
            result = scenes::importStore(archive, documents());
        }
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.storeChanged);
        EXPECT_TRUE(
            result.reason.contains("no se puede escribir la entrada «Presets/Grande.presets»"))
            << result.reason.toStdString();
        EXPECT_EQ(storeTree(), before);
        expectNoLeftovers();
    }
}

TEST_F(SceneArchiveTest, AReadOnlyStoreFolderIsFoundBeforeAnythingMoves) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into a read-only folder";
    fillStore();
    const Tree before = storeTree();
    const QString archive =
        archiveAt(harmlessFirst().file("Presets/Centro 2/Nueva.presets", classroom("x")).bytes());
    ASSERT_EQ(chmod(QFile::encodeName(inDocuments("Presets/Centro 2")).constData(), 0555), 0);
    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    chmod(QFile::encodeName(inDocuments("Presets/Centro 2")).constData(), 0755);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.storeChanged);
    EXPECT_TRUE(result.reason.contains("no se puede escribir en la carpeta"))
        << result.reason.toStdString();
    EXPECT_EQ(storeTree(), before);
}

// Broken at two different steps: writing the finished archive, and walking the store.
TEST_F(SceneArchiveTest, AFailedExportLeavesTheOlderArchiveAndNoTemporaryFile) {
    fillStore();
    const QString folder = home() + "/copias";
    const QString archive = folder + "/copia.prs";
    writeFile(archive, "la copia de ayer");
    // These bytes do not compress, so the archive is sure to pass the 64 KiB allowed below.
    writeFile(inDocuments("Presets/Grande.presets"), incompressible(256 << 10));

    scenes::ArchiveResult tooBig;
    {
        FileSizeLimit limit(64 << 10);
        tooBig = scenes::exportStore(documents(), archive);
    }
    EXPECT_FALSE(tooBig.ok);
    // "File too large" is the system's text for EFBIG, which shows that the limit, and no other
    // fault, stopped the export.
    EXPECT_TRUE(tooBig.reason.contains("no se puede escribir «" + archive + "»: File too large"))
        << tooBig.reason.toStdString();

    // A small store's archive stays in the write buffer until the file is committed.
    QFile::remove(inDocuments("Presets/Grande.presets"));
    scenes::ArchiveResult small;
    {
        // 64 bytes are fewer than the names of the store's entries take up, so even the smallest
        // archive cannot be written out.
        FileSizeLimit limit(64);
        small = scenes::exportStore(documents(), archive);
    }
    EXPECT_FALSE(small.ok);
    EXPECT_TRUE(small.reason.contains("no se puede escribir «" + archive + "»: File too large"))
        << small.reason.toStdString();

    // A named pipe is neither a file nor a folder. The export has to notice that from its type,
    // since opening a pipe to read it would wait for a writer.
    ASSERT_EQ(mkfifo(QFile::encodeName(inDocuments("Presets/Centro 2/tubería")).constData(), 0644),
              0);
    const scenes::ArchiveResult withFifo = scenes::exportStore(documents(), archive);
    EXPECT_FALSE(withFifo.ok);
    EXPECT_TRUE(withFifo.reason.contains("tubería» no es ni un fichero ni una carpeta"))
        << withFifo.reason.toStdString();

    // Hidden files are listed too, so a temporary that begins with a dot is found. One look after
    // the three failures covers them together.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"copia.prs"});
    QFile kept(archive);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "la copia de ayer");
}

// What the import would refuse is refused before anything is written: the older archive
// stays, and no temporary is left beside it.
TEST_F(SceneArchiveTest, ExportRefusesWhatTheImportWouldRefuse) {
    struct Case {
        const char* path;
        QByteArray content;
        const char* reason;
        const char* madeFolder = nullptr;
    };
    const Case cases[] = {
        {"Presets/Centro 2/Sub/x.presets", classroom("x"),
         "la importación no aceptaría el archivo: la entrada «Presets/Centro 2/Sub/» está más "
         "honda que un aula de un centro",
         "Presets/Centro 2/Sub"},
        {"Presets/Centro 2/Notas ", "x",
         "la importación no aceptaría el archivo: la entrada «Presets/Centro 2/Notas » tiene un "
         "nombre que empieza o acaba en un espacio"},
        {"Presets/Centro 2/Aula\x1b.presets", classroom("x"),
         "la importación no aceptaría el archivo: la entrada «Presets/Centro 2/Aula\\x1B.presets» "
         "tiene caracteres de control en su nombre"},
        {"Presets/Ceros.presets", QByteArray(1 << 20, '\0'),
         "la importación no aceptaría el archivo: la entrada «Presets/Ceros.presets» se "
         "expandiría más de 100 veces al descomprimirla"},
        {"Presets/Centro 2/Grande.presets", incompressible(9 << 20),
         "la importación no aceptaría el archivo: la entrada «Presets/Centro 2/Grande.presets» "
         "ocuparía más de 8 MiB al descomprimirla"},
    };
    fillStore();
    const QString folder = home() + "/copias";
    const QString archive = folder + "/copia.prs";
    writeFile(archive, "la copia de ayer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeFile(inDocuments(c.path), c.content);
        const scenes::ArchiveResult refused = scenes::exportStore(documents(), archive);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"copia.prs"});
        QFile kept(archive);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "la copia de ayer");
        QFile::remove(inDocuments(c.path));
        if (c.madeFolder) {
            ASSERT_TRUE(QDir(inDocuments(c.madeFolder)).removeRecursively());
        }
    }

    // Small enough to expand as it likes: written, and taken back.
    writeFile(inDocuments("Presets/Centro 2/Notas.txt"), QByteArray(60 << 10, ' '));
    const Tree before = storeTree();
    const scenes::ArchiveResult written = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(written.ok) << written.reason.toStdString();
    ASSERT_TRUE(QDir(store()).removeRecursively());
    const scenes::ArchiveResult imported = scenes::importStore(archive, documents());
    ASSERT_TRUE(imported.ok) << imported.reason.toStdString();
    EXPECT_EQ(storeTree(), before);
}

// An export killed at any moment leaves libzip's partial "copia.prs.XXXXXX" beside the
// target; the next export into that folder removes it, and never a file of the user's that
// only looks like one.
TEST_F(SceneArchiveTest, TheNextExportRemovesWhatKilledOnesLeft) {
    fillStore();
    for (int i = 0; i < 4; ++i)
        writeFile(inDocuments("Presets/Grande " + QString::number(i) + ".presets"),
                  incompressible(4 << 20));
    const QString folder = home() + "/copias";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString archive = folder + "/copia.prs";
    writeFile(folder + "/copia.prs.backup", "una copia del usuario");
    const auto exportKilledAfter = [&](std::optional<std::chrono::microseconds> delay) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(scenes::exportStore(documents(), archive).ok ? 0 : 1);
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
    };
    const auto started = std::chrono::steady_clock::now();
    exportKilledAfter(std::nullopt);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    QFile::remove(archive);

    int leftBehind = 0;
    QRandomGenerator delays(11);
    for (int round = 0; round < 12; ++round) {
        exportKilledAfter(std::chrono::microseconds(delays.bounded(qint64(whole.count()))));
        const QStringList found = QDir(folder).entryList({"copia.prs.??????"}, QDir::Files);
        leftBehind += int(found.size()) - int(found.contains("copia.prs.backup"));
    }
    EXPECT_GT(leftBehind, 0) << "no kill landed while the archive was being written";
    const scenes::ArchiveResult last = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(last.ok) << last.reason.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"copia.prs", "copia.prs.backup"}));
}

// A link inside the store is packed as what it shows (the scan shows a linked centre too); a
// link out of it would pack whatever it points to, the user's whole home say.
TEST_F(SceneArchiveTest, ExportFollowsNoLinkOutOfTheStore) {
    fillStore();
    writeFile(inDocuments("Presets/Notas.txt"), "no es un aula");
    // A relative target is resolved from the folder that holds the link, so this points to
    // "Presets/Centro 2" and stays within the store.
    ASSERT_EQ(symlink("Centro 2", QFile::encodeName(inDocuments("Presets/Enlace")).constData()), 0);
    const QString archive = home() + "/copia.prs";
    const scenes::ArchiveResult inside = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(inside.ok) << inside.reason.toStdString();
    EXPECT_EQ(inside.files, 4) << "only classroom files are counted";
    // A file that is no classroom is packed all the same; it just does not add to the count.
    EXPECT_TRUE(entryNames(archive).contains("Presets/Notas.txt"));

    writeFile(home() + "/privado/clave.txt", "secreto");
    // This target is absolute and outside the store. The refusal has to cover the whole export,
    // because leaving the link out silently would give the user an incomplete archive.
    ASSERT_EQ(symlink(QFile::encodeName(home() + "/privado").constData(),
                      QFile::encodeName(inDocuments("Presets/Centro 2/Fuera")).constData()),
              0);
    const scenes::ArchiveResult outside = scenes::exportStore(documents(), home() + "/otra.prs");
    EXPECT_FALSE(outside.ok);
    EXPECT_TRUE(outside.reason.contains("Fuera» es un enlace a")) << outside.reason.toStdString();
    EXPECT_TRUE(outside.reason.contains("fuera de la carpeta de escenas"));
    EXPECT_FALSE(QFileInfo::exists(home() + "/otra.prs"));
}

TEST_F(SceneArchiveTest, ExportNamesWhatIsMissing) {
    // Runs before fillStore(), while there is no store folder yet.
    const scenes::ArchiveResult noStore = scenes::exportStore(documents(), home() + "/a.prs");
    EXPECT_FALSE(noStore.ok);
    EXPECT_TRUE(noStore.reason.contains("no se encuentra la carpeta de escenas"));
    fillStore();
    const scenes::ArchiveResult noFolder =
        scenes::exportStore(documents(), home() + "/no/existe/a.prs");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_TRUE(noFolder.reason.contains("no se puede escribir")) << noFolder.reason.toStdString();
    // The missing folders are not created on the way to the error.
    EXPECT_FALSE(QFileInfo::exists(home() + "/no"));

    // Qt's own listing would skip it and leave the classroom out of the archive.
    const QByteArray latin1Name =
        QFile::encodeName(inDocuments("Presets/Centro 2")) + "/Aula \xe9.presets";
    std::FILE* file = std::fopen(latin1Name.constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const scenes::ArchiveResult notUtf8 = scenes::exportStore(documents(), home() + "/b.prs");
    EXPECT_FALSE(notUtf8.ok);
    EXPECT_TRUE(notUtf8.reason.contains("no tiene un nombre UTF-8 válido"))
        << notUtf8.reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home() + "/b.prs"));
    // Removed again because the exports below would otherwise fail over this name and not for the
    // reason they are there to show.
    ASSERT_EQ(std::remove(latin1Name.constData()), 0);

    // An archive inside the store would become part of what the next export packs, so such a
    // target is refused and no file may appear.
    const QString inside = inDocuments("Presets/Centro 2/copia.prs");
    const scenes::ArchiveResult inStore = scenes::exportStore(documents(), inside);
    EXPECT_FALSE(inStore.ok);
    EXPECT_TRUE(inStore.reason.contains("dentro de la carpeta de escenas"))
        << inStore.reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inside));

    const QString pipe = home() + "/tubo.prs";
    // Saving by renaming a finished file over the target would replace the pipe with a regular
    // file. The export must refuse, and the stat() below confirms that the pipe is still one.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const scenes::ArchiveResult toPipe = scenes::exportStore(documents(), pipe);
    EXPECT_FALSE(toPipe.ok);
    EXPECT_TRUE(toPipe.reason.contains("no es un fichero normal")) << toPipe.reason.toStdString();
    struct stat kept {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &kept), 0);
    EXPECT_TRUE(S_ISFIFO(kept.st_mode));
}

} // namespace
