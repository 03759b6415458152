/*
 * Runs a program in a child process with a chosen backend and environment, and collects its output
 * and exit status. The environment and argument arrays are built before the fork; the child then
 * redirects its output into two pipes, gives up the permission override if asked, and executes the
 * program. The parent reads both pipes to their end before it waits for the child.
 */
#include "tests/camera/v4l2/ToolInEmulatedKernel.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {
namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(got));
    close(fd);
    return text;
}

std::string nameOf(const std::string& variable) {
    // Without a '=', find() gives npos and the whole string is the name.
    return variable.substr(0, variable.find('='));
}

} // namespace

void withoutPermissionOverride() {
    // Leaving the bounding set matters for root, whose execve would otherwise regain both
    // capabilities.
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface uses two 32-bit halves; both capabilities lie in the first.
    __user_cap_data_struct data[2] = {};
    syscall(SYS_capget, &header, data);
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    data[0].permitted &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, data);
}

ToolRun runTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& backend, bool asUser,
                const std::vector<std::string>& environment) {
    std::vector<std::string> given = environment;
    given.push_back("NORQ_USB_BACKEND=" + backend);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string name = nameOf(*variable);
        bool replaced = false;
        for (const auto& each : given)
            replaced = replaced || nameOf(each) == name;
        // An inherited duplicate would come first in the array, where getenv would find it before
        // the given value.
        if (!replaced)
            variables.push_back(*variable);
    }
    variables.insert(variables.end(), given.begin(), given.end());
    std::vector<char*> envp;
    // These pointers lead into the strings of `variables`, which must stay unchanged until execve.
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string path = program;
    std::vector<std::string> words = arguments;
    std::vector<char*> argv{path.data()};
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        if (asUser)
            withoutPermissionOverride();
        execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // While the parent keeps a write end open, readAll never sees the end of the output.
    close(out[1]);
    close(err[1]);
    ToolRun run;
    run.out = readAll(out[0]);
    run.err = readAll(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testsupport
