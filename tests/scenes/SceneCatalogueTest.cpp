/*
 * Checks the scene store against real folders: each test builds a tree through the fixture, calls
 * the store functions and compares both the resulting tree and the console lines. In the table
 * test a ScanCase becomes files on disk, is scanned, and the catalogue is reduced by shapeOf to
 * plain maps for comparison with the expected Shape. The same tree is then read by listing names
 * first and reading the classrooms afterwards. The other tests cover hostile entries, creating
 * folders, removing them and where the lines go. A capture has to be started just before the call
 * whose lines are checked, after the tree is built.
 */
#include "SceneStoreFixture.h"

#include "base/ConsoleLine.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreNamesAhead.h"
#include "scenes/StoreScan.h"

#include <QFile>

#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <map>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Centre -> classroom -> scene names, in a form gtest can print.
using Shape = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

// The result keeps centres without classrooms and classrooms without scenes, because a map entry
// is made at each level before its contents are walked. A classroom whose file could not be read
// thus compares as {"A", {}}, which differs from one that is missing.
Shape shapeOf(const SceneCatalogue& catalogue) {
    Shape shape;
    for (auto centre = catalogue.begin(); centre != catalogue.end(); ++centre) {
        auto& classrooms = shape[centre.key().toStdString()];
        for (auto classroom = centre->begin(); classroom != centre->end(); ++classroom) {
            auto& names = classrooms[classroom.key().toStdString()];
            for (const ManualPreset& preset : *classroom)
                names.push_back(preset.Name.toStdString());
        }
    }
    return shape;
}

enum class Kind {
    Folder,
    Classroom, // a good scene file holding one scene named after its own path
    Garbage,   // a file that is no scene file
};

// Entries are put on disk in the order given, and the parent folder of a file is made for it, so a
// case lists a folder itself just when the folder has to be empty or is the point of the case.
struct Entry {
    const char* path; // relative to the documents folder
    Kind kind;
};

// The lines are compared in order and as a whole list, so an empty list means that the scan must
// print nothing.
struct ScanCase {
    const char* name;
    std::vector<Entry> entries;
    Shape catalogue;
    // "$URL" stands for the store folder's URL line, "$EMPTY" for the reason a file with no
    // base64 in it gives.
    std::vector<QString> lines;
};

class SceneScan : public SceneStoreTest, public ::testing::WithParamInterface<ScanCase> {};

