#include "ui/Dialogs.h"

#include "toolkit/Toolkit.h"

namespace {

toolkit::AlertSpec alert(const QString& question, const QString& text) {
    toolkit::AlertSpec alertSpec;
    alertSpec.messageText = question.toStdString();
    alertSpec.informativeText = text.toStdString();
    return alertSpec;
}

} // namespace

QString askStringDialog(const QString& question, const QString& text, const QString& defaultText) {
    toolkit::AlertSpec alertSpec = alert(question, text);
    alertSpec.buttons = {"OK", "Cancelar"};
    alertSpec.textField = toolkit::TextFieldSpec{defaultText.toStdString(), 200, 24};
    const toolkit::AlertResult result = toolkit::current().runAlert(alertSpec);
    if (result.response != toolkit::AlertResponse::FirstButton)
        return {};
    return QString::fromStdString(result.fieldText);
}

bool askConfirmDialog(const QString& question, const QString& text) {
    toolkit::AlertSpec alertSpec = alert(question, text);
    alertSpec.buttons = {"Confirmar", "Cancelar"};
    return toolkit::current().runAlert(alertSpec).response == toolkit::AlertResponse::FirstButton;
}

void showWarning(const QString& message, const QString& informative) {
    toolkit::AlertSpec alertSpec = alert(message, informative);
    alertSpec.buttons = {"Aceptar"};
    toolkit::current().runAlert(alertSpec);
}
