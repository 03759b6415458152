// The compact view over the same window state as the main window, on the offscreen platform.

#include "ui/CompactView.h"

#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

using Writes = std::vector<std::string>;

class CompactViewTest : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        testsupport::testApplication();
        store(UngroupedCentre, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra & tiza", 2, 2, 2),
               scene("Mesa del profesor con un nombre largo que no cabe", 3, 3, 3)});
        store(UngroupedCentre, "Sala", {scene("Puerta", 4, 4, 4)});
        makeState();
        view.emplace(*state);
        view->show();
        takeWrites();
    }
    void TearDown() override {
        view.reset();
        ContentViewTest::TearDown();
    }
    QStringList labels() const {
        QStringList texts;
        for (QPushButton* button : view->sceneButtons())
            texts.append(button->accessibleName() + (button->isChecked() ? " *" : ""));
        return texts;
    }
    QPushButton* move(const char* name) {
        for (QPushButton* button : view->findChildren<QPushButton*>())
            if (button->accessibleName() == QString::fromUtf8(name))
                return button;
        return nullptr;
    }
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
    EXPECT_TRUE(view->sceneButtons()[2]->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(view->sceneButtons()[1]->text(), "2 Pizarra && tiza");
    QTest::mouseClick(view->sceneButtons()[1], Qt::LeftButton);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(2, 2), "zoom 2"}));
    EXPECT_EQ(labels()[1], "2 Pizarra & tiza *");

    // A choice in the main window shows here too.
    state->selection().classroomChosen(1);
    EXPECT_EQ(labels(), QStringList{"1 Puerta *"});
    takeWrites();
    QTest::keyClick(view.operator->(), Qt::Key_1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(4, 4), "zoom 4"}));
}

TEST_F(CompactViewTest, MovesAndTheLockAreTheMainWindowsOwn) {
    QTest::mouseClick(move("Derecha"), Qt::LeftButton);
    EXPECT_EQ(takeWrites().size(), 1u);
    auto* lock = view->findChild<QCheckBox*>();
    ASSERT_TRUE(lock);
    lock->click();
    EXPECT_TRUE(state->camera().locked());
    camera->clearLog();
    EXPECT_FALSE(move("Derecha")->isEnabled());
    QTest::mouseClick(view->sceneButtons()[1], Qt::LeftButton);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_TRUE(camera->log().empty()) << "locked, a scene button only selects";
    state->camera().setLocked(false);
    EXPECT_FALSE(lock->isChecked());
    EXPECT_TRUE(move("Derecha")->isEnabled());

    QSignalSpy closed(&*view, &CompactView::closed);
    view->close();
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
