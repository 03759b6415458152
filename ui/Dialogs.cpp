/*
 * Builds the application's modal alerts and turns the toolkit's answer into a plain value: a text,
 * a yes or no, or nothing. Each dialog starts from alert(), which fills in the two texts, then
 * adds its buttons and style and hands the result to runAlert. The order of the buttons matters,
 * since the answer is read by position: the accepting button must stay first. The news dialogs
 * share showNews, and the camera alerts are warnings with fixed texts.
 */
#include "ui/Dialogs.h"

#include "toolkit/Toolkit.h"

#include <QCoreApplication>

namespace {

// One context for the buttons every dialog shares, so each is translated once.
std::string button(const char* text) {
    // The text arrives in a variable, which the translation tools cannot collect, so callers mark
    // their literals with QT_TRANSLATE_NOOP under this same context.
    return QCoreApplication::translate("Dialogs", text).toStdString();
}

toolkit::AlertSpec alert(const QString& question, const QString& text) {
    toolkit::AlertSpec alertSpec;
    alertSpec.messageText = question.toStdString();
    alertSpec.informativeText = text.toStdString();
    return alertSpec;
}

} // namespace

QString askStringDialog(const QString& question, const QString& text, const QString& defaultText) {
    toolkit::AlertSpec alertSpec = alert(question, text);
    alertSpec.buttons = {button(QT_TRANSLATE_NOOP("Dialogs", "OK")),
                         button(QT_TRANSLATE_NOOP("Dialogs", "Cancelar"))};
    alertSpec.textField = toolkit::TextFieldSpec{defaultText.toStdString(), 200, 24};
    alertSpec.style = toolkit::AlertStyle::Question;
    const toolkit::AlertResult result = toolkit::current().runAlert(alertSpec);
    // Cancelling and accepting an empty field both come back as empty text, so a caller cannot
    // tell them apart.
    if (result.response != toolkit::AlertResponse::FirstButton)
        return {};
    return QString::fromStdString(result.fieldText);
}

bool askConfirmDialog(const QString& question, const QString& text) {
    toolkit::AlertSpec alertSpec = alert(question, text);
    alertSpec.buttons = {button(QT_TRANSLATE_NOOP("Dialogs", "Confirmar")),
                         button(QT_TRANSLATE_NOOP("Dialogs", "Cancelar"))};
    alertSpec.style = toolkit::AlertStyle::Question;
    // Any response other than the first button counts as no.
    return toolkit::current().runAlert(alertSpec).response == toolkit::AlertResponse::FirstButton;
}

namespace {

// With a single button there is nothing to choose, so the result of runAlert is dropped.
void showNews(const QString& message, const QString& informative, toolkit::AlertStyle style) {
    toolkit::AlertSpec alertSpec = alert(message, informative);
    alertSpec.buttons = {button(QT_TRANSLATE_NOOP("Dialogs", "Aceptar"))};
    alertSpec.style = style;
    toolkit::current().runAlert(alertSpec);
}

} // namespace

void showWarning(const QString& message, const QString& informative) {
    showNews(message, informative, toolkit::AlertStyle::Warning);
}

void showInformation(const QString& message, const QString& informative) {
    showNews(message, informative, toolkit::AlertStyle::Information);
}

void CameraErrorDialog() {
    // The old context keeps the texts' translations.
    showWarning(
        QCoreApplication::translate("PositionService", "Error en la comunicación con la cámara"),
        QCoreApplication::translate(
            "PositionService", "No se detecta la cámara. La aplicación sigue abierta y volverá "
                               "a usarla en cuanto se conecte de nuevo."));
}

// Each text has its own %1: the title takes the scene and the explanation takes the camera.
void SceneCameraAbsentDialog(const QString& scene, const QString& camera) {
    showWarning(QCoreApplication::translate("ContentView", "La cámara de «%1» no está conectada")
                    .arg(scene),
                QCoreApplication::translate(
                    "ContentView", "La escena se guardó con la cámara %1, que no está conectada. "
                                   "No se ha movido ninguna cámara.")
                    .arg(camera));
}
