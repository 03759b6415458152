// `move AXIS --speed S [--for SECONDS]`.

#include "bridge/ContinuousMoves.h"
#include "cli/CameraCommands.h"
#include "cli/CommandTable.h"
#include "cli/Messages.h"
#include "cli/WindowCommands.h"

#include <QJsonObject>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace cli {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kDefaultMoveSeconds = 1.0;
// Inclusive: "--for 30" is accepted, "--for 30.5" is a usage error.
constexpr double kLongestMoveSeconds = 30.0;

// A signal handler may portably write little more than this type. waitUntil polls the flag, and
// each StopOnSignals clears it.
volatile std::sig_atomic_t stopAsked = 0;

void askStop(int) {
    stopAsked = 1;
}

// Ctrl+C or a kill ends the wait, not the process: the stop is still sent.
class StopOnSignals {
public:
    StopOnSignals() {
        // Cleared before the handlers go in; clearing it afterwards could erase a signal that had
        // just arrived.
        stopAsked = 0;
        struct sigaction action {};
        action.sa_handler = askStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopOnSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    // A copy would put the old handlers back a second time, and too early.
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// A decimal number, all of the text.
std::optional<double> parseDecimal(const std::string& text) {
    // strtod leaves `end` at the start of empty text, which is also its end, so the check below
    // would take it for 0.
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The self-comparison refuses "nan", which would slip through the caller's range checks, since
    // every < and > with it is false. Infinity passes here and fails those checks.
    if (end != text.c_str() + text.size() || !(value == value))
        return std::nullopt;
    return value;
}

// Waits until `end` or a signal, calling `keepAlive` every `every` on the way.
void waitUntil(Clock::time_point end, Clock::duration every,
               const std::function<void()>& keepAlive) {
    Clock::time_point next = Clock::now() + every;
    // The flag is tested before the first sleep, so a signal that came while the move was starting
    // ends the wait at once; a later one is noticed after about 10 ms.
    while (!stopAsked && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (keepAlive && Clock::now() >= next) {
            keepAlive();
            // Counted from the planned time, not from now, so the delay of one call does not shift
            // the later ones.
            next += every;
        }
    }
}

// Through the window, which keeps its own dead-man: the request again as the keep-alive.
std::optional<int> throughWindowFor(const QJsonObject& request, Clock::time_point end) {
    const auto started = throughWindow(request);
    if (!started || *started != kSuccess)
        return started;
    // Three repeats fit into each kKeepAliveMs, so a late one does not by itself use up the
    // interval.
    waitUntil(end, std::chrono::milliseconds(bridge::kKeepAliveMs / 3),
              [&request] { throughWindow(request); });
    return throughWindow({{"request", "stop"}, {"axis", request.value("axis")}});
}

} // namespace

int moveContinuously(const CommandLine& line) {
    // "--for" without "--speed" becomes empty text here, parses to nothing and ends in the usage
    // error.
    const auto speed = parseDecimal(line.speed.value_or(""));
    const auto seconds = line.duration ? parseDecimal(*line.duration) : kDefaultMoveSeconds;
    const auto axis =
        line.arguments.size() == 1 ? bridge::speedAxisNamed(line.arguments[0]) : std::nullopt;
    if (!axis || !speed || *speed < -1 || *speed > 1 || !seconds || *seconds <= 0 ||
        *seconds > kLongestMoveSeconds)
        return usageError("move", QT_TRANSLATE_NOOP("Camctl", " (S from -1 to 1, SECONDS above "
                                                              "0 and at most 30)"));
    // In place before the first request, so that from then on a signal cannot end the process
    // between start and stop. Declared before the camera, it is also destroyed after it.
    StopOnSignals onSignals;
    // Fixed once for both routes: time spent reaching the window or finding the camera counts
    // towards the seconds.
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(*seconds));
    // The window is asked only when no option names a camera. An empty status means it did not
    // take the request, and the command goes on to the camera itself.
    if (!line.namesCamera())
        if (const auto status =
                throughWindowFor({{"request", "continuous"},
                                  {"axis", QString::fromStdString(line.arguments[0])},
                                  {"speed", *speed}},
                                 end))
            return *status;
    auto camera = toolSession(line);
    if (!camera)
        return kNoCamera;
    // Two layers of answer: a failure of the request, or a success whose value is false when the
    // camera lacks the speed control.
    const auto started = bridge::startContinuous(*camera, *axis, *speed);
    if (!started) {
        // It may have set the camera moving before failing: a stop costs nothing.
        bridge::stopContinuous(*camera);
        return cameraFailureStatus(started.failure());
    }
    if (!*started) {
        complain(Camctl::tr("the camera does not offer %1, which continuous moves need"),
                 {bridge::speedControlOf(*axis)});
        return kRefused;
    }
    sayWhichCamera(*camera);
    // Without a keep-alive function the interval is ignored, and this only waits.
    waitUntil(end, {}, {});
    // The status depends on the stop: a move that started well but could not be stopped still ends
    // as a camera failure.
    const CameraOutcome stopped = bridge::stopContinuous(*camera);
    return stopped ? kSuccess : cameraFailureStatus(stopped.failure());
}

} // namespace cli
