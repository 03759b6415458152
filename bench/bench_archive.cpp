// Export and import of the whole scene store, timed and with their peak memory, beside Info-ZIP's
// `zip -qr` and `unzip -qo` of the same folder. Every run is a fresh process (this program
// again, with "export" or "import"), so that its peak resident size is its own.
//
//     build/bench/bench_archive [REPEATS]      (default 3; the median is shown)

#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double milliseconds = 0;
    // Taken from ru_maxrss, which Linux gives in KiB.
    long peakKiB = 0;
};

// Runs `argv` in `folder` with HOME set to `home`; its wall time and peak resident size.
Run measure(const std::vector<std::string>& argv, const QString& folder, const QString& home) {
    // Started before the fork, so the cost of creating the process and loading the program counts
    // for every step alike.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        if (chdir(QFile::encodeName(folder).constData()) != 0)
            _exit(126);
        setenv("HOME", QFile::encodeName(home).constData(), 1);
        // Otherwise a value inherited from the caller would take precedence over the .config
        // folder under the new HOME.
        unsetenv("XDG_CONFIG_HOME");
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when execvp fails. _exit leaves the output buffers and exit handlers copied
        // from the parent alone, and the status makes the parent stop.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reaps this one child and returns its own resource usage. A signal or a non-zero status
    // ends the whole benchmark, so no failed run enters the figures.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_archive: %s failed (status %d)\n", argv[0].c_str(), status);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss};
}

// The middle run by time; `runs` must not be empty. With an even count it is the upper of the two
// middle ones: of 4 runs, index 2, the third fastest.
Run median(std::vector<Run> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Run& a, const Run& b) { return a.milliseconds < b.milliseconds; });
    Run middle = runs[runs.size() / 2];
    long peak = 0;
    for (const Run& run : runs)
        peak = std::max(peak, run.peakKiB);
    middle.peakKiB = peak; // the worst peak of the repeats
    return middle;
}

// A store of `classrooms` files of one scene each (about 500 bytes, as real ones), over 50
// centres, written by the program's own writer.
void makeStore(int classrooms) {
    for (int i = 0; i < classrooms; ++i) {
        const QString centre = QStringLiteral("Centro %1").arg(i % 50);
        // The first 50 classrooms already cover every centre, so later ones find their folder
        // made. homePath() follows HOME, which main sets before calling this.
        if (i < 50 && !QDir().mkpath(QDir::homePath() + "/Documents/Presets/" + centre)) {
            std::fprintf(stderr, "bench_archive: cannot make the store\n");
            std::exit(1);
        }
        PresetToFile(PresetsFolder + '/' + centre + QStringLiteral("/Aula %1.presets").arg(i),
                     {{QStringLiteral("Pizarra"), "ds", "hid", "serie", i % 90, i % 180, 100}});
    }
}

// Does one export or import inside the measured process. The exit status is how the result reaches
// measure() in the parent. Note that the two store calls take their paths in opposite order:
// source first, then destination.
int child(const QString& command, const QString& documents, const QString& archive) {
    const scenes::ArchiveResult result = command == "export"
                                             ? scenes::exportStore(documents, archive)
                                             : scenes::importStore(archive, documents);
    if (!result.ok)
        std::fprintf(stderr, "bench_archive %s: %s\n", qPrintable(command),
                     result.reason.toLocal8Bit().constData());
    return result.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Three arguments mean that measure() started this process; a call by hand has at most
    // REPEATS.
    if (argc == 4)
        return child(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                     QString::fromLocal8Bit(argv[3]));
    // atoi gives 0 for text that is no number, which then counts as one repeat.
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QCoreApplication application(argc, argv);
    // An absolute path, since the child changes folder before it executes this.
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    std::printf("%-8s %-14s %12s %14s\n", "files", "step", "time (ms)", "peak (KiB)");
    for (const int classrooms : {1000, 10000}) {
        QTemporaryDir work;
        const QString source = work.path() + "/origen";
        // Must come before makeStore, which writes below HOME.
        qputenv("HOME", QFile::encodeName(source));
        makeStore(classrooms);
        const QString documents = source + "/Documents";
        const QString target = work.path() + "/destino";
        const QString archive = work.path() + "/escenas.prs";
        const QString zipped = work.path() + "/zip.zip";

        std::vector<Run> exports, zips, imports, unzips;
        // The four steps take turns within a round, so a slow spell of the machine touches all of
        // them. Their order matters: import and unzip read the archives that export and zip have
        // just written.
        for (int i = 0; i < repeats; ++i) {
            QFile::remove(archive);
            exports.push_back(
                measure({self, "export", documents.toStdString(), archive.toStdString()},
                        work.path(), source));
            // zip would update an archive that is already there instead of writing a new one.
            QFile::remove(zipped);
            zips.push_back(
                measure({"zip", "-qr", zipped.toStdString(), "Presets"}, documents, source));
            // Each import starts without a store. As this removes the target itself, the import is
            // run from the work folder instead.
            QDir(target).removeRecursively();
            imports.push_back(measure(
                {self, "import", (target + "/Documents").toStdString(), archive.toStdString()},
                work.path(), target));
            QDir(target + "/unzip").removeRecursively();
            QDir().mkpath(target + "/unzip");
            unzips.push_back(
                measure({"unzip", "-qo", zipped.toStdString()}, target + "/unzip", target));
        }
        const auto print = [&](const char* step, const Run& run) {
            std::printf("%-8d %-14s %12.1f %14ld\n", classrooms, step, run.milliseconds,
                        run.peakKiB);
        };
        print("export", median(exports));
        print("zip -qr", median(zips));
        print("import", median(imports));
        print("unzip -qo", median(unzips));
    }
    return 0;
}
