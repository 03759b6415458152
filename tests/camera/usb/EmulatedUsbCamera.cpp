/*
 * Emulates a USB camera at the level of Linux usbfs: umockdev supplies the sysfs tree and the
 * device node, and the class answers the ioctls made on that node. The constructor adds missing
 * hubs and the camera's record, then attaches handle, which deals with claims and driver binding
 * and passes URBs to submit, reap and discard. A control transfer is either answered at once from
 * controls_ or parked until it is discarded or the camera is unplugged; either way the client
 * collects it by reaping. Test calls and umockdev's thread share this state under mutex_.
 */
#include "tests/camera/usb/EmulatedUsbCamera.h"

#include "camera/usb/SimulatedCamera.h"

#include <gtest/gtest.h>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace testsupport {
namespace {

constexpr uint16_t kHubVendor = 0x1D6B;
// Hubs stay in the testbed once made; each gets its own device number.
uint8_t nextHubNumber = 100;

void put16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t(value >> 8));
}

// Eight leading bytes, three 16-bit fields and four closing bytes make the 18 (0x12) announced
// first. Class 0xEF with subclass 2 and protocol 1 tells the host that an association descriptor
// groups the interfaces; an iProduct of 0 means no product string.
std::vector<uint8_t> deviceDescriptor(uint8_t deviceClass, uint16_t vendorId, uint16_t productId,
                                      uint8_t iProduct) {
    std::vector<uint8_t> d{
        0x12, 0x01, 0x00, 0x02, deviceClass, deviceClass == 0xEF ? uint8_t(2) : uint8_t(0), 1, 64};
    put16(d, vendorId);
    put16(d, productId);
    put16(d, 0x0100);
    d.insert(d.end(), {0, iProduct, 0, 1});
    return d;
}

// One configuration: the header, then `body`, with wTotalLength and bNumInterfaces filled in.
std::vector<uint8_t> configuration(uint8_t interfaces, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> c{0x09, 0x02};
    // The 9 is the header itself: a hub's body of 9 + 7 bytes gives 25, written low byte first as
    // 19 00.
    put16(c, uint16_t(9 + body.size()));
    c.insert(c.end(), {interfaces, 1, 0, 0x80, 250});
    c.insert(c.end(), body.begin(), body.end());
    return c;
}

std::vector<uint8_t> interfaceDescriptor(uint8_t number, uint8_t endpoints, uint8_t cls,
                                         uint8_t subclass) {
    return {0x09, 0x04, number, 0, endpoints, cls, subclass, 0, 0};
}

std::vector<uint8_t> hubDescriptors(uint16_t productId) {
    std::vector<uint8_t> all = deviceDescriptor(0x09, kHubVendor, productId, 0);
    std::vector<uint8_t> body = interfaceDescriptor(0, 1, 0x09, 0);
    body.insert(body.end(), {0x07, 0x05, 0x81, 0x03, 0x04, 0x00, 0x0C});
    const auto config = configuration(1, body);
    all.insert(all.end(), config.begin(), config.end());
    return all;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    std::string text;
    char pair[3];
    for (uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// usbfs pads the numbers in its node names, so bus 1, device 7 is 001/007.
std::string threeDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%03u", value);
    return text;
}

// A USB device entry in umockdev's record format.
std::string deviceRecord(const std::string& path, uint8_t bus, uint8_t device, uint16_t vendorId,
                         uint16_t productId, const std::optional<std::string>& product,
                         const std::vector<uint8_t>& descriptors) {
    char ids[64];
    // PRODUCT uses unpadded hex, so 0x0825 appears as 825, while the idProduct attribute keeps
    // four digits. The 100 has to match the 0x0100 release number in deviceDescriptor.
    std::snprintf(ids, sizeof ids, "%x/%x/100", vendorId, productId);
    const std::string node = "bus/usb/" + threeDigits(bus) + "/" + threeDigits(device);
    std::string r = "P: " + path + "\n";
    r += "N: " + node + "\n";
    r += "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n";
    r += "E: DEVNAME=/dev/" + node + "\n";
    r += "E: BUSNUM=" + threeDigits(bus) + "\nE: DEVNUM=" + threeDigits(device) + "\n";
    // Each bus owns 128 minors: bus 1, device 5 gets 4, and bus 2, device 1 gets 128.
    r += "E: MAJOR=189\nE: MINOR=" + std::to_string((bus - 1) * 128 + device - 1) + "\n";
    r += std::string("E: PRODUCT=") + ids + "\n";
    char attributes[128];
    std::snprintf(attributes, sizeof attributes,
                  "A: busnum=%u\\n\nA: devnum=%u\\n\nA: idVendor=%04x\\n\nA: idProduct=%04x\\n\n",
                  bus, device, vendorId, productId);
    r += attributes;
    if (product)
        r += "A: product=" + *product + "\\n\n";
    r += "A: bConfigurationValue=1\\n\nA: speed=480\\n\n";
    r += "H: descriptors=" + hex(descriptors) + "\n\n";
    return r;
}

} // namespace

