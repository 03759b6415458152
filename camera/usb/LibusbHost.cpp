#include "camera/usb/LibusbHost.h"

#include "camera/usb/SysfsVideoDevices.h"

#include <libusb.h>

#include <cstdio>
#include <fstream>

namespace usb {
namespace {

// The static runs libusb_init once, on first use. A failure is kept as null, so later calls do not
// retry and devices() goes on returning nothing.
libusb_context* processContext() {
    static libusb_context* context = [] {
        libusb_context* made = nullptr;
        if (libusb_init(&made) != 0)
            return static_cast<libusb_context*>(nullptr);
        return made;
    }();
    return context;
}

// The device's sysfs name, "1-2.3"; empty when libusb gave no port path.
std::string sysfsName(uint8_t bus, const std::vector<uint8_t>& ports) {
    if (ports.empty())
        return {};
    std::string name = std::to_string(bus) + "-";
    for (size_t i = 0; i < ports.size(); ++i)
        name += (i ? "." : "") + std::to_string(ports[i]);
    return name;
}

// A string of the device (product, serial number) without opening it (which needs write
// access): from sysfs, then, failing that, from the string descriptor.
std::optional<std::string> deviceText(libusb_device* device, const std::string& sysName,
                                      const char* attribute, uint8_t index) {
    if (!sysName.empty())
        if (auto text = sysfsAttributeLine("/sys/bus/usb/devices/" + sysName + "/" + attribute))
            return text;
    if (index == 0)
        return std::nullopt;
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) != 0)
        return std::nullopt;
    unsigned char text[256] = {};
    const int length = libusb_get_string_descriptor_ascii(handle, index, text, sizeof text);
    libusb_close(handle);
    if (length <= 0)
        return std::nullopt;
    return std::string(reinterpret_cast<char*>(text), size_t(length));
}

// libusb's error codes as the camera layer sees them; the one place they are read.
Status statusOf(int libusbError) {
    switch (libusbError) {
    case LIBUSB_SUCCESS:
        return Status::Ok;
    case LIBUSB_ERROR_PIPE:
        return Status::Stall;
    case LIBUSB_ERROR_NO_DEVICE:
        return Status::NoDevice;
    case LIBUSB_ERROR_TIMEOUT:
        return Status::Timeout;
    case LIBUSB_ERROR_ACCESS:
        return Status::AccessDenied;
    case LIBUSB_ERROR_BUSY:
        return Status::Busy;
    default:
        return Status::Other;
    }
}

class LibusbInterface final : public VideoControlInterface {
public:
    // Takes a reference of its own because devices() drops the list's references before the caller
    // uses the result.
    LibusbInterface(libusb_device* device, uint8_t number, std::vector<uint8_t> descriptors)
        : device_(libusb_ref_device(device)), number_(number),
          descriptors_(std::move(descriptors)) {}
    // Covers an interface still open when its last owner lets go. The handle is closed before the
    // device reference is given up, and a failed release cannot stop the closing.
    ~LibusbInterface() override {
        if (handle_) {
            libusb_release_interface(handle_, number_);
            libusb_close(handle_);
        }
        libusb_unref_device(device_);
    }

    uint8_t interfaceNumber() const override { return number_; }
    const std::vector<uint8_t>& classSpecificDescriptors() const override { return descriptors_; }

    std::string nodePath() const override {
        char path[32];
        std::snprintf(path, sizeof path, "/dev/bus/usb/%03u/%03u",
                      unsigned(libusb_get_bus_number(device_)),
                      unsigned(libusb_get_device_address(device_)));
        return path;
    }
    unsigned requestTimeoutMs() const override { return kLibusbRequestTimeoutMs; }

    Status open() override {
        // Opening twice succeeds without a second claim, so a single close() is enough afterwards.
        if (handle_)
            return Status::Ok;
        const Status opened = statusOf(libusb_open(device_, &handle_));
        if (opened != Status::Ok) {
            handle_ = nullptr;
            return opened;
        }
        // Not every platform supports auto-detach; claiming still works where no driver holds it.
        libusb_set_auto_detach_kernel_driver(handle_, 1);
        // A failed claim closes the handle again, so a non-null handle_ also tells the other
        // methods that the interface is claimed.
        const Status claimed = statusOf(libusb_claim_interface(handle_, number_));
        if (claimed != Status::Ok) {
            libusb_close(handle_);
            handle_ = nullptr;
        }
        return claimed;
    }

