/*
 * Builds the menu actions and keeps their enabled flags in step with the window's state.
 * Triggering an action calls its ContentView command directly; the view's changed signal leads
 * back to one function that works out the flags afresh. That function also runs once before the
 * actions are returned, so they start with flags for the present state.
 */
#include "ui/UpkeepActions.h"

#include "ui/ContentView.h"

#include <QAction>
#include <QCoreApplication>

namespace {

QAction* makeAction(QObject& parent, const char* title, ContentView& state,
                    void (ContentView::*command)()) {
    auto* action = new QAction(QCoreApplication::translate("UpkeepActions", title), &parent);
    QObject::connect(action, &QAction::triggered, &state, command);
    return action;
}

} // namespace

UpkeepActions makeUpkeepActions(QObject& parent, ContentView& state) {
    // Filled by position: the order must match the struct's fields, and a swap would still
    // compile.
    const UpkeepActions actions{
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "&Actualizar con la posición actual"),
                   state, &ContentView::updateScene),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "&Renombrar escena…"), state,
                   &ContentView::renameScene),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "S&ubir"), state,
                   &ContentView::moveSceneUp),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "&Bajar"), state,
                   &ContentView::moveSceneDown),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "Renombrar a&ula o espacio…"), state,
                   &ContentView::renameClassroom),
        makeAction(parent, QT_TRANSLATE_NOOP("UpkeepActions", "Renombrar &centro…"), state,
                   &ContentView::renameCentre),
    };
    // Holds copies of the action pointers, since the local struct ends with this function, but a
    // reference to the state.
    auto follow = [actions, &state] {
        const bool scene = !state.ListaEscenasDisabled();
        const int64_t at = state.selectedEscena();
        const int64_t count = state.sceneNames().size();
        actions.updateScene->setEnabled(scene);
        actions.renameScene->setEnabled(scene);
        // With three scenes, position 0 can only move down and position 2 only up.
        actions.moveUp->setEnabled(scene && at > 0);
        actions.moveDown->setEnabled(scene && at + 1 < count);
        actions.renameClassroom->setEnabled(!state.ListaSubgrupoDisabled());
        // The ungrouped centre has no folder of its own to rename.
        actions.renameCentre->setEnabled(!state.ungroupedCentreSelected());
    };
    QObject::connect(&state, &ContentView::changed, &parent, follow);
    follow();
    return actions;
}
