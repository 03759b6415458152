#include "app/QtToolkit.h"

#include "ui/FontScale.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// QMessageBox has no place for an extra widget, so the field goes into its grid between
// the texts and the buttons, in the texts' column.
QMessageBox::Icon icon(toolkit::AlertStyle style) {
    switch (style) {
    case toolkit::AlertStyle::Information:
        return QMessageBox::Information;
    case toolkit::AlertStyle::Question:
        return QMessageBox::Question;
    case toolkit::AlertStyle::Warning:
        break;
    }
    return QMessageBox::Warning;
}

QLineEdit* addTextField(QMessageBox& box, const toolkit::TextFieldSpec& wanted) {
    auto* field = new QLineEdit(qs(wanted.initialText), &box);
    // A larger font grows the field with it, or its line of text would be cut.
    field->setFixedSize(ui::scaledToFont(*field, wanted.width),
                        ui::scaledToFont(*field, wanted.height));
    // A screen reader names the field by the question it answers.
    field->setAccessibleName(box.text());
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    auto* texts = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    int buttonIndex = grid && buttons ? grid->indexOf(buttons) : -1;
    int textIndex = grid && texts ? grid->indexOf(texts) : -1;
    if (buttonIndex < 0 || textIndex < 0) {
        qWarning("alert: the message box's layout is not the expected one; text field left out");
        field->hide();
        return field;
    }
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(buttonIndex, &row, &column, &rowSpan, &columnSpan);
    int textRow, textColumn, textRowSpan, textColumnSpan;
    grid->getItemPosition(textIndex, &textRow, &textColumn, &textRowSpan, &textColumnSpan);
    grid->removeWidget(buttons);
    grid->addWidget(field, row, textColumn, Qt::AlignLeft);
    texts->setBuddy(field);
    grid->addWidget(buttons, row + 1, column, 1, columnSpan);
    field->setFocus();
    return field;
}

} // namespace

QtToolkit::QtToolkit(std::string untitledAlertTitle)
    : untitledAlertTitle(std::move(untitledAlertTitle)) {}

toolkit::AlertResult QtToolkit::runAlert(const toolkit::AlertSpec& alert) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(icon(alert.style));
    box.setTextFormat(Qt::PlainText);
    box.setText(qs(alert.messageText));
    box.setInformativeText(qs(alert.informativeText));
    // setTextFormat() reaches only the message text; an informative text naming a file
    // such as "<b>x</b>" must not turn into markup either.
    if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
    box.setWindowTitle(qs(alert.windowTitle.value_or(untitledAlertTitle)));

    // One role for all keeps them in the order given on every desktop (GNOME's layout would
    // put a rejecting button first); Return and Escape are given to them by position.
    std::vector<QPushButton*> buttons;
    for (const auto& title : alert.buttons)
        buttons.push_back(box.addButton(qs(title), QMessageBox::ActionRole));
    if (!buttons.empty()) {
        box.setDefaultButton(buttons.front());
        box.setEscapeButton(buttons.size() > 1 ? buttons[1] : buttons.front());
    }
    // An address or a reason can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QLineEdit* field = alert.textField ? addTextField(box, *alert.textField) : nullptr;

    box.exec();

    toolkit::AlertResult result;
    auto* clicked = box.clickedButton();
    if (!buttons.empty() && clicked == buttons[0])
        result.response = toolkit::AlertResponse::FirstButton;
    else if (buttons.size() > 1 && clicked == buttons[1])
        result.response = toolkit::AlertResponse::SecondButton;
    if (field)
        result.fieldText = field->text().toStdString();
    return result;
}

std::optional<std::string> QtToolkit::runOpenPanel(const toolkit::OpenPanelSpec& panel) {
    QFileDialog dialog(QApplication::activeWindow(), qs(panel.title), qs(panel.startFolder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setFilter(dialog.filter() & ~QDir::Hidden);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.front().toStdString();
}

void QtToolkit::beginSavePanel(const toolkit::SavePanelSpec& panel,
                               toolkit::SavePanelCallback done) {
    // A child of the active window stays above it while the rest of the application
    // remains usable.
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::ReadOnly, !panel.canCreateFolders);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !panel.confirmOverwrite);
    if (!panel.startFolder.empty())
        dialog->setDirectory(qs(panel.startFolder));
    dialog->selectFile(qs(panel.initialFileName));
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, done = std::move(done)](int result) {
                         const QStringList files = dialog->selectedFiles();
                         const bool confirmed = result == QDialog::Accepted && !files.isEmpty();
                         done(confirmed, confirmed ? files.front().toStdString() : std::string());
                     });
    dialog->show();
}

void QtToolkit::openUrl(const std::string& url) {
    if (QDesktopServices::openUrl(QUrl(qs(url))))
        return;
    // No browser, or none the desktop knows: the address, to copy into one by hand.
    toolkit::AlertSpec alert;
    alert.messageText =
        QCoreApplication::translate("QtToolkit", "No se ha podido abrir la página web")
            .toStdString();
    alert.informativeText =
        (QCoreApplication::translate("QtToolkit", "Copie esta dirección en su navegador:") + u'\n' +
         qs(url))
            .toStdString();
    alert.buttons = {QCoreApplication::translate("Dialogs", "Aceptar").toStdString()};
    runAlert(alert);
}

void QtToolkit::endProcess(int status) {
    // The QApplication and its windows are still alive here; running the static
    // destructors underneath them is not safe, so only the output streams are flushed.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}
