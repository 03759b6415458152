#pragma once

// What a removal takes, said in its confirmation before it happens, and why its undo was
// refused, in the window's words.

#include <QString>

#include <utility>

namespace scenes {
struct UndoConflict;
}

class SelectionModel;

// "El centro «Norte», sus 3 aulas o espacios y sus 12 escenas"; empty when nothing of that
// level is selected (or the centre is the ungrouped one).
QString whatGoesWithCentre(const SelectionModel& selection);
QString whatGoesWithClassroom(const SelectionModel& selection);
QString whatGoesWithScene(const SelectionModel& selection);

// The centre and classroom a store-relative path names: "Norte" (a centre: no classroom),
// "Norte/Aula 1.presets", "Aula 1.presets" (of the ungrouped centre).
std::pair<QString, QString> placeOfStorePath(const QString& path);

// "El aula o espacio «Zafra» se ha modificado desde la eliminación"; the store's own words
// name a file, where the teacher knows a classroom.
QString whyUndoRefused(const scenes::UndoConflict& conflict);
