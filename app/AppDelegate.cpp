#include "app/AppDelegate.h"

#include "app/DesktopIdentity.h"
#include "app/HomeFolderCheck.h"
#include "app/InformationPages.h"
#include "app/MainMenu.h"
#include "app/SceneImportExport.h"
#include "app/WindowFrameAutosave.h"
#include "bridge/MovementCommands.h"
#include "remote/ControlChannel.h"
#include "scenes/StoreTrash.h"
#include "ui/CompactView.h"
#include "ui/FontScale.h"
#include "ui/MainWindowView.h"
#include "ui/WindowRequests.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QTimer>

namespace {

// Long enough for the window to reach the screen first, short against the user's first click.
constexpr int kAfterFirstFrameMs = 200;

} // namespace

namespace {

// An open dialog belongs to an action that works on the selection it showed.
bool windowBusy() {
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

AppDelegate::AppDelegate(usb::Host& host) : host(host) {}

// The windows go first: their views refer to the state.
AppDelegate::~AppDelegate() {
    compactView.reset();
    window.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
    app::refuseWithoutDocumentsFolder();
    app::finishStoppedImport();
    // Removals kept for an undo go once they are a month old.
    scenes::purgeTrash();
    myContentView.emplace(host);
    // The start-up recall is done (a camera it did not find is waited for): every request
    // after it leaves the window's thread.
    myContentView->camera().startCameraThread();

    window = std::make_unique<QMainWindow>(
        nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::WindowMinMaxButtonsHint);
    installMainMenu(*window, *this);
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
    showTitle();
    connect(&*myContentView, &ContentView::changed, this, &AppDelegate::showTitle);

    controlServer.emplace([this](const QJsonObject& request, remote::ControlServer::Reply reply) {
        if (windowBusy())
            return reply(
                remote::refusal(remote::Refusal::Busy, tr("the window is showing a dialog")));
        answerWindowRequest(*myContentView, request, std::move(reply));
    });
    controlServer->start();

    // Watching takes the status of every classroom file, and the icon is eight PNGs to decode;
    // the first frame needs neither. Both come once the window is up, and what changed in the
    // store meanwhile is followed at once.
    QTimer::singleShot(kAfterFirstFrameMs, this, [this] {
        QApplication::setWindowIcon(app::applicationIcon());
        storeWatcher.emplace(*myContentView, windowBusy);
        myContentView->selection().followStore();
    });
}

void AppDelegate::showTitle() {
    // The lock is what a teacher must see at a glance before touching anything.
    QString title = app::applicationTitle();
    if (myContentView && myContentView->camera().locked())
        title += tr(" — bloqueada");
    if (window)
        window->setWindowTitle(title);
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

void AppDelegate::showCompactView() {
    if (!myContentView || !window)
        return;
    if (!compactView) {
        auto* compact = new CompactView(*myContentView);
        connect(compact, &CompactView::closed, this, [this] { window->show(); });
        compactView.reset(compact);
    }
    window->hide();
    compactView->show();
    compactView->raise();
    compactView->activateWindow();
}
