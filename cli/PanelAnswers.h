#pragma once

// What each request of the HTTP API does in one serve process: through the window when it
// runs, else on the store and the camera directly. It keeps the window's line, the camera's
// thread and the dead-man of a continuous move it started itself; requests that wait on the
// window or the camera are answered when they have answered, the rest at once.

#include "bridge/ContinuousMoves.h"
#include "remote/CameraQueue.h"
#include "remote/MoveDeadMan.h"
#include "remote/PanelServer.h"
#include "remote/WindowLink.h"
#include "scenes/StoreCache.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

namespace cli {

class PanelAnswers : public QObject {
public:
    using Respond = remote::PanelServer::Respond;

    PanelAnswers();
    void answer(const remote::PanelCall& call, const Respond& respond);

private:
    // The window's answer, or `alone` when no window takes the request.
    void throughWindow(const QJsonObject& request, const Respond& respond,
                       const std::function<void()>& alone);
    void windowOnly(const QJsonObject& request, const Respond& respond);
    void onCamera(std::function<remote::PanelReply()> job, const Respond& respond);

    void windowState(const QString& query, const Respond& respond);
    void scenesListed(const QString& query, const Respond& respond);
    void camerasListed(const QString& query, const Respond& respond);
    void windowPosition(const QString& query, const Respond& respond);
    void recall(const QJsonObject& body, const Respond& respond);
    void recallNamed(const QString& centre, const QString& classroom, const QString& name,
                     const Respond& respond);
    void move(const QJsonObject& body, const Respond& respond);
    void moveContinuously(const QJsonObject& body, const Respond& respond);
    void startContinuous(SpeedAxis axis, double speed, const Respond& respond);
    void stop(const QJsonObject& body, const Respond& respond);
    void lock(const QJsonObject& body, const Respond& respond);

    struct Endpoint {
        const char* method;
        const char* path;
        void (PanelAnswers::*get)(const QString& query, const Respond& respond);
        void (PanelAnswers::*post)(const QJsonObject& body, const Respond& respond);
    };
    static const Endpoint kEndpoints[];

    remote::WindowLink window;
    remote::CameraQueue camera;
    // The whole store's listing, read away from the server's thread and the camera's.
    remote::CameraQueue storeReader{QStringLiteral("store")};
    // Without a window, what each recall would read again.
    scenes::StoreCache store;
    // Without a window: the continuous move this server started, and its dead-man.
    remote::MoveDeadMan deadMan;
};

} // namespace cli
