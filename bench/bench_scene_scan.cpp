// The start-up scan of the scene store against its floor: reading the same files and undoing
// only the base64 and Triple-DES layers with OpenSSL, in the same process, on the same store.
// At 10,000 files also recall's lookup of one classroom against reading and deciphering that
// one file, and, given --camctl=PATH, `norq-camctl scenes` run on one core, two and all of
// them against the floor on one core, with the tool's peak memory.

#include "bench/BenchReport.h"
#include "bench/SceneStoreGenerator.h"
#include "bench/Spread.h"

#include "base/UsableCores.h"
#include "scenes/Documents.h"
#include "scenes/SceneFile.h"
#include "scenes/SceneFileSettings.h"
#include "scenes/StoreScan.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::array kStoreSizes = {100, 1000, 5000};
constexpr int kFleetSize = 10000;
// The classroom recall looks up in the fleet store (the generator's names).
const QString kRecallCentre = QStringLiteral("Centro 17");
const QString kRecallClassroom = QStringLiteral("Aula 5017");

// One store per size, made once and kept for the whole run.
struct Store {
    std::unique_ptr<QTemporaryDir> home;
    std::vector<std::string> files;
};

std::map<int, Store>& stores() {
    static std::map<int, Store> all;
    return all;
}

void useStore(int size) {
    Store& store = stores()[size];
    if (!store.home) {
        store.home = std::make_unique<QTemporaryDir>();
        qputenv("HOME", QFile::encodeName(store.home->path()));
        if (!bench::generateSceneStore(size))
            std::exit(1);
        QDirIterator it(scenes::documentsPath(PresetsFolder), {QStringLiteral("*.presets")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            store.files.push_back(QFile::encodeName(it.next()).toStdString());
    }
    qputenv("HOME", QFile::encodeName(store.home->path()));
}

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bytes.clear();
    unsigned char chunk[65536];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    ::close(fd);
    return n == 0;
}

// Bytes deciphered from one file's text; -1 when a layer fails.
long long floorOfFile(EVP_CIPHER_CTX* context, const unsigned char* key,
                      const std::vector<unsigned char>& text, std::vector<unsigned char>& work) {
    work.resize(text.size() / 4 * 3 + 16);
    int decoded = EVP_DecodeBlock(work.data(), text.data(), int(text.size()));
    if (decoded < 0)
        return -1;
    for (auto it = text.rbegin(); it != text.rend() && *it == '='; ++it)
        --decoded;
    std::vector<unsigned char> plain(size_t(decoded) + 16);
    int n = 0, last = 0;
    if (!EVP_DecryptInit_ex(context, EVP_des_ede3_ecb(), nullptr, key, nullptr) ||
        !EVP_DecryptUpdate(context, plain.data(), &n, work.data(), decoded) ||
        !EVP_DecryptFinal_ex(context, plain.data() + n, &last))
        return -1;
    return n + last;
}

// One pass of the floor over the files; false when a file fails.
bool floorPass(const std::vector<std::string>& files) {
    constexpr auto key = scenes::settings::sceneFileKey();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::vector<unsigned char> text, work;
    long long total = 0;
    for (const std::string& file : files) {
        if (!readWhole(file, text))
            return false;
        total += floorOfFile(context.get(), key.data(), text, work);
    }
    benchmark::DoNotOptimize(total);
    return true;
}

void floorScan(benchmark::State& state, int size) {
    useStore(size);
    const auto& files = stores()[size].files;
    for (auto _ : state)
        if (!floorPass(files)) {
            state.SkipWithError("a store file cannot be read");
            return;
        }
}

// The floor of one recall: that classroom's file read and deciphered.
void floorRecall(benchmark::State& state) {
    useStore(kFleetSize);
    const std::string file =
        QFile::encodeName(scenes::documentsPath(PresetsFolder + u'/' + kRecallCentre + u'/' +
                                                kRecallClassroom + QStringLiteral(".presets")))
            .toStdString();
    constexpr auto key = scenes::settings::sceneFileKey();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::vector<unsigned char> text, work;
    for (auto _ : state) {
        if (!readWhole(file, text) || floorOfFile(context.get(), key.data(), text, work) < 0) {
            state.SkipWithError("the classroom file cannot be read");
            return;
        }
        benchmark::DoNotOptimize(work.data());
    }
}

// What norq-camctl recall does before it moves the camera: find the classroom's file from the
// named centre's folder and read it.
void recallLookup(benchmark::State& state) {
    useStore(kFleetSize);
    for (auto _ : state) {
        const auto plan = scenes::planClassroomOnly(kRecallCentre, kRecallClassroom);
        const scenes::StorePlan::Step* step =
            plan ? scenes::classroomStep(*plan, kRecallCentre, kRecallClassroom) : nullptr;
        if (!step) {
            state.SkipWithError("the classroom is not in the store");
            return;
        }
        const QList<ManualPreset> scenes = scenes::readClassroomFile(step->file);
        benchmark::DoNotOptimize(scenes.size());
    }
}

void scan(benchmark::State& state, int size, int threads) {
    useStore(size);
    for (auto _ : state) {
        SceneCatalogue catalogue = scenes::scanStore(threads);
        benchmark::DoNotOptimize(catalogue);
    }
}

// Runs `norq-camctl scenes` on the store of the current home, its output discarded, on the
// given cores; seconds and peak resident memory, or a negative time when it failed.
std::pair<double, long> runScenes(const char* camctl, const std::vector<int>& cpus) {
    std::fflush(nullptr); // or the child's reopening of stdout prints our buffer again
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (int cpu : cpus)
            CPU_SET(cpu, &mask);
        if (sched_setaffinity(0, sizeof mask, &mask) != 0 ||
            std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(camctl, camctl, "scenes", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The tool's own peak: its VmHWM, which starts afresh at exec (ru_maxrss would count the
    // copy of this process that fork made), read until it ends; it only ever grows.
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    long peakKiB = 0;
    int exit = 0;
    for (;;) {
        const pid_t ended = pid < 0 ? -1 : waitpid(pid, &exit, WNOHANG);
        if (ended != 0)
            break;
        if (std::FILE* file = std::fopen(status.c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, file))
                if (std::strncmp(line, "VmHWM:", 6) == 0)
                    peakKiB = std::max(peakKiB, std::atol(line + 6));
            std::fclose(file);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (pid < 0 || !WIFEXITED(exit) || WEXITSTATUS(exit) != 0)
        return {-1, 0};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
            peakKiB};
}

// The floor's pass on one core, as `scenes` has on a one-core PC.
double floorOnCore(int cpu, const std::vector<std::string>& files) {
    cpu_set_t saved, one;
    sched_getaffinity(0, sizeof saved, &saved);
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
    const auto begin = std::chrono::steady_clock::now();
    const bool read = floorPass(files);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    sched_setaffinity(0, sizeof saved, &saved);
    return read ? seconds : -1;
}

void printSpread(const char* what, const std::vector<double>& values, double scale,
                 const char* unit, const char* goal = nullptr) {
    const bench::Spread s = bench::spread(values);
    std::printf("%-34s median %9.2f %-3s min %9.2f  max %9.2f", what, s.median * scale, unit,
                s.minimum * scale, s.maximum * scale);
    std::printf(goal ? "   (goal: %s)\n" : "\n", goal);
}

// `norq-camctl scenes` on 10,000 files against the floor on one core, in alternating rounds.
int benchScenes(const char* camctl, int rounds) {
    useStore(kFleetSize);
    const auto& files = stores()[kFleetSize].files;
    cpu_set_t mask;
    sched_getaffinity(0, sizeof mask, &mask);
    std::vector<int> allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &mask))
            allowed.push_back(cpu);
    std::vector<int> one{allowed[0]};
    std::vector<int> two(allowed.begin(), allowed.begin() + std::min<size_t>(2, allowed.size()));
    std::vector<double> floor, onOne, onTwo, onAll, memory;
    for (int round = 0; round < rounds; ++round) {
        floor.push_back(floorOnCore(allowed[0], files));
        for (auto [cpus, times] :
             {std::pair{&one, &onOne}, std::pair{&two, &onTwo}, std::pair{&allowed, &onAll}}) {
            const auto [seconds, peakKiB] = runScenes(camctl, *cpus);
            if (seconds < 0 || floor.back() < 0) {
                std::fprintf(stderr, "%s scenes failed\n", camctl);
                return 1;
            }
            times->push_back(seconds);
            memory.push_back(double(peakKiB));
        }
    }
    std::printf("\nnorq-camctl scenes, %d files, %d rounds; %zu cores allowed\n", kFleetSize,
                rounds, allowed.size());
    printSpread("floor, 1 core", floor, 1, "s");
    printSpread("scenes, 1 core", onOne, 1, "s");
    printSpread("scenes, 2 cores", onTwo, 1, "s");
    printSpread("scenes, all cores", onAll, 1, "s");
    printSpread("scenes 1 core / floor 1 core", bench::ratios(onOne, floor), 1, "", "at most 1.15");
    printSpread("scenes 2 cores / floor 1 core", bench::ratios(onTwo, floor), 1, "", "below 1");
    printSpread("scenes peak memory, every run", memory, 1.0 / 1024, "MiB", "at most 30 MB");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Our own flags first; the rest are Google Benchmark's.
    const char* camctl = nullptr;
    int rounds = 3;
    std::vector<char*> own{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--camctl=", 0) == 0)
            camctl = argv[i] + 9;
        else if (arg.rfind("--rounds=", 0) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
        else
            own.push_back(argv[i]);
    }
    std::vector<char*> args = bench::withDefaultFlags(int(own.size()), own.data());
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    const int cores = base::usableCores();
    for (const int size : kStoreSizes) {
        const std::string n = std::to_string(size);
        // Real time: the parallel scan's work is on other threads.
        for (auto* b :
             {benchmark::RegisterBenchmark(("floor/" + n).c_str(), floorScan, size),
              benchmark::RegisterBenchmark(("scan_1_thread/" + n).c_str(), scan, size, 1),
              benchmark::RegisterBenchmark(("scan_parallel/" + n).c_str(), scan, size, 0)})
            b->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    for (auto* b : {benchmark::RegisterBenchmark("recall_floor/10000", floorRecall),
                    benchmark::RegisterBenchmark("recall/10000", recallLookup)})
        b->Unit(benchmark::kMicrosecond)->UseRealTime();
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%d cores; time per scan of the whole store, and its ratio to the floor\n",
                cores);
    std::printf("%8s %12s %14s %7s %14s %7s\n", "files", "floor ms", "1 thread ms", "ratio",
                "parallel ms", "ratio");
    for (const int size : kStoreSizes) {
        const std::string n = std::to_string(size);
        const double floor = reporter.milliseconds("floor/" + n);
        const double one = reporter.milliseconds("scan_1_thread/" + n);
        const double all = reporter.milliseconds("scan_parallel/" + n);
        if (floor <= 0)
            continue;
        std::printf("%8d %12.1f %14.1f %7.2f %14.1f %7.2f\n", size, floor, one, one / floor, all,
                    all / floor);
    }
    const auto recall = reporter.repetitions("recall/10000");
    const auto recallFloor = reporter.repetitions("recall_floor/10000");
    if (!recall.empty() && !recallFloor.empty()) {
        std::printf("\nrecall of one classroom in %d files, per repetition\n", kFleetSize);
        printSpread("floor: read and decipher the file", recallFloor, 1e6, "us");
        printSpread("recall: find the file, read it", recall, 1e6, "us");
        printSpread("recall / floor", bench::ratios(recall, recallFloor), 1, "", "at most 1.5");
    }
    const int status = camctl ? benchScenes(camctl, rounds) : 0;
    benchmark::Shutdown();
    return status;
}
