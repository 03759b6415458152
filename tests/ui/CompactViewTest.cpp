// The compact view over the same window state as the main window, on the offscreen platform.

#include "ui/CompactView.h"

#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using Writes = std::vector<std::string>;

// Two classrooms, "Aula" with three scenes and "Sala" with one, and a compact view over the state
// that reads them.
class CompactViewTest : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        testsupport::testApplication();
        // Each scene has its own position, so the writes tell which one was recalled: "zoom 2" can
        // only be "Pizarra & tiza". The ampersand and the overlong name are there for the button
        // texts.
        store(UngroupedCentre, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra & tiza", 2, 2, 2),
               scene("Mesa del profesor con un nombre largo que no cabe", 3, 3, 3)});
        store(UngroupedCentre, "Sala", {scene("Puerta", 4, 4, 4)});
        makeState();
        view.emplace(*state);
        view->show();
        // Drops what start-up wrote, so that a test's first takeWrites() holds only its own moves.
        takeWrites();
    }
    void TearDown() override {
        // The view is built over the state, so it goes before the base fixture cleans up.
        view.reset();
        ContentViewTest::TearDown();
    }
    // The buttons' accessible names in order, with " *" after one that has a description, which is
    // how the chosen scene is told apart. The accessible name holds the whole scene name, where
    // the button's text may be cut.
    QStringList labels() const {
        QStringList texts;
        for (QPushButton* button : view->sceneButtons())
            texts.append(button->accessibleName() +
                         (button->accessibleDescription().isEmpty() ? "" : " *"));
        return texts;
    }
    // Finds a button by its accessible name, since that is what a reader hears; null if there is
    // none.
    QPushButton* move(const char* name) {
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->accessibleName() == QString::fromUtf8(name))
                return button;
        return nullptr;
    }
    // Optional, so that it can be built after the state and destroyed before it.
    std::optional<CompactView> view;
};

TEST_F(CompactViewTest, FitsBesideAnotherWindowAndStaysOnTop) {
    EXPECT_LE(view->width(), CompactView::kMaximumWidth);
    EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);
    for (QPushButton* button : view->findChildren<QPushButton*>())
        EXPECT_LE(button->geometry().right(), view->width()) << button->text().toStdString();
}

TEST_F(CompactViewTest, SceneButtonsRecallAndFollowTheState) {
    EXPECT_EQ(labels(), (QStringList{"1 Vista *", "2 Pizarra & tiza",
                                     "3 Mesa del profesor con un nombre largo que no cabe"}));
    // Cut in the middle: both ends of the name stay.
    const QString cut = view->sceneButtons()[2]->text();
    // U+2026 is the ellipsis that replaces the middle of the name.
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    EXPECT_TRUE(cut.startsWith("3 Mesa")) << cut.toStdString();
    EXPECT_TRUE(cut.endsWith("cabe")) << cut.toStdString();
    // A single & in a button's text marks a shortcut letter and is not drawn; doubled, it shows as
    // one.
    EXPECT_EQ(view->sceneButtons()[1]->text(), "2 Pizarra && tiza");
    QTest::mouseClick(view->sceneButtons()[1], Qt::LeftButton);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(2, 2), "zoom 2"}));
    EXPECT_EQ(labels()[1], "2 Pizarra & tiza *");

    // A choice in the main window shows here too.
    state->selection().classroomChosen(1);
    // Index 1 is "Sala"; its only scene is marked as chosen at once.
    EXPECT_EQ(labels(), QStringList{"1 Puerta *"});
    // Whatever the change of classroom wrote must not count as the key's recall.
    takeWrites();
    // The scene is already the chosen one, and the key recalls it all the same.
    QTest::keyClick(view.operator->(), Qt::Key_1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(4, 4), "zoom 4"}));
}

// As a screen reader meets it: a window with push buttons whose press recalls, one scene
// said to be the chosen one, its own status line, and Tab in the order shown.
TEST_F(CompactViewTest, ScreenReadersMeetAWindowOfPushButtons) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&*view);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->role(), QAccessible::Window);

    QAccessibleInterface* second = QAccessible::queryAccessibleInterface(view->sceneButtons()[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->role(), QAccessible::PushButton);
    QAccessibleActionInterface* actions = second->actionInterface();
    ASSERT_TRUE(actions);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Qt offers toggle on a checkable button, which a reader would announce as on or off.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The press is an animated click: it lands a moment later.
    const auto press = [&] {
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Waits until the camera logs a request, at most 50 times 20 ms, about a second. The log
        // must be empty before the press, or the wait ends before the click lands; the
        // takeWrites() between the two presses sees to that.
        for (int i = 0; i < 50 && camera->requests().empty(); ++i)
            QTest::qWait(20);
    };
    press();
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(2, 2), "zoom 2"}));
    EXPECT_EQ(labels(), (QStringList{"1 Vista", "2 Pizarra & tiza *",
                                     "3 Mesa del profesor con un nombre largo que no cabe"}));
    // Pressed again, the same scene is recalled again: a push button has no "off".
    press();
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(2, 2), "zoom 2"}));
    EXPECT_EQ(labels()[1], "2 Pizarra & tiza *");

    auto* status = view->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(line->role(), QAccessible::StatusBar);
    EXPECT_EQ(line->text(QAccessible::Name), QString::fromUtf8("Cámara en «Pizarra & tiza»"));

    QStringList order;
    QWidget* at = view->sceneButtons()[0];
    // Ten stops: three scenes, six moves and the lock. The focus chain is a ring, so a missing
    // stop would show as a name repeated from the start.
    for (int i = 0; i < 10; ++i, at = at->nextInFocusChain()) {
        // The chain also holds widgets that Tab passes over, such as labels.
        while (!(at->focusPolicy() & Qt::TabFocus))
            at = at->nextInFocusChain();
        order.append(at->accessibleName());
    }
    EXPECT_EQ(order.join(", "),
              QString::fromUtf8("1 Vista, 2 Pizarra & tiza, 3 Mesa del profesor con un nombre "
                                "largo que no cabe, Arriba, Izquierda, Derecha, Abajo, Acercar, "
                                "Alejar, Bloquear movimientos"));
}

TEST_F(CompactViewTest, MovesAndTheLockAreTheMainWindowsOwn) {
    QTest::mouseClick(move("Derecha"), Qt::LeftButton);
    EXPECT_EQ(takeWrites().size(), 1u);
    auto* lock = view->findChild<QCheckBox*>();
    ASSERT_TRUE(lock);
    lock->click();
    EXPECT_TRUE(state->camera().locked());
    // Emptied after locking, so that the check below sees only what the scene button sends.
    camera->clearLog();
    EXPECT_FALSE(move("Derecha")->isEnabled());
    QTest::mouseClick(view->sceneButtons()[1], Qt::LeftButton);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_TRUE(camera->log().empty()) << "locked, a scene button only selects";
    // Unlocked through the state, not the box: the box and the buttons have to follow it.
    state->camera().setLocked(false);
    EXPECT_FALSE(lock->isChecked());
    EXPECT_TRUE(move("Derecha")->isEnabled());

    // The spy must be connected before close(), or the signal goes uncounted.
    QSignalSpy closed(&*view, &CompactView::closed);
    view->close();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
