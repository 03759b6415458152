/*
 * Supplies the command table's single row for serve, which takes no positional arguments and calls
 * whichever cli::serve the program is linked with.
 */
#include "cli/CommandTable.h"
#include "cli/ServeEntry.h"

#include <QtGlobal>

namespace cli {

std::span<const Command> serveCommands() {
    static const Command rows[] = {
        {"serve", "", 0,
         QT_TRANSLATE_NOOP("Camctl", "the HTTP API for room panels (docs/http-api.md);\n--listen "
                                     "ADDRESS:PORT, --token-file "
                                     "FILE,\n--allow-host NAME, --tls-cert FILE --tls-key FILE"),
         serve},
    };
    return rows;
}

} // namespace cli
