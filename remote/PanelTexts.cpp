/*
 * Builds the page's words as one JSON object, key to text, for the language asked for. A fixed
 * table gives each key a translation context and a Spanish source text. panelTexts() loads the
 * catalogue into a translator of its own, looks up each row there and keeps the Spanish source
 * where nothing is found.
 */
#include "remote/PanelTexts.h"

#include "translations/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace remote {
namespace {

struct PageText {
    // The text's name in the returned object. Keys must differ: insert() replaces, so of two rows
    // with one key just the later text would remain.
    const char* key;
    // The context and the source are looked up together and must match the catalogue's entry
    // exactly. A mismatch raises no error; the text simply stays Spanish.
    const char* context;
    const char* source;
};

// The window's texts are named by the context the window's code gives them.
const PageText kTexts[] = {
    {"centre", "PickerRow", "Centro"},
    {"classroom", "PickerRow", "Aula/Espacio"},
    {"scene", "PickerRow", "Escena"},
    {"up", "MovementButtons", "Arriba"},
    {"upHint", "MovementButtons", "Mover la cámara hacia arriba"},
    {"down", "MovementButtons", "Abajo"},
    {"downHint", "MovementButtons", "Mover la cámara hacia abajo"},
    {"left", "MovementButtons", "Izquierda"},
    {"leftHint", "MovementButtons", "Mover la cámara hacia la izquierda"},
    {"right", "MovementButtons", "Derecha"},
    {"rightHint", "MovementButtons", "Mover la cámara hacia la derecha"},
    {"zoomIn", "MovementButtons", "Acercar"},
    {"zoomInHint", "MovementButtons", "Acercar la imagen"},
    {"zoomOut", "MovementButtons", "Alejar"},
    {"zoomOutHint", "MovementButtons", "Alejar la imagen"},
    {"lock", "CompactView", "Bloquear movimientos"},
    {"atScene", "ContentView", "Cámara en «%1»"},
    {"moved", "ContentView", "Cámara movida"},
    {"movedFrom", "ContentView", "Cámara movida desde «%1»"},
    {"locked", "ContentView", "Movimientos bloqueados"},
    {"missing", "ContentView", "Cámara no detectada"},
    {"title", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Mando de la cámara")},
    {"scenes", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Escenas")},
    {"pad", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Mover la cámara")},
    {"zoom", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Zoom")},
    {"noScenes", "PanelPage",
     QT_TRANSLATE_NOOP("PanelPage", "Este aula o espacio no tiene escenas")},
    {"token", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Clave de acceso")},
    {"tokenHint", "PanelPage",
     QT_TRANSLATE_NOOP("PanelPage", "La clave está en el ordenador del aula, en el archivo que "
                                    "indicó norq-camctl serve.")},
    {"enter", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Entrar")},
    {"forget", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "Olvidar la clave")},
    {"wrongToken", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "La clave no es válida")},
    {"offline", "PanelPage",
     QT_TRANSLATE_NOOP("PanelPage", "Sin conexión con el ordenador del aula")},
    {"noWindow", "PanelPage",
     QT_TRANSLATE_NOOP("PanelPage", "El bloqueo solo funciona con la ventana abierta")},
    {"failed", "PanelPage", QT_TRANSLATE_NOOP("PanelPage", "No se pudo: %1")},
};

} // namespace

QJsonObject panelTexts(const QString& language) {
    QTranslator catalogue;
    const bool translated = translations::loadCatalogue(catalogue, language);
    QJsonObject texts;
    for (const PageText& text : kTexts) {
        // An entry the catalogue lacks comes back empty, so a partly translated language falls
        // back text by text: "up" would give "Arriba" beside translated neighbours.
        const QString found =
            translated ? catalogue.translate(text.context, text.source) : QString();
        // The sources hold accented letters and are decoded as UTF-8; the keys are plain ASCII,
        // for which Latin-1 is enough.
        texts.insert(QLatin1String(text.key),
                     found.isEmpty() ? QString::fromUtf8(text.source) : found);
    }
    // The language really used: without a catalogue the texts are the Spanish sources, so "es" is
    // reported whatever was asked for.
    texts.insert(QStringLiteral("language"), translated ? language : QStringLiteral("es"));
    return texts;
}

} // namespace remote
