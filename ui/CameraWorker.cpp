#include "ui/CameraWorker.h"

#include "camera/CameraChoice.h"

#include <QCoreApplication>
#include <QMetaObject>

CameraWorker::CameraWorker(usb::Host& host) : host_(host), inlineSession_(host) {}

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
    inlineSession_.drop();
    executor_ = new QObject;
    executor_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("camera"));
    thread_.start();
}

bridge::CameraSession& CameraWorker::threadSession() {
    if (!threadSession_)
        threadSession_ = std::make_unique<bridge::CameraSession>(host_);
    return *threadSession_;
}

CameraOutcome CameraWorker::runOn(bridge::CameraSession& session, const Job& job) {
    if (dropping_)
        return CameraFailure{};
    CameraOutcome outcome = job(session);
    if (!outcome)
        dropping_ = true;
    return outcome;
}

void CameraWorker::finished(const CameraOutcome& outcome, const Finished& done) {
    if (--pending_ == 0)
        emit busyChanged(false);
    if (done)
        done(outcome);
}

void CameraWorker::post(Job job, Finished done) {
    if (!executor_) {
        const CameraOutcome outcome = runOn(inlineSession_, job);
        if (done)
            done(outcome);
        return;
    }
    if (pending_++ == 0)
        emit busyChanged(true);
    QMetaObject::invokeMethod(
        executor_,
        [this, job = std::move(job), done = std::move(done)] {
            const CameraOutcome outcome = runOn(threadSession(), job);
            QMetaObject::invokeMethod(
                this, [this, outcome, done] { finished(outcome, done); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CameraWorker::probe(std::function<void(bool present)> done) {
    const auto look = [](bridge::CameraSession& session) {
        session.drop();
        // The camera the session's rule would drive, not only the supported model.
        return chooseCamera(movableCameras(session.host()), session.choice(),
                            session.strictChoice()) != nullptr;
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
    QMetaObject::invokeMethod(
        executor_, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}
