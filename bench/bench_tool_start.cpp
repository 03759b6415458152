// The tool's start: `norq-camctl recall CENTRE CLASSROOM SCENE` as a fresh process (no window,
// the simulated camera) against its floor, recall_floor, reading and deciphering the same
// classroom file, run alternately round by round; prints each one's median, least and
// greatest wall time, the same of the rounds' ratios, and how many shared objects each loads.
//   bench_tool_start ROUNDS NORQ_CAMCTL RECALL_FLOOR
// The children inherit the caller's cores: run it under taskset -c 0,1 for a small PC.

#include "bench/SceneStoreGenerator.h"
#include "bench/Spread.h"

#include "scenes/Documents.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kClassrooms = 100;
// Classroom 17 of the generator, in its centre 17; its fourth scene.
const char* const kCentre = "Centro 17";
const char* const kClassroom = "Aula 0017";
const char* const kScene = "Escena 3 · Pizarra lateral";

// Runs `arguments` with its output to `out` (nothing: discarded); the exit status, -1 when it
// could not be run or ended by a signal.
int run(const std::vector<std::string>& arguments, bool traceObjects = false,
        std::string* out = nullptr) {
    int pipeEnds[2] = {-1, -1};
    if (out && ::pipe(pipeEnds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int sink = out ? pipeEnds[1] : ::open("/dev/null", O_WRONLY);
        ::dup2(sink, STDOUT_FILENO);
        if (!out)
            ::dup2(sink, STDERR_FILENO);
        if (traceObjects)
            ::setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);
        std::vector<char*> argv;
        for (const std::string& each : arguments)
            argv.push_back(const_cast<char*>(each.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (out) {
        ::close(pipeEnds[1]);
        char chunk[4096];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0)
            out->append(chunk, size_t(n));
        ::close(pipeEnds[0]);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Seconds the program took, or a negative number when it failed.
double timed(const std::vector<std::string>& arguments) {
    const auto begin = std::chrono::steady_clock::now();
    const int status = run(arguments);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return status == 0 ? seconds : -1;
}

// The shared objects the dynamic loader maps for the program, as ldd lists them.
int loadedObjects(const std::string& program) {
    std::string listing;
    if (run({program}, true, &listing) != 0)
        return -1;
    int lines = 0;
    for (char c : listing)
        lines += c == '\n';
    return lines;
}

// The recalled classroom as the generator writes it, but its scenes name no camera, so that
// the simulated one takes them.
bool writeRecalledClassroom(const std::string& path) {
    QList<ManualPreset> scenes;
    for (int i = 0; i < 50; ++i)
        scenes.append({QStringLiteral("Escena %1 · Pizarra lateral").arg(i), QString(), QString(),
                       QString(), i % 90 - 45, i % 340 - 170, i * 37 % 16384});
    QString error;
    const auto text = scenes::encipherSceneJson(scenesToJsonText(scenes), error);
    QFile file(QFile::decodeName(path.c_str()));
    return text && file.open(QIODevice::WriteOnly) && file.write(text->toUtf8()) > 0;
}

void printLine(const char* what, const bench::Spread& f, const char* unit, double scale) {
    std::printf("%-30s median %7.2f %s  minimum %7.2f  maximum %7.2f\n", what, f.median * scale,
                unit, f.minimum * scale, f.maximum * scale);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc == 4 ? std::atoi(argv[1]) : 0;
    if (rounds <= 0) {
        std::fprintf(stderr, "usage: bench_tool_start ROUNDS NORQ_CAMCTL RECALL_FLOOR\n");
        return 2;
    }
    const std::string tool = argv[2], floorProgram = argv[3];
    QTemporaryDir home;
    QTemporaryDir runtime; // no window runs there: the tool recalls by itself
    if (!home.isValid() || !runtime.isValid())
        return 1;
    ::setenv("HOME", QFile::encodeName(home.path()).constData(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1);
    ::setenv("NORQ_OWNER_LOCK_FOLDER", QFile::encodeName(runtime.path()).constData(), 1);
    ::setenv("NORQ_USB_BACKEND", "simulated", 1);
    if (!bench::generateSceneStore(kClassrooms))
        return 1;
    const std::string file =
        QFile::encodeName(
            scenes::documentsPath(PresetsFolder + QStringLiteral("/%1/%2.presets")
                                                      .arg(QString::fromUtf8(kCentre),
                                                           QString::fromUtf8(kClassroom))))
            .toStdString();
    if (!writeRecalledClassroom(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return 1;
    }
    const std::vector<std::string> recall{tool, "recall", kCentre, kClassroom, kScene};
    const std::vector<std::string> floorRun{floorProgram, file};

    // A first run of each, untimed, brings the programs and libraries into the page cache.
    if (timed(recall) < 0 || timed(floorRun) < 0) {
        std::fprintf(stderr, "a first run failed: %s, or %s %s\n", tool.c_str(),
                     floorProgram.c_str(), file.c_str());
        return 1;
    }
    std::vector<double> toolTimes, floorTimes;
    for (int i = 0; i < rounds; ++i) {
        // Which goes first alternates too, so that neither always follows the other.
        const bool toolFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isTool = (turn == 0) == toolFirst;
            const double seconds = timed(isTool ? recall : floorRun);
            if (seconds < 0) {
                std::fprintf(stderr, "%s failed in round %d\n",
                             isTool ? "norq-camctl recall" : "recall_floor", i + 1);
                return 1;
            }
            (isTool ? toolTimes : floorTimes).push_back(seconds);
        }
    }
    std::printf("%d rounds, tool and floor alternating; wall time of one process\n", rounds);
    printLine("norq-camctl recall", bench::spread(toolTimes), "ms", 1e3);
    printLine("floor: read and decipher", bench::spread(floorTimes), "ms", 1e3);
    const bench::Spread ratio = bench::spread(bench::ratios(toolTimes, floorTimes));
    std::printf("%-30s median %7.2f     minimum %7.2f  maximum %7.2f  (goal at most 1.15)\n",
                "recall / floor", ratio.median, ratio.minimum, ratio.maximum);
    std::printf("shared objects loaded: norq-camctl %d, floor %d\n", loadedObjects(tool),
                loadedObjects(floorProgram));
    return 0;
}
