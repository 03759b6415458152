// Two cameras beside each other (the supported one and another maker's webcam): the window's
// choice of camera, kept and followed through hot-plugging; scenes that drive their own
// camera whichever is in use, or are refused with nothing moved; and a camera with only zoom
// greying the moves it lacks.

#include "tests/ui/ContentViewFixture.h"

#include "base/CameraSetting.h"
#include "camera/usb/VideoControlDescriptors.h"
#include "scenes/SceneFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Writes = std::vector<std::string>;

// The webcam's serial number and port, as a scene stored with it records them.
const QString kWebcamSerial = QStringLiteral("SIMWEBCAM1");
const QString kWebcamPort = QStringLiteral("1-3.1");

ManualPreset sceneOfCamera(const QString& name, qint64 pan, qint64 tilt, qint64 zoom,
                           const QString& serial, const QString& port) {
    ManualPreset made = scene(name, pan, tilt, zoom);
    made.HID_SerialNumber = serial;
    made.HID_Path = port;
    return made;
}

const CameraIdentity* attachedWithSerial(const CameraControl& camera, const std::string& serial) {
    for (const CameraIdentity& each : camera.cameras().attached())
        if (each.serial == serial)
            return &each;
    return nullptr;
}

// " Sin grupo" > "Aula": "Pizarra" of the camera in use, "Publico" of the webcam, "Patio" of
// a camera that is not attached.
class TwoCameras : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        webcam = bus.addCamera(usb::SimulatedCamera::otherWebcam(1));
        store(UngroupedCentre, "Aula",
              {scene("Pizarra", 1, 1, 1),
               sceneOfCamera("Publico", 20, -5, 300, kWebcamSerial, kWebcamPort),
               sceneOfCamera("Patio", 3, 3, 3, "GONE", "9-9")});
    }
    // The webcam's pan-tilt and zoom writes since the last call, in its own units.
    Writes takeWebcamWrites() {
        Writes writes;
        for (const auto& entry : webcam->requests())
            if (entry.setup.bRequest == usb::SET_CUR)
                writes.push_back(std::to_string(entry.setup.wValue >> 8));
        webcam->clearLog();
        return writes;
    }
    const CameraIdentity& webcamIdentity() {
        const CameraIdentity* found = attachedWithSerial(state->camera(), "SIMWEBCAM1");
        EXPECT_NE(found, nullptr);
        return *found;
    }

    std::shared_ptr<usb::SimulatedCamera> webcam;
};

TEST_F(TwoCameras, TheChoiceIsListedKeptAndFollowedThroughHotPlugging) {
    makeState();
    ASSERT_EQ(state->camera().cameras().attached().size(), 2u);
    // The supported camera by default, and the status line names it.
    ASSERT_NE(state->camera().cameras().inUse(), nullptr);
    EXPECT_TRUE(state->camera().cameras().inUse()->supported);
    const QString supported = state->camera().cameras().inUseLabel();
    EXPECT_EQ(state->camera().statusText(), supported + QString::fromUtf8(": Cámara en «Pizarra»"));
    takeWrites();

    state->camera().useCamera(webcamIdentity());
    EXPECT_EQ(base::savedCamera().serial, kWebcamSerial);
    EXPECT_EQ(base::savedCamera().port, kWebcamPort);
    state->camera().manualMove(Move::Right, MoveSize::Button);
    EXPECT_EQ(testsupport::panTiltOf(*webcam).first, 8 * 3600);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_TRUE(state->camera().statusText().startsWith("PTZ Webcam (simulated): "))
        << state->camera().statusText().toStdString();

    // Kept across starts.
    state.reset();
    makeState();
    EXPECT_EQ(state->camera().cameras().inUse()->serial, "SIMWEBCAM1");

    // With a second webcam, the one in use leaves: missing, said for it, and the others can
    // be chosen; when it comes back it is used again.
    bus.addCamera(usb::SimulatedCamera::otherWebcam(2));
    state->camera().followCameras();
    ASSERT_EQ(state->camera().cameras().attached().size(), 3u);
    webcam->unplug();
    state->camera().followCameras();
    EXPECT_TRUE(state->camera().cameraMissing());
    EXPECT_EQ(state->camera().statusText(),
              QString::fromUtf8("PTZ Webcam (simulated) (SIMWEBCAM1): Cámara no detectada"));
    webcam->plugIn();
    state->camera().followCameras();
    EXPECT_FALSE(state->camera().cameraMissing()) << "the webcam is back";
    webcam->unplug();
    state->camera().followCameras();
    ASSERT_TRUE(state->camera().cameraMissing());
    ASSERT_EQ(state->camera().cameras().attached().size(), 2u);
    state->camera().useCamera(state->camera().cameras().attached().front());
    EXPECT_FALSE(state->camera().cameraMissing());
    takeWrites();
    state->camera().manualMove(Move::Up, MoveSize::Menu);
    EXPECT_EQ(takeWrites().size(), 1u) << "the supported camera moves";
}

