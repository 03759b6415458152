#pragma once

// The window's camera requests on a thread of their own, so that the window never waits on a
// camera that hangs. One thread takes the requests in order and owns the camera session (the
// controller and controls kept between clicks); each request's outcome comes back to the
// window's thread as a queued call. After a request fails, every request still queued, or
// posted until resume(), is dropped without being sent, and fails as well.
//
// Until startThread() the requests run at once on the caller's thread (the start-up recall
// comes before any window, and tests of the window's state stay synchronous); the session
// then goes to the thread with what the start-up requests learned of the camera. On the
// thread the camera's interface stays open between requests while the session keeps the
// camera, and is let go once it has been unused for the session's two seconds.

#include "bridge/CameraSession.h"
#include "camera/CameraResult.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace usb {
class Host;
}

class CameraWorker : public QObject {
    Q_OBJECT

public:
    using Job = std::function<CameraOutcome(bridge::CameraSession&)>;
    using Finished = std::function<void(const CameraOutcome&)>;

    explicit CameraWorker(usb::Host& host);
    ~CameraWorker() override;

    void startThread();

    // Queues `job` after those before it; `done` runs on this object's thread afterwards with
    // its outcome.
    void post(Job job, Finished done = {});
    // The same for a request with a value, handed to `done` with the outcome.
    template <typename T>
    void ask(std::function<CameraResult<T>(bridge::CameraSession&)> job,
             std::function<void(const CameraResult<T>&)> done) {
        auto answer = std::make_shared<std::optional<CameraResult<T>>>();
        post(
            [job = std::move(job), answer](bridge::CameraSession& session) -> CameraOutcome {
                answer->emplace(job(session));
                return outcomeOf(**answer);
            },
            [answer, done = std::move(done)](const CameraOutcome& outcome) {
                done(*answer && outcome ? **answer : CameraResult<T>(outcome.failure()));
            });
    }
    using Cameras = std::vector<CameraIdentity>;
    // The cameras on the bus that can move, told to `done`; no request is sent, and whatever
    // the session kept of a lost camera is forgotten.
    void probe(std::function<void(const Cameras& attached)> done);
    // The same, only when the bus's device list changed since the last look (hot-plugging),
    // and keeping what the session holds: the session itself lets go of a changed list.
    void watch(std::function<void(const Cameras& attached)> done);
    // The camera the requests go to from now on (the session's lenient choice).
    void setChoice(CameraChoice choice);
    // A posted request is queued or running.
    bool busy() const { return pending_ > 0; }
    // After a failure was dealt with: requests reach the camera again.
    void resume() { dropping_ = false; }
    // Waits until every posted request has run and delivers what they sent back.
    void settle();

signals:
    void busyChanged(bool busy);

private:
    // The job, unless requests are being dropped.
    CameraOutcome run(const Job& job);
    // On the camera thread, after each job and look: the timer that lets the kept camera go
    // when it is due, or none when nothing is kept.
    void timeLettingGo();
    // `look` on the camera thread (or here before it starts), its answer back on this one.
    void onCameraThread(std::function<std::optional<Cameras>(bridge::CameraSession&)> look,
                        std::function<void(const Cameras&)> done);
    void finished(const CameraOutcome& outcome, const Finished& done);

    usb::Host& host_;
    // Used on this object's thread until startThread(), then on thread_ only.
    std::unique_ptr<bridge::CameraSession> session_;
    QThread thread_;
    QObject* executor_ = nullptr; // lives on thread_
    QTimer* lettingGo_ = nullptr; // thread_'s, made there
    std::string watchedStamp_;    // the session's thread's
    std::atomic<bool> dropping_ = false;
    int pending_ = 0;
};
