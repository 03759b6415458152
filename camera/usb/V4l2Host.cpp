#include "camera/usb/V4l2Host.h"

#include "camera/usb/V4l2ControlMap.h"
#include "camera/usb/VideoControlEntities.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/ioctl.h>
#include <unistd.h>

namespace usb {
namespace {

// GET_INFO bits.
constexpr uint8_t kInfoGet = 0x01, kInfoSet = 0x02, kInfoDisabledByAutoMode = 0x04,
                  kInfoAutoUpdate = 0x08;

int retrying(int fd, unsigned long request, void* argument) {
    int result;
    do
        result = ::ioctl(fd, request, argument);
    while (result < 0 && errno == EINTR);
    return result;
}

// errno of opening a node (`opening`) or of a control ioctl; the one place they are read.
// For an ioctl, uvcvideo turns the camera's refusals (a stall and its error code) into
// EPIPE, EINVAL, ERANGE, EILSEQ or EREMOTE, and V4L2 answers a write to a read-only control
// with EACCES: all of them the camera saying no, not the user lacking a right.
Status statusOfErrno(int error, bool opening) {
    switch (error) {
    case 0:
        return Status::Ok;
    case ENODEV:
    case ENXIO:
    case ENOENT:
        return Status::NoDevice;
    case ETIMEDOUT:
        return Status::Timeout;
    case EBUSY:
        return Status::Busy;
    case EACCES:
    case EPERM:
        return opening ? Status::AccessDenied : Status::Stall;
    case EPIPE:
    case EINVAL:
    case ERANGE:
    case EILSEQ:
    case EREMOTE:
        return opening ? Status::Other : Status::Stall;
    default:
        return Status::Other;
    }
}

int openNode(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CLOEXEC);
}

// Whether the node at `fd` is the one with controls: video capture, not metadata.
bool offersControls(int fd) {
    v4l2_capability caps{};
    if (retrying(fd, VIDIOC_QUERYCAP, &caps) < 0)
        return false;
    const uint32_t device =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return device & V4L2_CAP_VIDEO_CAPTURE;
}

class V4l2Interface final : public VideoControlInterface {
public:
    // `discoveredFd` is the node as discovery opened it (-1: not opened); the first open()
    // takes it over, so that an access opens the node once.
    V4l2Interface(std::string node, uint8_t number, std::vector<uint8_t> descriptors,
                  int discoveredFd)
        : node_(std::move(node)), number_(number), descriptors_(std::move(descriptors)),
          entities_(readVideoControlEntities(descriptors_)), fd_(discoveredFd) {}
    ~V4l2Interface() override {
        if (fd_ >= 0)
            ::close(fd_);
    }

    uint8_t interfaceNumber() const override { return number_; }
    const std::vector<uint8_t>& classSpecificDescriptors() const override { return descriptors_; }

    std::string nodePath() const override { return node_; }
    unsigned requestTimeoutMs() const override { return 0; }

    Status open() override {
        if (fd_ < 0)
            fd_ = openNode(node_);
        open_ = fd_ >= 0;
        return open_ ? Status::Ok : statusOfErrno(errno, true);
    }

    // Linux lets the descriptor go even when close reports an error, so the node is closed
    // either way and the next request opens it again.
    Status close() override {
        if (!open_)
            return Status::Other;
        ::close(fd_);
        fd_ = -1;
        open_ = false;
        described_.clear();
        return Status::Ok;
    }

    bool reaches(uint8_t unitId, uint8_t selector) const override {
        return mappingFor(unitId, selector) != nullptr;
    }

