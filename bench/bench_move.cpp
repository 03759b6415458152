// A button move on the simulated camera, against its floor: the same 12 control requests
// sent straight to the same camera, with no lookup, controller, control or value around them.

#include "bench/BenchReport.h"

#include "bridge/MovementCommands.h"
#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/SystemHost.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

usb::SimulatedHost host;
std::shared_ptr<usb::SimulatedCamera> camera;

// One request as the camera saw it, with a buffer of its own for the answer.
struct BareRequest {
    usb::ControlRequest setup;
    std::vector<uint8_t> data;
};

std::vector<BareRequest> requestsOfOneClick;

// Right and left in turn, so that 10,000 moves never pin the camera at a limit.
void buttonMoves(benchmark::State& state) {
    bool right = true;
    for (auto _ : state) {
        runMove(right ? Move::Right : Move::Left, MoveSize::Button);
        right = !right;
    }
}

void bareRequests(benchmark::State& state) {
    for (auto _ : state) {
        for (BareRequest& request : requestsOfOneClick) {
            request.setup.data = request.data.data();
            benchmark::DoNotOptimize(camera->controlRequest(request.setup));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    camera = usb::SimulatedCamera::ptzCamera();
    host.cameras.push_back(camera);
    usb::overrideSystemHost(&host);

    // One click with the log on: its requests are the floor's, its openings are counted.
    runMove(Move::Right, MoveSize::Button);
    int openings = 0;
    for (const usb::PacketLogEntry& entry : camera->log()) {
        if (entry.kind == usb::PacketLogEntry::Kind::Open)
            ++openings;
        else if (entry.kind == usb::PacketLogEntry::Kind::Request)
            requestsOfOneClick.push_back({entry.setup, entry.data});
    }
    camera->clearLog();
    camera->setKeepsLog(false);

    std::vector<char*> args = bench::withDefaultFlags(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    benchmark::RegisterBenchmark("button_move", buttonMoves)->Iterations(10000);
    benchmark::RegisterBenchmark("bare_requests", bareRequests)->Iterations(10000);
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double move = reporter.microseconds("button_move");
    const double bare = reporter.microseconds("bare_requests");
    std::printf("\nper click: %zu requests, %d interface openings (from the packet log)\n",
                requestsOfOneClick.size(), openings);
    if (bare > 0)
        std::printf("button move %.2f us, its %zu bare requests %.2f us, ratio %.1f\n", move,
                    requestsOfOneClick.size(), bare, move / bare);
    benchmark::Shutdown();
    usb::overrideSystemHost(nullptr);
    return 0;
}
