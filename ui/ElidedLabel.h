#pragma once

// A one-line label that never widens its window: a text longer than its room is drawn cut in
// the middle with "…", so both ends of a scene's name stay readable. The label's text stays
// whole, and so does what a screen reader reads.

#include <QLabel>

class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it is drawn at the label's present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
