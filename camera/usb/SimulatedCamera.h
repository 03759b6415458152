#pragma once

// A UVC camera in memory: descriptor bytes, per-control GET_INFO byte, ranges and values,
// injected failures, unplugging, and a log of every open, close and setup packet. Tests
// drive it; the application uses it to be tried without a camera.

#include "camera/usb/LittleEndian.h"
#include "camera/usb/UsbHost.h"

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace usb {

// An empty value makes the matching GET request stall, as a camera that lacks it would.
struct SimulatedControl {
    uint8_t info = 0x03; // GET and SET supported
    std::vector<uint8_t> min, max, res, def, cur;
};

struct PacketLogEntry {
    enum class Kind { Open, Close, Request };
    Kind kind = Kind::Request;
    ControlRequest setup{};    // data pointer cleared
    std::vector<uint8_t> data; // what was sent (SET) or answered (GET)
    Status status = Status::Other;
    bool succeeded() const { return status == Status::Ok; }
};

// One SET_CUR that reached a relative control (pan-tilt-rel or zoom-rel), with when it came.
struct SpeedWrite {
    std::chrono::steady_clock::time_point at;
    uint8_t selector = 0; // 0x0E pan-tilt-rel, 0x0C zoom-rel
    std::vector<uint8_t> data;
    // Whether the block sets the camera moving: a non-zero direction with a speed.
    bool moves() const;
};

// A failure rule; an absent field matches anything.
struct InjectedFault {
    std::optional<uint8_t> bRequest;
    std::optional<uint8_t> unitId;
    std::optional<uint8_t> selector;
    Status status = Status::Stall; // how the matching requests fail
};

class SimulatedCamera final : public Device,
                              public VideoControlInterface,
                              public std::enable_shared_from_this<SimulatedCamera> {
public:
    struct Identity {
        uint16_t vendorId = 0x2574;
        uint16_t productId = 0x09C0;
        uint32_t locationId = 0x01200000;
        std::optional<std::string> name = std::string("PTZ Camera (simulated)");
        uint8_t interfaceNumber = 0;
        std::optional<std::string> serial = std::nullopt;
    };

    // The supported model: UVC 1.10, pan-tilt-abs and zoom-abs on the camera terminal,
    // brightness, contrast, saturation and sharpness on the processing unit.
    static std::shared_ptr<SimulatedCamera> ptzCamera();
    static std::vector<uint8_t> ptzDescriptors();
    // Another maker's webcam with the same pan-tilt-abs and zoom-abs (pan ±170°, tilt ±90° in
    // arc-seconds, zoom 100 to 500), with serial number SIMWEBCAM<n> on port 1-3.<n>.
    static std::shared_ptr<SimulatedCamera> otherWebcam(int n);

    // Adds the relative controls of continuous moves, advertised in the descriptors: pan-tilt-rel
    // (pan speeds 1 to 24, tilt 1 to 20) and zoom-rel (speeds 1 to 7). The supported model
    // has none.
    void addRelativeControls();

    SimulatedCamera(Identity identity, std::vector<uint8_t> descriptors);

    // Device
    uint16_t vendorId() const override { return identity_.vendorId; }
    uint16_t productId() const override { return identity_.productId; }
    uint32_t locationId() const override { return identity_.locationId; }
    std::optional<std::string> name() const override { return identity_.name; }
    std::optional<std::string> serial() const override { return identity_.serial; }
    std::shared_ptr<VideoControlInterface> videoControlInterface() override;

    // VideoControlInterface
    uint8_t interfaceNumber() const override { return identity_.interfaceNumber; }
    const std::vector<uint8_t>& classSpecificDescriptors() const override { return descriptors_; }
    Status open() override;
    Status close() override;
    Status controlRequest(const ControlRequest& request) override;
    std::string nodePath() const override { return {}; }
    unsigned requestTimeoutMs() const override { return 0; }

    // Model
    void setControl(uint8_t unitId, uint8_t selector, SimulatedControl control);
    void removeControl(uint8_t unitId, uint8_t selector);
    SimulatedControl* control(uint8_t unitId, uint8_t selector);
    void setDescriptors(std::vector<uint8_t> descriptors) { descriptors_ = std::move(descriptors); }
    void setHasVideoControlInterface(bool has) { hasVideoControlInterface_ = has; }

    // Faults
    void injectFault(InjectedFault fault) { faults_.push_back(fault); }
    void clearFaults() { faults_.clear(); }
    // Every later open (close) fails with `status`; Status::Ok: they work again.
    void failOpenWith(Status status) { openFailure_ = status; }
    void failCloseWith(Status status) { closeFailure_ = status; }
    void unplug() { setPlugged(false); }
    void plugIn() { setPlugged(true); }
    bool isPlugged() const { return plugged_; }
    // Counts every unplug and plug-in: a camera that comes back is a new arrival.
    unsigned plugCount() const { return plugCount_; }
    // The camera vanishes after answering `count` more requests.
    void unplugAfterRequests(int count) { requestsUntilUnplug_ = count; }
    // A camera that stops answering for a while: every request waits this long before its
    // answer (0: none). Settable from another thread than the one that makes the requests.
    void hangRequestsFor(std::chrono::milliseconds delay) { hangMs_ = int(delay.count()); }
    // Another process's camera that stops answering: while `path` exists (up to a minute),
    // every request waits for it to go.
    void hangWhileFileExists(std::string path) { hangFile_ = std::move(path); }

    // Log
    // Kept unless switched off: the process-wide bus keeps it only for a log file.
    void setKeepsLog(bool keeps) { keepsLog_ = keeps; }
    const std::vector<PacketLogEntry>& log() const { return log_; }
    std::vector<PacketLogEntry> requests() const; // only the setup packets
    void clearLog() { log_.clear(); }
    // Every write to a relative control, kept even when the packet log is not; readable from
    // another thread than the one that makes the requests.
    std::vector<SpeedWrite> speedWrites() const;
    // Whether the relative controls' current values set the camera moving.
    bool moving() const;
    bool isOpen() const { return openings_ > 0; }

private:
    Status answer(const ControlRequest& request, std::vector<uint8_t>& data);
    std::optional<Status> faulted(const ControlRequest& request) const;
    void record(PacketLogEntry entry);
    void setPlugged(bool plugged);

    Identity identity_;
    std::vector<uint8_t> descriptors_;
    std::map<std::pair<uint8_t, uint8_t>, SimulatedControl> controls_;
    std::vector<InjectedFault> faults_;
    std::vector<PacketLogEntry> log_;
    bool keepsLog_ = true;
    bool hasVideoControlInterface_ = true;
    bool plugged_ = true;
    unsigned plugCount_ = 0;
    // Each user opens it for itself, as a V4L2 node: one that closes leaves another's open.
    int openings_ = 0;
    Status openFailure_ = Status::Ok;
    Status closeFailure_ = Status::Ok;
    int requestsUntilUnplug_ = -1;
    std::atomic<int> hangMs_ = 0;
    std::string hangFile_;
    mutable std::mutex speedMutex_;
    std::vector<SpeedWrite> speedWrites_;
    bool moving_ = false;
};

// The simulated bus: it keeps its cameras (and so their state) for the whole process.
class SimulatedHost final : public Host {
public:
    std::optional<DeviceList> devices() override;
    std::string deviceListStamp() override;

    std::vector<std::shared_ptr<SimulatedCamera>> cameras;
    bool enumerationFails = false;
    int enumerations = 0;
};

// Environment of the process-wide simulated bus: how many ptzCamera()s it holds at first
// (default 1), and a file that receives every camera's packet log when the process ends,
// so that tests can check what another process sent.
constexpr const char* kSimulatedCamerasVariable = "NORQ_SIMULATED_CAMERAS";
constexpr const char* kSimulatedLogVariable = "NORQ_SIMULATED_PACKET_LOG";
// How many otherWebcam()s follow them (default 0), to try several cameras at once.
constexpr const char* kSimulatedWebcamsVariable = "NORQ_SIMULATED_WEBCAMS";
// How many more otherWebcam()s with addRelativeControls() follow those (default 0).
constexpr const char* kSimulatedContinuousVariable = "NORQ_SIMULATED_CONTINUOUS_WEBCAMS";
// A file whose presence hangs every camera's requests (hangWhileFileExists).
constexpr const char* kSimulatedHangVariable = "NORQ_SIMULATED_HANG_FILE";

// The camera count of the variable's text (nullptr when unset): 0 to kMaxSimulatedCameras,
// else a warning and the default 1.
constexpr int kMaxSimulatedCameras = 16;
int simulatedCameraCount(const char* text);

// The process-wide simulated bus.
SimulatedHost& simulatedHost();

// A folder the packet log is never written into (the scene store, whose classroom files a
// log path pointing there would overwrite); set by the programs that have one.
void protectFromSimulatedLog(const std::string& folder);

// One line per entry: "open ok", "close ok", or "A1 81 0D00 0100 0008 ok 00 00 ..." (the
// setup packet in hex, the outcome, then the bytes sent or answered).
std::string formatPacketLog(const std::vector<PacketLogEntry>& log);

} // namespace usb