// One tree is read three times in a row, and the first scan may change it by creating the store
// folder or keeping copies of damaged files. The later rounds therefore see what that scan left
// behind.
TEST_P(SceneScan, ReadsTheTree) {
    for (const Entry& entry : GetParam().entries) {
        const QString path = QString::fromUtf8(entry.path);
        if (entry.kind == Kind::Folder) {
            makeFolder(path);
        } else {
            // For "Presets/Aula 1.presets" this makes "Presets". For the bare "Presets" of
            // store_folder_is_a_file, path() gives ".", so the store folder is not made and its
            // name stays free for the file.
            makeFolder(QFileInfo(path).path());
            // The scene carries the path of its file, so where two files compete for one classroom
            // name the Shape tells which of them was read.
            if (entry.kind == Kind::Classroom)
                PresetToFile(path, {{path, "", "", "", 1, 2, 3}});
            else
                writeBytes(path, "garbage");
        }
    }
    // The reason is taken from Qt's parser at run time, so the table does not depend on the
    // wording of Qt's message.
    QJsonParseError emptyError;
    QJsonDocument::fromJson("]", &emptyError);
    QStringList expectedLines;
    // The line is copied because replace() changes the string in place and the parameter is const.
    // "$DOCS" stands for the path of the documents folder, as in "copy kept in
    // $DOCS/Presets/A.presets.damaged".
    for (QString line : GetParam().lines)
        expectedLines.append(line.replace("$URL", urlLine("Presets"))
                                 .replace("$EMPTY", emptyError.errorString())
                                 .replace("$DOCS", documents()));

    startCapture();
    const SceneCatalogue catalogue = obtenerPresets();
    EXPECT_EQ(capturedLines(), expectedLines);
    EXPECT_EQ(shapeOf(catalogue), GetParam().catalogue);

    // The window's names, each classroom read afterwards, come to the same tree, and so do
    // the names worked out ahead on a thread, with the same lines, said when they are taken.
    QStringList namesLines;
    // The plain round must come first, since it fills namesLines for the second one to be compared
    // with. Neither is held against expectedLines: in first_start, for example, the URL line
    // belongs to the scan that created the folder and is not said again.
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "worked out ahead" : "names");
        // This ties the two steps together: the call that lists the names receives it, and
        // readIfUnread gets it back with the same catalogue. Each round needs a fresh one.
        scenes::UnreadFiles unread;
        startCapture();
        std::optional<SceneCatalogue> names;
        if (ahead) {
            scenes::NamesAhead early;
            names = early.take(unread);
            // This has to be an assertion that ends the test, because names is dereferenced below.
            ASSERT_TRUE(names);
            // The names are handed out once; a second take gives nothing.
            EXPECT_FALSE(early.take(unread));
        } else {
            names = scenes::catalogueOfNames(unread);
        }
        // Taken before readIfUnread runs, so the lines of the file reads stay out of the
        // comparison between the rounds.
        const QStringList lines = capturedLines();
        if (ahead) {
            EXPECT_EQ(lines, namesLines);
        }
        namesLines = lines;
        // keys() and value() return copies, so the loops stay valid while readIfUnread changes the
        // catalogue they came from.
        for (const QString& centre : names->keys())
            for (const QString& classroom : names->value(centre).keys())
                scenes::readIfUnread(*names, unread, centre, classroom);
        EXPECT_EQ(shapeOf(*names), GetParam().catalogue);
    }
}

// An import's journal in the store: its renames are finished before the names are listed.
TEST_F(SceneStoreTest, NoNamesAheadOfAStoppedImport) {
    // A store holding one centre can be listed, as the empty_centre case shows, so the missing
    // result below is due to the journal.
    makeFolder("Presets/Centro A");
    writeBytes("Presets/.norq-import.journal", "{}");
    scenes::UnreadFiles unread;
    EXPECT_FALSE(scenes::NamesAhead().take(unread));
}

// The ungrouped centre is expected in every case, even with an empty store. Its text starts with a
// space, which is why the folder "Presets/ Sin grupo" in the table shares its key.
const std::string kSinGrupo = UngroupedCentre.toStdString();
const QString kCantRead = QString::fromUtf8("cant read\u2026 ");

