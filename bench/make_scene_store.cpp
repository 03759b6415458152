// Writes a generated scene store of N classroom files (of S scenes each, 50 unless given) into
// $HOME's documents folder, for trying the scan, the launch timer, the archive or
// `norq-camctl scenes` on a large store.

#include "bench/SceneStoreGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int classrooms = argc == 2 || argc == 3 ? std::atoi(argv[1]) : 0;
    const int scenes = argc == 3 ? std::atoi(argv[2]) : 50;
    if (classrooms <= 0 || classrooms > 100000 || scenes <= 0 || scenes > 1000) {
        std::fprintf(stderr, "usage: make_scene_store N [S] (1 to 100000 classroom files of 1 to "
                             "1000 scenes, 50 unless given)\n");
        return 2;
    }
    return bench::generateSceneStore(classrooms, scenes) ? 0 : 1;
}
