// The launch timer's floor: a plain Qt Widgets window with the application's menu bar (the
// same menus, items, shortcuts and checkable entries, as an empty store shows them), built
// here with Qt alone: none of the application's code, no scene store, no camera.

#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>
#include <utility>

namespace {

using Items = std::initializer_list<std::pair<const char*, QKeySequence>>;

// Adds the entries in list order. A null title stands for a separator and its key goes unread; an
// empty key, written {}, leaves the entry without a shortcut. Titles are UTF-8 bytes, hence
// fromUtf8() for the accents and the ellipsis.
void addItems(QMenu& menu, Items items) {
    for (const auto& [title, key] : items) {
        if (!title) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(QString::fromUtf8(title))->setShortcut(key);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Has to exist before any widget is made; declared before the window, it also outlives it.
    QApplication application(argc, argv);
    QMainWindow window;
    QMenuBar* bar = window.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&Archivo"));
    addItems(*file, {{"&Importar escenas…", {}}, {"&Exportar escenas…", {}}, {nullptr, {}}});
    // Added outside addItems(), which hands back no action to connect.
    QAction* quit = file->addAction(QStringLiteral("&Salir"));
    quit->setShortcut(Qt::CTRL | Qt::Key_Q);
    QObject::connect(quit, &QAction::triggered, &application, &QCoreApplication::quit);

    addItems(*bar->addMenu(QStringLiteral("&Editar")), {{"&Deshacer", QKeySequence::Undo}});
    addItems(*bar->addMenu(QStringLiteral("&Ver")), {{"Vista &compacta", {}}});

    QMenu* camera = bar->addMenu(QStringLiteral("&Cámara"));
    // The last null title draws the line between the zoom entries and what is added to this menu
    // below.
    addItems(*camera, {{"&Izquierda", Qt::CTRL | Qt::Key_Left},
                       {"&Derecha", Qt::CTRL | Qt::Key_Right},
                       {"A&rriba", Qt::CTRL | Qt::Key_Up},
                       {"A&bajo", Qt::CTRL | Qt::Key_Down},
                       {nullptr, {}},
                       {"A&cercar", QKeySequence::ZoomIn},
                       {"A&lejar", QKeySequence::ZoomOut},
                       {nullptr, {}}});
    // One camera attached: the choice of camera is there but hidden.
    camera->addMenu(QStringLiteral("Cámara en &uso"))->menuAction()->setVisible(false);
    QMenu* speed = camera->addMenu(QStringLiteral("&Velocidad"));
    // A group is exclusive by default, so checking one speed unchecks the others. The menu owns
    // it.
    auto* speeds = new QActionGroup(speed);
    for (const char* title : {"&Lenta", "&Normal", "&Rápida"}) {
        QAction* item = speed->addAction(QString::fromUtf8(title));
        item->setCheckable(true);
        item->setActionGroup(speeds);
    }
    // The group lists its actions in the order they joined, so index 1 is "&Normal". This has to
    // follow the loop, which fills the group and makes the items checkable.
    speeds->actions().at(1)->setChecked(true);
    QAction* lock = camera->addAction(QStringLiteral("Bloquear &movimientos"));
    lock->setCheckable(true);
    lock->setShortcut(Qt::CTRL | Qt::Key_L);
    // Makes the key work from whichever of the application's windows is active, not just the one
    // holding this menu.
    lock->setShortcutContext(Qt::ApplicationShortcut);

    QMenu* scenes = bar->addMenu(QStringLiteral("E&scenas"));
    scenes->addSeparator()->setVisible(false); // where a classroom's scenes go
    // std::pair deduces const char* for both titles, so the two elements share one type although
    // the literals differ in length.
    for (auto [title, key] : {std::pair{"Escena &siguiente", Qt::Key_PageDown},
                              std::pair{"Escena &anterior", Qt::Key_PageUp}}) {
        QAction* item = scenes->addAction(QString::fromUtf8(title));
        item->setShortcut(key);
        item->setShortcutContext(Qt::ApplicationShortcut);
        // A disabled action ignores its shortcut too, so Page Up and Page Down do nothing here.
        item->setEnabled(false);
    }
    addItems(*scenes, {{nullptr, {}},
                       {"Ac&tualizar con la posición actual", {}},
                       {"&Renombrar escena…", {}},
                       {"S&ubir", {}},
                       {"&Bajar", {}},
                       {nullptr, {}},
                       {"Renombrar au&la o espacio…", {}},
                       {"Renombrar &centro…", {}}});

    QMenu* help = bar->addMenu(QStringLiteral("A&yuda"));
    addItems(*help, {{"Página web de &Norq", {}},
                     {"Página web de formación &multimodal", {}},
                     {nullptr, {}},
                     {"&Acerca de Norq. Control de cámara", {}}});

    window.resize(480, 300);
    // show() only asks for the window; it is painted once exec() runs the event loop, which ends
    // on quit() or when the last window closes.
    window.show();
    return application.exec();
}
