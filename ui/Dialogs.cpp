#include "ui/Dialogs.h"

#include "toolkit/Toolkit.h"

namespace {

toolkit::AlertSpec alert(const QString& question, const QString& text) {
    toolkit::AlertSpec spec;
    spec.messageText = question.toStdString();
    spec.informativeText = text.toStdString();
    return spec;
}

} // namespace

QString askStringDialog(const QString& question, const QString& text, const QString& defaultText) {
    toolkit::AlertSpec spec = alert(question, text);
    spec.buttons = {"OK", "Cancelar"};
    spec.textField = toolkit::TextFieldSpec{defaultText.toStdString(), 200, 24};
    const toolkit::AlertResult result = toolkit::current().runAlert(spec);
    if (result.response != toolkit::AlertResponse::FirstButton)
        return {};
    return QString::fromStdString(result.fieldText);
}

bool askConfirmDialog(const QString& question, const QString& text) {
    toolkit::AlertSpec spec = alert(question, text);
    spec.buttons = {"Confirmar", "Cancelar"};
    return toolkit::current().runAlert(spec).response == toolkit::AlertResponse::FirstButton;
}

void showWarning(const QString& message, const QString& informative) {
    toolkit::AlertSpec spec = alert(message, informative);
    spec.buttons = {"Aceptar"};
    toolkit::current().runAlert(spec);
}
