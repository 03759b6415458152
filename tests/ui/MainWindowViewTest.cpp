// The main window's content over a real window state, a temporary store and the simulated
// camera, on the offscreen platform.

#include "ui/MainWindowView.h"

#include "ui/ElidedLabel.h"

#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"
#include "ui/NamePicker.h"
#include "ui/NamedImage.h"

#include "scenes/SceneFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <optional>

namespace {

using Writes = std::vector<std::string>;

QString shownText(QComboBox* box) {
    return static_cast<NamePicker*>(box)->shownText();
}
QString cutNameTip(QComboBox* box) {
    return static_cast<NamePicker*>(box)->cutNameTip();
}

class MainWindowViewTest : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        testsupport::testApplication();
        testsupport::setZoomOf(*camera, 100);
    }
    void TearDown() override {
        view.reset();
        ContentViewTest::TearDown();
    }

    // " Sin grupo" holds "Biblioteca" without scenes; "Centro Norte" holds "Aula 1" with
    // two scenes named alike and "aula 2" without scenes; "Vacío" holds no classroom.
    void writeSmallStore() {
        makeFolder(QString::fromUtf8("Presets/Vacío"));
        store(UngroupedCentre, "Biblioteca", {});
        store("Centro Norte", "Aula 1",
              {scene("Pizarra", 10, 3, 200), scene("Pizarra", -20, -4, 300),
               scene("Puerta  de  entrada", 5, 5, 150)});
        store("Centro Norte", "aula 2", {});
    }

    void open() {
        view.emplace(makeState());
        view->resize(700, 300);
        view->show();
        takeWrites();
    }

    template <typename W> W* control(const char* accessibleName) {
        for (W* widget : view->findChildren<W*>())
            if (widget->accessibleName() == QString::fromUtf8(accessibleName))
                return widget;
        ADD_FAILURE() << "no control named " << accessibleName;
        return nullptr;
    }
    QComboBox* picker(const char* name) { return control<QComboBox>(name); }
    // A key on the closed drop-down only browses; Return makes it the choice.
    static void keyChoose(QComboBox* box, Qt::Key key) {
        QTest::keyClick(box, key);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QPushButton* button(const char* name) { return control<QPushButton>(name); }

    static QStringList entries(QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // Which of the fifteen controls are enabled, as one text for readable failures.
    QString enabledControls() {
        QStringList names;
        for (QWidget* widget : view->findChildren<QWidget*>())
            if ((qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) &&
                widget->isEnabled())
                names.append(widget->accessibleName());
        return names.join(u", ");
    }

    std::optional<MainWindowView> view;
};

const char* const kMovement = "Arriba, Izquierda, Derecha, Abajo, Acercar, Alejar";

TEST_F(MainWindowViewTest, EmptyStoreLeavesOnlyTheCentreRowAndTheClassroomAdd) {
    open();
    EXPECT_EQ(entries(picker("Centro")), QStringList{QStringLiteral(" Sin grupo")});
    EXPECT_EQ(picker("Centro")->currentIndex(), 0);
    EXPECT_EQ(picker("Centro")->currentText(), QStringLiteral(" Sin grupo"));
    for (const char* name : {"Aula/Espacio", "Escena"}) {
        EXPECT_EQ(picker(name)->count(), 0) << name;
        EXPECT_EQ(picker(name)->currentIndex(), -1) << name;
    }
    // The ungrouped centre cannot be removed.
    EXPECT_EQ(enabledControls(),
              QString::fromUtf8(kMovement) + QString::fromUtf8(", Centro, Añadir centro, "
                                                               "Añadir aula o espacio"));
    EXPECT_EQ(takeWrites(), Writes{});
}

TEST_F(MainWindowViewTest, PickersFollowTheCascadeAndChoicesMoveTheCamera) {
    writeSmallStore();
    open();
    const QString allRows = QString::fromUtf8(kMovement) +
                            QString::fromUtf8(", Centro, Añadir centro, Eliminar centro, "
                                              "Aula/Espacio, Añadir aula o espacio, Eliminar aula "
                                              "o espacio, ");

    // A first classroom without scenes: only the scene picker and its "Eliminar" are off, and
    // the centre's "Eliminar", as the ungrouped centre cannot be removed.
    EXPECT_EQ(entries(picker("Centro")),
              (QStringList{QStringLiteral(" Sin grupo"), QStringLiteral("Centro Norte"),
                           QString::fromUtf8("Vacío")}));
    EXPECT_EQ(entries(picker("Aula/Espacio")), QStringList{QStringLiteral("Biblioteca")});
    EXPECT_EQ(picker("Aula/Espacio")->currentIndex(), 0);
    EXPECT_EQ(picker("Escena")->count(), 0);
    EXPECT_EQ(enabledControls(), QString(allRows).remove(QString::fromUtf8(" Eliminar centro,")) +
                                     QString::fromUtf8("Añadir escena"));
    EXPECT_FALSE(button("Eliminar centro")->isEnabled());

    // Choosing a centre with the keyboard, as a user would.
    picker("Centro")->setFocus();
    keyChoose(picker("Centro"), Qt::Key_Down);
    EXPECT_EQ(picker("Centro")->currentIndex(), 1);
    EXPECT_EQ(entries(picker("Aula/Espacio")),
              (QStringList{QStringLiteral("Aula 1"), QStringLiteral("aula 2")}));
    EXPECT_EQ(entries(picker("Escena")),
              (QStringList{QStringLiteral("Pizarra"), QStringLiteral("Pizarra"),
                           QStringLiteral("Puerta  de  entrada")}));
    EXPECT_EQ(picker("Escena")->currentIndex(), 0);
    EXPECT_EQ(enabledControls(),
              allRows + QString::fromUtf8("Escena, Añadir escena, Eliminar escena"));
    // One recall; rebuilding the lower pickers chose nothing by itself.
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(10, 3), "zoom 200"}));

    // The second of two scenes with one name recalls the second.
    keyChoose(picker("Escena"), Qt::Key_Down);
    EXPECT_EQ(picker("Escena")->currentIndex(), 1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(-20, -4), "zoom 300"}));

    // The list itself, opened and chosen from with the keyboard.
    QTest::keyClick(picker("Escena"), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = picker("Escena")->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(picker("Escena")->currentText(), QStringLiteral("Puerta  de  entrada"));
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(5, 5), "zoom 150"}));
    // Shown whole, blanks included: no tooltip says it again.
    EXPECT_EQ(shownText(picker("Escena")), QStringLiteral("Puerta  de  entrada"));
    EXPECT_EQ(cutNameTip(picker("Escena")), QString());

    // A centre without classrooms empties and disables everything below it.
    keyChoose(picker("Centro"), Qt::Key_Down);
    EXPECT_EQ(picker("Centro")->currentText(), QString::fromUtf8("Vacío"));
    EXPECT_EQ(picker("Aula/Espacio")->count(), 0);
    EXPECT_EQ(picker("Escena")->count(), 0);
    EXPECT_EQ(enabledControls(), QString::fromUtf8(kMovement) +
                                     QString::fromUtf8(", Centro, Añadir centro, Eliminar centro, "
                                                       "Añadir aula o espacio"));
    EXPECT_EQ(takeWrites(), Writes{});

    // Back up to the classroom without scenes of another centre.
    keyChoose(picker("Centro"), Qt::Key_Up);
    keyChoose(picker("Aula/Espacio"), Qt::Key_Down);
    EXPECT_EQ(picker("Aula/Espacio")->currentText(), QStringLiteral("aula 2"));
    EXPECT_EQ(picker("Escena")->count(), 0);
    EXPECT_EQ(picker("Escena")->currentIndex(), -1);
    EXPECT_EQ(picker("Escena")->toolTip(), QString());
    EXPECT_EQ(enabledControls(), allRows + QString::fromUtf8("Añadir escena"));
}

