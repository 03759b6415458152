// Launch timer: starts a program on the X display and waits for its first top-level window to
// be mapped (the MapNotify the server sends, no polling), alternating the application on an
// empty store, on stores of 1,000 and 10,000 classroom files, and a floor program, and
// prints the median, minimum and maximum of each and the ratios. Then the application's peak
// memory on an empty store and on 10,000 files, each left running a moment after its first
// frame. The children inherit the caller's cores: run it under taskset for a small PC. With
// BASELINE (the application as built before a change), that one runs on the empty store and
// on 10,000 files in the same rounds, and its ratios are printed beside the application's.
// Usage (no window manager, so the map is the program's own):
//   xvfb-run -a bench_launch RUNS APPLICATION FLOOR [BASELINE]

#include "bench/SceneStoreGenerator.h"
#include "bench/Spread.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

void discardQueuedEvents(xcb_connection_t* connection) {
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        free(event);
}

using Clock = std::chrono::steady_clock;

// Each run in the home folder given, on the simulated camera, its output discarded.
pid_t start(const char* program, const std::string& home) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        setenv("NORQ_USB_BACKEND", "simulated", 1);
        if (std::freopen("/dev/null", "w", stdout) == nullptr ||
            std::freopen("/dev/null", "w", stderr) == nullptr)
            _exit(126);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Seconds until a window that is not override-redirect (a menu or a tooltip) is mapped on the
// root; negative when none comes within the time-out. With `peakKiB`, the program is left
// running for `settle` after that and its peak resident memory is given.
double timeToFirstMap(xcb_connection_t* connection, const char* program, const std::string& home,
                      long* peakKiB = nullptr,
                      std::chrono::milliseconds settle = std::chrono::milliseconds(0)) {
    // What the previous program left in the queue is not this one's.
    discardQueuedEvents(connection);
    const auto begin = Clock::now();
    const pid_t pid = start(program, home);
    if (pid < 0)
        return -1;
    double seconds = -1;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (seconds < 0 && Clock::now() - begin < std::chrono::seconds(30)) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_poll_for_event(connection), std::free);
        if (!event) {
            if (xcb_connection_has_error(connection))
                break;
            // A program that ended (or could not be started) maps nothing: say so now.
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "%s ended before mapping a window (%s %d)\n", program,
                             WIFEXITED(status) ? "exit status" : "signal",
                             WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
                return -1;
            }
            poll(&wait, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (!map->override_redirect)
                seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        }
    }
    if (seconds >= 0)
        std::this_thread::sleep_for(settle);
    kill(pid, SIGTERM);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    if (peakKiB)
        *peakKiB = usage.ru_maxrss;
    return seconds;
}

int usableCores() {
    cpu_set_t mask;
    return sched_getaffinity(0, sizeof mask, &mask) == 0 ? CPU_COUNT(&mask) : 0;
}

// A home folder holding a generated store of `classrooms` files (none: an empty home).
std::string makeHome(const std::string& base, int classrooms) {
    const std::string home = base + "/" + std::to_string(classrooms);
    std::filesystem::create_directories(home);
    if (classrooms > 0) {
        std::fprintf(stderr, "writing a store of %d classroom files...\n", classrooms);
        setenv("HOME", home.c_str(), 1);
        if (!bench::generateSceneStore(classrooms))
            std::exit(1);
    }
    return home;
}

void printLine(const char* what, const bench::Spread& f, const char* unit, double scale) {
    std::printf("%-26s median %8.1f %s  minimum %8.1f  maximum %8.1f\n", what, f.median * scale,
                unit, f.minimum * scale, f.maximum * scale);
}

