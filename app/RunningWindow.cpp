#include "app/RunningWindow.h"

#include "app/DesktopIdentity.h"
#include "app/SceneImportExport.h"
#include "remote/ControlChannel.h"
#include "ui/CompactView.h"
#include "ui/ContentView.h"
#include "ui/WindowRequests.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for the window to reach the screen first, short against the user's first click.
constexpr int kAfterFirstFrameMs = 200;

// An open dialog belongs to an action that works on the selection it showed.
bool windowBusy() {
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

RunningWindow::RunningWindow(QMainWindow& window, ContentView& state)
    : QObject(&window), window_(window), state_(state),
      controlServer_([this](const QJsonObject& request, remote::ControlServer::Reply reply) {
          // A stop is never refused: a move must end even while a dialog shows.
          if (windowBusy() && request.value(QLatin1String("request")) != QLatin1String("stop"))
              return reply(remote::refusal(
                  remote::Refusal::Busy,
                  QCoreApplication::translate("AppDelegate", "the window is showing a dialog")));
          answerWindowRequest(state_, request, std::move(reply));
      }) {
    showTitle();
    connect(&state_, &ContentView::changed, this, &RunningWindow::showTitle);
    // Room panels follow the window through watchers of the control socket.
    controlServer_.offerState([this] { return windowSelection(state_); });
    connect(&state_, &ContentView::changed, &controlServer_, &remote::ControlServer::stateChanged);
    connect(&state_, &ContentView::cameraBusyChanged, &controlServer_,
            &remote::ControlServer::stateChanged);
    // A second window neither owns the camera nor answers the tool; the first one does both.
    QString why;
    if (controlServer_.start() && !ownership_.claim(why))
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("AppDelegate",
                                                 "The camera cannot be claimed for this window: %1")
                         .arg(why)
                         .toLocal8Bit()
                         .constData());
    // Watching takes the status of every classroom file, the sweep of what a stopped import
    // staged lists every centre folder, and the icon is eight PNGs to decode; the first frame
    // needs none of them. They come once the window is up, and what changed in the store
    // meanwhile is followed at once, from the watcher's own listings.
    QTimer::singleShot(kAfterFirstFrameMs, this, [this] {
        QApplication::setWindowIcon(app::applicationIcon());
        app::removeImportLeftovers();
        storeWatcher_.emplace(state_, windowBusy);
        storeWatcher_->followFirstLook();
    });
}

// The compact view goes first: it draws the state.
RunningWindow::~RunningWindow() {
    compactView_.reset();
}

void RunningWindow::showTitle() {
    // The lock is what a teacher must see at a glance before touching anything.
    QString title = app::applicationTitle();
    if (state_.camera().locked())
        title += QCoreApplication::translate("AppDelegate", " — bloqueada");
    window_.setWindowTitle(title);
}

void RunningWindow::showCompactView() {
    if (!compactView_) {
        auto* compact = new CompactView(state_);
        connect(compact, &CompactView::closed, this, [this] { window_.show(); });
        compactView_.reset(compact);
    }
    window_.hide();
    compactView_->show();
    compactView_->raise();
    compactView_->activateWindow();
}
