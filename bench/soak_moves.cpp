// 10,000 button moves in one process on the process-wide simulated camera, as the application
// makes them: resident memory and open file descriptors at the start and at the end.

#include "bridge/CameraSession.h"
#include "bridge/MovementCommands.h"
#include "camera/usb/SystemHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

long openDescriptors() {
    std::error_code error;
    long count = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return error ? -1 : count - 1; // the listing's own descriptor
}

} // namespace

int main(int argc, char** argv) {
    const long moves = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    if (moves <= 0) {
        std::fprintf(stderr, "usage: soak_moves [MOVES]  (default 10000)\n");
        return 2;
    }
    // The simulated camera unless the caller chose a route.
    setenv("NORQ_USB_BACKEND", "simulated", 0);
    // The tool's way: every move a command of its own, which finds the camera afresh.
    auto command = [](Move move) {
        bridge::CameraSession camera(usb::systemHost(), bridge::CameraSession::Keeping::ForCommand);
        runMove(camera, move, MoveSize::Button);
    };
    command(Move::Right); // the first access sets up what lives on
    const long rssStart = residentKiB(), fdsStart = openDescriptors();
    for (long i = 1; i < moves; ++i)
        command(i % 2 ? Move::Left : Move::Right);
    const long rssEnd = residentKiB(), fdsEnd = openDescriptors();
    std::printf("%ld moves: resident memory %ld KiB -> %ld KiB, open descriptors %ld -> %ld\n",
                moves, rssStart, rssEnd, fdsStart, fdsEnd);
    return 0;
}
