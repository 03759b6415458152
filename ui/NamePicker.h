#pragma once

// A drop-down of stored names. Closed and too narrow, it shows the current name cut in the
// middle with "…", so that "Aula Magna Norte" and "Aula Magna Sur" stay apart; the names
// themselves are never changed. Only a cut name has a tooltip: the whole name, as plain text.
// Browsing it does not count as choosing: the wheel does nothing without the keyboard
// focus, and keys move the selection at once but report it only once it rests (or on
// Return), so stepping through ten entries is one choice, not ten. A choice in the open list
// or with the mouse is reported at once.

#include <QComboBox>
#include <QString>
#include <QTimer>

class NamePicker final : public QComboBox {
    Q_OBJECT

public:
    explicit NamePicker(QWidget* parent = nullptr);

    // How long the selection must rest after a key before it counts as chosen.
    static constexpr int kRestMs = 400;

    // The current name as the closed drop-down shows it at its present width.
    QString shownText() const;
    // What the tooltip shows now: the whole name when it is cut, otherwise nothing.
    QString cutNameTip() const;

signals:
    // The user chose the entry at `position`.
    void chosen(int position);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void activatedAt(int position);
    void settle();

    QTimer rest;
    bool browsing = false; // inside a key or wheel step
    int pending = -1;      // browsed to and not yet reported
};
