#include "ui/PickerRow.h"

#include "ui/NamePicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextDocument>

PickerRow::PickerRow(const QString& label, const QString& thing, QWidget* parent)
    : QWidget(parent), label_(new QLabel(label)), picker_(new NamePicker),
      add_(new QPushButton(QString::fromUtf8("Añadir"))),
      remove_(new QPushButton(QStringLiteral("Eliminar"))) {
    label_->setBuddy(picker_);
    picker_->setAccessibleName(label);
    // Long names are cut with "…" inside the drop-down instead of widening the window.
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker_->setMinimumContentsLength(8);
    picker_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    add_->setAccessibleName(QString::fromUtf8("Añadir ") + thing);
    remove_->setAccessibleName(QStringLiteral("Eliminar ") + thing);
    add_->setToolTip(add_->accessibleName());
    remove_->setToolTip(remove_->accessibleName());
    for (QPushButton* button : {add_, remove_})
        button->setAutoDefault(false);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_, 0, Qt::AlignVCenter);
    row->addWidget(picker_, 1, Qt::AlignVCenter);
    row->addWidget(add_, 0, Qt::AlignVCenter);
    row->addWidget(remove_, 0, Qt::AlignVCenter);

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
    if (entries() != names) {
        picker_->clear();
        picker_->addItems(names);
    }
    picker_->setCurrentIndex(selected >= 0 && selected < names.size() ? int(selected) : -1);
    // The closed drop-down cuts a long name with "…"; its tooltip shows it whole, as plain
    // text with every blank kept.
    const QString current = picker_->currentText();
    picker_->setToolTip(current.isEmpty() ? QString()
                                          : Qt::convertFromPlainText(current, Qt::WhiteSpacePre));
    label_->setEnabled(!pickerDisabled);
    picker_->setEnabled(!pickerDisabled);
    add_->setEnabled(!addDisabled);
    remove_->setEnabled(!removeDisabled);
}
