/*
 * Runs export or import on behalf of the loader, which finds the entry with dlsym by its unmangled
 * C name.
 */
#include "cli/ArchiveModule.h"

#include "cli/ArchiveCommands.h"

#include <cstring>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int
norq_camctl_archive(const char* command, const cli::CommandLine* line) {
    // Any command other than "export" runs the import.
    return std::strcmp(command, "export") == 0 ? cli::exportScenes(*line)
                                               : cli::importScenes(*line);
}

// The loader calls it through this type.
static_assert(std::is_same_v<decltype(&norq_camctl_archive), ArchiveModuleEntry>);