// The median, least and greatest of the runs' ratios, and the ratio of the two fastest runs
// (on a busy machine the steadier figure).
void printRatio(const char* what, const std::vector<double>& a, const std::vector<double>& b,
                const char* goal) {
    const bench::Spread f = bench::spread(bench::ratios(a, b));
    std::printf("%-26s median %8.2f     minimum %8.2f  maximum %8.2f  of fastest %5.2f   (goal "
                "%s)\n",
                what, f.median, f.minimum, f.maximum,
                bench::spread(a).minimum / bench::spread(b).minimum, goal);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc == 4 || argc == 5 ? std::atoi(argv[1]) : 0;
    if (runs <= 0) {
        std::fprintf(stderr,
                     "usage: bench_launch RUNS APPLICATION FLOOR [BASELINE] (on an X display)\n");
        return 2;
    }
    const char* application = argv[2];
    const char* floorProgram = argv[3];
    const char* baseline = argc == 5 ? argv[4] : nullptr;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display (run under xvfb-run -a)\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const std::string base =
        (std::filesystem::temp_directory_path() / ("bench_launch." + std::to_string(getpid())))
            .string();
    const std::string empty = makeHome(base, 0), small = makeHome(base, 1000);
    const std::string large = makeHome(base, 10000);
    auto fail = [&](const char* program) {
        std::fprintf(stderr, "%s mapped no window within 30 s\n", program);
        std::filesystem::remove_all(base);
        return 1;
    };

    // Alternating, so that a busy machine slows each kind alike.
    std::vector<double> onEmpty, onSmall, onLarge, minimal, baseEmpty, baseLarge;
    std::vector<std::tuple<const char*, const std::string*, std::vector<double>*>> round{
        {application, &empty, &onEmpty},
        {application, &small, &onSmall},
        {application, &large, &onLarge},
        {floorProgram, &empty, &minimal}};
    if (baseline) {
        round.emplace_back(baseline, &empty, &baseEmpty);
        round.emplace_back(baseline, &large, &baseLarge);
    }
    for (int i = 0; i < runs; ++i) {
        for (auto [program, home, times] : round) {
            const double seconds = timeToFirstMap(connection, program, *home);
            if (seconds < 0)
                return fail(program);
            times->push_back(seconds);
        }
    }
    // Peak memory a moment after the first frame, once what start-up deferred has run.
    const int memoryRuns = std::max(3, runs / 4);
    std::vector<double> memoryEmpty, memoryLarge;
    for (int i = 0; i < memoryRuns; ++i)
        for (auto [home, peaks] :
             {std::pair{&empty, &memoryEmpty}, std::pair{&large, &memoryLarge}}) {
            long kib = 0;
            if (timeToFirstMap(connection, application, *home, &kib,
                               std::chrono::milliseconds(1500)) < 0)
                return fail(application);
            peaks->push_back(double(kib));
        }
    std::filesystem::remove_all(base);
    xcb_disconnect(connection);

    std::printf("%d cores; %d alternating runs each, time to the first window mapped\n",
                usableCores(), runs);
    printLine("application, empty store", bench::spread(onEmpty), "ms", 1e3);
    printLine("application, 1,000 files", bench::spread(onSmall), "ms", 1e3);
    printLine("application, 10,000 files", bench::spread(onLarge), "ms", 1e3);
    printLine("minimal window", bench::spread(minimal), "ms", 1e3);
    printRatio("1,000 files / empty store", onSmall, onEmpty, "at most 1.2");
    printRatio("10,000 files / empty store", onLarge, onEmpty, "at most 1.2");
    printRatio("empty store / minimal", onEmpty, minimal, "none");
    if (baseline) {
        printLine("baseline, empty store", bench::spread(baseEmpty), "ms", 1e3);
        printLine("baseline, 10,000 files", bench::spread(baseLarge), "ms", 1e3);
        printRatio("baseline 10,000 / empty", baseLarge, baseEmpty, "none");
        printRatio("10,000 files / baseline", onLarge, baseLarge, "none");
        printRatio("empty store / baseline", onEmpty, baseEmpty, "none");
    }
    std::printf("%d runs each, peak resident memory 1.5 s after the first frame\n", memoryRuns);
    printLine("application, empty store", bench::spread(memoryEmpty), "MiB", 1.0 / 1024);
    printLine("application, 10,000 files", bench::spread(memoryLarge), "MiB", 1.0 / 1024);
    printRatio("10,000 files / empty store", memoryLarge, memoryEmpty, "at most 1.5");
    return 0;
}
