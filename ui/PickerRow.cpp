/*
 * Lays out a label, a drop-down and two buttons, with the texts for the row's kind taken from one
 * table. What the user does travels outward: signals of the drop-down and the buttons call the
 * owner's callbacks. What is shown travels inward through draw, which sets entries, selection and
 * enabled states from its arguments alone.
 */
#include "ui/PickerRow.h"

#include "ui/NamePicker.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

struct RowTexts {
    const char* label;
    const char* add;
    const char* remove;
    const char* addHelp;
    const char* removeHelp;
};

// Indexed by PickerRow::Kind, so the order must stay Centre, Classroom, Scene, and a new kind
// needs its entry at the matching place. The macro only marks a text for translation; its context
// must be the one text() looks up.
const RowTexts kRowTexts[] = {
    {QT_TRANSLATE_NOOP("PickerRow", "Centro"), QT_TRANSLATE_NOOP("PickerRow", "Añadir centro"),
     QT_TRANSLATE_NOOP("PickerRow", "Eliminar centro"),
     QT_TRANSLATE_NOOP("PickerRow", "Crea un centro con el nombre que escriba"),
     QT_TRANSLATE_NOOP("PickerRow", "Elimina el centro elegido con todas sus aulas y escenas")},
    {QT_TRANSLATE_NOOP("PickerRow", "Aula/Espacio"),
     QT_TRANSLATE_NOOP("PickerRow", "Añadir aula o espacio"),
     QT_TRANSLATE_NOOP("PickerRow", "Eliminar aula o espacio"),
     QT_TRANSLATE_NOOP("PickerRow",
                       "Crea en el centro elegido un aula o espacio con el nombre que escriba"),
     QT_TRANSLATE_NOOP("PickerRow", "Elimina el aula o espacio elegido con todas sus escenas")},
    {QT_TRANSLATE_NOOP("PickerRow", "Escena"), QT_TRANSLATE_NOOP("PickerRow", "Añadir escena"),
     QT_TRANSLATE_NOOP("PickerRow", "Eliminar escena"),
     QT_TRANSLATE_NOOP("PickerRow", "Guarda la posición actual de la cámara como una escena nueva"),
     QT_TRANSLATE_NOOP("PickerRow", "Elimina la escena elegida")},
};

// The lookup runs while a row is built, so a translator has to be installed before that; the row
// does not translate itself again later.
QString text(const char* source) {
    return QCoreApplication::translate("PickerRow", source);
}

} // namespace

PickerRow::PickerRow(Kind kind, QWidget* parent)
    : QWidget(parent), label_(new QLabel(text(kRowTexts[kind].label))), picker_(new NamePicker),
      add_(new QPushButton(text(QT_TRANSLATE_NOOP("PickerRow", "Añadir")))),
      remove_(new QPushButton(text(QT_TRANSLATE_NOOP("PickerRow", "Eliminar")))) {
    const RowTexts& texts = kRowTexts[kind];
    label_->setBuddy(picker_);
    picker_->setAccessibleName(label_->text());
    // Long names are cut with "…" inside the drop-down instead of widening the window.
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(7);
    picker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The visible "Añadir" says what only beside its label; the name says it alone, and the
    // description (the tooltip, too) what the button does.
    add_->setAccessibleName(text(texts.add));
    remove_->setAccessibleName(text(texts.remove));
    add_->setAccessibleDescription(text(texts.addHelp));
    remove_->setAccessibleDescription(text(texts.removeHelp));
    add_->setToolTip(add_->accessibleDescription());
    remove_->setToolTip(remove_->accessibleDescription());
    // Inside a dialog Qt makes push buttons auto-default, and Return could then press one of them.
    for (QPushButton* button : {add_, remove_})
        button->setAutoDefault(false);

    // The four widgets were created without a parent; adding them to this layout makes them
    // children of the row, which then deletes them.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addWidget(picker_, 1, Qt::AlignVCenter);
    row->addWidget(add_, 0, Qt::AlignVCenter);
    row->addWidget(remove_, 0, Qt::AlignVCenter);

    // Callbacks are tested when the signal arrives, so the owner may set or replace them after
    // construction; an unset one is skipped.
    connect(picker_, &NamePicker::chosen, this, [this](int position) {
        if (chosen)
            chosen(position);
    });
    connect(add_, &QPushButton::clicked, this, [this] {
        if (addClicked)
            addClicked();
    });
    connect(remove_, &QPushButton::clicked, this, [this] {
        if (removeClicked)
            removeClicked();
    });
}

QStringList PickerRow::entries() const {
    QStringList shown;
    for (int i = 0; i < picker_->count(); ++i)
        shown.append(picker_->itemText(i));
    return shown;
}

void PickerRow::draw(const QStringList& names, int64_t selected, bool pickerDisabled,
                     bool addDisabled, bool removeDisabled) {
    // A rebuild or a programmatic selection must never look like the user's choice.
    const QSignalBlocker blocker(picker_);
    // Equal names keep the existing items, so a change of selection alone does not rebuild the
    // list.
    if (entries() != names) {
        picker_->clear();
        picker_->addItems(names);
    }
    // Comes after the rebuild, because filling an empty QComboBox can select its first entry. With
    // three names, 2 selects the last, while 3 or -1 clears the selection; the range is checked
    // before the cast, so a huge value cannot wrap into a valid position.
    picker_->setCurrentIndex(selected >= 0 && selected < names.size() ? int(selected) : -1);
    label_->setEnabled(!pickerDisabled);
    picker_->setEnabled(!pickerDisabled);
    add_->setEnabled(!addDisabled);
    remove_->setEnabled(!removeDisabled);
}