// Browsing the pickers does not move the camera: the wheel does nothing without the keyboard
// focus, and keys on the closed drop-down send one recall once the selection rests.
class Browsing : public MainWindowViewTest {
protected:
    void SetUp() override {
        MainWindowViewTest::SetUp();
        QList<ManualPreset> scenes;
        for (int i = 0; i < 12; ++i)
            scenes.append(scene(QStringLiteral("E%1").arg(i), i, i, 100 + i));
        store(UngroupedCentre, "Aula", scenes);
        store(UngroupedCentre, "Aula 2", {scene("Otra", 50, 5, 500)});
        open();
    }
    static void wheel(QWidget* widget, int steps) {
        QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(widget, &event);
    }
};

TEST_F(Browsing, WheelWithoutFocusChangesNothing) {
    QComboBox* scenes = picker("Escena");
    picker("Centro")->setFocus();
    ASSERT_FALSE(scenes->hasFocus());
    wheel(scenes, 3);
    wheel(picker("Aula/Espacio"), 1);
    QTest::qWait(NamePicker::kRestMs + 100);
    EXPECT_EQ(scenes->currentIndex(), 0);
    EXPECT_EQ(picker("Aula/Espacio")->currentIndex(), 0);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_EQ(scenes->focusPolicy(), Qt::StrongFocus) << "the wheel must not give the focus";
}

