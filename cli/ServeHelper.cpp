// norq-camctl's serve: the helper program that holds the server, run in place of the tool
// with the tool's own command line, so that it checks, says and exits exactly as before.

#include "cli/ServeEntry.h"

#include "base/SystemErrorText.h"
#include "cli/BesideTool.h"
#include "cli/Messages.h"

#include <string>
#include <vector>

#include <unistd.h>

namespace cli {

int serve(const CommandLine& line) {
    const std::string helper = besideTool(NORQ_SERVE_HELPER);
    // Named as the tool, as `ps` showed it before the helper took its place.
    std::vector<std::string> words = line.given;
    words.insert(words.begin(), "norq-camctl");
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execv(helper.c_str(), arguments.data());
    complain(Camctl::tr("cannot run %1: %2"), {helper, reasonText(base::errnoText())});
    return kUsage;
}

} // namespace cli
