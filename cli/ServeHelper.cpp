// norq-camctl's serve: the helper program that holds the server, run in place of the tool
// with the tool's own command line, so that it checks, says and exits exactly as before.

#include "cli/ServeEntry.h"

#include "base/SystemErrorText.h"
#include "cli/Messages.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace cli {
namespace {

// The arguments as the tool got them (main hands Qt none of them), NUL-separated; false,
// with errno, when the system does not give them.
bool readOwnCommandLine(std::string& bytes) {
    const int fd = ::open("/proc/self/cmdline", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            bytes.append(chunk, size_t(n));
    const int failure = n < 0 ? errno : bytes.empty() ? ENODATA : 0;
    ::close(fd);
    errno = failure;
    return failure == 0;
}

} // namespace

int serve(const CommandLine&) {
    // NORQ_SERVE_HELPER is the helper's path from the tool's folder, the same in the build
    // tree as where it is installed (cli/CMakeLists.txt).
    const std::string helper =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() +
        "/" NORQ_SERVE_HELPER;
    std::string line;
    if (!readOwnCommandLine(line)) {
        complain(Camctl::tr("cannot run %1: %2"), {helper, reasonText(base::errnoText())});
        return kUsage;
    }
    std::vector<char*> arguments;
    for (size_t start = 0; start < line.size();) {
        arguments.push_back(line.data() + start);
        const size_t end = line.find('\0', start);
        start = end == std::string::npos ? line.size() : end + 1;
    }
    arguments.push_back(nullptr);
    ::execv(helper.c_str(), arguments.data());
    complain(Camctl::tr("cannot run %1: %2"), {helper, reasonText(base::errnoText())});
    return kUsage;
}

} // namespace cli