TEST_F(Browsing, TenKeysWithinTheDelaySendOneRecall) {
    QComboBox* scenes = picker("Escena");
    scenes->setFocus();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(scenes, Qt::Key_Down);
    EXPECT_EQ(scenes->currentIndex(), 10) << "the selection moves at once";
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->selection().selectedEscena() == 10; }));
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(10, 10), "zoom 110"}));
    QTest::qWait(NamePicker::kRestMs + 100);
    EXPECT_EQ(takeWrites(), Writes{});

    // Return takes the browsed scene at once; the wheel with the focus browses like keys.
    QTest::keyClick(scenes, Qt::Key_Up);
    QTest::keyClick(scenes, Qt::Key_Return);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(9, 9), "zoom 109"}));
    wheel(scenes, 1);
    wheel(scenes, 1);
    EXPECT_EQ(takeWrites(), Writes{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return state->selection().selectedEscena() == 11; }));
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(11, 11), "zoom 111"}));

    // Keys on the classroom picker: one rebuild and one recall once it rests.
    picker("Aula/Espacio")->setFocus();
    QTest::keyClick(picker("Aula/Espacio"), Qt::Key_Down);
    EXPECT_EQ(picker("Escena")->count(), 12);
    EXPECT_TRUE(QTest::qWaitFor([&] { return picker("Escena")->count() == 1; }));
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(50, 5), "zoom 500"}));
}

TEST_F(Browsing, MouseChoiceInTheOpenListRecallsAtOnce) {
    QComboBox* scenes = picker("Escena");
    scenes->showPopup();
    QAbstractItemView* list = scenes->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect item = list->visualRect(list->model()->index(3, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(state->selection().selectedEscena(), 3);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(3, 3), "zoom 103"}));
}

TEST_F(MainWindowViewTest, LockGreysTheMovesAndTheStatusLineSaysSo) {
    writeSmallStore();
    open();
    auto* status = view->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    picker("Centro")->setCurrentIndex(1);
    state->selection().centreChosen(1);
    EXPECT_EQ(status->text(), QString::fromUtf8("Cámara en «Pizarra»"));
    button("Derecha")->click();
    EXPECT_EQ(status->text(), QString::fromUtf8("Cámara movida desde «Pizarra»"));
    takeWrites();

    state->camera().setLocked(true);
    EXPECT_EQ(status->text(), QString::fromUtf8("Movimientos bloqueados"));
    EXPECT_EQ(enabledControls(), QString::fromUtf8("Centro, Añadir centro, Eliminar centro, "
                                                   "Aula/Espacio, Añadir aula o espacio, "
                                                   "Eliminar aula o espacio, Escena, Añadir "
                                                   "escena, Eliminar escena"));
    button("Derecha")->click();
    EXPECT_EQ(takeWrites(), Writes{});
    state->camera().setLocked(false);
    EXPECT_TRUE(button("Derecha")->isEnabled());
}

