#pragma once

// One row of the main window: a labelled drop-down with an "Añadir" and an "Eliminar"
// button. It shows what it is given and reports what the user does; it keeps nothing.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class NamePicker;
class QLabel;
class QPushButton;

class PickerRow final : public QWidget {
public:
    enum Kind { Centre, Classroom, Scene };
    // The kind gives the label beside the drop-down and the buttons' names ("Añadir centro").
    explicit PickerRow(Kind kind, QWidget* parent = nullptr);

    std::function<void(int64_t)> chosen; // the position the user chose
    std::function<void()> addClicked;
    std::function<void()> removeClicked;

    // Rebuilds the drop-down when `names` differs from its entries; an invalid `selected`
    // shows no entry. Never calls `chosen`.
    void draw(const QStringList& names, int64_t selected, bool pickerDisabled, bool addDisabled,
              bool removeDisabled);

    QLabel* label() const { return label_; }
    NamePicker* picker() const { return picker_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }

private:
    QStringList entries() const;

    QLabel* label_;
    NamePicker* picker_;
    QPushButton* add_;
    QPushButton* remove_;
};
