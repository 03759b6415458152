// A button move on the simulated camera, against its floor: the same control requests sent
// straight to the same camera, with no lookup, controller, control or value around them. Two
// ways: the tool's, a session of its own for each click as each command has, and the
// window's, which keeps the camera between clicks; for each, what a click sends (requests and
// interface openings from the packet log, and the ioctls the V4L2 route makes for them).

#include "bench/BenchReport.h"

#include "bridge/CameraSession.h"
#include "bridge/MovementCommands.h"
#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/V4l2ControlMap.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <set>
#include <vector>

namespace {

usb::SimulatedHost host;
std::shared_ptr<usb::SimulatedCamera> camera;

// One request as the camera saw it, with a buffer of its own for the answer.
struct BareRequest {
    usb::ControlRequest setup;
    std::vector<uint8_t> data;
};

// What one click sent.
struct ClickTraffic {
    std::vector<BareRequest> requests;
    int openings = 0;
    int enumerations = 0;

    // Over V4L2: one VIDIOC_QUERYCAP per enumeration (the capture node is the first tried),
    // one VIDIOC_QUERYCTRL per V4L2 control the block travels in, whichever of GET_INFO,
    // GET_MIN, GET_MAX, GET_RES and GET_DEF asks first (the click opens the node once), one
    // extended-control call for GET_CUR or SET_CUR.
    int v4l2Ioctls() const {
        int ioctls = enumerations;
        std::set<const usb::V4l2Mapping*> described;
        for (const BareRequest& request : requests) {
            const auto* mapping = usb::v4l2MappingFor(uint8_t(request.setup.wIndex >> 8),
                                                      uint8_t(request.setup.wValue >> 8));
            const bool current =
                request.setup.bRequest == usb::GET_CUR || request.setup.bRequest == usb::SET_CUR;
            if (current)
                ++ioctls;
            else if (mapping && described.insert(mapping).second)
                ioctls += int(mapping->idCount);
        }
        return ioctls;
    }
};

// The traffic of one click `move` made through `session`.
ClickTraffic oneClick(bridge::CameraSession& session, bool right) {
    camera->clearLog();
    camera->setKeepsLog(true);
    const int before = host.enumerations;
    runMove(session, right ? Move::Right : Move::Left, MoveSize::Button);
    ClickTraffic traffic;
    traffic.enumerations = host.enumerations - before;
    for (const usb::PacketLogEntry& entry : camera->log()) {
        if (entry.kind == usb::PacketLogEntry::Kind::Open)
            ++traffic.openings;
        else if (entry.kind == usb::PacketLogEntry::Kind::Request)
            traffic.requests.push_back({entry.setup, entry.data});
    }
    camera->clearLog();
    camera->setKeepsLog(false);
    return traffic;
}

ClickTraffic toolClick, firstWindowClick, laterWindowClick;
bridge::CameraSession* windowSession = nullptr;

// Right and left in turn, so that 10,000 moves never pin the camera at a limit.
void buttonMoves(benchmark::State& state) {
    bool right = true;
    for (auto _ : state) {
        bridge::CameraSession command(host, bridge::CameraSession::Keeping::ForCommand);
        runMove(command, right ? Move::Right : Move::Left, MoveSize::Button);
        right = !right;
    }
}

void keptButtonMoves(benchmark::State& state) {
    bool right = true;
    for (auto _ : state) {
        runMove(*windowSession, right ? Move::Right : Move::Left, MoveSize::Button);
        right = !right;
    }
}

void bareRequests(benchmark::State& state, std::vector<BareRequest>* requests) {
    for (auto _ : state) {
        for (BareRequest& request : *requests) {
            request.setup.data = request.data.data();
            benchmark::DoNotOptimize(camera->controlRequest(request.setup));
        }
    }
}

void report(const char* what, const ClickTraffic& traffic) {
    std::printf("%-28s %2zu requests, %d interface openings, %d enumerations, %2d V4L2 ioctls\n",
                what, traffic.requests.size(), traffic.openings, traffic.enumerations,
                traffic.v4l2Ioctls());
}

} // namespace

int main(int argc, char** argv) {
    camera = usb::SimulatedCamera::ptzCamera();
    host.cameras.push_back(camera);

    // One click each way with the log on: their requests are the floors'.
    bridge::CameraSession command(host, bridge::CameraSession::Keeping::ForCommand);
    toolClick = oneClick(command, true);
    bridge::CameraSession window(host);
    windowSession = &window;
    firstWindowClick = oneClick(window, false);
    laterWindowClick = oneClick(window, true);

    std::vector<char*> args = bench::withDefaultFlags(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    benchmark::RegisterBenchmark("button_move", buttonMoves)->Iterations(10000);
    benchmark::RegisterBenchmark("bare_requests", bareRequests, &toolClick.requests)
        ->Iterations(10000);
    // Clicks well inside the two seconds the window keeps the camera for.
    benchmark::RegisterBenchmark("kept_button_move", keptButtonMoves)->Iterations(10000);
    benchmark::RegisterBenchmark("kept_bare_requests", bareRequests, &laterWindowClick.requests)
        ->Iterations(10000);
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nper click (from the packet log):\n");
    report("norq-camctl, every click", toolClick);
    report("window, first click", firstWindowClick);
    report("window, later clicks", laterWindowClick);
    const double move = reporter.microseconds("button_move");
    const double bare = reporter.microseconds("bare_requests");
    const double kept = reporter.microseconds("kept_button_move");
    const double keptBare = reporter.microseconds("kept_bare_requests");
    if (bare > 0)
        std::printf("button move %.2f us, its %zu bare requests %.2f us, ratio %.1f\n", move,
                    toolClick.requests.size(), bare, move / bare);
    if (keptBare > 0)
        std::printf("window's later click %.2f us, its %zu bare requests %.2f us, ratio %.1f\n",
                    kept, laterWindowClick.requests.size(), keptBare, kept / keptBare);
    benchmark::Shutdown();
    return 0;
}
