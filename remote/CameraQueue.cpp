/*
 * Starts the worker's thread, and on destruction stops its event loop and joins it.
 */
#include "remote/CameraQueue.h"

namespace remote {

CameraQueue::CameraQueue(const QString& threadName) {
    thread.setObjectName(threadName);
    worker.moveToThread(&thread);
    thread.start();
}

CameraQueue::~CameraQueue() {
    thread.quit();
    thread.wait();
}

} // namespace remote