    // A request with no V4L2 counterpart fails as a stall, without asking the node.
    Status controlRequest(const ControlRequest& request) override {
        if (!open_)
            return Status::Other;
        if ((request.bmRequestType & ~kDeviceToHost) != kSetRequestType ||
            (request.wIndex & 0xFF) != number_ || !request.data)
            return Status::Stall;
        const V4l2Mapping* mapping = mappingFor(request.wIndex >> 8, request.wValue >> 8);
        if (!mapping)
            return Status::Stall;
        const bool toHost = request.bmRequestType & kDeviceToHost;
        const bool sized = request.bRequest == GET_INFO ? request.wLength == 1
                                                        : request.wLength == mapping->byteSize();
        if (!sized || toHost != (request.bRequest != SET_CUR))
            return Status::Stall;
        switch (request.bRequest) {
        case GET_INFO:
            return info(*mapping, request.data);
        case SET_CUR:
            return setCurrent(*mapping, request.data);
        case GET_CUR:
            return getCurrent(*mapping, request.data);
        case GET_MIN:
        case GET_MAX:
        case GET_RES:
        case GET_DEF:
            return getLimit(*mapping, request.bRequest, request.data);
        default:
            return Status::Stall;
        }
    }

private:
    // uvcvideo numbers nothing itself: a request reaches a V4L2 control only when its unit ID
    // is the one the descriptors give the camera terminal or the processing unit.
    const V4l2Mapping* mappingFor(uint8_t unitId, uint8_t selector) const {
        const auto unit = catalogueUnitOf(entities_, unitId);
        return unit ? v4l2MappingFor(*unit, selector) : nullptr;
    }

    // The control's description; a disabled control is one the camera lacks. One answer
    // carries the flags, range, step and default, so it is asked once while the node is
    // open, whichever of GET_INFO, GET_MIN, GET_MAX, GET_RES and GET_DEF wants it.
    Status query(uint32_t id, v4l2_queryctrl& answer) const {
        auto known = described_.find(id);
        if (known == described_.end()) {
            answer = {};
            answer.id = id;
            if (retrying(fd_, VIDIOC_QUERYCTRL, &answer) < 0)
                return statusOfErrno(errno, false);
            known = described_.emplace(id, answer).first;
        }
        answer = known->second;
        return answer.flags & V4L2_CTRL_FLAG_DISABLED ? Status::Stall : Status::Ok;
    }

    // GET_INFO made up from the V4L2 flags of every control the block travels in: GET
    // unless one is write-only, SET unless one is read-only, "disabled by automatic mode"
    // when one is inactive, "auto-update" when one is volatile. V4L2 says nothing of the
    // asynchronous and commit-state bits; they stay clear.
    Status info(const V4l2Mapping& mapping, uint8_t* data) const {
        uint8_t info = kInfoGet | kInfoSet;
        for (size_t i = 0; i < mapping.idCount; ++i) {
            v4l2_queryctrl answer;
            if (const Status queried = query(mapping.ids[i], answer); queried != Status::Ok)
                return queried;
            if (answer.flags & V4L2_CTRL_FLAG_WRITE_ONLY)
                info &= uint8_t(~kInfoGet);
            if (answer.flags & V4L2_CTRL_FLAG_READ_ONLY)
                info &= uint8_t(~kInfoSet);
            if (answer.flags & V4L2_CTRL_FLAG_INACTIVE)
                info |= kInfoDisabledByAutoMode;
            if (answer.flags & V4L2_CTRL_FLAG_VOLATILE)
                info |= kInfoAutoUpdate;
        }
        *data = info;
        return Status::Ok;
    }

    // The UVC bitmap of the modes the menu offers: the entries VIDIOC_QUERYMENU accepts.
    Status exposureModes(const v4l2_queryctrl& control, uint8_t* data) const {
        uint8_t modes = 0;
        for (int64_t entry = control.minimum; entry <= control.maximum && entry < 8; ++entry) {
            v4l2_querymenu item{};
            item.id = control.id;
            item.index = uint32_t(entry);
            if (retrying(fd_, VIDIOC_QUERYMENU, &item) == 0)
                modes |= exposureModeBit(entry);
        }
        *data = modes;
        return Status::Ok;
    }

    Status getLimit(const V4l2Mapping& mapping, uint8_t bRequest, uint8_t* data) const {
        const bool isMode = mapping.conversion == V4l2Conversion::ExposureMode;
        // The mode has no range, only the bitmap of the modes offered.
        if (isMode && (bRequest == GET_MIN || bRequest == GET_MAX))
            return Status::Stall;
        int64_t values[2] = {};
        for (size_t i = 0; i < mapping.idCount; ++i) {
            v4l2_queryctrl answer;
            if (const Status queried = query(mapping.ids[i], answer); queried != Status::Ok)
                return queried;
            if (isMode && bRequest == GET_RES)
                return exposureModes(answer, data);
            values[i] = bRequest == GET_MIN   ? answer.minimum
                        : bRequest == GET_MAX ? answer.maximum
                        : bRequest == GET_RES ? answer.step
                                              : answer.default_value;
        }
        return blockFromV4l2(mapping, bRequest, values, data) ? Status::Ok : Status::Other;
    }