// Each row's context menu holds its upkeep commands, greyed where they cannot act.
TEST_F(MainWindowViewTest, RowsOfferTheirUpkeepCommands) {
    writeSmallStore();
    open();
    auto rowOf = [this](const char* name) { return picker(name)->parentWidget(); };
    auto enabled = [](QWidget* row) {
        QStringList texts;
        for (QAction* action : row->actions())
            texts.append(action->text() + (action->isEnabled() ? "" : " (off)"));
        return texts;
    };
    EXPECT_EQ(rowOf("Escena")->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(enabled(rowOf("Centro")), QStringList{QString::fromUtf8("Renombrar &centro… (off)")});
    EXPECT_EQ(enabled(rowOf("Escena")),
              (QStringList{QString::fromUtf8("Ac&tualizar con la posición actual (off)"),
                           QString::fromUtf8("&Renombrar escena… (off)"), "S&ubir (off)",
                           "&Bajar (off)"}));
    state->selection().centreChosen(1);
    EXPECT_EQ(enabled(rowOf("Centro")), QStringList{QString::fromUtf8("Renombrar &centro…")});
    EXPECT_EQ(enabled(rowOf("Aula/Espacio")),
              QStringList{QString::fromUtf8("Renombrar au&la o espacio…")});
    EXPECT_EQ(enabled(rowOf("Escena")),
              (QStringList{QString::fromUtf8("Ac&tualizar con la posición actual"),
                           QString::fromUtf8("&Renombrar escena…"), "S&ubir (off)", "&Bajar"}));
    state->selection().sceneChosen(2);
    takeWrites();
    rowOf("Escena")->actions().at(2)->trigger();
    EXPECT_EQ(entries(picker("Escena")),
              (QStringList{"Pizarra", "Puerta  de  entrada", "Pizarra"}));
    EXPECT_EQ(picker("Escena")->currentIndex(), 1);
    EXPECT_EQ(takeWrites(), Writes{});
}

// From the keyboard too: the Menu key, or Shift+F10, on a focused drop-down opens its row's
// commands, as a right click does.
TEST_F(MainWindowViewTest, TheMenuKeyOnADropDownOpensItsRowsCommands) {
    writeSmallStore();
    open();
    state->selection().centreChosen(1);
    takeWrites();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
        QComboBox* scenes = picker("Escena");
        scenes->setFocus();
        // The menu runs its own loop and is gone once it closes: looked at from inside it.
        qsizetype shownActions = -1;
        QTimer::singleShot(0, [&] {
            if (auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                shownActions = shown->actions().size();
                shown->close();
            }
        });
        QTest::keyClick(scenes, key.key(), key.keyboardModifiers());
        QTest::qWait(50);
        EXPECT_EQ(shownActions, 4) << "the menu for " << key.toCombined();
        EXPECT_TRUE(takeWrites().empty());
    }
}

TEST_F(MainWindowViewTest, ContentIsClampedToItsWidthsAndAlwaysTwoHundredHigh) {
    open();
    QWidget* content = view->findChild<QWidget*>(QStringLiteral("content"));
    ASSERT_TRUE(content);
    // The status line under the content is all the height the view adds.
    const int status = view->statusHeight();
    EXPECT_GT(status, 0);
    EXPECT_EQ(view->minimumSizeHint(), QSize(600, 200 + status));
    for (QSize window :
         {QSize(600, 200 + 2 * status), QSize(700, 300), QSize(800, 250), QSize(1200, 700)}) {
        view->resize(window);
        QApplication::sendPostedEvents();
        const QRect shown = content->geometry();
        const int width = std::clamp(window.width(), 600, 800);
        EXPECT_EQ(shown.size(), QSize(width, 200)) << ::testing::PrintToString(window);
        EXPECT_EQ(shown.center(), view->rect().center()) << ::testing::PrintToString(window);
    }
}

