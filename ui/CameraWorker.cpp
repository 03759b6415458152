/*
 * Runs camera jobs either inline or on a worker thread, with the same failure handling in both.
 * Once the thread runs, jobs go as queued calls to executor_, and their outcomes come back as
 * queued calls to this object. The atomic dropping_ is shared by both threads and turns the first
 * failure into a single signal.
 */
#include "ui/CameraWorker.h"

#include "bridge/PositionService.h"
#include "camera/camera_access.h"

#include <QCoreApplication>
#include <QMetaObject>

CameraWorker::CameraWorker() = default;

CameraWorker::~CameraWorker() {
    if (!executor_)
        return;
    // The session goes on the thread that used it, after the requests still queued.
    QMetaObject::invokeMethod(
        executor_, [this] { threadSession_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete executor_;
}

void CameraWorker::startThread() {
    if (executor_)
        return;
    // From here on jobs use threadSession_, so the inline session lets go of what it kept first.
    inlineSession_.drop();
    executor_ = new QObject;
    executor_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("camera"));
    thread_.start();
}

bridge::CameraSession& CameraWorker::threadSession() {
    if (!threadSession_)
        threadSession_ = std::make_unique<bridge::CameraSession>();
    return *threadSession_;
}

CameraWorker::Outcome CameraWorker::runOn(bridge::CameraSession& session, const Job& job) {
    // Checked when a job starts, not when it is posted, so jobs already queued behind a failure
    // are dropped too.
    if (dropping_)
        return {};
    try {
        bridge::ScopedUnreachableThrows throws;
        job(session);
        return {true, false};
    } catch (const bridge::CameraUnreachable&) {
        // exchange returns the old value: the job that changes false to true reports the first
        // failure.
        return {false, !dropping_.exchange(true)};
    }
}

void CameraWorker::finished(const Outcome& outcome, const std::function<void(bool)>& done) {
    // Signals only at the edges: three quick posts give one busyChanged(true) and, after the third
    // result, one false. It comes before done, which may post again.
    if (--pending_ == 0)
        emit busyChanged(false);
    if (done)
        done(outcome.ran);
    if (outcome.firstFailure)
        emit unreachable();
}

void CameraWorker::post(Job job, std::function<void(bool ran)> done) {
    if (!executor_) {
        const Outcome outcome = runOn(inlineSession_, job);
        if (done)
            done(outcome.ran);
        if (outcome.firstFailure)
            emit unreachable();
        return;
    }
    if (pending_++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(
        executor_,
        [this, job = std::move(job), done = std::move(done)] {
            const Outcome outcome = runOn(threadSession(), job);
            QMetaObject::invokeMethod(
                this, [this, outcome, done] { finished(outcome, done); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Must not be called from the camera thread, where a blocking queued call would wait for itself.
bool CameraWorker::call(const Job& job) {
    Outcome outcome;
    if (!executor_)
        outcome = runOn(inlineSession_, job);
    else
        QMetaObject::invokeMethod(
            executor_, [&] { outcome = runOn(threadSession(), job); },
            Qt::BlockingQueuedConnection);
    if (outcome.firstFailure)
        emit unreachable();
    return outcome.ran;
}

void CameraWorker::probe(std::function<void(bool present)> done) {
    const auto look = [](bridge::CameraSession& session) {
        // Forgets the old session before looking. A probe leaves dropping_ alone, so jobs stay
        // dropped until resume().
        session.drop();
        return supportedCamera() != nullptr;
    };
    if (!executor_) {
        done(look(inlineSession_));
        return;
    }
    QMetaObject::invokeMethod(
        executor_,
        [this, look, done = std::move(done)] {
            const bool present = look(threadSession());
            QMetaObject::invokeMethod(
                this, [done, present] { done(present); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraWorker::settle() {
    if (!executor_)
        return;
    // An empty job returns only after those queued before it, whose results are then waiting for
    // this object.
    QMetaObject::invokeMethod(
        executor_, [] {}, Qt::BlockingQueuedConnection);
    // Delivers those results now, without needing the event loop.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