// The destructor calls the testbed again, so the testbed must outlive this object.
EmulatedUsbCamera::EmulatedUsbCamera(UmockdevTestbed& testbed, Options options)
    : testbed_(testbed), options_(std::move(options)), driver_(options_.kernelDriver) {
    // Has to happen before record() runs, since descriptors() copies the block from the options.
    // An empty block selects the default, so a video-control interface without class-specific
    // bytes needs rawDescriptors.
    if (options_.videoControlBlock.empty() && options_.hasVideoControl)
        options_.videoControlBlock = usb::SimulatedCamera::ptzDescriptors();
    // The simulated camera's ranges and starting values for the two PTZ controls.
    const auto model = usb::SimulatedCamera::ptzCamera();
    if (options_.controls.empty())
        for (uint8_t selector : {uint8_t(0x0D), uint8_t(0x0B)})
            controls_[{1, selector}] = *model->control(1, selector);
    else
        controls_ = options_.controls;

    std::string path = "/devices/pci0000:00/0000:00:14.0/usb" + std::to_string(options_.busNumber);
    std::string sysName = std::to_string(options_.busNumber) + "-";
    std::string hubs;
    const auto root = testbed_.rootDir() + "/sys";
    // Hubs may remain from an earlier camera on the same bus, so only missing ones are added. The
    // root hub is device 1 and the others count up from 100; the camera's deviceNumber has to
    // avoid those on its bus.
    if (!std::filesystem::exists(root + path))
        hubs += deviceRecord(path, options_.busNumber, 1, kHubVendor, 0x0002,
                             "xHCI Host Controller", hubDescriptors(0x0002));
    // For bus 1 and ports {2, 3} the path grows by 1-2 and then 1-2.3. The last port is the camera
    // itself, so only 1-2 gets a hub record.
    for (size_t i = 0; i < options_.portPath.size(); ++i) {
        sysName += (i ? "." : "") + std::to_string(options_.portPath[i]);
        path += "/" + sysName;
        if (i + 1 < options_.portPath.size() && !std::filesystem::exists(root + path))
            hubs += deviceRecord(path, options_.busNumber, nextHubNumber++, kHubVendor, 0x0003,
                                 "Hub", hubDescriptors(0x0003));
    }
    syspath_ = "/sys" + path;
    devnode_ = "/dev/bus/usb/" + threeDigits(options_.busNumber) + "/" +
               threeDigits(options_.deviceNumber);
    // Hubs go in first, because the camera's path lies beneath theirs.
    if (!hubs.empty())
        if (auto error = testbed_.addFromString(hubs); !error.empty())
            ADD_FAILURE() << "emulated hubs: " << error;
    if (auto error = testbed_.addFromString(record()); !error.empty())
        ADD_FAILURE() << "emulated camera: " << error;
    // Comes last because handle can run on umockdev's thread from here on and needs controls_
    // filled. The lambda holds this, so the object must stay in place until the destructor
    // detaches it.
    if (auto error =
            testbed_.attachIoctl(devnode_, [this](IoctlCall& call) { return handle(call); });
        !error.empty())
        ADD_FAILURE() << "emulated usbfs node: " << error;
}

EmulatedUsbCamera::~EmulatedUsbCamera() {
    unplug();
    testbed_.detachIoctl(devnode_);
}

