#pragma once

// The window state over a temporary scene store, the simulated camera and the scripted
// toolkit, with every line the state and the store print recorded.

#include "tests/scenes/SceneStoreFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"
#include "ui/ContentView.h"

#include "base/ConsoleLine.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ContentViewTest : public SceneStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a classroom file (and its centre folder); " Sin grupo" means the store folder.
    void store(const QString& centre, const QString& classroom, const QList<ManualPreset>& scenes);
    ContentView& makeState();
    // Aims the camera at a position (position units), as a move from elsewhere would.
    void pointCamera(qint64 pan, qint64 tilt);

    // The lines printed since the last call.
    QStringList takeLines();
    // The five flags in field order.
    std::array<bool, 5> flags() const;
    // The pan-tilt and zoom writes the camera got since the last call, as "pantilt P T"
    // (camera units) and "zoom Z"; every other request is left out.
    std::vector<std::string> takeWrites();
    // Every file and folder below the documents folder with the bytes of each file, so a
    // test can tell that nothing on disk changed.
    std::map<QString, QByteArray> diskSnapshot() const;

    testsupport::SimulatedBus bus;
    std::shared_ptr<usb::SimulatedCamera> camera;
    testsupport::ScriptedToolkit toolkit;
    std::optional<toolkit::ScopedInstall> installed;
    std::optional<ContentView> state;
    int changes = 0;

private:
    QStringList lines;
    std::optional<base::ScopedLineSink> sink;
};

// A scene whose camera position reads back as the numbers given.
ManualPreset scene(const QString& name, qint64 pan, qint64 tilt, qint64 zoom);

// "pantilt P T" for a scene's position in camera units, as takeWrites() reports it.
std::string panTiltWrite(qint64 pan, qint64 tilt);

constexpr std::array<bool, 5> kAllDisabled{true, true, true, true, true};
