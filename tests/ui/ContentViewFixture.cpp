/*
 * Builds the setting a window test runs in and turns what happened there into values a test can
 * compare. SetUp() adds a simulated camera, the scripted toolkit and a line recorder to the
 * temporary store. A test writes its classroom files first and calls makeState() afterwards, since
 * the state reads the store and may move the camera as it starts. The take functions empty the
 * record they return, so each call covers only the time since the last.
 */
#include "tests/ui/ContentViewFixture.h"

#include "bridge/PositionService.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreLock.h"

#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include <utility>

void ContentViewTest::SetUp() {
    SceneStoreTest::SetUp();
    // The window's settings (the lock) in the test's own home, never the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home() + "/.config");
    camera = bus.addCamera(testsupport::kFineCamera);
    installed.emplace(toolkit);
    sink.emplace([this](const QString& line) { lines.append(line); });
}

void ContentViewTest::TearDown() {
    // The state goes first, while the toolkit and the line recorder it may still use are in place.
    state.reset();
    sink.reset();
    installed.reset();
    SceneStoreTest::TearDown();
}

void ContentViewTest::store(const QString& centre, const QString& classroom,
                            const QList<ManualPreset>& scenes) {
    const QString folder = centre == UngroupedCentre ? "Presets" : "Presets/" + centre;
    makeFolder(folder);
    ASSERT_TRUE(PresetToFile(folder + "/" + classroom + ".presets", scenes));
    // Drops what writing the file printed, so takeLines() starts with the state's own lines.
    lines.clear();
}

ContentView& ContentViewTest::makeState() {
    // A second call destroys the earlier state before building the new one. The signal is
    // connected after construction, so changes made during start-up are not counted.
    state.emplace(bus.host);
    QObject::connect(&*state, &ContentView::changed, [this] { ++changes; });
    return *state;
}

void ContentViewTest::pointCamera(qint64 pan, qint64 tilt) {
    bridge::CameraSession session(bus.host);
    ASSERT_TRUE(Norq_SetPanTiltPosition(session, pan, tilt));
}

QStringList ContentViewTest::takeLines() {
    return std::exchange(lines, {});
}

std::array<bool, 5> ContentViewTest::flags() const {
    return {state->selection().ListaSubgrupoDisabled(), state->selection().ListaEscenasDisabled(),
            state->selection().buttonRemoveSubgrupoDisabled(),
            state->selection().buttonAddEscenaDisabled(),
            state->selection().buttonRemoveEscenaDisabled()};
}

std::vector<std::string> ContentViewTest::takeWrites() {
    std::vector<std::string> writes;
    // Little-endian, joined as unsigned so the top byte can't overflow: F0 F1 FF FF gives -3600.
    auto int32At = [](const std::vector<uint8_t>& d, size_t at) {
        return int32_t(uint32_t(d[at]) | uint32_t(d[at + 1]) << 8 | uint32_t(d[at + 2]) << 16 |
                       uint32_t(d[at + 3]) << 24);
    };
    for (const auto& entry : camera->requests()) {
        if (entry.setup.bRequest != 0x01) // SET_CUR
            continue;
        // The high byte of wValue names the control: 0x0D00 gives 0x0D.
        const int selector = entry.setup.wValue >> 8;
        if (selector == 0x0D)
            writes.push_back("pantilt " + std::to_string(int32At(entry.data, 0)) + " " +
                             std::to_string(int32At(entry.data, 4)));
        else if (selector == 0x0B)
            writes.push_back("zoom " + std::to_string(entry.data[0] | entry.data[1] << 8));
    }
    camera->clearLog();
    return writes;
}

std::map<QString, QByteArray> ContentViewTest::diskSnapshot() const {
    std::map<QString, QByteArray> snapshot;
    QDirIterator it(documents(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The store lock's file holds nothing and is no part of what is stored.
        if (it.fileName() == scenes::kStoreLockFileName)
            continue;
        QFile file(path);
        snapshot[path] = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)
                             ? file.readAll()
                             : QByteArray("<folder>");
    }
    return snapshot;
}

ManualPreset scene(const QString& name, qint64 pan, qint64 tilt, qint64 zoom) {
    // The struct takes tilt before pan, so the two change places here.
    return {name, "", "", "", tilt, pan, zoom};
}

std::string panTiltWrite(qint64 pan, qint64 tilt) {
    return "pantilt " + std::to_string(positionToCamera(pan, PanStep)) + " " +
           std::to_string(positionToCamera(tilt, TiltStep));
}