// The tool's rule: a lone camera serves whatever the setting names, so a room left with one
// camera always works.
TEST_F(TwoCameras, TheCameraLeftAloneServesTheChoiceOfOneThatLeft) {
    makeState().camera().useCamera(webcamIdentity());
    webcam->unplug();
    state->camera().followCameras();
    EXPECT_FALSE(state->camera().cameraMissing());
    ASSERT_NE(state->camera().cameras().inUse(), nullptr);
    EXPECT_TRUE(state->camera().cameras().inUse()->supported);
    takeWrites();
    state->camera().manualMove(Move::Up, MoveSize::Menu);
    EXPECT_EQ(takeWrites().size(), 1u);
}

TEST_F(TwoCameras, ASceneOfTheWebcamRecallsOnItWhileTheSupportedIsInUse) {
    makeState();
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(1, 1), "zoom 1"}));
    EXPECT_EQ(takeWebcamWrites(), Writes{});

    state->selection().sceneChosen(1);
    EXPECT_EQ(takeWrites(), Writes{}) << "the supported camera stays";
    EXPECT_EQ(testsupport::panTiltOf(*webcam), std::make_pair(72000, -18000));
    EXPECT_EQ(testsupport::zoomOf(*webcam), 300);
    EXPECT_EQ(state->camera().statusText(),
              QString::fromUtf8("PTZ Webcam (simulated): Cámara en «Publico»"));
    takeWebcamWrites();

    // The camera in use is still the supported one: the next scene and moves go there.
    state->selection().sceneKey(1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(1, 1), "zoom 1"}));
    state->camera().manualMove(Move::ZoomIn, MoveSize::Menu);
    EXPECT_EQ(takeWrites().size(), 1u);
    EXPECT_EQ(takeWebcamWrites(), Writes{});

    // A remote recall follows the same rule.
    std::optional<RemoteRequests::Answer> answer;
    state->remote().recallIndex(1, [&answer](const RemoteRequests::Answer& a) { answer = a; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, RemoteRequests::Outcome::Done);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_EQ(takeWebcamWrites(), (Writes{"13", "11"}));
}

TEST_F(TwoCameras, ASceneOfAnAbsentCameraIsRefusedWithNothingMoved) {
    makeState();
    takeWrites();
    takeWebcamWrites();

    // The teacher's choice: an alert naming the scene, no camera moved, none missing.
    toolkit.answerAlert("Aceptar");
    state->selection().sceneChosen(2);
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(toolkit.alerts().back().messageText, "La cámara de «Patio» no está conectada");
    EXPECT_NE(toolkit.alerts().back().informativeText.find("GONE"), std::string::npos);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_EQ(takeWebcamWrites(), Writes{});
    EXPECT_FALSE(state->camera().cameraMissing());
    EXPECT_EQ(state->camera().statusText(),
              QString::fromUtf8("La cámara de «Patio» no está conectada"));

    // Remote: refused with the camera named, no alert; the camera in use still answers.
    std::optional<RemoteRequests::Answer> answer;
    state->remote().recallIndex(2, [&answer](const RemoteRequests::Answer& a) { answer = a; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, RemoteRequests::Outcome::NoCamera);
    EXPECT_EQ(answer->failure.absentCamera, "GONE");
    EXPECT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_EQ(takeWebcamWrites(), Writes{});
    state->selection().sceneChosen(0);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(1, 1), "zoom 1"}));
}

