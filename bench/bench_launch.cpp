// Launch timer: starts a program on the X display and waits for its first top-level window to
// be mapped (the MapNotify the server sends, no polling), alternating the application and a
// floor program, and prints the median and minimum of each and their ratio.
// Usage (no window manager, so the map is the program's own):
//   xvfb-run -a bench_launch RUNS APPLICATION FLOOR

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

void discardQueuedEvents(xcb_connection_t* connection) {
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        free(event);
}

using Clock = std::chrono::steady_clock;

// Each run in a home folder of its own, on the simulated camera, its output discarded.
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
// root; negative when none comes within the time-out.
double timeToFirstMap(xcb_connection_t* connection, const char* program, const std::string& home) {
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
            poll(&wait, 1, 100);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
            if (!map->override_redirect)
                seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return seconds;
}

struct Figures {
    double median, minimum;
};

Figures figures(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    return {n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2, times.front()};
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: bench_launch RUNS APPLICATION FLOOR (on an X display)\n");
        return 2;
    }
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

    const std::string home =
        (std::filesystem::temp_directory_path() / ("bench_launch." + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(home);
    std::vector<double> application, floor;
    for (int i = 0; i < 2 * runs; ++i) {
        const bool ofApplication = i % 2 == 0;
        const double seconds = timeToFirstMap(connection, ofApplication ? argv[2] : argv[3], home);
        if (seconds < 0) {
            std::fprintf(stderr, "%s mapped no window within 30 s\n", argv[ofApplication ? 2 : 3]);
            std::filesystem::remove_all(home);
            return 1;
        }
        (ofApplication ? application : floor).push_back(seconds);
    }
    std::filesystem::remove_all(home);
    xcb_disconnect(connection);

    const Figures app = figures(application), minimal = figures(floor);
    std::printf("%d alternating runs each, time to the first window mapped\n", runs);
    std::printf("%-14s median %7.1f ms  minimum %7.1f ms\n", "application", app.median * 1e3,
                app.minimum * 1e3);
    std::printf("%-14s median %7.1f ms  minimum %7.1f ms\n", "minimal window", minimal.median * 1e3,
                minimal.minimum * 1e3);
    std::printf("ratio          median %7.2f     minimum %7.2f\n", app.median / minimal.median,
                app.minimum / minimal.minimum);
    return 0;
}
