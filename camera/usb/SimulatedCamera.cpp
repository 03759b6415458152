/*
 * Plays USB video cameras in memory, so that the camera code can run without hardware. A camera
 * keeps its controls in a table by unit and selector; a request waits out a set hang, then passes
 * checks of plug, opening, address and planned faults before it reads or changes that table, and
 * its outcome is logged. Requests get through only between an open and its close. The host lists
 * the plugged cameras, and one host per process is built from environment variables, its packet
 * logs written at process end if a file is named.
 */
#include "camera/usb/SimulatedCamera.h"

#include "camera/usb/VideoControlDescriptors.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <unistd.h>

namespace usb {

// The descriptors only announce controls; the answers come from the table that setControl fills.
// An announced control without an entry there stalls, so the two are changed together.
std::vector<uint8_t> SimulatedCamera::ptzDescriptors() {
    // Camera terminal: bits 9 (zoom-abs) and 11 (pan-tilt-abs); processing unit:
    // brightness, contrast, saturation, sharpness.
    return videoControlBlock(
        {inputTerminal({0x00, 0x0A, 0x00}), processingUnit({0x1B, 0x00}), outputTerminal()});
}

std::shared_ptr<SimulatedCamera> SimulatedCamera::otherWebcam(int n) {
    Identity identity;
    identity.vendorId = 0x1234;
    identity.productId = 0x0001;
    // The low four bits of n land in bits 16 to 19, so n = 1 gives 0x01310000. From n = 16 on the
    // locations repeat and only the serial tells the cameras apart.
    identity.locationId = 0x01300000 | uint32_t(n & 0x0F) << 16;
    identity.name = "PTZ Webcam (simulated)";
    identity.serial = "SIMWEBCAM" + std::to_string(n);
    auto camera = std::make_shared<SimulatedCamera>(identity, ptzDescriptors());
    // The order is info, minimum, maximum, step, default, current. In arc seconds, 612000 is 170
    // degrees, 324000 is 90 and the step of 3600 is one degree.
    camera->setControl(1, 0x0D,
                       {0x03, packLittleEndian({-612000, -324000}, 4),
                        packLittleEndian({612000, 324000}, 4), packLittleEndian({3600, 3600}, 4),
                        packLittleEndian({0, 0}, 4), packLittleEndian({0, 0}, 4)});
    camera->setControl(1, 0x0B,
                       {0x03, packLittleEndian({100}, 2), packLittleEndian({500}, 2),
                        packLittleEndian({1}, 2), packLittleEndian({100}, 2),
                        packLittleEndian({100}, 2)});
    return camera;
}

std::shared_ptr<SimulatedCamera> SimulatedCamera::ptzCamera() {
    auto camera = std::make_shared<SimulatedCamera>(Identity{}, ptzDescriptors());
    auto field = [](std::initializer_list<int64_t> values, int size) {
        return packLittleEndian(values, size);
    };
    camera->setControl(1, 0x0D,
                       {0x03, field({-612000, -324000}, 4), field({612000, 324000}, 4),
                        field({3600, 3600}, 4), field({0, 0}, 4), field({0, 0}, 4)});
    camera->setControl(
        1, 0x0B,
        {0x03, field({0}, 2), field({16384}, 2), field({1}, 2), field({0}, 2), field({0}, 2)});
    // The unit 2 values are two bytes wide and may be negative: -64 is stored as C0 FF.
    camera->setControl(
        2, 0x02,
        {0x03, field({-64}, 2), field({64}, 2), field({1}, 2), field({0}, 2), field({0}, 2)});
    camera->setControl(
        2, 0x03,
        {0x03, field({0}, 2), field({100}, 2), field({1}, 2), field({50}, 2), field({50}, 2)});
    camera->setControl(
        2, 0x07,
        {0x03, field({0}, 2), field({100}, 2), field({1}, 2), field({64}, 2), field({64}, 2)});
    camera->setControl(
        2, 0x08,
        {0x03, field({0}, 2), field({15}, 2), field({1}, 2), field({3}, 2), field({3}, 2)});
    return camera;
}

// Replaces the descriptors as a whole, so the absolute controls are announced again here; their
// table entries stay as they were.
void SimulatedCamera::addRelativeControls() {
    // Bits 10 (zoom-rel) and 12 (pan-tilt-rel) beside the absolute ones.
    setDescriptors(videoControlBlock(
        {inputTerminal({0x00, 0x1E, 0x00}), processingUnit({0x1B, 0x00}), outputTerminal()}));
    // A default with a speed, as cameras report: written as it is, it could set one moving.
    setControl(1, 0x0E,
               {0x03,
                {0x00, 1, 0x00, 1},
                {0x01, 24, 0x01, 20},
                {0x01, 1, 0x01, 1},
                {0x01, 12, 0x00, 10},
                {0x00, 0, 0x00, 0}});
    // Direction, digital zoom, speed. The default has speed 3 but direction 0, so unlike the
    // pan-tilt default above it would not start a move.
    setControl(1, 0x0C,
               {0x03, {0x00, 0, 1}, {0x01, 0, 7}, {0x01, 0, 1}, {0x00, 0, 3}, {0x00, 0, 0}});
}

// An axis moves only when both its direction and its speed are non-zero. The pan-tilt default {1,
// 12, 0, 10} therefore moves by its pan alone, and data of the wrong length counts as no move.
bool SpeedWrite::moves() const {
    // pan-tilt-rel: direction, speed, direction, speed; zoom-rel: direction, digital, speed.
    if (selector == 0x0E)
        return data.size() == 4 && ((data[0] && data[1]) || (data[2] && data[3]));
    return data.size() == 3 && data[0] && data[2];
}

// Returns a copy made under the lock, so the caller can go through it while further speed writes
// arrive.
std::vector<SpeedWrite> SimulatedCamera::speedWrites() const {
    std::lock_guard<std::mutex> lock(speedMutex_);
    return speedWrites_;
}

bool SimulatedCamera::moving() const {
    std::lock_guard<std::mutex> lock(speedMutex_);
    return moving_;
}

SimulatedCamera::SimulatedCamera(Identity identity, std::vector<uint8_t> descriptors)
    : identity_(std::move(identity)), descriptors_(std::move(descriptors)) {}

// The camera is its own video-control interface, so whoever holds the interface keeps the camera
// alive. It must be owned by a shared_ptr, as the factories here make it, or shared_from_this
// throws.
std::shared_ptr<VideoControlInterface> SimulatedCamera::videoControlInterface() {
    if (!hasVideoControlInterface_)
        return nullptr;
    return shared_from_this();
}

// Openings are counted, so several users can have the camera open at once. Being unplugged takes
// precedence over the set failure, and a failed attempt is logged but not counted.
Status SimulatedCamera::open() {
    const Status status = !plugged_ ? Status::NoDevice : openFailure_;
    if (status == Status::Ok)
        ++openings_;
    record({PacketLogEntry::Kind::Open, {}, {}, status});
    return status;
}

// A close that fails leaves the count alone, so the camera still takes requests afterwards, as a
// libusb interface does when its release fails. Closing more often than opening gives Other.
Status SimulatedCamera::close() {
    const Status status = !plugged_        ? Status::NoDevice
                          : openings_ == 0 ? Status::Other
                                           : closeFailure_;
    if (status == Status::Ok)
        --openings_;
    record({PacketLogEntry::Kind::Close, {}, {}, status});
    return status;
}

Status SimulatedCamera::controlRequest(const ControlRequest& request) {
    if (const int hang = hangMs_.load(); hang > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(hang));
    // Looks for the file every 10 ms and goes on once it is gone, or after 60000 ms of counted
    // waiting, so a forgotten file cannot block the caller for good.
    for (int waited = 0;
         !hangFile_.empty() && ::access(hangFile_.c_str(), F_OK) == 0 && waited < 60000;
         waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    PacketLogEntry entry{PacketLogEntry::Kind::Request, request, {}};
    // The log entry outlives the caller's buffer, so it drops the pointer and keeps its own copy
    // of the bytes in `data`.
    entry.setup.data = nullptr;
    if (request.bmRequestType & kDeviceToHost) {
        std::vector<uint8_t> answered;
        entry.status = answer(request, answered);
        // The copy fits because answer accepts a GET only when the value is exactly wLength bytes
        // long. After a failure the caller's buffer is left untouched.
        if (entry.status == Status::Ok && request.data)
            std::copy(answered.begin(), answered.end(), request.data);
        entry.data = std::move(answered);
    } else {
        if (request.data)
            entry.data.assign(request.data, request.data + request.wLength);
        entry.status = answer(request, entry.data);
    }
    const Status status = entry.status;
    record(std::move(entry));
    return status;
}

// Only real changes count. Unplugging and replugging adds two, so the host's stamp differs even if
// nobody looked in between.
void SimulatedCamera::setPlugged(bool plugged) {
    if (plugged != plugged_)
        ++plugCount_;
    plugged_ = plugged;
}

void SimulatedCamera::record(PacketLogEntry entry) {
    if (keepsLog_)
        log_.push_back(std::move(entry));
}

// A field left unset in a fault matches any request, and the first match in the list wins, so
// narrow faults belong before broad ones. Unit and selector are the high bytes: wIndex 0x0100 with
// wValue 0x0D00 means unit 1, selector 0x0D.
std::optional<Status> SimulatedCamera::faulted(const ControlRequest& request) const {
    const uint8_t unit = request.wIndex >> 8, selector = request.wValue >> 8;
    for (const auto& fault : faults_)
        if ((!fault.bRequest || *fault.bRequest == request.bRequest) &&
            (!fault.unitId || *fault.unitId == unit) &&
            (!fault.selector || *fault.selector == selector))
            return fault.status;
    return std::nullopt;
}

// Carries out one request against the model; `data` is the SET payload or receives the
// GET answer. What the model lacks or refuses stalls, as a camera's would.
Status SimulatedCamera::answer(const ControlRequest& request, std::vector<uint8_t>& data) {
    if (!plugged_)
        return Status::NoDevice;
    if (openings_ == 0)
        return Status::Other;
    // Counts down the requests still let through; a negative number means no limit. With 2, two
    // requests go on and the third finds 0, unplugs the camera and gets NoDevice. Requests that
    // later stall have been counted too.
    if (requestsUntilUnplug_ == 0) {
        setPlugged(false);
        return Status::NoDevice;
    }
    if (requestsUntilUnplug_ > 0)
        --requestsUntilUnplug_;
    // GET and SET request types differ only in the direction bit, so one comparison serves both
    // once it is cleared. The low byte of wIndex must name this interface.
    if ((request.bmRequestType & ~kDeviceToHost) != kSetRequestType ||
        (request.wIndex & 0xFF) != interfaceNumber())
        return Status::Stall;
    // Checked before the control is looked up, so a fault can also be set for a control the camera
    // lacks.
    if (auto fault = faulted(request))
        return *fault;
    SimulatedControl* target = control(request.wIndex >> 8, request.wValue >> 8);
    if (!target)
        return Status::Stall;
    // The length asked for must match exactly; a longer or shorter request stalls instead of
    // getting a partial value. An empty value stands for a request the control does not support.
    auto give = [&](const std::vector<uint8_t>& value) {
        if (value.empty() || value.size() != request.wLength)
            return Status::Stall;
        data = value;
        return Status::Ok;
    };
    switch (request.bRequest) {
    case SET_CUR:
        // Bit 1 of info permits SET, as bit 0 permits GET below. The payload must have the length
        // of the current value, but its numbers are stored as sent, without a check against the
        // range or step.
        if (!(target->info & 0x02) || data.size() != target->cur.size() || !request.data)
            return Status::Stall;
        target->cur = data;
        if (const uint8_t selector = request.wValue >> 8;
            (request.wIndex >> 8) == 1 && (selector == 0x0E || selector == 0x0C)) {
            // Both relative controls are looked at after each speed write, since stopping the zoom
            // must not report a stop while a pan is still running. A camera without one of them
            // counts it as still.
            auto moves = [this](uint8_t which) {
                const SimulatedControl* relative = control(1, which);
                return relative && SpeedWrite{{}, which, relative->cur}.moves();
            };
            std::lock_guard<std::mutex> lock(speedMutex_);
            speedWrites_.push_back({std::chrono::steady_clock::now(), selector, data});
            moving_ = moves(0x0E) || moves(0x0C);
        }
        return Status::Ok;
    case GET_CUR:
        return (target->info & 0x01) ? give(target->cur) : Status::Stall;
    case GET_MIN:
        return give(target->min);
    case GET_MAX:
        return give(target->max);
    case GET_RES:
        return give(target->res);
    case GET_DEF:
        return give(target->def);
    case GET_INFO:
        return give({target->info});
    case GET_LEN:
        // The length itself is a two-byte number: a four-byte control answers 04 00.
        return give(packLittleEndian({int64_t(target->cur.size())}, 2));
    default:
        return Status::Stall;
    }
}

// Replaces an existing entry for the same unit and selector completely, its current value
// included.
void SimulatedCamera::setControl(uint8_t unitId, uint8_t selector, SimulatedControl control) {
    controls_[{unitId, selector}] = std::move(control);
}

void SimulatedCamera::removeControl(uint8_t unitId, uint8_t selector) {
    controls_.erase({unitId, selector});
}

// The pointer leads to the stored control itself, so changes made through it alter what the camera
// answers next.
SimulatedControl* SimulatedCamera::control(uint8_t unitId, uint8_t selector) {
    auto found = controls_.find({unitId, selector});
    return found == controls_.end() ? nullptr : &found->second;
}

std::vector<PacketLogEntry> SimulatedCamera::requests() const {
    std::vector<PacketLogEntry> only;
    for (const auto& entry : log_)
        if (entry.kind == PacketLogEntry::Kind::Request)
            only.push_back(entry);
    return only;
}

// Counts failed enumerations as well. Nothing means the enumeration failed, while an empty list
// means it worked and no camera is plugged in.
std::optional<DeviceList> SimulatedHost::devices() {
    ++enumerations;
    if (enumerationFails)
        return std::nullopt;
    DeviceList list;
    for (auto& camera : cameras)
        if (camera->isPlugged())
            list.push_back(camera);
    return list;
}

// Unplugged cameras are part of the stamp too, and building it does not count as an enumeration.
std::string SimulatedHost::deviceListStamp() {
    std::string stamp;
    char entry[48];
    for (const auto& camera : cameras) {
        std::snprintf(entry, sizeof entry, "%p:%u;", static_cast<const void*>(camera.get()),
                      camera->plugCount());
        stamp += entry;
    }
    return stamp;
}

// One line per entry. Setting pan 3600 and tilt 0 on unit 1, interface 0 reads "21 01 0D00 0100
// 0008 ok 10 0E 00 00 00 00 00 00". A failed SET still shows its payload, while a failed GET has
// no bytes to show.
std::string formatPacketLog(const std::vector<PacketLogEntry>& log) {
    std::string text;
    char line[64];
    for (const auto& entry : log) {
        const char* outcome = entry.succeeded() ? "ok" : "failed";
        if (entry.kind != PacketLogEntry::Kind::Request) {
            text += entry.kind == PacketLogEntry::Kind::Open ? "open " : "close ";
            text += outcome;
            text += "\n";
            continue;
        }
        const ControlRequest& s = entry.setup;
        std::snprintf(line, sizeof line, "%02X %02X %04X %04X %04X %s", s.bmRequestType, s.bRequest,
                      s.wValue, s.wIndex, s.wLength, outcome);
        text += line;
        for (uint8_t byte : entry.data) {
            std::snprintf(line, sizeof line, " %02X", byte);
            text += line;
        }
        text += "\n";
    }
    return text;
}

int simulatedCameraCount(const char* text) {
    constexpr int kDefault = 1;
    if (!text)
        return kDefault;
    const char* end = text + std::strlen(text);
    int count = -1;
    auto [stop, error] = std::from_chars(text, end, count);
    // The whole text must be the number: "3x" stops early, and an empty text, " 2" or "+2" does
    // not parse. Each of these warns and falls back to the default, as an out-of-range number
    // does.
    if (error == std::errc() && stop == end && stop != text && count >= 0 &&
        count <= kMaxSimulatedCameras)
        return count;
    std::fprintf(stderr, "WARNING: %s=%s is not a number from 0 to %d; using %d\n",
                 kSimulatedCamerasVariable, text, kMaxSimulatedCameras, kDefault);
    return kDefault;
}

namespace {

std::string& protectedFolder() {
    static std::string folder;
    return folder;
}

// The real path of an existing folder, or empty.
std::string realFolder(const std::string& path) {
    // With a null buffer realpath allocates the result, which has to be freed here. It gives null
    // for a path that does not exist, and freeing null does nothing.
    char* resolved = ::realpath(path.c_str(), nullptr);
    std::string real = resolved ? resolved : "";
    std::free(resolved);
    return real;
}

// Whether the log file would land in the protected folder or below it, links followed.
bool insideProtectedFolder(const std::string& logPath) {
    const std::string guarded = realFolder(protectedFolder());
    if (guarded.empty())
        return false;
    const size_t slash = logPath.rfind('/');
    // "run.log" is looked up in ".", "/run.log" in "/" and "/tmp/a/run.log" in "/tmp/a".
    const std::string parent = realFolder(slash == std::string::npos ? "."
                                          : slash == 0               ? "/"
                                                                     : logPath.substr(0, slash));
    // The added slash keeps a sibling out: with "/data/scenes" guarded, "/data/scenes/old" matches
    // but "/data/scenes2" does not.
    return !parent.empty() &&
           (parent == guarded || parent.compare(0, guarded.size() + 1, guarded + '/') == 0);
}

// Writes the log file named by the environment when the process ends.
class ProcessSimulatedHost final {
public:
    ProcessSimulatedHost() {
        protectedFolder(); // made first, so that it outlives this object at the end
        if (const char* path = std::getenv(kSimulatedLogVariable))
            logPath = path;
        const int count = simulatedCameraCount(std::getenv(kSimulatedCamerasVariable));
        for (int i = 0; i < count; ++i) {
            host.cameras.push_back(SimulatedCamera::ptzCamera());
            // Without a log file nobody reads the log, and it would grow with every move.
            host.cameras.back()->setKeepsLog(!logPath.empty());
        }
        const char* webcams = std::getenv(kSimulatedWebcamsVariable);
        // An unset variable means no webcams here, so it must not reach simulatedCameraCount,
        // which turns null into 1.
        const int plain = webcams ? simulatedCameraCount(webcams) : 0;
        for (int n = 1; n <= plain; ++n) {
            host.cameras.push_back(SimulatedCamera::otherWebcam(n));
            host.cameras.back()->setKeepsLog(!logPath.empty());
        }
        const char* continuous = std::getenv(kSimulatedContinuousVariable);
        for (int n = 1; continuous && n <= simulatedCameraCount(continuous); ++n) {
            // Numbering goes on after the plain webcams: with two of those, the first continuous
            // one is number 3, with serial SIMWEBCAM3.
            host.cameras.push_back(SimulatedCamera::otherWebcam(plain + n));
            host.cameras.back()->addRelativeControls();
            host.cameras.back()->setKeepsLog(!logPath.empty());
        }
        // Comes after the cameras have been added, so that the hang file applies to each of them.
        if (const char* hang = std::getenv(kSimulatedHangVariable); hang && *hang)
            for (const auto& camera : host.cameras)
                camera->hangWhileFileExists(hang);
    }
    ~ProcessSimulatedHost() {
        if (logPath.empty())
            return;
        if (insideProtectedFolder(logPath)) {
            std::fprintf(stderr,
                         "WARNING: the packet log %s is inside the scene store %s; not written\n",
                         logPath.c_str(), protectedFolder().c_str());
            return;
        }
        std::ofstream out(logPath, std::ios::trunc);
        for (size_t i = 0; i < host.cameras.size(); ++i)
            out << "camera " << i << "\n" << formatPacketLog(host.cameras[i]->log());
        // Closing flushes the buffered text, so a write that fails only at that point, as on a
        // full disk, still shows in the check below.
        out.close();
        if (!out)
            std::fprintf(stderr, "WARNING: cannot write the packet log %s: %s\n", logPath.c_str(),
                         std::strerror(errno));
    }

    SimulatedHost host;
    std::string logPath;
};

} // namespace

// The first call reads the environment and builds the cameras; later changes to the variables have
// no effect. The log is written by the static object's destructor, so only on a normal exit.
SimulatedHost& simulatedHost() {
    static ProcessSimulatedHost processHost;
    return processHost.host;
}

// Just stores the path, replacing an earlier one. It is resolved when the log is about to be
// written, so the folder may be created after this call.
void protectFromSimulatedLog(const std::string& folder) {
    protectedFolder() = folder;
}

} // namespace usb
