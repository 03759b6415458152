// The launch timer's floor: a Qt Widgets window of the application's size with the
// application's own menu bar, and nothing else (no scene store, no camera).

#include "app/AppDelegate.h"
#include "app/MainMenu.h"
#include "camera/usb/SimulatedCamera.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    usb::SimulatedHost noCameras;
    AppDelegate delegate(noCameras); // only as the menu's receiver; it never launches
    QMainWindow window;
    installMainMenu(window, delegate);
    window.resize(480, 300);
    window.show();
    return application.exec();
}
