/*
 * Runs jobs on one camera session, first in the caller's thread and, after startThread(), on a
 * thread of its own through the event queue of executor_. From then on the session is touched only
 * there, one job at a time in the order posted, and answers are queued back to the worker's own
 * thread. The first failed job makes run() refuse the following ones, while looks at the bus take
 * a separate path that this does not block.
 */
#include "ui/CameraWorker.h"

#include "camera/CameraChoice.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <chrono>

CameraWorker::CameraWorker(usb::Host& host)
    : host_(host), session_(std::make_unique<bridge::CameraSession>(host)) {}

CameraWorker::~CameraWorker() {
    if (!executor_)
        return;
    // The session goes on the thread that used it, after the requests still queued.
    QMetaObject::invokeMethod(
        executor_,
        [this] {
            // The timer lives on the camera thread and has to be stopped and deleted there. The
            // blocking call keeps `this` valid meanwhile.
            delete lettingGo_;
            lettingGo_ = nullptr;
            session_.reset();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    // Deleted only after wait(), when no event can be running on it any more.
    delete executor_;
}

void CameraWorker::startThread() {
    if (executor_)
        return;
    // Only the thread has a timer to let the interface go: until now each action closed it.
    session_->setHoldsInterface(true);
    executor_ = new QObject;
    executor_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("camera"));
    thread_.start();
}

void CameraWorker::timeLettingGo() {
    const auto until = session_->keptUntil();
    if (!until) {
        if (lettingGo_)
            lettingGo_->stop();
        return;
    }
    if (!lettingGo_) {
        // Made on first use, inside a camera-thread job, because a QTimer can be started only from
        // the thread it belongs to.
        lettingGo_ = new QTimer(executor_);
        lettingGo_->setSingleShot(true);
        lettingGo_->setTimerType(Qt::PreciseTimer);
        connect(lettingGo_, &QTimer::timeout, executor_, [this] {
            session_->forgetIfUnused();
            timeLettingGo();
        });
    }
    using std::chrono::milliseconds;
    // Rounded up so as not to fire early: 2.3 ms left become 3, plus 1 makes 4. A moment already
    // past gives 0 + 1 = 1 ms.
    const auto left = std::chrono::ceil<milliseconds>(*until - bridge::CameraSession::Clock::now());
    // Just past the moment, which the session's own rule counts as still in time.
    lettingGo_->start(std::max(left, milliseconds(0)) + milliseconds(1));
}

CameraOutcome CameraWorker::run(const Job& job) {
    // The job is not run, but its caller still gets a failure, so every post is answered.
    if (dropping_)
        return CameraFailure{};
    CameraOutcome outcome = job(*session_);
    if (!outcome)
        dropping_ = true;
    return outcome;
}

void CameraWorker::finished(const CameraOutcome& outcome, const Finished& done) {
    // pending_ changes only in the worker's own thread, in post() and here. Two overlapping posts
    // give one busyChanged(true) and, after the second answer, one false.
    if (--pending_ == 0)
        emit busyChanged(false);
    if (done)
        done(outcome);
}

void CameraWorker::post(Job job, Finished done) {
    if (!executor_) {
        // Without a thread `done` runs before post() returns, and busyChanged is not emitted.
        const CameraOutcome outcome = run(job);
        if (done)
            done(outcome);
        return;
    }
    if (pending_++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(
        executor_,
        [this, job = std::move(job), done = std::move(done)] {
            const CameraOutcome outcome = run(job);
            timeLettingGo();
            QMetaObject::invokeMethod(
                this, [this, outcome, done] { finished(outcome, done); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

namespace {

CameraWorker::Cameras attachedCameras(usb::Host& host) {
    CameraWorker::Cameras attached;
    for (const auto& camera : movableCameras(host))
        attached.push_back(identityOf(*camera));
    return attached;
}

} // namespace

// Goes round run() and pending_: a look still happens while jobs are refused, which lets a lost
// camera be found again, and it does not show as busy. When `look` returns nothing, `done` is not
// called.
void CameraWorker::onCameraThread(
    std::function<std::optional<Cameras>(bridge::CameraSession&)> look,
    std::function<void(const Cameras&)> done) {
    if (!executor_) {
        if (const auto seen = look(*session_))
            done(*seen);
        return;
    }
    QMetaObject::invokeMethod(
        executor_,
        [this, look = std::move(look), done = std::move(done)] {
            auto seen = look(*session_);
            timeLettingGo();
            if (!seen)
                return;
            QMetaObject::invokeMethod(
                this, [done, seen = std::move(*seen)] { done(seen); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraWorker::probe(std::function<void(const Cameras& attached)> done) {
    onCameraThread(
        [this](bridge::CameraSession& session) -> std::optional<Cameras> {
            session.drop();
            // Read before the list, so that a camera plugged in between the two leaves an old
            // stamp, and the next watch() looks again.
            watchedStamp_ = host_.deviceListStamp();
            return attachedCameras(host_);
        },
        std::move(done));
}

void CameraWorker::watch(std::function<void(const Cameras& attached)> done) {
    onCameraThread(
        [this](bridge::CameraSession&) -> std::optional<Cameras> {
            // A host that cannot tell one list from the next is looked at every time.
            const std::string stamp = host_.deviceListStamp();
            if (!stamp.empty() && stamp == watchedStamp_)
                return std::nullopt;
            watchedStamp_ = stamp;
            return attachedCameras(host_);
        },
        std::move(done));
}

void CameraWorker::setChoice(CameraChoice choice) {
    if (!executor_) {
        session_->setChoice(std::move(choice));
        return;
    }
    // Queued like the jobs: those posted earlier still go by the old choice, later ones by the
    // new.
    QMetaObject::invokeMethod(
        executor_, [this, choice = std::move(choice)] { session_->setChoice(choice); },
        Qt::QueuedConnection);
}

void CameraWorker::settle() {
    if (!executor_)
        return;
    // The empty call returns once the jobs queued before it have run. Their answers are by then
    // posted to this object, and the next line delivers them without an event loop.
    QMetaObject::invokeMethod(
        executor_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
