// Writes a generated scene store of N classroom files into $HOME's documents folder, for
// trying the scan, the launch timer or `norq-camctl scenes` on a large store.

#include "bench/SceneStoreGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int classrooms = argc == 2 ? std::atoi(argv[1]) : 0;
    if (classrooms <= 0 || classrooms > 100000) {
        std::fprintf(stderr, "usage: make_scene_store N (1 to 100000 classroom files)\n");
        return 2;
    }
    return bench::generateSceneStore(classrooms) ? 0 : 1;
}
