#pragma once

// A small always-on-top window beside a video-conference window: the selected classroom's
// scenes as numbered buttons that recall them, the six movement buttons, the lock and the
// status line. It draws the same window state as the main window and holds nothing of its
// own.

#include <QList>
#include <QWidget>

class ContentView;
class ElidedLabel;
class QCheckBox;
class QPushButton;
class QVBoxLayout;

class CompactView final : public QWidget {
    Q_OBJECT

public:
    explicit CompactView(ContentView& state, QWidget* parent = nullptr);

    // Its widest by default, so it fits beside another program's window.
    static constexpr int kMaximumWidth = 260;

    const QList<QPushButton*>& sceneButtons() const { return scenes; }

signals:
    // The user closed it; the main window comes back.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The scene keys and the lock's key, as in the main window, whose menu is hidden now.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redraw();
    void rebuildSceneButtons();
    // As shown: the scenes, the movement buttons, the lock.
    void setTabOrder();

    ContentView& state;
    QVBoxLayout* sceneColumn = nullptr;
    QList<QPushButton*> scenes;
    QStringList shownNames;
    QList<QPushButton*> moves;
    QCheckBox* lock = nullptr;
    ElidedLabel* status = nullptr;
};
