#include "app/MainMenu.h"

#include "app/AppDelegate.h"
#include "app/ScenesMenu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QAction* addCommand(QMenu& menu, const QString& title, AppDelegate& delegate,
                    void (AppDelegate::*command)(), const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(title);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, &delegate, command);
    return action;
}

// "Editar > Deshacer": the last removal back from the store's trash.
void addEditMenu(QMenuBar& bar, ContentView& state) {
    QMenu* edit = bar.addMenu(QCoreApplication::translate("MainMenu", "&Editar"));
    QAction* undo = edit->addAction(QCoreApplication::translate("MainMenu", "&Deshacer"));
    undo->setShortcut(QKeySequence::Undo);
    QObject::connect(undo, &QAction::triggered, &state.store(), &StoreActions::undoRemoval);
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
    QObject::connect(lock, &QAction::triggered, &state,
                     [&state](bool checked) { state.camera().setLocked(checked); });
    auto follow = [lock, moves, &state] {
        lock->setChecked(state.camera().locked());
        for (QAction* move : moves)
            move->setEnabled(!state.camera().locked() && !state.camera().cameraMissing());
    };
    QObject::connect(&state, &ContentView::changed, lock, follow);
    follow();
}

} // namespace

void installMainMenu(QMainWindow& window, AppDelegate& delegate) {
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QCoreApplication::translate("MainMenu", "&Archivo"));
    addCommand(*file, QCoreApplication::translate("MainMenu", "&Importar escenas…"), delegate,
               &AppDelegate::ImportPresets);
    addCommand(*file, QCoreApplication::translate("MainMenu", "&Exportar escenas…"), delegate,
               &AppDelegate::ExportPresets);
    file->addSeparator();
    QAction* quit = file->addAction(QCoreApplication::translate("MainMenu", "&Salir"));
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    if (delegate.myContentView) {
        addEditMenu(*bar, *delegate.myContentView);
        QMenu* view = bar->addMenu(QCoreApplication::translate("MainMenu", "&Ver"));
        addCommand(*view, QCoreApplication::translate("MainMenu", "Vista &compacta"), delegate,
                   &AppDelegate::showCompactView);
    }

    QMenu* camera = bar->addMenu(QCoreApplication::translate("MainMenu", "&Cámara"));
    const QList<QAction*> moves = {
        addCommand(*camera, QCoreApplication::translate("MainMenu", "&Izquierda"), delegate,
                   &AppDelegate::Mover_Izquierda_Delegate, Qt::CTRL | Qt::Key_Left),
        addCommand(*camera, QCoreApplication::translate("MainMenu", "&Derecha"), delegate,
                   &AppDelegate::Mover_Derecha_Delegate, Qt::CTRL | Qt::Key_Right),
        addCommand(*camera, QCoreApplication::translate("MainMenu", "A&rriba"), delegate,
                   &AppDelegate::Mover_Arriba_Delegate, Qt::CTRL | Qt::Key_Up),
        addCommand(*camera, QCoreApplication::translate("MainMenu", "A&bajo"), delegate,
                   &AppDelegate::Mover_Abajo_Delegate, Qt::CTRL | Qt::Key_Down),
    };
    camera->addSeparator();
    const QList<QAction*> zooms = {
        addCommand(*camera, QCoreApplication::translate("MainMenu", "A&cercar"), delegate,
                   &AppDelegate::Mover_ZoomIn_Delegate, QKeySequence::ZoomIn),
        addCommand(*camera, QCoreApplication::translate("MainMenu", "A&lejar"), delegate,
                   &AppDelegate::Mover_ZoomOut_Delegate, QKeySequence::ZoomOut),
    };
    if (delegate.myContentView) {
        camera->addSeparator();
        addLock(*camera, moves + zooms, *delegate.myContentView);
    }

    if (delegate.myContentView)
        insertScenesMenu(*bar, nullptr, *delegate.myContentView);

    QMenu* help = bar->addMenu(QCoreApplication::translate("MainMenu", "A&yuda"));
    addCommand(*help, QCoreApplication::translate("MainMenu", "Página web de &Norq"), delegate,
               &AppDelegate::PaginaNorq);
    addCommand(*help,
               QCoreApplication::translate("MainMenu", "Página web de formación &multimodal"),
               delegate, &AppDelegate::PaginaMultimodal);
    help->addSeparator();
    QAction* about = help->addAction(
        QCoreApplication::translate("MainMenu", "&Acerca de Norq. Control de cámara"));
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, &delegate, &AppDelegate::AcercaDe);
}
