#pragma once

// What a removal takes, said in its confirmation before it happens.

#include <QString>

class SelectionModel;

// "El centro «Norte», sus 3 aulas o espacios y sus 12 escenas"; empty when nothing of that
// level is selected (or the centre is the ungrouped one).
QString whatGoesWithCentre(const SelectionModel& selection);
QString whatGoesWithClassroom(const SelectionModel& selection);
QString whatGoesWithScene(const SelectionModel& selection);