// From pan 0, tilt 0 and zoom 100, one click is one write of the moved axis, one button step.
TEST_F(MainWindowViewTest, EachMovementButtonMovesItsAxisOnce) {
    open();
    const std::pair<const char*, std::string> cases[] = {
        {"Arriba", panTiltWrite(0, 5)},  {"Izquierda", panTiltWrite(-8, 0)},
        {"Derecha", panTiltWrite(8, 0)}, {"Abajo", panTiltWrite(0, -5)},
        {"Acercar", "zoom 140"},         {"Alejar", "zoom 60"},
    };
    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        camera->control(1, 0x0D)->cur = usb::packLittleEndian({0, 0}, 4);
        testsupport::setZoomOf(*camera, 100);
        takeWrites();
        QTest::mouseClick(button(name), Qt::LeftButton);
        EXPECT_EQ(takeWrites(), Writes{write});
    }
}

TEST_F(MainWindowViewTest, HoldingAMovementButtonRepeatsItsMove) {
    open();
    QPushButton* zoomIn = button("Acercar");
    QTest::mousePress(zoomIn, Qt::LeftButton);
    QTest::qWait(1300);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    // A first repeat after the delay, then about five a second until released. A loaded
    // machine delays timers, so only more than a single click's move is required.
    const size_t moves = takeWrites().size();
    EXPECT_GE(moves, 2u);
    EXPECT_LE(moves, 6u);
}

// The requests leave for the camera thread after the start-up recall, as in the application:
// the session goes there with the controls that recall described, so the first click or the
// first scene key is two requests. On that thread the interface stays open from one request
// to the next, and is let go once the camera has gone two seconds unused.
TEST_F(MainWindowViewTest, TheCameraThreadTakesOverTheStartUpControlsAndHoldsTheInterface) {
    store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2)});
    struct FirstAction {
        const char* what;
        std::function<void()> act;
        std::vector<int> sent;
    };
    const FirstAction actions[] = {
        {"click", [&] { state->camera().manualMove(Move::Left, MoveSize::Button); }, {0x81, 0x01}},
        {"scene key", [&] { state->selection().sceneKey(2); }, {0x01, 0x01}},
    };
    for (const FirstAction& action : actions) {
        SCOPED_TRACE(action.what);
        view.reset();
        state.reset();
        open();
        state->camera().startCameraThread();
        camera->clearLog();
        action.act();
        state->camera().settleCamera();
        EXPECT_EQ(testsupport::requestCodes(*camera), action.sent);
        EXPECT_EQ(testsupport::openingsAndClosings(*camera), std::make_pair(1, 0));
        camera->clearLog();
        state->camera().manualMove(Move::ZoomIn, MoveSize::Menu);
        state->camera().settleCamera();
        EXPECT_EQ(testsupport::requestCodes(*camera), (std::vector<int>{0x81, 0x01}));
        EXPECT_EQ(testsupport::openingsAndClosings(*camera), std::make_pair(0, 0));
    }
    camera->clearLog();
    QTest::qWait(1000);
    state->camera().settleCamera();
    EXPECT_TRUE(camera->isOpen()) << "let go before its two seconds";
    QTest::qWait(2000);
    state->camera().settleCamera();
    EXPECT_FALSE(camera->isOpen());
    EXPECT_EQ(testsupport::openingsAndClosings(*camera), std::make_pair(0, 1));
    EXPECT_TRUE(camera->requests().empty());
}

