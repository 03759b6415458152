#include "camera/usb/V4l2Host.h"

#include "camera/usb/V4l2ControlMap.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace usb {
namespace {

constexpr uint8_t kInfoGet = 0x01, kInfoSet = 0x02;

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
          fd_(discoveredFd) {}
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
        return Status::Ok;
    }

    // A request with no V4L2 counterpart fails as a stall, without asking the node.
    Status controlRequest(const ControlRequest& request) override {
        if (!open_)
            return Status::Other;
        if ((request.bmRequestType & ~kDeviceToHost) != kSetRequestType ||
            (request.wIndex & 0xFF) != number_ || !request.data)
            return Status::Stall;
        const V4l2Mapping* mapping = v4l2MappingFor(request.wIndex >> 8, request.wValue >> 8);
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
    // The control's description; a disabled control is one the camera lacks.
    Status query(const V4l2Field& field, v4l2_queryctrl& answer) const {
        answer = {};
        answer.id = field.id;
        if (retrying(fd_, VIDIOC_QUERYCTRL, &answer) < 0)
            return statusOfErrno(errno, false);
        return answer.flags & V4L2_CTRL_FLAG_DISABLED ? Status::Stall : Status::Ok;
    }

    Status info(const V4l2Mapping& mapping, uint8_t* data) const {
        uint8_t info = kInfoGet | kInfoSet;
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            v4l2_queryctrl answer;
            if (const Status queried = query(mapping.fields[i], answer); queried != Status::Ok)
                return queried;
            if (answer.flags & V4L2_CTRL_FLAG_READ_ONLY)
                info = kInfoGet;
        }
        *data = info;
        return Status::Ok;
    }

    Status getLimit(const V4l2Mapping& mapping, uint8_t bRequest, uint8_t* data) const {
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            v4l2_queryctrl answer;
            if (const Status queried = query(mapping.fields[i], answer); queried != Status::Ok)
                return queried;
            const int64_t value = bRequest == GET_MIN   ? answer.minimum
                                  : bRequest == GET_MAX ? answer.maximum
                                  : bRequest == GET_RES ? answer.step
                                                        : answer.default_value;
            storeLittleEndian(value, mapping.fields[i].size, data);
            data += mapping.fields[i].size;
        }
        return Status::Ok;
    }

    // Every field in one call, so pan and tilt are read (and written) together.
    Status extendedControls(const V4l2Mapping& mapping, unsigned long request,
                            v4l2_ext_control* controls) const {
        v4l2_ext_controls all{};
        all.which = V4L2_CTRL_ID2WHICH(mapping.fields[0].id);
        all.count = uint32_t(mapping.fieldCount);
        all.controls = controls;
        return retrying(fd_, request, &all) == 0 ? Status::Ok : statusOfErrno(errno, false);
    }

    Status getCurrent(const V4l2Mapping& mapping, uint8_t* data) const {
        v4l2_ext_control controls[2] = {};
        for (size_t i = 0; i < mapping.fieldCount; ++i)
            controls[i].id = mapping.fields[i].id;
        if (const Status got = extendedControls(mapping, VIDIOC_G_EXT_CTRLS, controls);
            got != Status::Ok)
            return got;
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            storeLittleEndian(controls[i].value, mapping.fields[i].size, data);
            data += mapping.fields[i].size;
        }
        return Status::Ok;
    }

    Status setCurrent(const V4l2Mapping& mapping, const uint8_t* data) const {
        v4l2_ext_control controls[2] = {};
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            const V4l2Field& field = mapping.fields[i];
            controls[i].id = field.id;
            // Unsigned 4-byte values above INT32_MAX travel as the same 32 bits.
            controls[i].value =
                int32_t(uint32_t(loadLittleEndian(data, field.size, field.isSigned)));
            data += field.size;
        }
        return extendedControls(mapping, VIDIOC_S_EXT_CTRLS, controls);
    }

    std::string node_;
    uint8_t number_;
    std::vector<uint8_t> descriptors_;
    int fd_ = -1;
    bool open_ = false;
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
                                                entry.classSpecificDescriptors, node->fd)));
    return devices;
}

} // namespace usb
