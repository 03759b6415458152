// The launch timer's floor: a Qt Widgets window of the application's size with the
// application's own menu bar, and nothing else (no scene store, no camera).

#include "app/MainMenu.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    const auto nothing = [] {};
    installMainMenu(window, {nothing, nothing, nothing, nothing, nothing, [](Move) {}, nothing},
                    nullptr);
    window.resize(480, 300);
    window.show();
    return application.exec();
}