// A camera that stops answering for a while, with the requests on their own thread as in the
// application: the window's event loop runs on (a timer fires during the hang), the cursor
// says the camera is busy, a held button queues no moves behind the one that hangs, and once
// it is released nothing more is sent.
TEST_F(MainWindowViewTest, AHangingCameraLeavesTheWindowRunningAndQueuesNoMoves) {
    open();
    state->camera().startCameraThread();
    camera->hangRequestsFor(std::chrono::milliseconds(1500));
    QPushButton* zoomIn = button("Acercar");
    bool timerFired = false;
    QTimer::singleShot(100, [&] { timerFired = true; });
    QTest::mousePress(zoomIn, Qt::LeftButton);
    // Held past the repeat delay: the repeats come while the first move still hangs.
    QTest::qWait(900);
    EXPECT_TRUE(timerFired) << "the event loop waited on the camera";
    EXPECT_TRUE(state->camera().cameraBusy());
    EXPECT_EQ(view->cursor().shape(), Qt::BusyCursor);
    QTest::mouseRelease(zoomIn, Qt::LeftButton);
    camera->hangRequestsFor(std::chrono::milliseconds(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->camera().cameraBusy(); }, 10000));
    QTest::qWait(300); // time for a move that should not come
    state->camera().settleCamera();
    EXPECT_EQ(takeWrites(), Writes{"zoom 140"}) << "only the first press reached the camera";
    EXPECT_NE(view->cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(toolkit.alerts().empty());
}

// Storing where the camera points while it hangs: the name dialog closes, the window's event
// loop runs on while the position is read, and the scene is stored once the camera answers.
TEST_F(MainWindowViewTest, AHangingCameraDuringAddOrUpdateLeavesTheWindowRunning) {
    writeSmallStore();
    open();
    state->selection().centreChosen(1);
    state->camera().startCameraThread();
    state->camera().settleCamera();
    const auto aim = [&] {
        pointCamera(12, -3);
        testsupport::setZoomOf(*camera, 77);
    };
    aim();
    takeWrites();
    struct Step {
        const char* what;
        std::function<void()> prepare, act;
        QList<ManualPreset> stored;
    };
    const Step steps[] = {
        {"add",
         [] {},
         [&] {
             toolkit.answerAlert("OK", "Nueva");
             state->store().anadirEscena();
         },
         {scene("Pizarra", 10, 3, 200), scene("Pizarra", -20, -4, 300),
          scene("Puerta  de  entrada", 5, 5, 150), scene("Nueva", 12, -3, 77)}},
        {"update",
         [&] {
             state->selection().sceneChosen(0);
             state->camera().settleCamera();
             aim();
         },
         [&] {
             toolkit.answerAlert("Confirmar");
             state->store().updateScene();
         },
         {scene("Pizarra", 12, -3, 77), scene("Pizarra", -20, -4, 300),
          scene("Puerta  de  entrada", 5, 5, 150), scene("Nueva", 12, -3, 77)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.prepare();
        camera->hangRequestsFor(std::chrono::milliseconds(1500));
        bool timerFired = false;
        QTimer::singleShot(100, [&] { timerFired = true; });
        QElapsedTimer elapsed;
        elapsed.start();
        step.act();
        EXPECT_LT(elapsed.elapsed(), 1000) << "the action waited on the camera";
        QTest::qWait(300);
        EXPECT_TRUE(timerFired) << "the event loop waited on the camera";
        EXPECT_TRUE(state->camera().cameraBusy());
        camera->hangRequestsFor(std::chrono::milliseconds(0));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state->camera().cameraBusy(); }, 10000));
        state->camera().settleCamera();
        EXPECT_EQ(FileToPreset("Presets/Centro Norte/Aula 1.presets"), step.stored);
    }
    EXPECT_EQ(state->selection().sceneNames(),
              (QStringList{"Pizarra", "Pizarra", "Puerta  de  entrada", "Nueva"}));
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Pizarra»"));
}

