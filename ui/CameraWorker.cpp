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
        threadSession_ = std::make_unique<bridge::CameraSession>(
            host_, bridge::CameraSession::Keeping::AcrossCalls, bridge::CameraSession::Clock::now,
            threadChoice_);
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

namespace {

CameraWorker::Cameras attachedCameras(usb::Host& host) {
    CameraWorker::Cameras attached;
    for (const auto& camera : movableCameras(host))
        attached.push_back(identityOf(*camera));
    return attached;
}

} // namespace

void CameraWorker::onCameraThread(
    std::function<std::optional<Cameras>(bridge::CameraSession&)> look,
    std::function<void(const Cameras&)> done) {
    if (!executor_) {
        if (const auto seen = look(inlineSession_))
            done(*seen);
        return;
    }
    QMetaObject::invokeMethod(
        executor_,
        [this, look = std::move(look), done = std::move(done)] {
            auto seen = look(threadSession());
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
        inlineSession_.setChoice(choice);
        threadChoice_ = std::move(choice);
        return;
    }
    QMetaObject::invokeMethod(
        executor_,
        [this, choice = std::move(choice)] {
            threadChoice_ = choice;
            threadSession().setChoice(choice);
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
