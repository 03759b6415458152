#pragma once

// The window's camera requests on a thread of their own, so that the window never waits on a
// camera that hangs. One thread takes the requests in order and owns the camera session (the
// controller and controls kept between clicks); results come back to the window's thread as
// queued calls. After a request finds the camera unreachable, unreachable() is emitted once
// and every request still queued, or posted until resume(), is dropped without being sent.
//
// Until startThread() the requests run at once on the caller's thread (the start-up recall
// comes before any window, and tests of the window's state stay synchronous), with the same
// failure path.

#include "bridge/CameraSession.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class CameraWorker : public QObject {
    Q_OBJECT

public:
    using Job = std::function<void(bridge::CameraSession&)>;

    CameraWorker();
    ~CameraWorker() override;

    void startThread();
    bool threaded() const { return executor_ != nullptr; }

    // Queues `job` after those before it; `done` runs on this object's thread afterwards with
    // whether the job ran to its end (false: the camera failed, or the job was dropped).
    void post(Job job, std::function<void(bool ran)> done = {});
    // Runs `job` after every request queued before it and waits for it; whether it ran to its
    // end (false: the camera failed, and unreachable() came first when this call found it).
    bool call(const Job& job);
    // Whether the supported camera is on the bus again, told to `done`; no request is sent,
    // and whatever the session kept of the lost camera is forgotten.
    void probe(std::function<void(bool present)> done);
    // A posted request is queued or running.
    bool busy() const { return pending_ > 0; }
    // After the alert: requests reach the camera again.
    void resume() { dropping_ = false; }
    // Waits until every posted request has run and delivers what they sent back.
    void settle();

signals:
    void busyChanged(bool busy);
    void unreachable();

private:
    // Runs on the camera thread: the job, unless requests are being dropped; whether it ran
    // to its end, and whether it was the one that found the camera unreachable.
    struct Outcome {
        bool ran = false;
        bool firstFailure = false;
    };
    Outcome runOn(bridge::CameraSession& session, const Job& job);
    bridge::CameraSession& threadSession();
    void finished(const Outcome& outcome, const std::function<void(bool)>& done);

    bridge::CameraSession inlineSession_;
    QThread thread_;
    QObject* executor_ = nullptr;                          // lives on thread_
    std::unique_ptr<bridge::CameraSession> threadSession_; // made and used on thread_ only
    std::atomic<bool> dropping_ = false;
    int pending_ = 0;
};
