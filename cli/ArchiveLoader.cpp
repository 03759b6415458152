// norq-camctl's export and import: the archive commands' module loaded when one runs, so that
// libzip is mapped only by them.

#include "cli/ArchiveCommands.h"
#include "cli/ArchiveModule.h"
#include "cli/BesideTool.h"
#include "cli/Messages.h"

#include <string>

#include <dlfcn.h>

namespace cli {
namespace {

int runInModule(const char* command, const CommandLine& line) {
    const std::string module = besideTool(NORQ_ARCHIVE_MODULE);
    // Never closed: the process ends with the command.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        handle ? reinterpret_cast<ArchiveModuleEntry>(::dlsym(handle, kArchiveModuleEntry))
               : nullptr;
    if (!entry) {
        const char* why = ::dlerror(); // none when the entry is there but null
        complain(Camctl::tr("the archive commands cannot be loaded: %1"),
                 {why ? why : kArchiveModuleEntry});
        return kArchive;
    }
    return entry(command, &line);
}

} // namespace

int exportScenes(const CommandLine& line) {
    return runInModule("export", line);
}

int importScenes(const CommandLine& line) {
    return runInModule("import", line);
}

} // namespace cli