// A knocked cable: the requests on their way meet no camera. One alert however many were
// queued, none of those behind the failure is sent, and the window stays with the moves off
// and the status line saying so. Plugged back, the camera is found within the two seconds
// of a look and the controls come back, with no request sent to it on the way.
TEST_F(MainWindowViewTest, AnUnpluggedCameraLeavesTheWindowWaitingForIt) {
    writeSmallStore();
    open();
    state->camera().startCameraThread();
    camera->unplug();
    toolkit.answerAlert("Aceptar");
    state->selection().centreChosen(1);
    state->selection().sceneChosen(1);
    state->selection().sceneChosen(2);
    state->camera().settleCamera();
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(toolkit.alerts()[0].messageText, "Error en la comunicación con la cámara");
    EXPECT_TRUE(toolkit.processEnds().empty());
    EXPECT_TRUE(state->camera().cameraMissing());
    EXPECT_FALSE(button("Derecha")->isEnabled());
    auto* status = view->findChild<QLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QString::fromUtf8("Cámara no detectada"));
    // A move or a choice while it is missing sends nothing and asks nothing.
    state->camera().manualMove(Move::Right, MoveSize::Menu);
    state->selection().sceneChosen(0);
    state->camera().settleCamera();
    EXPECT_EQ(toolkit.alerts().size(), 1u);

    camera->clearLog();
    camera->plugIn();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !state->camera().cameraMissing(); }, 6000));
    state->camera().settleCamera();
    EXPECT_TRUE(camera->requests().empty()) << "the camera was sent a request on its way back";
    EXPECT_TRUE(button("Derecha")->isEnabled());
    EXPECT_NE(status->text(), QString::fromUtf8("Cámara no detectada"));
    QTest::mouseClick(button("Acercar"), Qt::LeftButton);
    state->camera().settleCamera();
    EXPECT_EQ(takeWrites().size(), 1u) << "the controls work again";
}

// Each "Añadir" asks for a name and each "Eliminar" for a confirmation; cancelled, they
// change nothing.
TEST_F(MainWindowViewTest, EditingButtonsRunTheirActions) {
    writeSmallStore();
    open();
    picker("Centro")->setFocus();
    keyChoose(picker("Centro"), Qt::Key_Down);
    takeWrites();
    const char* const buttons[] = {"Añadir centro",         "Eliminar centro",
                                   "Añadir aula o espacio", "Eliminar aula o espacio",
                                   "Añadir escena",         "Eliminar escena"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(button(name)->isEnabled());
        toolkit.answerAlert("Cancelar");
        QTest::mouseClick(button(name), Qt::LeftButton);
    }
    ASSERT_EQ(toolkit.alerts().size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(toolkit.alerts()[i].textField.has_value(), i % 2 == 0) << buttons[i];
    EXPECT_EQ(picker("Centro")->currentText(), QStringLiteral("Centro Norte"));
    EXPECT_EQ(picker("Escena")->count(), 3);
    EXPECT_EQ(takeWrites(), Writes{});
}

TEST_F(MainWindowViewTest, TabGoesThroughTheControlsInReadingOrder) {
    open();
    view->activateWindow();
    QStringList order;
    QWidget* first = button("Arriba");
    QWidget* at = first;
    do {
        order.append(at->accessibleName());
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled())
            at = at->nextInFocusChain();
    } while (at != first && order.size() < 30);
    EXPECT_EQ(order.join(u", "),
              QString::fromUtf8(kMovement) + QString::fromUtf8(", Centro, Añadir centro, "
                                                               "Añadir aula o espacio"));
}

