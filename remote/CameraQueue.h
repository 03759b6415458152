#pragma once

// serve's camera on a thread of its own: requests that wait on the camera leave the server's
// thread free for those that do not, and the camera's requests run one after another in the
// order they were given, from one owner. Other slow work (reading the whole store) gets a
// queue of its own the same way, so it holds up neither the server nor the camera.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>

namespace remote {

class CameraQueue {
public:
    explicit CameraQueue(const QString& threadName = QStringLiteral("camera"));
    // Waits for the job in progress; the ones not begun are dropped.
    ~CameraQueue();
    CameraQueue(const CameraQueue&) = delete;
    CameraQueue& operator=(const CameraQueue&) = delete;

    // Runs `job` on the camera's thread after every job given before it; `then` gets its
    // result on the thread of `context`, unless `context` is gone by then.
    template <typename Result>
    void run(std::function<Result()> job, QObject* context, std::function<void(Result)> then) {
        QMetaObject::invokeMethod(
            &worker,
            [job, context = QPointer<QObject>(context), then] {
                const Result result = job();
                if (context)
                    QMetaObject::invokeMethod(
                        context, [then, result] { then(result); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

private:
    QThread thread;
    QObject worker;
};

} // namespace remote
