#pragma once

// A drop-down of stored names. Closed and too narrow, it shows the current name cut with
// "…", so that a cut name is told from a whole one; the names themselves are never changed.

#include <QComboBox>
#include <QString>

class NamePicker final : public QComboBox {
public:
    explicit NamePicker(QWidget* parent = nullptr);

    // The current name as the closed drop-down shows it at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