// At the window's narrowest the names below do not fit their drop-downs; two classrooms
// differ only at the end.
TEST_F(MainWindowViewTest, LongNamesAreCutInTheMiddleAndShownWholeInTheTooltip) {
    const QString centre =
        QString::fromUtf8("Colegio Público Nuestra Señora de la Asunción de Écija");
    const QString classroom = QString::fromUtf8("Aula  Magna 2ª planta");
    const QString sceneName = QStringLiteral("Mesa del profesor <b>x</b> & 'comillas' &amp;");
    store(centre, classroom, {scene(sceneName, 1, 2, 3)});
    store(centre, classroom + " B", {});
    open();
    keyChoose(picker("Centro"), Qt::Key_Down);
    ASSERT_EQ(picker("Centro")->currentText(), centre);

    view->resize(600, 200);
    QApplication::sendPostedEvents();
    for (const auto& [row, name] :
         {std::pair{"Centro", centre}, std::pair{"Aula/Espacio", classroom},
          std::pair{"Escena", sceneName}}) {
        SCOPED_TRACE(row);
        QComboBox* box = picker(row);
        EXPECT_EQ(box->currentText(), name) << "the entry itself is never cut";
        EXPECT_EQ(cutNameTip(box), name) << "plain text, never markup";
        EXPECT_EQ(box->toolTip(), QString()) << "a screen reader would read it as a description";
        // Cut in the middle: the two classrooms that differ only at the end stay apart.
        const QString shown = shownText(box);
        const qsizetype cut = shown.indexOf(QChar(0x2026));
        ASSERT_GT(cut, 0) << shown.toStdString();
        EXPECT_TRUE(name.startsWith(shown.left(cut))) << shown.toStdString();
        EXPECT_TRUE(name.endsWith(shown.mid(cut + 1))) << shown.toStdString();
        EXPECT_LT(cut, shown.size() - 1) << shown.toStdString();
    }

    // Wide enough, the closed drop-down shows the whole name.
    view->resize(800, 200);
    QApplication::sendPostedEvents();
    keyChoose(picker("Aula/Espacio"), Qt::Key_Down);
    EXPECT_EQ(shownText(picker("Aula/Espacio")), classroom + " B");
    EXPECT_EQ(cutNameTip(picker("Aula/Espacio")), QString());
}

// A name of hundreds of characters neither widens the window nor loses its ends: the status
// line, like the drop-downs, cuts it in the middle.
TEST_F(MainWindowViewTest, AVeryLongNameKeepsTheWindowWithinItsWidths) {
    const QString name = QStringLiteral("Inicio ") + QString(300, u'x') + QStringLiteral(" final");
    store(UngroupedCentre, "Aula", {scene(name, 1, 2, 3)});
    open();
    QWidget* content = view->findChild<QWidget*>(QStringLiteral("content"));
    ASSERT_TRUE(content);
    EXPECT_EQ(view->minimumSizeHint(), QSize(600, 200 + view->statusHeight()));
    EXPECT_LE(view->sizeHint().width(), 800);
    view->resize(700, 300);
    QApplication::sendPostedEvents();
    EXPECT_EQ(content->width(), 700);

    auto* status = view->findChild<ElidedLabel*>(QStringLiteral("status"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QString::fromUtf8("Cámara en «") + name + QString::fromUtf8("»"))
        << "whole for a screen reader";
    const QString shown = status->shownText();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Cámara en «Inicio"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8("final»"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->width());
}

TEST_F(MainWindowViewTest, LogosAreDrawnFromTheirResources) {
    open();
    std::vector<NamedImage*> logos;
    for (QWidget* widget : view->findChildren<QWidget*>())
        if (auto* logo = dynamic_cast<NamedImage*>(widget))
            logos.push_back(logo);
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_EQ(logos[0]->size(), QSize(88, 68));
    EXPECT_EQ(logos[1]->size(), QSize(108, 48));
    for (NamedImage* logo : logos) {
        EXPECT_TRUE(logo->loaded()) << logo->accessibleName().toStdString();
        const QImage drawn = logo->grab().toImage();
        // The padding stays white; the image itself is not.
        EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::white));
        int coloured = 0;
        for (int y = 4; y < drawn.height() - 4; ++y)
            for (int x = 4; x < drawn.width() - 4; ++x)
                coloured += drawn.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(coloured, 100) << logo->accessibleName().toStdString();
    }
}

} // namespace
