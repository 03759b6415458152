/*
 * Builds the menu bar from left to right and wires its items either to a callback in MenuCommands
 * or straight to the window state. The items here that mirror the state share one pattern: a local
 * `follow` closure reads the state, runs once while the menu is built and again on each
 * ContentView::changed. A click therefore only asks the state for something, and `follow` brings
 * the marks and greying up to date. Without a state the menus that depend on it are left out.
 */
#include "app/MainMenu.h"

#include "app/ScenesMenu.h"
#include "ui/ContentView.h"
#include "ui/MoveCommands.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The command is copied into the connection, so the item does not depend on the caller's reference
// staying alive. It must hold a callable, since calling an empty std::function throws. The menu is
// the connection's context, which ends it when the menu goes.
QAction* addCommand(QMenu& menu, const QString& title, const std::function<void()>& command,
                    const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(title);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, &menu, [command] { command(); });
    return action;
}

// The table's length is a template parameter so that the pan-tilt and zoom tables can both be
// passed. The actions are returned in table order for addLock to grey later.
template <size_t N>
QList<QAction*> addMoves(QMenu& menu, const std::array<Move, N>& moves,
                         const MenuCommands& commands) {
    QList<QAction*> actions;
    for (const Move move : moves) {
        const MoveCommand& entry = moveCommand(move);
        actions.append(addCommand(
            menu, entry.menuText(), [command = commands.move, move] { command(move); }, entry.key));
        // Which move it is, so that the lock's follow greys the moves the camera lacks.
        actions.back()->setData(int(move));
    }
    return actions;
}

// "Editar > Deshacer": the last removal back from the store's trash.
void addEditMenu(QMenuBar& bar, ContentView& state) {
    QMenu* edit = bar.addMenu(QCoreApplication::translate("MainMenu", "&Editar"));
    QAction* undo = edit->addAction(QCoreApplication::translate("MainMenu", "&Deshacer"));
    undo->setShortcut(QKeySequence::Undo);
    QObject::connect(undo, &QAction::triggered, &state.store(), &StoreActions::undoRemoval);
    // Undo is greyed while the store has nothing to bring back; the closing call to `follow` sets
    // this before the first change arrives.
    auto follow = [undo, &state] { undo->setEnabled(state.store().canUndo()); };
    QObject::connect(&state, &ContentView::changed, undo, follow);
    follow();
}

// "Bloquear movimientos": checked while the state is locked, and the moves greyed with it.
void addLock(QMenu& camera, const QList<QAction*>& moves, ContentView& state) {
    QAction* lock =
        camera.addAction(QCoreApplication::translate("MainMenu", "Bloquear &movimientos"));
    lock->setCheckable(true);
    lock->setShortcut(Qt::CTRL | Qt::Key_L);
    // Also from the compact view, which has no menu of its own.
    lock->setShortcutContext(Qt::ApplicationShortcut);
    // `triggered` comes from the user's action and not from setChecked(), so `follow` can set the
    // mark without sending the lock back to the state.
    QObject::connect(lock, &QAction::triggered, &state,
                     [&state](bool checked) { state.camera().setLocked(checked); });
    // The list is captured by value because the caller passes a temporary. Each action's data
    // gives back the Move that addMoves stored as an int.
    auto follow = [lock, moves, &state] {
        lock->setChecked(state.camera().locked());
        for (QAction* move : moves)
            move->setEnabled(state.camera().moveAvailable(Move(move->data().toInt())));
    };
    QObject::connect(&state, &ContentView::changed, lock, follow);
    follow();
}

// "Cámara en uso": every attached camera that can move, the one in use checked, each with
// its digit as access key; shown with two cameras or more, redrawn when they or the one in
// use change.
void addCameraChoice(QMenu& camera, ContentView& state) {
    QMenu* choice = camera.addMenu(QCoreApplication::translate("MainMenu", "Cámara en &uso"));
    // The cameras listed and the place of the one checked (-1: none).
    using Shown = std::pair<std::vector<CameraIdentity>, std::ptrdiff_t>;
    // connect() takes a copy of `follow`, so the last list shown sits behind a shared pointer that
    // both copies use. It starts empty, which equals no list, so the first call always fills the
    // menu, even with no camera attached.
    auto shown = std::make_shared<std::optional<Shown>>();
    auto follow = [choice, shown, &state] {
        const CameraInUse& cameras = state.camera().cameras();
        // The camera in use is kept as a position in the attached list: with three cameras and the
        // second in use it is 1. The subtraction needs inUse() to point into that same list.
        const Shown now{cameras.attached(),
                        cameras.inUse() ? cameras.inUse() - cameras.attached().data() : -1};
        // `changed` also reports things unrelated to cameras; the items are rebuilt only when the
        // list or the position differs.
        if (*shown == now)
            return;
        *shown = now;
        choice->clear();
        // A room with one camera keeps the menu it always had.
        choice->menuAction()->setVisible(cameras.attached().size() > 1);
        choice->setEnabled(true);
        int digit = 0;
        for (const CameraIdentity& each : cameras.attached()) {
            // Ampersands in the label are doubled before the access key is added, so "A&B" shows
            // as written and only the digit's own "&" marks a key. The second camera, "Aula",
            // becomes "&2 Aula"; from the tenth on the label stands alone. The label is inserted
            // last, so a "%1" inside it is left as it is.
            QString title = cameras.label(each).replace(u'&', QStringLiteral("&&"));
            if (++digit <= 9)
                title = QStringLiteral("&%1 %2").arg(digit).arg(title);
            QAction* item = choice->addAction(title);
            item->setCheckable(true);
            item->setChecked(cameras.inUse() == &each);
            // The identity is captured by value, as the attached list may have changed by the time
            // of the click.
            QObject::connect(item, &QAction::triggered, &state,
                             [&state, each] { state.camera().useCamera(each); });
        }
    };
    QObject::connect(&state, &ContentView::changed, choice, follow);
    follow();
}

