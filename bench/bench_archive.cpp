// Export and import of the whole scene store beside Info-ZIP's `zip -qr` and `unzip -qo` of the
// same folder, for stores of 1,000 and 10,000 classroom files of one scene and of 50. Every run
// is a fresh process (this program again, with "export" or "import"), so that its peak resident
// size is its own. Each round runs the program and its floor back to back, the floor first in
// every other round, so that a busy machine slows both alike; the ratio is taken round by round.
//
//     build/bench/bench_archive [ROUNDS [FILES...]] (default 7 rounds, 1,000 and 10,000 files)
//     build/bench/bench_archive --check [N [S]]    a store of N files of S scenes (10,000 x 50
//                                                  unless given) exported and imported back:
//                                                  exit 1 unless every file comes back the same

#include "base/LocalTimeZone.h"
#include "bench/SceneStoreGenerator.h"
#include "bench/Spread.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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

// Runs `argv` in `folder` with HOME set to `home`; its wall time and peak resident size. What
// earlier steps left unwritten is flushed first, so that no run's syncs pay for it.
Run measure(const std::vector<std::string>& argv, const QString& folder, const QString& home) {
    ::sync();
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
        unsetenv("XDG_CONFIG_HOME");
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_archive: %s failed (status %d)\n", argv[0].c_str(), status);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss};
}

struct Series {
    std::vector<double> milliseconds;
    long peakKiB = 0; // the worst of the rounds

    void add(const Run& run) {
        milliseconds.push_back(run.milliseconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
};

// A store in `home`'s documents folder, written by the program's own writer.
void makeStore(const QString& home, int classrooms, int scenes) {
    qputenv("HOME", QFile::encodeName(home));
    if (!bench::generateSceneStore(classrooms, scenes))
        std::exit(1);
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

void removeTree(const QString& path) {
    if (!path.isEmpty() && QDir::isAbsolutePath(path))
        QDir(path).removeRecursively();
}

// Both program and floor for one store, `rounds` times each.
void compare(const std::string& self, int classrooms, int scenes, int rounds) {
    QTemporaryDir work;
    const QString source = work.path() + "/origen";
    makeStore(source, classrooms, scenes);
    const QString documents = source + "/Documents";
    const QString target = work.path() + "/destino";
    const QString archive = work.path() + "/escenas.prs";
    const QString zipped = work.path() + "/zip.zip";

    Series exports, zips, imports, unzips;
    const auto runExport = [&] {
        QFile::remove(archive);
        exports.add(measure({self, "export", documents.toStdString(), archive.toStdString()},
                            work.path(), source));
    };
    const auto runZip = [&] {
        QFile::remove(zipped);
        zips.add(measure({"zip", "-qr", zipped.toStdString(), "Presets"}, documents, source));
    };
    const auto runImport = [&] {
        removeTree(target);
        imports.add(
            measure({self, "import", (target + "/Documents").toStdString(), archive.toStdString()},
                    work.path(), target));
    };
    const auto runUnzip = [&] {
        const QString into = work.path() + "/unzip";
        removeTree(into);
        QDir().mkpath(into);
        unzips.add(measure({"unzip", "-qo", zipped.toStdString()}, into, work.path()));
    };
    for (int round = 0; round < rounds; ++round) {
        const bool floorFirst = round % 2 == 1;
        if (floorFirst) {
            runZip();
            runExport();
            runUnzip();
            runImport();
        } else {
            runExport();
            runZip();
            runImport();
            runUnzip();
        }
    }
    const auto print = [&](const char* step, const Series& program, const Series& floor) {
        const bench::Spread took = bench::spread(program.milliseconds);
        const bench::Spread base = bench::spread(floor.milliseconds);
        const bench::Spread ratio =
            bench::spread(bench::ratios(program.milliseconds, floor.milliseconds));
        std::printf("%-7d %-6d %-7s %9.1f %9.1f %6.2f %6.2f %6.2f %9ld %9ld\n", classrooms, scenes,
                    step, took.median, base.median, ratio.minimum, ratio.median, ratio.maximum,
                    program.peakKiB, floor.peakKiB);
        std::fflush(stdout);
    };
    print("export", exports, zips);
    print("import", imports, unzips);
}

// Every file under `a` and `b` by its path below them, and whether each is the same in both.
bool sameTrees(const QString& a, const QString& b, int& files) {
    const auto listing = [](const QString& root) {
        QStringList paths;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!scenes::isStoreHousekeeping(it.fileName()))
                paths.append(path.mid(root.size()));
        }
        paths.sort();
        return paths;
    };
    const QStringList left = listing(a), right = listing(b);
    files = int(left.size());
    if (left != right) {
        std::fprintf(stderr, "bench_archive: %lld files exported, %lld imported\n",
                     qlonglong(left.size()), qlonglong(right.size()));
        for (const QString& path : right)
            if (!left.contains(path))
                std::fprintf(stderr, "bench_archive: %s imported, not exported\n",
                             qPrintable(path));
        return false;
    }
    for (const QString& path : left) {
        QFile one(a + path), other(b + path);
        if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) ||
            one.readAll() != other.readAll()) {
            std::fprintf(stderr, "bench_archive: %s differs\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

int roundTrip(const std::string& self, int classrooms, int scenes) {
    QTemporaryDir work;
    const QString source = work.path() + "/origen", target = work.path() + "/destino";
    const QString archive = work.path() + "/escenas.prs";
    makeStore(source, classrooms, scenes);
    const Run exported =
        measure({self, "export", (source + "/Documents").toStdString(), archive.toStdString()},
                work.path(), source);
    const Run imported =
        measure({self, "import", (target + "/Documents").toStdString(), archive.toStdString()},
                work.path(), target);
    int files = 0;
    const bool same = sameTrees(source + "/Documents/" + PresetsFolder,
                                target + "/Documents/" + PresetsFolder, files);
    std::printf("%d files of %d scenes, archive %lld bytes: export %.0f ms, import %.0f ms, %s\n",
                classrooms, scenes, qlonglong(QFileInfo(archive).size()), exported.milliseconds,
                imported.milliseconds, same ? "every file back the same" : "NOT the same");
    return same && files == classrooms ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    base::holdLocalTimeZone(); // as the programs do
    // Only the two commands make a child: "7 1000 10000" is three arguments too.
    if (argc == 4 && (std::string(argv[1]) == "export" || std::string(argv[1]) == "import"))
        return child(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                     QString::fromLocal8Bit(argv[3]));
    QCoreApplication application(argc, argv);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    if (argc > 1 && std::string(argv[1]) == "--check")
        return roundTrip(self, argc > 2 ? std::atoi(argv[2]) : 10000,
                         argc > 3 ? std::atoi(argv[3]) : 50);

    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::printf("%d interleaved rounds; times are medians, the ratio program/floor round by "
                "round (min, median, max), peaks the worst round's\n",
                rounds);
    std::printf("%-7s %-6s %-7s %9s %9s %6s %6s %6s %9s %9s\n", "files", "scenes", "step", "ms",
                "floor ms", "min", "median", "max", "peak KiB", "floor KiB");
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1000, 10000};
    for (const int classrooms : sizes)
        for (const int scenes : {1, 50})
            compare(self, classrooms, scenes, rounds);
    return 0;
}
