#pragma once

// The scene upkeep commands as actions, greyed while there is nothing for them to act on:
// the "Escenas" menu and the rows' context menus are made of the same ones.

#include <QList>

class ContentView;
class QAction;
class QObject;

struct UpkeepActions {
    QAction* updateScene;
    QAction* renameScene;
    QAction* moveUp;
    QAction* moveDown;
    QAction* renameClassroom;
    QAction* renameCentre;

    QList<QAction*> sceneActions() const { return {updateScene, renameScene, moveUp, moveDown}; }
};

UpkeepActions makeUpkeepActions(QObject& parent, ContentView& state);