// A scene stored while the webcam is in use records it; one of the default camera records
// nothing, as every scene before; "Actualizar" records the camera it read.
TEST_F(TwoCameras, StoredScenesRecordTheCameraInUseUnlessItIsTheDefault) {
    makeState();
    toolkit.answerAlert("OK", "Mesa");
    state->store().anadirEscena();
    state->camera().useCamera(webcamIdentity());
    toolkit.answerAlert("OK", "Fondo");
    state->store().anadirEscena();
    state->selection().sceneChosen(0);
    toolkit.answerAlert("Confirmar");
    state->store().updateScene();
    const QList<ManualPreset> stored = FileToPreset("Presets/Aula.presets");
    ASSERT_EQ(stored.size(), 5);
    struct Row {
        QString name, serial, port;
    };
    for (const Row& row : {Row{"Pizarra", kWebcamSerial, kWebcamPort}, Row{"Mesa", "", ""},
                           Row{"Fondo", kWebcamSerial, kWebcamPort}}) {
        SCOPED_TRACE(row.name.toStdString());
        const auto at = std::find_if(stored.begin(), stored.end(),
                                     [&row](const ManualPreset& s) { return s.Name == row.name; });
        ASSERT_NE(at, stored.end());
        EXPECT_EQ(at->HID_SerialNumber, row.serial);
        EXPECT_EQ(at->HID_Path, row.port);
    }
}

// A webcam with zoom-abs alone: pan and tilt greyed, zoom usable, and a remote pan refused
// without the camera counting as lost.
TEST_F(ContentViewTest, AZoomOnlyCameraDisablesPanAndTilt) {
    usb::SimulatedCamera::Identity identity;
    identity.vendorId = 0x1234;
    identity.productId = 0x0002;
    identity.locationId = 0x01400000;
    identity.name = "Zoom Webcam";
    identity.serial = "ZOOMONLY";
    auto zoomOnly = bus.addCamera(std::make_shared<usb::SimulatedCamera>(
        identity,
        usb::videoControlBlock({usb::inputTerminal({0x00, 0x02, 0x00}),
                                usb::processingUnit({0x00, 0x00}), usb::outputTerminal()})));
    zoomOnly->setControl(1, 0x0B,
                         {0x03, usb::packLittleEndian({100}, 2), usb::packLittleEndian({500}, 2),
                          usb::packLittleEndian({1}, 2), usb::packLittleEndian({100}, 2),
                          usb::packLittleEndian({100}, 2)});
    makeState();
    const CameraIdentity* found = attachedWithSerial(state->camera(), "ZOOMONLY");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->zoom);
    EXPECT_FALSE(found->panTilt);
    for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down, Move::ZoomIn, Move::ZoomOut})
        EXPECT_TRUE(state->camera().moveAvailable(move)) << "the supported camera has them all";
    state->camera().useCamera(*found);
    for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down})
        EXPECT_FALSE(state->camera().moveAvailable(move));
    EXPECT_TRUE(state->camera().moveAvailable(Move::ZoomIn));
    EXPECT_TRUE(state->camera().moveAvailable(Move::ZoomOut));

    zoomOnly->clearLog();
    state->camera().manualMove(Move::Left, MoveSize::Button);
    EXPECT_TRUE(zoomOnly->requests().empty());
    state->camera().manualMove(Move::ZoomIn, MoveSize::Button);
    EXPECT_EQ(testsupport::zoomOf(*zoomOnly), 120);

    std::optional<RemoteRequests::Answer> answer;
    state->remote().moveBy("pan", 8, [&answer](const RemoteRequests::Answer& a) { answer = a; });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->outcome, RemoteRequests::Outcome::NoCamera);
    EXPECT_TRUE(answer->failure.cameraFound);
    EXPECT_FALSE(state->camera().cameraMissing());
}

} // namespace