    // Every control in one call, so pan and tilt are read (and written) together.
    Status extendedControls(const V4l2Mapping& mapping, unsigned long request,
                            v4l2_ext_control* controls) const {
        v4l2_ext_controls all{};
        all.which = V4L2_CTRL_ID2WHICH(mapping.ids[0]);
        all.count = uint32_t(mapping.idCount);
        all.controls = controls;
        return retrying(fd_, request, &all) == 0 ? Status::Ok : statusOfErrno(errno, false);
    }

    Status getCurrent(const V4l2Mapping& mapping, uint8_t* data) const {
        v4l2_ext_control controls[2] = {};
        for (size_t i = 0; i < mapping.idCount; ++i)
            controls[i].id = mapping.ids[i];
        if (const Status got = extendedControls(mapping, VIDIOC_G_EXT_CTRLS, controls);
            got != Status::Ok)
            return got;
        int64_t values[2] = {};
        for (size_t i = 0; i < mapping.idCount; ++i)
            values[i] = controls[i].value;
        return blockFromV4l2(mapping, GET_CUR, values, data) ? Status::Ok : Status::Other;
    }

    Status setCurrent(const V4l2Mapping& mapping, const uint8_t* data) const {
        int64_t values[2] = {};
        if (!v4l2FromBlock(mapping, data, values))
            return Status::Stall;
        v4l2_ext_control controls[2] = {};
        for (size_t i = 0; i < mapping.idCount; ++i) {
            controls[i].id = mapping.ids[i];
            // Unsigned 4-byte values above INT32_MAX travel as the same 32 bits.
            controls[i].value = int32_t(uint32_t(values[i]));
        }
        return extendedControls(mapping, VIDIOC_S_EXT_CTRLS, controls);
    }

    std::string node_;
    uint8_t number_;
    std::vector<uint8_t> descriptors_;
    VideoControlEntities entities_;
    int fd_ = -1;
    bool open_ = false;
    mutable std::map<uint32_t, v4l2_queryctrl> described_; // the node's answers while open
};

struct ControlNode {
    std::string path;
    int fd = -1; // still open, or -1 for a node the user may not open
};

// The first node of `found` that offers controls. When the user may not open it, the first
// node refused: the camera is still listed, and its open says which node and why, to the
// caller that can tell the user. Nothing when no node offers controls.
std::optional<ControlNode> controlNode(const SysfsVideoDevice& found) {
    std::optional<std::string> refused;
    for (const auto& name : found.nodes) {
        const std::string path = "/dev/" + name;
        const int fd = openNode(path);
        if (fd < 0) {
            if (statusOfErrno(errno, true) == Status::AccessDenied && !refused)
                refused = path;
            continue;
        }
        if (offersControls(fd))
            return ControlNode{path, fd};
        ::close(fd);
    }
    if (refused)
        return ControlNode{*refused};
    return std::nullopt;
}

} // namespace

std::optional<DeviceList> V4l2Host::devices() {
    auto found = sysfsVideoDevices(sysfsRoot_);
    if (!found)
        return std::nullopt;
    return devicesFor(*found);
}

DeviceList V4l2Host::devicesFor(const std::vector<SysfsVideoDevice>& found) {
    DeviceList devices;
    for (const auto& entry : found)
        if (auto node = controlNode(entry))
            devices.push_back(std::make_shared<EnumeratedDevice>(
                entry.vendorId, entry.productId, entry.locationId, entry.name,
                std::make_shared<V4l2Interface>(node->path, entry.interfaceNumber,
                                                entry.classSpecificDescriptors, node->fd),
                entry.serial, entry.portPath));
    return devices;
}

} // namespace usb
