#include "app/AppDelegate.h"

#include "app/HomeFolderCheck.h"
#include "app/InformationPages.h"
#include "app/MainMenu.h"
#include "app/RunningWindow.h"
#include "app/SceneImportExport.h"
#include "app/WindowFrameAutosave.h"
#include "scenes/StoreTrash.h"
#include "ui/FontScale.h"
#include "ui/MainWindowView.h"
#include "ui/MoveKeys.h"

#include <QMenuBar>
#include <QRect>
#include <QScreen>

AppDelegate::AppDelegate(usb::Host& host, scenes::NamesAhead* namesAhead)
    : host(host), namesAhead(namesAhead) {}

// The window goes first: its views refer to the state.
AppDelegate::~AppDelegate() {
    window.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
    app::refuseWithoutDocumentsFolder();
    app::finishStoppedImport();
    // Removals kept for an undo go once they are a month old.
    scenes::purgeTrash();
    myContentView.emplace(host, namesAhead);
    // The start-up recall is done (a camera it did not find is waited for): every request
    // after it leaves the window's thread.
    myContentView->camera().startCameraThread();

    window = std::make_unique<QMainWindow>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinMaxButtonsHint);
    RunningWindow* running = nullptr;
    const MenuCommands commands{
        [this] { ImportPresets(); },
        [this] { ExportPresets(); },
        [this] { PaginaNorq(); },
        [this] { PaginaMultimodal(); },
        [this] { AcercaDe(); },
        [this](Move move) { moveCommand(move); },
        [&running] { running->showCompactView(); },
    };
    installMainMenu(*window, commands, &*myContentView);
    new MoveKeys(myContentView->camera(), window.get());
    window->setCentralWidget(new MainWindowView(*myContentView));
    // The menu bar sits inside the window here, so the window grows by its height to leave
    // the content 480 x 300 (more with a larger font); never less than the content needs, or
    // controls would be cut off.
    window->setMinimumSize(window->minimumSizeHint());
    window->resize(QSize(ui::scaledToFont(*window, 480),
                         ui::scaledToFont(*window, 300) + window->menuBar()->sizeHint().height())
                       .expandedTo(window->minimumSize()));

    QRect centred(QPoint(0, 0), window->size());
    centred.moveCenter(window->screen()->availableGeometry().center());
    window->setGeometry(centred);

    (new WindowFrameAutosave(*window, QStringLiteral("Main Window")))->restore();

    window->show();
    window->raise();
    window->activateWindow();
    running = new RunningWindow(*window, *myContentView);
}

void AppDelegate::ImportPresets() {
    app::importPresets(myContentView ? &*myContentView : nullptr);
}
void AppDelegate::ExportPresets() {
    app::exportPresets();
}
void AppDelegate::PaginaNorq() {
    app::openRemoteTeachingPage();
}
void AppDelegate::AcercaDe() {
    app::showInformation();
}
void AppDelegate::PaginaMultimodal() {
    app::openBlendedLearningPage();
}

// The menu's small steps; they act only once the window state exists.
void AppDelegate::menuMove(Move move) {
    if (myContentView)
        myContentView->camera().manualMove(move, MoveSize::Menu);
}
void AppDelegate::Mover_Izquierda_Delegate() {
    menuMove(Move::Left);
}
void AppDelegate::Mover_Derecha_Delegate() {
    menuMove(Move::Right);
}
void AppDelegate::Mover_Arriba_Delegate() {
    menuMove(Move::Up);
}
void AppDelegate::Mover_Abajo_Delegate() {
    menuMove(Move::Down);
}
void AppDelegate::Mover_ZoomIn_Delegate() {
    menuMove(Move::ZoomIn);
}
void AppDelegate::Mover_ZoomOut_Delegate() {
    menuMove(Move::ZoomOut);
}

void AppDelegate::moveCommand(Move move) {
    switch (move) {
    case Move::Left:
        return Mover_Izquierda_Delegate();
    case Move::Right:
        return Mover_Derecha_Delegate();
    case Move::Up:
        return Mover_Arriba_Delegate();
    case Move::Down:
        return Mover_Abajo_Delegate();
    case Move::ZoomIn:
        return Mover_ZoomIn_Delegate();
    case Move::ZoomOut:
        return Mover_ZoomOut_Delegate();
    }
}
