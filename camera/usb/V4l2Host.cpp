#include "camera/usb/V4l2Host.h"

#include "camera/usb/V4l2ControlMap.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstdio>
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
    V4l2Interface(std::string node, uint8_t number, std::vector<uint8_t> descriptors)
        : node_(std::move(node)), number_(number), descriptors_(std::move(descriptors)) {}
    ~V4l2Interface() override {
        if (fd_ >= 0)
            ::close(fd_);
    }

    uint8_t interfaceNumber() const override { return number_; }
    const std::vector<uint8_t>& classSpecificDescriptors() const override { return descriptors_; }

    bool open() override {
        if (fd_ < 0)
            fd_ = openNode(node_);
        return fd_ >= 0;
    }

    bool close() override {
        if (fd_ < 0)
            return false;
        const int closed = ::close(fd_);
        fd_ = -1;
        return closed == 0;
    }

    bool controlRequest(const ControlRequest& request) override {
        if (fd_ < 0 || (request.bmRequestType & 0x7F) != 0x21 ||
            (request.wIndex & 0xFF) != number_ || !request.data)
            return false;
        const V4l2Mapping* mapping = v4l2MappingFor(request.wIndex >> 8, request.wValue >> 8);
        if (!mapping)
            return false;
        const bool toHost = request.bmRequestType & 0x80;
        if (request.bRequest == GET_INFO)
            return toHost && request.wLength == 1 && info(*mapping, request.data);
        if (request.wLength != mapping->byteSize())
            return false;
        switch (request.bRequest) {
        case SET_CUR:
            return !toHost && setCurrent(*mapping, request.data);
        case GET_CUR:
            return toHost && getCurrent(*mapping, request.data);
        case GET_MIN:
        case GET_MAX:
        case GET_RES:
        case GET_DEF:
            return toHost && getLimit(*mapping, request.bRequest, request.data);
        default:
            return false;
        }
    }

private:
    bool query(const V4l2Field& field, v4l2_queryctrl& answer) const {
        answer = {};
        answer.id = field.id;
        return retrying(fd_, VIDIOC_QUERYCTRL, &answer) == 0 &&
               !(answer.flags & V4L2_CTRL_FLAG_DISABLED);
    }

    bool info(const V4l2Mapping& mapping, uint8_t* data) const {
        uint8_t info = kInfoGet | kInfoSet;
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            v4l2_queryctrl answer;
            if (!query(mapping.fields[i], answer))
                return false;
            if (answer.flags & V4L2_CTRL_FLAG_READ_ONLY)
                info = kInfoGet;
        }
        *data = info;
        return true;
    }

    bool getLimit(const V4l2Mapping& mapping, uint8_t bRequest, uint8_t* data) const {
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            v4l2_queryctrl answer;
            if (!query(mapping.fields[i], answer))
                return false;
            const int64_t value = bRequest == GET_MIN   ? answer.minimum
                                  : bRequest == GET_MAX ? answer.maximum
                                  : bRequest == GET_RES ? answer.step
                                                        : answer.default_value;
            storeLittleEndian(value, mapping.fields[i].size, data);
            data += mapping.fields[i].size;
        }
        return true;
    }

    // Every field in one call, so pan and tilt are read (and written) together.
    bool extendedControls(const V4l2Mapping& mapping, unsigned long request,
                          v4l2_ext_control* controls) const {
        v4l2_ext_controls all{};
        all.which = V4L2_CTRL_ID2WHICH(mapping.fields[0].id);
        all.count = uint32_t(mapping.fieldCount);
        all.controls = controls;
        return retrying(fd_, request, &all) == 0;
    }

    bool getCurrent(const V4l2Mapping& mapping, uint8_t* data) const {
        v4l2_ext_control controls[2] = {};
        for (size_t i = 0; i < mapping.fieldCount; ++i)
            controls[i].id = mapping.fields[i].id;
        if (!extendedControls(mapping, VIDIOC_G_EXT_CTRLS, controls))
            return false;
        for (size_t i = 0; i < mapping.fieldCount; ++i) {
            storeLittleEndian(controls[i].value, mapping.fields[i].size, data);
            data += mapping.fields[i].size;
        }
        return true;
    }

    bool setCurrent(const V4l2Mapping& mapping, const uint8_t* data) const {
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
};

// The first node of `found` that offers controls; nothing when none does.
std::optional<std::string> controlNode(const SysfsVideoDevice& found) {
    std::optional<std::string> refused;
    for (const auto& name : found.nodes) {
        const std::string path = "/dev/" + name;
        const int fd = openNode(path);
        if (fd < 0) {
            if ((errno == EACCES || errno == EPERM) && !refused)
                refused = path;
            continue;
        }
        const bool offers = offersControls(fd);
        ::close(fd);
        if (offers)
            return path;
    }
    if (refused)
        std::fprintf(stderr,
                     "WARNING: cannot open %s (permission denied); add your user to the video "
                     "group (sudo usermod -aG video $USER) and log in again\n",
                     refused->c_str());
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
                std::make_shared<V4l2Interface>(*node, entry.interfaceNumber,
                                                entry.classSpecificDescriptors)));
    return devices;
}

} // namespace usb