std::vector<uint8_t> EmulatedUsbCamera::descriptors() const {
    if (!options_.rawDescriptors.empty())
        return options_.rawDescriptors;
    std::vector<uint8_t> all =
        deviceDescriptor(0xEF, options_.vendorId, options_.productId, options_.product ? 2 : 0);
    std::vector<uint8_t> body;
    // Without video control, streaming is the only interface and takes number 0; with it,
    // streaming becomes number 1.
    uint8_t interfaces = 1;
    if (options_.hasVideoControl) {
        interfaces = 2;
        // Interface association, then the video-control interface with its interrupt endpoint.
        body.insert(body.end(), {0x08, 0x0B, 0, 2, 14, 3, 0, 0});
        const auto vc = interfaceDescriptor(0, 1, 14, 1);
        body.insert(body.end(), vc.begin(), vc.end());
        // The class-specific block has to come between its interface and the endpoint, because a
        // parser assigns such bytes to the descriptor before them.
        body.insert(body.end(), options_.videoControlBlock.begin(),
                    options_.videoControlBlock.end());
        body.insert(body.end(), {0x07, 0x05, 0x81, 0x03, 0x10, 0x00, 0x08});
        body.insert(body.end(), {0x05, 0x25, 0x03, 0x10, 0x00});
    }
    const auto vs = interfaceDescriptor(interfaces - 1, 0, 14, 2);
    body.insert(body.end(), vs.begin(), vs.end());
    const auto config = configuration(interfaces, body);
    all.insert(all.end(), config.begin(), config.end());
    return all;
}

std::string EmulatedUsbCamera::record() const {
    // substr(4) drops the leading /sys. With productInSysfs off, sysfs lacks the name but the
    // string descriptor still has it, so a client must ask for it by a transfer.
    return deviceRecord(syspath_.substr(4), options_.busNumber, options_.deviceNumber,
                        options_.vendorId, options_.productId,
                        options_.productInSysfs ? options_.product : std::nullopt, descriptors());
}

void EmulatedUsbCamera::unplug() {
    {
        std::lock_guard lock(mutex_);
        if (!plugged_)
            return;
        plugged_ = false;
        // As the kernel does, URBs still in flight end with ESHUTDOWN and stay reapable.
        for (Urb& urb : pending_) {
            urb.status = -ESHUTDOWN;
            done_.push_back(urb);
        }
        pending_.clear();
    }
    // The lock is released by now, so an ioctl on umockdev's thread can take mutex_ while the
    // testbed works.
    testbed_.unplug(syspath_);
}

void EmulatedUsbCamera::setAnswering(bool answering) {
    // Switching answers back on does not complete transfers already parked; those end by discard
    // or unplug.
    std::lock_guard lock(mutex_);
    answering_ = answering;
}

void EmulatedUsbCamera::answerShort(int bytes) {
    std::lock_guard lock(mutex_);
    shortAnswers_ = bytes;
}

// Stalls add up and are not taken back. Without a bRequest, the entry matches every request to
// that unit and selector.
void EmulatedUsbCamera::stall(uint8_t unitId, uint8_t selector, std::optional<uint8_t> bRequest) {
    std::lock_guard lock(mutex_);
    stalls_.push_back({unitId, selector, bRequest});
}

// The given number of submissions still goes through and the next one makes the camera vanish:
// after vanishAfter(2) the third gets ENODEV. A negative count switches this off. A further call
// brings a vanished camera back without its claims.
void EmulatedUsbCamera::vanishAfter(int count) {
    std::lock_guard lock(mutex_);
    vanishAfter_ = count;
    if (vanished_)
        claims_.clear(); // gone with the device that vanished
    vanished_ = false;
}

void EmulatedUsbCamera::failRelease(bool fails) {
    std::lock_guard lock(mutex_);
    releaseFails_ = fails;
}

// Affects new claims on interface 0 only; a client that already holds it can claim it again.
void EmulatedUsbCamera::holdElsewhere(bool held) {
    std::lock_guard lock(mutex_);
    heldElsewhere_ = held;
}

std::vector<UsbfsEvent> EmulatedUsbCamera::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void EmulatedUsbCamera::clearEvents() {
    std::lock_guard lock(mutex_);
    events_.clear();
    // The counter restarts with the log, so both cover the same stretch of a test.
    ioctlsBesidesReaping_ = 0;
}

size_t EmulatedUsbCamera::ioctlsBesidesReaping() const {
    std::lock_guard lock(mutex_);
    return ioctlsBesidesReaping_;
}

