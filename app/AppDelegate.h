#pragma once

// Starts the application, owns its one window and receives every menu command.

#include "bridge/MovementCommands.h"
#include "ui/ContentView.h"

#include <QMainWindow>
#include <QObject>

#include <memory>
#include <optional>

class AppDelegate : public QObject {
    Q_OBJECT

public:
    // The camera is looked for on `host`; the store's names are those `namesAhead` worked
    // out, when it did.
    explicit AppDelegate(usb::Host& host, scenes::NamesAhead* namesAhead = nullptr);
    ~AppDelegate() override;

    std::unique_ptr<QMainWindow> window;
    // Built at launch, before the window; its first recall is sent from it.
    std::optional<ContentView> myContentView;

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

private:
    usb::Host& host;
    scenes::NamesAhead* namesAhead;
    // The menu's small steps; they act only once the window state exists.
    void menuMove(Move move);
    // The menu action of `move`.
    void moveCommand(Move move);
};