// "Velocidad": how fast a held move goes, one of three, checked as the state has it.
void addSpeedMenu(QMenu& camera, ContentView& state) {
    QMenu* speed = camera.addMenu(QCoreApplication::translate("MainMenu", "&Velocidad"));
    auto* group = new QActionGroup(speed);
    // The texts are only marked for the catalogue here; translate() looks them up when each item
    // is made.
    const std::pair<MoveSpeed, const char*> choices[] = {
        {MoveSpeed::Slow, QT_TRANSLATE_NOOP("MainMenu", "&Lenta")},
        {MoveSpeed::Normal, QT_TRANSLATE_NOOP("MainMenu", "&Normal")},
        {MoveSpeed::Fast, QT_TRANSLATE_NOOP("MainMenu", "&Rápida")},
    };
    for (const auto& choice : choices) {
        QAction* item = speed->addAction(QCoreApplication::translate("MainMenu", choice.second));
        item->setCheckable(true);
        item->setActionGroup(group);
        const MoveSpeed chosen = choice.first;
        QObject::connect(item, &QAction::triggered, &state,
                         [&state, chosen] { state.camera().setSpeed(chosen); });
        // Each item compares the state's speed with its own, so after a change to Fast the other
        // two clear themselves and the third is checked.
        auto follow = [item, chosen, &state] {
            item->setChecked(state.camera().speed() == chosen);
        };
        QObject::connect(&state, &ContentView::changed, item, follow);
        follow();
    }
}

} // namespace

// `commands` may be a local of the caller, since the items keep copies of its functions. `state`
// is held by reference in the connections and must stay at the same address while they exist.
void installMainMenu(QMainWindow& window, const MenuCommands& commands, ContentView* state) {
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QCoreApplication::translate("MainMenu", "&Archivo"));
    addCommand(*file, QCoreApplication::translate("MainMenu", "&Importar escenas…"),
               commands.importPresets);
    addCommand(*file, QCoreApplication::translate("MainMenu", "&Exportar escenas…"),
               commands.exportPresets);
    file->addSeparator();
    QAction* quit = file->addAction(QCoreApplication::translate("MainMenu", "&Salir"));
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    if (state) {
        addEditMenu(*bar, *state);
        QMenu* view = bar->addMenu(QCoreApplication::translate("MainMenu", "&Ver"));
        addCommand(*view, QCoreApplication::translate("MainMenu", "Vista &compacta"),
                   commands.showCompactView);
    }

    QMenu* camera = bar->addMenu(QCoreApplication::translate("MainMenu", "&Cámara"));
    // Both lists are kept until addLock, which needs the pan-tilt and the zoom actions together.
    const QList<QAction*> moves = addMoves(*camera, kMenuPanTilt, commands);
    camera->addSeparator();
    const QList<QAction*> zooms = addMoves(*camera, kMenuZoom, commands);
    if (state) {
        camera->addSeparator();
        addCameraChoice(*camera, *state);
        addSpeedMenu(*camera, *state);
        addLock(*camera, moves + zooms, *state);
        insertScenesMenu(*bar, nullptr, *state);
    }

    QMenu* help = bar->addMenu(QCoreApplication::translate("MainMenu", "A&yuda"));
    addCommand(*help, QCoreApplication::translate("MainMenu", "Página web de &Norq"),
               commands.paginaNorq);
    addCommand(*help,
               QCoreApplication::translate("MainMenu", "Página web de formación &multimodal"),
               commands.paginaMultimodal);
    help->addSeparator();
    QAction* about = help->addAction(
        QCoreApplication::translate("MainMenu", "&Acerca de Norq. Control de cámara"));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, help,
                     [command = commands.acercaDe] { command(); });
}