std::string EmulatedUsbCamera::boundDriver() const {
    std::lock_guard lock(mutex_);
    return driver_;
}

void EmulatedUsbCamera::setCurrent(uint8_t unitId, uint8_t selector, std::vector<uint8_t> value) {
    std::lock_guard lock(mutex_);
    // A pair not yet in the map gets a new control here, with only its current value set.
    controls_[{unitId, selector}].cur = std::move(value);
}

std::vector<uint8_t> EmulatedUsbCamera::current(uint8_t unitId, uint8_t selector) const {
    std::lock_guard lock(mutex_);
    auto found = controls_.find({unitId, selector});
    return found == controls_.end() ? std::vector<uint8_t>{} : found->second.cur;
}

size_t EmulatedUsbCamera::urbsInFlight() const {
    std::lock_guard lock(mutex_);
    return pending_.size() + done_.size();
}

// Runs on umockdev's thread.
bool EmulatedUsbCamera::handle(IoctlCall& call) {
    std::lock_guard lock(mutex_);
    const unsigned long request = call.request();
    const bool reaping = request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY;
    ioctlsBesidesReaping_ += !reaping;
    // Reaping gets past this check so that URBs finished before the camera went can still be
    // collected.
    if ((!plugged_ || vanished_) && !reaping) {
        call.complete(-1, ENODEV);
        return true;
    }
    IoctlData arg = call.argument();
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        IoctlData caps = arg.resolve(0, sizeof(uint32_t));
        if (!caps)
            return false;
        *caps.as<uint32_t>() = 0;
        call.complete(0);
        return true;
    }
    case USBDEVFS_GETDRIVER: {
        IoctlData query = arg.resolve(0, sizeof(usbdevfs_getdriver));
        if (!query)
            return false;
        auto* getdriver = query.as<usbdevfs_getdriver>();
        // ENODATA is how usbfs says that no driver is bound; only interface 0 can have one here.
        if (getdriver->interface != 0 || driver_.empty()) {
            call.complete(-1, ENODATA);
            return true;
        }
        std::snprintf(getdriver->driver, sizeof getdriver->driver, "%s", driver_.c_str());
        call.complete(0);
        return true;
    }
    case USBDEVFS_IOCTL:
        driverIoctl(call);
        return true;
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE: {
        IoctlData number = arg.resolve(0, sizeof(unsigned));
        if (!number)
            return false;
        const unsigned interface = *number.as<unsigned>();
        const bool claim = request == USBDEVFS_CLAIMINTERFACE;
        auto holder = claims_.find(interface);
        const bool mine = holder != claims_.end() && holder->second == call.client();
        // The order of the checks decides the answer. A repeated claim by the holder succeeds
        // before EBUSY is considered and records no event. A bound kernel driver blocks a new
        // claim on interface 0 until it is detached. Interface 1 exists only with video control.
        if (interface > (options_.hasVideoControl ? 1u : 0u)) {
            call.complete(-1, ENOENT);
        } else if (claim && mine) {
            call.complete(0);
        } else if (claim && interface == 0 && heldElsewhere_) {
            call.complete(-1, EBUSY);
        } else if (!claim && mine && releaseFails_) {
            call.complete(-1, EIO);
        } else if (claim && (holder != claims_.end() || (interface == 0 && !driver_.empty()))) {
            call.complete(-1, EBUSY);
        } else if (!claim && !mine) {
            call.complete(-1, EINVAL);
        } else {
            if (claim)
                claims_[interface] = call.client();
            else
                claims_.erase(holder);
            events_.push_back({claim ? UsbfsEvent::Kind::Claimed : UsbfsEvent::Kind::Released,
                               interface,
                               {},
                               {},
                               false});
            call.complete(0);
        }
        return true;
    }
    case USBDEVFS_SUBMITURB:
        if (vanishAfter_ == 0) {
            vanished_ = true;
            call.complete(-1, ENODEV);
            return true;
        }
        if (vanishAfter_ > 0)
            --vanishAfter_;
        submit(call);
        return true;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY:
        reap(call);
        return true;
    case USBDEVFS_DISCARDURB:
        discard(call);
        return true;
    default:
        return false;
    }
}

