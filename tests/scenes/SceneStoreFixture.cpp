/*
 * Gives each test a temporary home folder, so that store paths resolve under its Documents folder
 * and can be damaged, read back and compared there. SetUp redirects the environment variables Qt
 * derives that folder from and TearDown puts them back, so the redirection holds for the whole
 * process while a test runs. The free functions fetch an independent writer's output for
 * comparison, and a scoped object caps how far files can grow.
 */
#include "SceneStoreFixture.h"

#include "scenes/SceneFileSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool operator==(const ManualPreset& a, const ManualPreset& b) {
    return a.Name == b.Name && a.DS_Path == b.DS_Path && a.HID_Path == b.HID_Path &&
           a.HID_SerialNumber == b.HID_SerialNumber && a.Tilt == b.Tilt && a.Pan == b.Pan &&
           a.Zoom == b.Zoom;
}

void PrintTo(const ManualPreset& p, std::ostream* out) {
    *out << '{' << p.Name.toStdString() << " | " << p.DS_Path.toStdString() << " | "
         << p.HID_Path.toStdString() << " | " << p.HID_SerialNumber.toStdString() << " | " << p.Tilt
         << ", " << p.Pan << ", " << p.Zoom << '}';
}

void SceneStoreTest::SetUp() {
    home_.emplace();
    ASSERT_TRUE(home_->isValid());
    savedHome_ = qgetenv("HOME");
    // A null array records that the variable was unset, as opposed to set but empty; TearDown
    // relies on the difference.
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home_->path()));
    // Without a user-dirs.dirs in $HOME/.config, Qt falls back to $HOME/Documents.
    qunsetenv("XDG_CONFIG_HOME");
    // A mismatch fails SetUp, and gtest then skips the test body, so no test writes to the user's
    // real documents.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
}

void SceneStoreTest::TearDown() {
    // gtest allows one stdout capture at a time, so one left open by a test that returned early
    // would abort the next.
    if (capturing_)
        capturedLines();
    qputenv("HOME", savedHome_);
    if (savedConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
}

QString SceneStoreTest::urlLine(const QString& relative) const {
    return QUrl::fromLocalFile(QDir::cleanPath(inDocuments(relative))).toString(QUrl::FullyEncoded);
}

void SceneStoreTest::makeFolder(const QString& relative) const {
    ASSERT_TRUE(QDir().mkpath(inDocuments(relative))) << relative.toStdString();
}

void SceneStoreTest::writeBytes(const QString& relative, const QByteArray& bytes) const {
    QFile file(inDocuments(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << relative.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray SceneStoreTest::readBytes(const QString& relative) const {
    QFile file(inDocuments(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

bool SceneStoreTest::exists(const QString& relative) const {
    return QFileInfo::exists(inDocuments(relative));
}

void SceneStoreTest::startCapture() {
    ::testing::internal::CaptureStdout();
    capturing_ = true;
}

QStringList SceneStoreTest::capturedLines() {
    capturing_ = false;
    QString text = QString::fromStdString(::testing::internal::GetCapturedStdout());
    // Only the final newline goes: "a\nb\n" gives two lines, not a third empty one, and blank
    // lines in between stay.
    if (text.endsWith('\n'))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split('\n');
}

QByteArray defaultKeyHex() {
    const auto key = scenes::settings::sceneFileKey();
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size())).toHex();
}

QByteArray referenceSceneFile(const QByteArray& json, const QByteArray& keyHex) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(NORQ_SCENE_REFERENCE), QString::fromLatin1(keyHex),
                  QString::number(scenes::settings::kShift)});
    EXPECT_TRUE(python.waitForStarted()) << "python3 is needed for the reference writer";
    python.write(json);
    // Marks the end of the input; a reader that waits for it would otherwise never finish.
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // Only the soft limit drops, since an unprivileged process could not raise a lowered hard
    // limit again.
    limited.rlim_cur = bytes;
    // Ignored before the limit applies, because the signal's default action ends the process.
    savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
}

FileSizeLimit::~FileSizeLimit() {
    // The reverse order of the constructor: the limit is lifted while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}
