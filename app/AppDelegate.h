#pragma once

// Starts the application, owns its one window and receives every menu command.

#include "bridge/MovementCommands.h"
#include "remote/ControlServer.h"
#include "ui/ContentView.h"
#include "ui/StoreWatcher.h"

#include <QMainWindow>
#include <QObject>

#include <memory>
#include <optional>

class AppDelegate : public QObject {
    Q_OBJECT

public:
    // The camera is looked for on `host`.
    explicit AppDelegate(usb::Host& host);
    ~AppDelegate() override;

    std::unique_ptr<QMainWindow> window;
    // Built at launch, before the window; its first recall is sent from it.
    std::optional<ContentView> myContentView;
    // Made on first use; it draws the same state as the main window.
    std::unique_ptr<QWidget> compactView;
    // Brings changes made to the store from outside into the window's state.
    std::optional<StoreWatcher> storeWatcher;
    // Takes norq-camctl's requests while the window runs, so one process drives the camera.
    std::optional<remote::ControlServer> controlServer;

public slots:
    // Builds and shows the main window; called once, when the event loop runs.
    void applicationDidFinishLaunching();
    void ImportPresets();
    void ExportPresets();
    void PaginaNorq();
    void AcercaDe();
    void PaginaMultimodal();
    void Mover_Izquierda_Delegate();
    void Mover_Derecha_Delegate();
    void Mover_Arriba_Delegate();
    void Mover_Abajo_Delegate();
    void Mover_ZoomIn_Delegate();
    void Mover_ZoomOut_Delegate();
    // "Ver > Vista compacta": the small always-on-top view instead of the main window.
    void showCompactView();

private:
    usb::Host& host;
    void menuMove(Move move);
    // "Norq. Control de cámara", with " — bloqueada" while movements are locked.
    void showTitle();
};