void EmulatedUsbCamera::driverIoctl(IoctlCall& call) {
    IoctlData request = call.argument().resolve(0, sizeof(usbdevfs_ioctl));
    if (!request) {
        call.complete(-1, EFAULT);
        return;
    }
    const auto* ioctl = request.as<usbdevfs_ioctl>();
    const unsigned interface = unsigned(ioctl->ifno);
    if (ioctl->ioctl_code == int(USBDEVFS_DISCONNECT)) {
        if (interface != 0 || driver_.empty()) {
            call.complete(-1, ENODATA);
            return;
        }
        driver_.clear();
        events_.push_back({UsbfsEvent::Kind::DriverDetached, interface, {}, {}, false});
        call.complete(0);
    } else if (ioctl->ioctl_code == int(USBDEVFS_CONNECT)) {
        // Rebinding needs interface 0 unclaimed, so a client has to release it before reconnecting
        // the driver. Otherwise the call still succeeds, but nothing is bound and no event is
        // recorded.
        if (interface == 0 && driver_.empty() && !options_.kernelDriver.empty() &&
            !claims_.count(0)) {
            driver_ = options_.kernelDriver;
            events_.push_back({UsbfsEvent::Kind::DriverAttached, interface, {}, {}, false});
        }
        call.complete(0);
    } else {
        call.complete(-1, ENOTTY);
    }
}

void EmulatedUsbCamera::submit(IoctlCall& call) {
    IoctlData urbData = call.argument().resolve(0, sizeof(usbdevfs_urb));
    if (!urbData) {
        call.complete(-1, EFAULT);
        return;
    }
    auto* urb = urbData.as<usbdevfs_urb>();
    // The buffer of a control URB starts with the 8-byte setup packet, so a shorter one is
    // refused.
    if (urb->type != USBDEVFS_URB_TYPE_CONTROL || urb->buffer_length < 8) {
        call.complete(-1, EINVAL);
        return;
    }
    IoctlData buffer = urbData.resolve(offsetof(usbdevfs_urb, buffer), size_t(urb->buffer_length));
    if (!buffer) {
        call.complete(-1, EFAULT);
        return;
    }
    // Keeps the client and its URB so that reap can find the owner and write the outcome into the
    // structure.
    Urb entry{call.client(), urbData};
    if (answering_) {
        // A 10-byte buffer leaves 2 for data. transfer changes length to what was moved, and a
        // stall goes into the URB's status, so the submission itself still succeeds.
        int length = urb->buffer_length - 8;
        entry.status = transfer(buffer.bytes(), buffer.bytes() + 8, length);
        entry.actualLength = length;
        done_.push_back(entry);
    } else {
        UsbfsEvent event{
            UsbfsEvent::Kind::Control, 0, {buffer.bytes(), buffer.bytes() + 8}, {}, false};
        events_.push_back(event);
        pending_.push_back(entry);
    }
    call.complete(0);
}

void EmulatedUsbCamera::reap(IoctlCall& call) {
    // Takes the client's oldest finished URB, as done_ is filled at the back.
    auto mine = std::find_if(done_.begin(), done_.end(),
                             [&](const Urb& urb) { return urb.client == call.client(); });
    if (mine == done_.end()) {
        // REAPURB would block here; no caller of this emulation waits that way.
        call.complete(-1, plugged_ ? EAGAIN : ENODEV);
        return;
    }
    // Resolved before the URB leaves done_, so a bad argument does not lose it.
    IoctlData slot = call.argument().resolve(0, sizeof(void*));
    if (!slot) {
        call.complete(-1, EFAULT);
        return;
    }
    Urb urb = *mine;
    done_.erase(mine);
    auto* record = urb.urb.as<usbdevfs_urb>();
    record->status = urb.status;
    record->actual_length = urb.actualLength;
    slot.setPointer(0, urb.urb);
    call.complete(0);
}

void EmulatedUsbCamera::discard(IoctlCall& call) {
    IoctlData arg = call.argument();
    // The argument is the URB's address itself, so it is compared and not followed. A URB that has
    // already finished is no longer in pending_ and gives EINVAL, but can still be reaped.
    uintptr_t address = 0;
    if (arg.size() >= sizeof address)
        std::memcpy(&address, arg.bytes(), sizeof address);
    auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Urb& urb) {
        return urb.client == call.client() && urb.urb.clientAddress() == address;
    });
    if (found == pending_.end()) {
        call.complete(-1, EINVAL);
        return;
    }
    Urb urb = *found;
    pending_.erase(found);
    // A cancelled URB ends with ENOENT and still has to be reaped, so it moves to done_.
    urb.status = -ENOENT;
    done_.push_back(urb);
    call.complete(0);
}

