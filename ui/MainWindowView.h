#pragma once

// The main window's content: two logos, the six movement buttons and the centre, classroom
// and scene rows. It draws the window state and the name lists, and hands every click and
// choice back to the state or to the movement commands; it holds no data of its own.

#include <QWidget>

#include <array>

class ContentView;
class ElidedLabel;
class PickerRow;
class QPushButton;

class MainWindowView final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindowView(ContentView& state, QWidget* parent = nullptr);

    // The content's limits at the usual font size: it is centred in whatever room the window
    // gives it, and grows past them when its texts need more.
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMaximumWidth = 800;
    static constexpr int kHeight = 200;

    // The height of the status line under the content.
    int statusHeight() const;

private:
    QWidget* makeMovementColumn();
    QWidget* makePickerColumn();
    void fitContent();
    void setTabOrder();
    void redraw();

    ContentView& state;
    QWidget* content = nullptr;
    std::array<QPushButton*, 6> movementButtons{};
    PickerRow* centreRow = nullptr;
    PickerRow* classroomRow = nullptr;
    PickerRow* sceneRow = nullptr;
    ElidedLabel* status = nullptr;
};
