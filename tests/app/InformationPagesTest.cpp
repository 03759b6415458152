/*
 * Calls the delegate's three information commands against a scripted toolkit, then compares the
 * alerts and page addresses it recorded and the text printed to stdout. Each test gets a fresh
 * fixture, so the records start empty.
 */
#include "app/AppDelegate.h"
#include "camera/usb/SimulatedCamera.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::ScriptedToolkit;

// The Ayuda menu's three commands, called on the delegate as the menu calls them.
class InformationPagesTest : public ::testing::Test {
protected:
    // Runs before the first fixture is built, so the application exists before any delegate does.
    static void SetUpTestSuite() { testsupport::testApplication(); }

    // Declaration order matters: installed and delegate are built from members above them, and
    // destruction runs in reverse.
    ScriptedToolkit scripted;
    toolkit::ScopedInstall installed{scripted};
    usb::SimulatedHost noCameras;
    AppDelegate delegate{noCameras};

    std::string stdoutOf(void (AppDelegate::*command)(), int times = 1) {
        ::testing::internal::CaptureStdout();
        for (int i = 0; i < times; ++i)
            (delegate.*command)();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(InformationPagesTest, InformationIsOneInformationalAlertWithTheMakerSupportAndVersion) {
    // The answer has to be queued before the command runs, since the alert is raised during that
    // call.
    scripted.answerAlert("Aceptar");
    EXPECT_EQ(stdoutOf(&AppDelegate::AcercaDe), "");

    toolkit::AlertSpec expected;
    expected.messageText = NORQ_EXPECTED_MAKER_DESCRIPTION;
    expected.informativeText =
        std::string("Para mas información, contacte con ") + NORQ_EXPECTED_SUPPORT_ADDRESS;
    expected.windowTitle = std::string("Versión ") + NORQ_EXPECTED_VERSION;
    expected.buttons = {"Aceptar"};
    expected.style = toolkit::AlertStyle::Information;
    // Compares whole specs, so a field not set above must keep its default, and a second alert
    // would fail too.
    EXPECT_EQ(scripted.alerts(), std::vector<toolkit::AlertSpec>{expected});
    EXPECT_TRUE(scripted.openedUrls().empty());
}

TEST_F(InformationPagesTest, RemoteTeachingPagePrintsMenuAndIsOpenedEveryTime) {
    EXPECT_EQ(stdoutOf(&AppDelegate::PaginaNorq, 2), "Menú!\nMenú!\n");
    EXPECT_EQ(scripted.openedUrls(), std::vector<std::string>(2, NORQ_EXPECTED_REMOTE_PAGE));
    EXPECT_TRUE(scripted.alerts().empty());
}

TEST_F(InformationPagesTest, BlendedLearningPageIsOpenedSilently) {
    EXPECT_EQ(stdoutOf(&AppDelegate::PaginaMultimodal, 2), "");
    EXPECT_EQ(scripted.openedUrls(), std::vector<std::string>(2, NORQ_EXPECTED_BLENDED_PAGE));
    EXPECT_TRUE(scripted.alerts().empty());
}

} // namespace