std::vector<uint8_t> EmulatedUsbCamera::stringDescriptor(uint8_t index) const {
    if (index == 0)
        return {4, 0x03, 0x09, 0x04}; // US English only
    if (index != 2 || !options_.product)
        return {};
    // Two header bytes plus two per character: a three-letter name gives 8. The zero after each
    // byte makes UTF-16LE out of ASCII, and the one-byte length leaves room for 126 characters.
    std::vector<uint8_t> d{uint8_t(2 + 2 * options_.product->size()), 0x03};
    for (char c : *options_.product)
        d.insert(d.end(), {uint8_t(c), 0});
    return d;
}

int EmulatedUsbCamera::transfer(const uint8_t* setup, uint8_t* data, int& length) {
    UsbfsEvent event{UsbfsEvent::Kind::Control, 0, {setup, setup + 8}, {}, false};
    const uint8_t requestType = setup[0], request = setup[1];
    // These are the high bytes of wValue and wIndex; the interface number in the low byte of
    // wIndex is not checked.
    const uint8_t selector = setup[3], unit = setup[5];
    const int wLength = setup[6] | (setup[7] << 8);
    const bool in = requestType & 0x80;
    if (!in)
        event.data.assign(data, data + std::min(length, wLength));

    // A standard request for a string descriptor, with the index in the low byte of wValue. The
    // reply is cut to wLength, so asking for 4 returns the first 4 bytes. An unknown index falls
    // through and ends as a stall.
    if (requestType == 0x80 && request == 0x06 && setup[3] == 0x03) {
        std::vector<uint8_t> string = stringDescriptor(setup[2]);
        if (!string.empty()) {
            length = std::min(wLength, int(string.size()));
            std::copy(string.begin(), string.begin() + length, data);
            event.data.assign(string.begin(), string.begin() + length);
            event.answered = true;
            events_.push_back(event);
            return 0;
        }
    }

    auto control = controls_.find({unit, selector});
    const bool stalled = std::any_of(stalls_.begin(), stalls_.end(), [&](const Stall& stall) {
        return stall.unit == unit && stall.selector == selector &&
               (!stall.request || *stall.request == request);
    });
    // Drops the direction bit, so 0xA1 and 0x21 both count as class requests to an interface.
    const bool classRequest = (requestType & 0x7F) == 0x21;
    std::vector<uint8_t>* value = nullptr;
    if (classRequest && control != controls_.end() && !stalled && wLength <= length) {
        usb::SimulatedControl& c = control->second;
        switch (request) {
        case usb::SET_CUR:
        case usb::GET_CUR:
            value = &c.cur;
            break;
        case usb::GET_MIN:
            value = &c.min;
            break;
        case usb::GET_MAX:
            value = &c.max;
            break;
        case usb::GET_RES:
            value = &c.res;
            break;
        case usb::GET_DEF:
            value = &c.def;
            break;
        default:
            break;
        }
        // info is a single byte and not a vector, so it is answered here and value stays null.
        if (request == usb::GET_INFO && wLength == 1 && in) {
            data[0] = c.info;
            event.data = {c.info};
            event.answered = true;
        }
    }
    // The length must match exactly and the direction must fit the request: a 2-byte control asked
    // for 8 bytes stalls, and so does a SET_CUR marked as a read.
    if (value && wLength == int(value->size()) && in == (request != usb::SET_CUR)) {
        if (in) {
            std::copy(value->begin(), value->end(), data);
            event.data = *value;
        } else {
            value->assign(data, data + wLength);
        }
        event.answered = true;
    }
    if (!event.answered) {
        events_.push_back(event);
        length = 0;
        return -EPIPE;
    }
    length = wLength;
    if (in && classRequest && shortAnswers_ && *shortAnswers_ < length) {
        // With a limit of 1, a 2-byte value reports length 1 and the log keeps one byte, though
        // the buffer already holds both.
        length = *shortAnswers_;
        event.data.resize(size_t(length));
    }
    events_.push_back(event);
    return 0;
}

} // namespace testsupport
