// The start-up scan of the scene store against its floor: reading the same files and undoing
// only the base64 and Triple-DES layers with OpenSSL, in the same process, on the same store.

#include "bench/BenchReport.h"
#include "bench/SceneStoreGenerator.h"

#include "scenes/Documents.h"
#include "scenes/SceneFileSettings.h"
#include "scenes/StoreScan.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::array kStoreSizes = {100, 1000, 5000};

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

void floorScan(benchmark::State& state, int size) {
    useStore(size);
    const auto& files = stores()[size].files;
    std::array<unsigned char, 24> key{};
    std::copy(scenes::settings::kKeyHead.begin(), scenes::settings::kKeyHead.end(), key.begin());
    std::copy(scenes::settings::kKeyTail.begin(), scenes::settings::kKeyTail.end(),
              key.begin() + scenes::settings::kKeyHead.size());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::vector<unsigned char> text, work;
    for (auto _ : state) {
        long long total = 0;
        for (const std::string& file : files) {
            if (!readWhole(file, text)) {
                state.SkipWithError("a store file cannot be read");
                return;
            }
            total += floorOfFile(context.get(), key.data(), text, work);
        }
        benchmark::DoNotOptimize(total);
    }
}

void scan(benchmark::State& state, int size, int threads) {
    useStore(size);
    for (auto _ : state) {
        SceneCatalogue catalogue = scenes::scanStore(threads);
        benchmark::DoNotOptimize(catalogue);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = bench::withDefaultFlags(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    const int cores = int(std::thread::hardware_concurrency());
    for (const int size : kStoreSizes) {
        const std::string n = std::to_string(size);
        // Real time: the parallel scan's work is on other threads.
        for (auto* b :
             {benchmark::RegisterBenchmark(("floor/" + n).c_str(), floorScan, size),
              benchmark::RegisterBenchmark(("scan_1_thread/" + n).c_str(), scan, size, 1),
              benchmark::RegisterBenchmark(("scan_parallel/" + n).c_str(), scan, size, 0)})
            b->Unit(benchmark::kMillisecond)->UseRealTime();
    }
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
    benchmark::Shutdown();
    return 0;
}