// The cases pin how names on disk become keys. A classroom name ends at its first dot, so "Aula
// 1.2.presets" gives "Aula 1", and "Aula.a.presets" and "Aula.b.presets" compete for "Aula". At
// the top level a leading dot is dropped, so ".localized" gives the centre "localized", while a
// dot further in, as in "I.E.S. Norte", excludes an entry that does not end in ".presets". A file
// standing where a centre is expected still gives an empty centre, plus a "No folder" line.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneScan,
    ::testing::Values(
        ScanCase{"first_start", {}, {{kSinGrupo, {}}}, {"$URL"}},
        ScanCase{"empty_centre",
                 {{"Presets/Centro A", Kind::Folder}},
                 {{kSinGrupo, {}}, {"Centro A", {}}},
                 {}},
        ScanCase{"ungrouped_classroom",
                 {{"Presets/Aula 1.presets", Kind::Classroom}},
                 {{kSinGrupo, {{"Aula 1", {"Presets/Aula 1.presets"}}}}},
                 {}},
        ScanCase{"dotted_folder_and_other_file",
                 {{"Presets/I.E.S. Norte/Aula.presets", Kind::Classroom},
                  {"Presets/notas.txt", Kind::Garbage}},
                 {{kSinGrupo, {}}},
                 {}},
        ScanCase{
            "dotted_classroom_name",
            {{"Presets/Centro A/Aula 1.2.presets", Kind::Classroom}},
            {{kSinGrupo, {}}, {"Centro A", {{"Aula 1", {"Presets/Centro A/Aula 1.2.presets"}}}}},
            {}},
        // The file the window writes, NAME.presets, wins wherever it stands in name order;
        // among the others the later one does.
        ScanCase{"exact_file_wins_when_listed_first",
                 {{"Presets/Centro A/Aula 1.presets", Kind::Classroom},
                  {"Presets/Centro A/Aula 1.x.presets", Kind::Classroom},
                  {"Presets/Aula 1.presets", Kind::Classroom},
                  {"Presets/Aula 1.x.presets", Kind::Classroom}},
                 {{kSinGrupo, {{"Aula 1", {"Presets/Aula 1.presets"}}}},
                  {"Centro A", {{"Aula 1", {"Presets/Centro A/Aula 1.presets"}}}}},
                 {}},
        ScanCase{"exact_file_wins_when_listed_last",
                 {{"Presets/Centro A/Aula.presets", Kind::Classroom},
                  {"Presets/Centro A/Aula.old.presets", Kind::Classroom}},
                 {{kSinGrupo, {}}, {"Centro A", {{"Aula", {"Presets/Centro A/Aula.presets"}}}}},
                 {}},
        ScanCase{"later_of_two_inexact_files_wins",
                 {{"Presets/Centro A/Aula.a.presets", Kind::Classroom},
                  {"Presets/Centro A/Aula.b.presets", Kind::Classroom}},
                 {{kSinGrupo, {}}, {"Centro A", {{"Aula", {"Presets/Centro A/Aula.b.presets"}}}}},
                 {}},
        ScanCase{"top_level_files_without_a_dot_inside",
                 {{"Presets/notas", Kind::Garbage}, {"Presets/.localized", Kind::Garbage}},
                 {{kSinGrupo, {}}, {"notas", {}}, {"localized", {}}},
                 {"No folder", "No folder"}},
        ScanCase{"folder_named_like_a_classroom",
                 {{"Presets/X.presets", Kind::Folder}},
                 {{kSinGrupo, {{"X", {}}}}},
                 {kCantRead + "file to open is a directory"}},
        ScanCase{
            "ds_store",
            {{"Presets/.DS_Store", Kind::Garbage}, {"Presets/Centro A/.DS_Store", Kind::Garbage}},
            {{kSinGrupo, {}}, {"Centro A", {}}},
            {}},
        ScanCase{"dots_only",
                 {{"Presets/...", Kind::Garbage}, {"Presets/Centro A/...", Kind::Garbage}},
                 {{kSinGrupo, {}}, {"Centro A", {}}},
                 {}},
        ScanCase{"names_are_case_sensitive",
                 {{"Presets/Aula.PRESETS", Kind::Classroom},
                  {"Presets/Centro A/Aula.Presets", Kind::Classroom},
                  {"Presets/Centro A/notas.txt", Kind::Garbage}},
                 {{kSinGrupo, {}}, {"Centro A", {}}},
                 {}},
        ScanCase{"bad_entries_do_not_stop_the_scan",
                 {{"Presets/A.presets", Kind::Garbage},
                  {"Presets/Centro A/B.presets", Kind::Garbage},
                  {"Presets/Centro A/C.presets", Kind::Classroom},
                  {"Presets/Z.presets", Kind::Classroom}},
                 {{kSinGrupo, {{"A", {}}, {"Z", {"Presets/Z.presets"}}}},
                  {"Centro A", {{"B", {}}, {"C", {"Presets/Centro A/C.presets"}}}}},
                 {kCantRead + "$EMPTY", "copy kept in $DOCS/Presets/A.presets.damaged",
                  kCantRead + "$EMPTY", "copy kept in $DOCS/Presets/Centro A/B.presets.damaged"}},
        ScanCase{"kept_copies_of_damaged_files_are_not_classrooms",
                 {{"Presets/A.presets.damaged", Kind::Garbage},
                  {"Presets/Centro A/B.presets.damaged-2", Kind::Garbage}},
                 {{kSinGrupo, {}}, {"Centro A", {}}},
                 {}},
        // Two folders for one centre: the later one in name order stands for it.
        ScanCase{"later_folder_of_a_centre_name_wins",
                 {{"Presets/.Norte/A.presets", Kind::Classroom},
                  {"Presets/Norte/B.presets", Kind::Classroom}},
                 {{kSinGrupo, {}}, {"Norte", {{"B", {"Presets/Norte/B.presets"}}}}},
                 {}},
        ScanCase{
            "ungrouped_files_win_over_a_folder_named_like_their_centre",
            {{"Presets/ Sin grupo/Aula.presets", Kind::Classroom},
             {"Presets/ Sin grupo/Otra.presets", Kind::Classroom},
             {"Presets/Aula.presets", Kind::Classroom}},
            {{kSinGrupo,
              {{"Aula", {"Presets/Aula.presets"}}, {"Otra", {"Presets/ Sin grupo/Otra.presets"}}}}},
            {}},
        ScanCase{"store_folder_is_a_file",
                 {{"Presets", Kind::Garbage}},
                 {{kSinGrupo, {}}},
                 {"$URL", "Unable to create directory Not a directory", "No folder"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Entries a hostile user or a mishap can leave in the store: none may hang the scan or end
// the process, each is named once, and every good classroom beside them is read (enough of
// them that the files are read on several threads).
TEST_F(SceneStoreTest, HostileEntriesAreNamedAndPassedOver) {
    makeFolder("Presets/Centro A");
    // An entry that is refused still counts as a classroom, just without scenes. "Cero" stands at
    // the top level and so belongs to the ungrouped centre.
    Shape expected{{kSinGrupo, {{"Cero", {}}}}};
    auto& centre = expected["Centro A"];
    for (int i = 1; i <= 9; ++i) {
        const QString path = QString("Presets/Centro A/Aula %1.presets").arg(i);
        PresetToFile(path, {{path, "", "", "", 1, 2, 3}});
        centre["Aula " + std::to_string(i)] = {path.toStdString()};
    }
    // The POSIX calls below take file names as bytes, which also allows a name that no QString can
    // express.
    const QByteArray store = QFile::encodeName(inDocuments("Presets"));
    // Opening a FIFO for reading normally blocks until a writer appears, so a scan that simply
    // opened this entry would hang.
    ASSERT_EQ(::mkfifo(store + "/Centro A/Tubería.presets", 0600), 0);
    // The device never reports an end of file, so reading it whole would not finish. The expected
    // reason, "a device", shows that the link has to be followed to judge its target.
    ASSERT_EQ(::symlink("/dev/zero", store + "/Cero.presets"), 0);
    {
        QFile huge(inDocuments("Presets/Centro A/Enorme.presets"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        ASSERT_TRUE(huge.resize(scenes::kMaxSceneFileBytes + 1)); // sparse: no disk used
    }
    // Not UTF-8: opened by the name on disk, shown with U+FFFD.
    ASSERT_TRUE(QFile::rename(inDocuments("Presets/Centro A/Aula 1.presets"),
                              inDocuments("Presets/Centro A/Latin1.presets")));
    // The byte E9 is é in Latin-1, but followed by a dot it is not valid UTF-8.
    ASSERT_EQ(::rename(store + "/Centro A/Latin1.presets", store + "/Centro A/Aula \xE9.presets"),
              0);
    // EF BF BD is U+FFFD in UTF-8. Just the key changes: the scene inside the file keeps the name
    // it was written with, "Presets/Centro A/Aula 1.presets". The value has to be copied before
    // the old key is erased.
    centre["Aula \xEF\xBF\xBD"] = centre["Aula 1"];
    centre.erase("Aula 1");
    centre["Enorme"] = {};
    centre["Tubería"] = {};

    startCapture();
    const SceneCatalogue catalogue = obtenerPresets();
    const QStringList lines = capturedLines();
    EXPECT_EQ(shapeOf(catalogue), expected);
    // Three lines for three refused entries, so the file with the undecodable name must be read
    // without complaint.
    EXPECT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    // The lines are searched by content, which keeps the test independent of the order in which
    // the files are reported.
    for (const QString& entry : {QString("Cero.presets: not a regular file (a device)"),
                                 QString("Enorme.presets: larger than 64 MiB"),
                                 QString("Tubería.presets: not a regular file (a FIFO)")}) {
        const QStringList naming = lines.filter(entry);
        ASSERT_EQ(naming.size(), 1) << entry.toStdString();
        EXPECT_TRUE(naming[0].startsWith(kCantRead + inDocuments("Presets/")))
            << naming[0].toStdString();
    }
    // QTemporaryDir removes by decoded names, which miss this one.
    ::unlink(store + "/Centro A/Aula \xE9.presets");
}

TEST_F(SceneStoreTest, FirstStartCreatesTheStoreWithItsParents) {
    // The documents folder itself must be absent here, or the creation of the parents would go
    // untested.
    ASSERT_FALSE(exists(""));
    startCapture();
    obtenerPresets();
    EXPECT_EQ(capturedLines(), QStringList({urlLine("Presets")}));
    EXPECT_TRUE(QFileInfo(inDocuments("Presets")).isDir());
    // The second start finds the store in place and must print nothing.
    startCapture();
    obtenerPresets();
    EXPECT_EQ(capturedLines(), QStringList());
}

TEST_F(SceneStoreTest, DocumentsFolderComesFromTheUserDirsFile) {
    ASSERT_TRUE(QDir().mkpath(home() + "/.config"));
    QFile dirs(home() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // $HOME is written literally and has to be expanded by the code under test, giving home() +
    // "/Documentos".
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n");
    dirs.close();
    startCapture();
    obtenerPresets();
    EXPECT_EQ(
        capturedLines(),
        QStringList(
            {QUrl::fromLocalFile(home() + "/Documentos/Presets").toString(QUrl::FullyEncoded)}));
    EXPECT_TRUE(QFileInfo(home() + "/Documentos/Presets").isDir());
    // The usual documents folder must not be created alongside the configured one.
    EXPECT_FALSE(exists(""));
}

TEST_F(SceneStoreTest, CreateFolderOnlyWhereNoneCanBeListed) {
    const QString centre = QString::fromUtf8("Presets/Centro Ñ/a/b");
    startCapture();
    EXPECT_TRUE(crearDirectorioSiNoExiste(centre));
    // The repeated call also succeeds but adds no line, so one URL is expected for the two calls.
    EXPECT_TRUE(crearDirectorioSiNoExiste(centre));
    EXPECT_EQ(capturedLines(), QStringList({urlLine(centre)}));
    // This checks the helper that the expectations rely on: the space becomes %20, and Ñ becomes
    // its two UTF-8 bytes, %C3%91.
    EXPECT_TRUE(urlLine(centre).endsWith("/Presets/Centro%20%C3%91/a/b"));
    EXPECT_TRUE(QFileInfo(inDocuments(centre)).isDir());

    writeBytes("Presets/Archivo", "x");
    startCapture();
    // With a file in the way, the URL line still comes first and the reason follows, both on the
    // console and in the result. The file must keep its contents.
    const scenes::StoreResult result = crearDirectorioSiNoExiste("Presets/Archivo");
    EXPECT_EQ(capturedLines(), QStringList({urlLine("Presets/Archivo"),
                                            "Unable to create directory Not a directory"}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "Not a directory");
    EXPECT_EQ(readBytes("Presets/Archivo"), "x");
}

TEST_F(SceneStoreTest, RemoveTakesAFileOrAWholeFolder) {
    // The nested folder makes the removal of "Centro A" a recursive one, and the equal file name
    // in "Centro B" shows that the full path decides what goes.
    makeFolder("Presets/Centro A/sub");
    makeFolder("Presets/Centro B");
    PresetToFile("Presets/Centro A/Aula 1.presets", {});
    PresetToFile("Presets/Centro A/sub/Aula 2.presets", {});
    PresetToFile("Presets/Centro B/Aula 1.presets", {});
    PresetToFile("Presets/Centro B/Aula 2.presets", {});

    startCapture();
    EXPECT_TRUE(eliminarDirectorio("Presets/Centro B/Aula 1.presets"));
    EXPECT_TRUE(eliminarDirectorio("Presets/Centro A"));
    EXPECT_EQ(capturedLines(), QStringList({urlLine("Presets/Centro B/Aula 1.presets"),
                                            urlLine("Presets/Centro A")}));
    EXPECT_EQ(QDir(inDocuments("Presets")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Centro B"}));
    EXPECT_EQ(QDir(inDocuments("Presets/Centro B")).entryList(QDir::Files),
              QStringList({"Aula 2.presets"}));

    startCapture();
    // Removing what is already gone is a failure with a reason, not a silent success.
    const scenes::StoreResult again = eliminarDirectorio("Presets/Centro A");
    EXPECT_EQ(capturedLines(),
              QStringList({urlLine("Presets/Centro A"), "No such file or directory"}));
    EXPECT_FALSE(again);
    EXPECT_EQ(again.reason, "No such file or directory");
}

// A removal is refused unless the cleaned path lies strictly inside the store folder, so
// a centre named ".." can never take the documents folder with it.
TEST_F(SceneStoreTest, RemoveStaysInsideTheStore) {
    makeFolder("Presets/C");
    makeFolder("Otros");
    makeFolder("x");
    PresetToFile("Presets/C/Aula.presets", {});
    const QStringList before = QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // "Presets/." cleans to the store folder itself, which is not strictly inside it, and
    // "Presets/C/../../x" cleans to "x", a folder made above so that a wrong removal would show in
    // the listing.
    for (const QString& path :
         {QString(""), QString("Presets"), QString("Presets/"), QString("Presets/."),
          QString("Presets/.."), QString("Presets/../Otros"), QString("Presets/C/../../x"),
          QString("/Presets/C/../..")}) {
        startCapture();
        const scenes::StoreResult result = eliminarDirectorio(path);
        EXPECT_EQ(capturedLines(), QStringList({urlLine(path), "Operation not permitted"}))
            << path.toStdString();
        EXPECT_FALSE(result) << path.toStdString();
    }
    EXPECT_EQ(QDir(documents()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_TRUE(exists("Presets/C/Aula.presets"));
    // A path may contain ".." as long as it cleans to something inside the store: this one becomes
    // "Presets/C" and is removed.
    EXPECT_TRUE(eliminarDirectorio("Presets/C/../C"));
    EXPECT_FALSE(exists("Presets/C"));
}

TEST_F(SceneStoreTest, LinesGoToTheInstalledSink) {
    QStringList seen;
    startCapture();
    {
        // The sink takes the lines for the length of this block, after which they reach the
        // capture again. It refers to seen, which therefore has to outlive it.
        base::ScopedLineSink sink([&](const QString& line) { seen.append(line); });
        eliminarDirectorio("Presets/nada");
    }
    eliminarDirectorio("Presets/nada");
    EXPECT_EQ(seen, QStringList({urlLine("Presets/nada"), "No such file or directory"}));
    // Both lists hold the two lines of a single call, so neither call was reported in both places.
    EXPECT_EQ(capturedLines(), seen);
}

} // namespace
