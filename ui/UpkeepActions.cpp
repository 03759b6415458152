/*
 * Builds the six upkeep actions, connects each to its StoreActions command and keeps them enabled
 * only while the selection gives them something to act on. The enabling rule is one lambda, run
 * once at creation and again at each ContentView::changed. The parent owns the actions; the
 * returned struct holds plain pointers to them.
 */
#include "ui/UpkeepActions.h"

#include "ui/ContentView.h"

#include <QAction>
#include <QCoreApplication>

namespace {

// The title must be marked with the same "UpkeepActions" context that is used for the lookup here.
QAction* makeAction(QObject& parent, const char* title, ContentView& state,
                    void (StoreActions::*command)()) {
    auto* action = new QAction(QCoreApplication::translate("UpkeepActions", title), &parent);
    QObject::connect(action, &QAction::triggered, &state.store(), command);
    return action;
}

} // namespace

UpkeepActions makeUpkeepActions(QObject& parent, ContentView& state) {
    const UpkeepActions actions{
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "Ac&tualizar con la posición actual"),
                   state, &StoreActions::updateScene),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "&Renombrar escena…"), state,
                   &StoreActions::renameScene),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "S&ubir"), state,
                   &StoreActions::moveSceneUp),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "&Bajar"), state,
                   &StoreActions::moveSceneDown),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "Renombrar au&la o espacio…"), state,
                   &StoreActions::renameClassroom),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "Renombrar &centro…"), state,
                   &StoreActions::renameCentre),
    };
    // Outlives this function, so the action pointers are copied in. The connection below has the
    // actions' owner as its context and ends with it.
    auto follow = [actions, &state] {
        const bool scene = !state.selection().ListaEscenasDisabled();
        const int64_t at = state.selection().selectedEscena();
        const int64_t count = state.selection().sceneNames().size();
        actions.updateScene->setEnabled(scene);
        actions.renameScene->setEnabled(scene);
        // Same bounds as StoreActions::moveScene: with 3 scenes, position 0 cannot move up, and
        // position 2 cannot move down because 2 + 1 is not below 3.
        actions.moveUp->setEnabled(scene && at > 0);
        actions.moveDown->setEnabled(scene && at + 1 < count);
        actions.renameClassroom->setEnabled(!state.selection().ListaSubgrupoDisabled());
        // The ungrouped centre has no folder of its own to rename.
        actions.renameCentre->setEnabled(!state.selection().ungroupedCentreSelected());
    };
    QObject::connect(&state, &ContentView::changed, &parent, follow);
    follow();
    return actions;
}
