#pragma once

// A scene store of a given size, written with the program's own scene-file writer, for the
// benchmarks: classrooms spread over 50 centres, 50 scenes each unless asked otherwise.

#include <QString>

namespace bench {

// Writes `classrooms` files into the store of the current documents folder ($HOME); false,
// with a line on stderr, when a folder cannot be made.
bool generateSceneStore(int classrooms, int scenesPerClassroom = 50);

} // namespace bench