    // A release that fails keeps the handle (the interface stays claimed), so the caller's
    // idea that it is still open holds and its next request goes out on it.
    Status close() override {
        if (!handle_)
            return Status::Other;
        const Status released = statusOf(libusb_release_interface(handle_, number_));
        if (released == Status::Ok) {
            libusb_close(handle_);
            handle_ = nullptr;
        }
        return released;
    }

    Status controlRequest(const ControlRequest& request) override {
        if (!handle_)
            return Status::Other;
        const int done = libusb_control_transfer(handle_, request.bmRequestType, request.bRequest,
                                                 request.wValue, request.wIndex, request.data,
                                                 request.wLength, kLibusbRequestTimeoutMs);
        // A negative result is a libusb error code; anything else is the number of bytes
        // transferred.
        if (done < 0)
            return statusOf(done);
        // A short answer would leave stale bytes in the caller's value and pass them off as
        // the camera's.
        const bool fromDevice = request.bmRequestType & kDeviceToHost;
        // If 8 bytes were asked for and 4 came, the result is Other. For a request towards the
        // device the count is not compared.
        return !fromDevice || done == request.wLength ? Status::Ok : Status::Other;
    }

private:
    libusb_device* device_;
    libusb_device_handle* handle_ = nullptr;
    uint8_t number_;
    std::vector<uint8_t> descriptors_;
};

// The first altsetting of class 14, subclass 1 in the active configuration (or the first
// one when none is active).
std::shared_ptr<VideoControlInterface> findVideoControl(libusb_device* device) {
    // Allocated by libusb and freed below. The early return needs no free, since both lookups have
    // failed by then.
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0 &&
        libusb_get_config_descriptor(device, 0, &config) != 0)
        return nullptr;
    std::shared_ptr<VideoControlInterface> found;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        const libusb_interface& interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting && !found; ++a) {
            const libusb_interface_descriptor& alt = interface.altsetting[a];
            if (alt.bInterfaceClass != kVideoInterfaceClass ||
                alt.bInterfaceSubClass != kVideoControlSubclass)
                continue;
            // The class-specific descriptors follow the interface descriptor as extra bytes; when
            // there are none the pointer may be null, and the length is then passed as 0.
            const auto* extra = static_cast<const uint8_t*>(alt.extra);
            found = std::make_shared<LibusbInterface>(
                device, alt.bInterfaceNumber,
                classSpecificBlock(extra, alt.extra ? size_t(alt.extra_length) : 0));
        }
    }
    // Possible only because the interface object keeps its descriptors in its own vector, not as
    // pointers into config.
    libusb_free_config_descriptor(config);
    return found;
}

} // namespace

std::string LibusbHost::deviceListStamp() {
    return sysfsDeviceListStamp("/sys");
}

std::optional<DeviceList> LibusbHost::devices() {
    libusb_context* context = processContext();
    if (!context)
        return std::nullopt;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0)
        return std::nullopt;
    DeviceList result;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device* device = list[i];
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(device, &descriptor) != 0)
            continue;
        auto vc = findVideoControl(device);
        if (!vc)
            continue;
        uint8_t portBuffer[8];
        const int depth = libusb_get_port_numbers(device, portBuffer, sizeof portBuffer);
        std::vector<uint8_t> ports;
        if (depth > 0)
            ports.assign(portBuffer, portBuffer + depth);
        const uint8_t bus = libusb_get_bus_number(device);
        const std::string sysName = sysfsName(bus, ports);
        result.push_back(std::make_shared<EnumeratedDevice>(
            descriptor.idVendor, descriptor.idProduct,
            depth > 0 ? locationIdFrom(bus, ports) : kUnknownLocationId,
            deviceText(device, sysName, "product", descriptor.iProduct), std::move(vc),
            // The serial number from sysfs only: reading its string descriptor would send the
            // camera a request the user did not ask for.
            deviceText(device, sysName, "serial", 0), sysName));
    }
    libusb_free_device_list(list, 1);
    return result;
}

} // namespace usb
