// Many programs saving into one classroom at once: WRITERS shells each run `norq-camctl save`
// SAVES times against the simulated camera and one temporary store; afterwards the file is
// read and every scene counted. Prints the scenes lost (must be 0), the duplicates, the saves
// that failed, and the time per save beside the floor: one writer alone in the same run.

#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// One shell saving "P<writer>-1" to "P<writer>-<saves>"; its exit status counts the failures,
// and each failed save's name goes to `failures`, one a line.
pid_t startWriter(const std::string& tool, const std::string& prefix, long saves,
                  const std::string& failures) {
    const std::string script = "failed=0; i=1; while [ $i -le " + std::to_string(saves) +
                               " ]; do \"" + tool + "\" save Centro Aula " + prefix +
                               "-$i 2>/dev/null || { failed=$((failed+1)); echo " + prefix +
                               "-$i >> \"" + failures +
                               "\"; }; i=$((i+1)); done; "
                               "[ $failed -gt 250 ] && failed=250; exit $failed";
    const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

struct Round {
    double seconds = 0;
    long failed = 0;
    bool started = true;
};

Round runWriters(const std::string& tool, const std::string& prefix, long writers, long saves,
                 const std::string& failures) {
    Round round;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> pids;
    for (long w = 0; w < writers; ++w) {
        const pid_t pid = startWriter(tool, prefix + std::to_string(w), saves, failures);
        round.started = round.started && pid > 0;
        if (pid > 0)
            pids.push_back(pid);
    }
    for (const pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        round.failed += WIFEXITED(status) ? WEXITSTATUS(status) : saves;
    }
    round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return round;
}

} // namespace

int main(int argc, char** argv) {
    const long writers = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 16;
    const long saves = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 200;
    const std::string tool = argc > 3 ? argv[3] : NORQ_CAMCTL;
    if (writers <= 0 || saves <= 0) {
        std::fprintf(stderr, "usage: soak_concurrent_saves [WRITERS [SAVES [NORQ-CAMCTL]]]  "
                             "(default 16 200)\n");
        return 2;
    }
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath("Documents/Presets/Centro")) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    setenv("NORQ_USB_BACKEND", "simulated", 1);
    unsetenv("NORQ_SIMULATED_PACKET_LOG");
    if (!PresetToFile("Presets/Centro/Aula.presets", {}))
        return 1;

    const long floorSaves = 20;
    const std::string failures = QFile::encodeName(home.filePath("failed.txt")).toStdString();
    const Round floor = runWriters(tool, "F", 1, floorSaves, failures);
    const Round soak = runWriters(tool, "P", writers, saves, failures);
    if (!floor.started || !soak.started) {
        std::fprintf(stderr, "cannot start the writers\n");
        return 1;
    }

    std::map<QString, long> seen;
    for (const ManualPreset& scene : FileToPreset("Presets/Centro/Aula.presets"))
        ++seen[scene.Name];
    // A save that failed said so (exit 5 after the lock's 5 s); lost is what was reported saved
    // and is not in the file.
    QSet<QString> failed;
    QFile failedFile(QFile::decodeName(QByteArray::fromStdString(failures)));
    if (failedFile.open(QIODevice::ReadOnly))
        for (const QByteArray& line : failedFile.readAll().split('\n'))
            if (!line.isEmpty())
                failed.insert(QString::fromUtf8(line));
    long lost = 0, duplicated = 0;
    auto count = [&](const QString& name) {
        const long n = seen[name];
        lost += n == 0 && !failed.contains(name);
        duplicated += n > 1 ? n - 1 : 0;
    };
    for (long i = 1; i <= floorSaves; ++i)
        count(QStringLiteral("F0-%1").arg(i));
    for (long w = 0; w < writers; ++w)
        for (long i = 1; i <= saves; ++i)
            count(QStringLiteral("P%1-%2").arg(w).arg(i));
    std::printf("%ld writers x %ld saves: %ld lost, %ld duplicated, %ld saves failed (and said "
                "so)\n",
                writers, saves, lost, duplicated, soak.failed + floor.failed);
    std::printf("%.2f ms per save with %ld writers (wall time / saves), floor %.2f ms per save "
                "with one writer alone\n",
                soak.seconds * 1e3 / double(writers * saves), writers,
                floor.seconds * 1e3 / double(floorSaves));
    return lost == 0 && duplicated == 0 ? 0 : 1;
}
