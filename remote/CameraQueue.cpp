#include "remote/CameraQueue.h"

namespace remote {

CameraQueue::CameraQueue() {
    thread.setObjectName(QStringLiteral("camera"));
    worker.moveToThread(&thread);
    thread.start();
}

CameraQueue::~CameraQueue() {
    thread.quit();
    thread.wait();
}

} // namespace remote
