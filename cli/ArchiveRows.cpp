/*
 * Ties the words export and import to the functions that run them, with their help texts left
 * untranslated here.
 */
#include "cli/ArchiveCommands.h"
#include "cli/CommandTable.h"

#include <QtGlobal>

namespace cli {

std::span<const Command> archiveCommands() {
    // Static because the returned span only points at the rows, which must outlive the call.
    static const Command rows[] = {
        {"export", "FILE", 1,
         QT_TRANSLATE_NOOP("Camctl",
                           "the whole scene store as a .prs archive\n(FILE - : to stdout)"),
         exportScenes},
        {"import", "FILE", 1,
         QT_TRANSLATE_NOOP(
             "Camctl",
             "unpack a .prs archive into the scene store,\nreplacing classrooms of the same name\n"
             "(FILE - : from stdin)"),
         importScenes},
    };
    return rows;
}

} // namespace cli
