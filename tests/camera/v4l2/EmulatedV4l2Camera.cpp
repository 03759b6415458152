/*
 * Builds a fake webcam inside an umockdev testbed and answers the V4L2 ioctls sent to its two
 * video nodes. The constructor turns the model's UVC controls into a V4L2 control list, adds the
 * USB device, then its interfaces and nodes, and last attaches one ioctl handler per node. From
 * then on umockdev's thread enters through handle(), while the test thread changes or inspects the
 * same controls, call log and failure settings, so both sides take mutex_. Control writes change
 * the copied list and not the model. Teardown runs in the opposite order: child devices, USB
 * device, then handlers.
 */
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"

#include "camera/usb/V4l2ControlMap.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace testsupport {
namespace {

// The relative link from `from` (a sysfs path) to `to` (one relative to /sys).
std::string linkFrom(const std::string& from, const std::string& to) {
    std::string up;
    for (size_t at = from.find('/', 1); at != std::string::npos; at = from.find('/', at + 1))
        up += "../";
    return up + to;
}

// The testbed calls give back an error text, and an empty one means success. A failure is printed
// and construction goes on, so a broken setup shows up as a line on stderr and not as an
// exception.
void report(const char* what, const std::string& error) {
    if (!error.empty())
        std::fprintf(stderr, "EmulatedV4l2Camera: %s: %s\n", what, error.c_str());
}

} // namespace

UmockdevTestbed& sharedTestbed() {
    // Built on the first call and destroyed at program exit, so a camera that lives inside one
    // test ends before its testbed does.
    static UmockdevTestbed testbed;
    return testbed;
}

EmulatedUsbCamera::Options EmulatedV4l2Camera::defaultUsb() {
    EmulatedUsbCamera::Options usb;
    usb.portPath = {2};
    usb.deviceNumber = 4;
    usb.kernelDriver = "uvcvideo";
    return usb;
}

// Walks the mapping table and emits one V4L2 control per id, so a mapping with two ids, such as a
// pan and tilt pair, gives two entries. The numbers are copied out of the model, so later changes
// to it do not show in the returned list.
std::vector<EmulatedV4l2Control> EmulatedV4l2Camera::controlsOf(usb::SimulatedCamera& model) {
    std::vector<EmulatedV4l2Control> controls;
    size_t count = 0;
    const usb::V4l2Mapping* mappings = usb::v4l2Mappings(count);
    for (size_t m = 0; m < count; ++m) {
        const usb::V4l2Mapping& mapping = mappings[m];
        const usb::SimulatedControl* uvc = model.control(mapping.unitId, mapping.selector);
        // A control the model lacks is left out. So is one whose current value has another length
        // than the mapping, because v4l2FromBlock() gets bare pointers and no length to check.
        if (!uvc || uvc->cur.size() != mapping.byteSize())
            continue;
        // The V4L2 values uvcvideo would show for one of the model's UVC blocks. A relative
        // control's limits are speeds whatever the direction byte says; uvcvideo gives the
        // minimum as a negative one.
        auto values = [&](std::vector<uint8_t> block, int limitDirection) {
            std::vector<int64_t> out(mapping.idCount, 0);
            // The limit blocks can differ in length from the current value that was checked above.
            // Such a block reads as zeros and is not handed to the conversion.
            if (block.size() != mapping.byteSize())
                return out;
            // The current value passes 0 here and keeps its real direction. The block was taken by
            // value, so the patch below leaves the model alone.
            if (mapping.conversion == usb::V4l2Conversion::DirectionSpeed && limitDirection) {
                size_t at = 0;
                // The loop step adds each field's size, so `at` is the byte offset of field f.
                // With two one-byte fields, the first signed, a minimum of {0x00, 0x01} becomes
                // {0xFF, 0x01}: direction -1, speed 1.
                for (size_t f = 0; f < mapping.fieldCount; at += mapping.fields[f++].size)
                    if (mapping.fields[f].isSigned)
                        block[at] = uint8_t(int8_t(limitDirection));
            }
            usb::v4l2FromBlock(mapping, block.data(), out.data());
            return out;
        };
        const auto minimum = values(uvc->min, -1), maximum = values(uvc->max, 1),
                   step = values(uvc->res, 1), def = values(uvc->def, 1), cur = values(uvc->cur, 0);
        for (size_t i = 0; i < mapping.idCount; ++i) {
            EmulatedV4l2Control control;
            control.id = mapping.ids[i];
            control.minimum = int32_t(minimum[i]);
            control.maximum = int32_t(maximum[i]);
            control.step = int32_t(step[i]);
            control.defaultValue = int32_t(def[i]);
            control.value = int32_t(cur[i]);
            // Bit 0 of the UVC info byte means the control can be read, bit 1 that it can be set.
            // 0x03 gives no flags, 0x01 gives read-only and 0x02 gives write-only.
            control.flags = ((uvc->info & 0x02) ? 0 : V4L2_CTRL_FLAG_READ_ONLY) |
                            ((uvc->info & 0x01) ? 0 : V4L2_CTRL_FLAG_WRITE_ONLY);
            if (mapping.conversion == usb::V4l2Conversion::ExposureMode) {
                // uvcvideo's menu: four entries, those whose mode bit GET_RES sets offered.
                control.type = V4L2_CTRL_TYPE_MENU;
                // The range covers all four entries even if some are not offered; the `menu` mask
                // tells which are. If the resolution byte has the bits of entries 0 and 2, `menu`
                // becomes 1 + 4 = 5. An empty resolution block offers none.
                control.minimum = 0;
                control.maximum = 3;
                control.step = 1;
                for (unsigned entry = 0; entry < 4; ++entry)
                    if (!uvc->res.empty() && (uvc->res[0] & usb::exposureModeBit(entry)))
                        control.menu |= 1u << entry;
            }
            controls.push_back(control);
        }
    }
    return controls;
}

// controls_ is built from options_, which works because options_ is declared before it in the
// class. The model pointer must not be null, and the testbed must outlive this object because just
// a reference is kept.
EmulatedV4l2Camera::EmulatedV4l2Camera(UmockdevTestbed& testbed, Options options)
    : testbed_(testbed), options_(std::move(options)), controls_(controlsOf(*options_.model)) {
    usb_ = std::make_unique<EmulatedUsbCamera>(testbed_, options_.usb);
    // For a device at /sys/devices/x/1-2, `device` is /devices/x/1-2, `sysName` is 1-2 and the
    // control interface becomes /devices/x/1-2/1-2:1.0.
    const std::string device = usb_->syspath().substr(4); // without "/sys"
    const std::string sysName = device.substr(device.rfind('/') + 1);
    const std::string control = device + "/" + sysName + ":1.0";
    const std::string streaming = device + "/" + sysName + ":1.1";

    std::string record;
    // Appends one interface to the record and remembers its path for unplug(). The blank line at
    // the end closes the device's block in umockdev's format.
    auto interface = [&](const std::string& path, const char* subclass, const char* number) {
        children_.push_back("/sys" + path);
        record += "P: " + path + "\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_interface\n";
        record += "E: DRIVER=uvcvideo\nL: driver=" + linkFrom(path, "bus/usb/drivers/uvcvideo");
        record += "\n";
        // The doubled backslash puts the two characters \n into the record, which umockdev turns
        // into the attribute's trailing newline. A real newline there would end the record line
        // instead.
        record += std::string("A: bInterfaceClass=0e\\n\nA: bInterfaceSubClass=") + subclass +
                  "\\n\nA: bInterfaceNumber=" + number + "\\n\nA: bAlternateSetting=00\\n\n\n";
    };
    interface(control, "01", "00");
    interface(streaming, "02", "01");
    for (unsigned i = 0; i < 2; ++i) {
        const unsigned n = options_.firstNode + i;
        const std::string name = "video" + std::to_string(n);
        children_.push_back("/sys" + control + "/video4linux/" + name);
        record += "P: " + control + "/video4linux/" + name + "\n";
        // The hex contents after the name make umockdev create a plain file holding one zero byte
        // in place of a terminal.
        record += "N: " + name + "=00\n";
        record += "E: SUBSYSTEM=video4linux\nE: DEVNAME=" + name +
                  "\nE: MAJOR=81\nE: MINOR=" + std::to_string(n) + "\n";
        // The index follows the position, not the role: with metadataNodeFirst the metadata node
        // has index 0 and the capture node index 1.
        record += "A: name=" + options_.usb.product.value_or("Camera") +
                  "\\n\nA: index=" + std::to_string(i) + "\\n\n";
        // Three steps up leave the node's folder, video4linux and the interface folder, which ends
        // in the USB device's folder; the name then leads back down to the control interface.
        record += "L: device=../../../" + sysName + ":1.0\n\n";
    }
    // One call adds both interfaces and both nodes, with the interfaces ahead of the nodes that
    // lie below them.
    report("record", testbed_.addFromString(record));
    for (const std::string& node : {captureNode(), metadataNode()}) {
        // The handler captures `this`, so it must be detached before the object goes away. The
        // destructor does that from attached_.
        report("ioctl", testbed_.attachIoctl(
                            node, [this, node](IoctlCall& call) { return handle(node, call); }));
        attached_.push_back(node);
    }
}

// unplug() does nothing if a test has already called it. Handlers stay attached until after it, so
// an ioctl arriving in between gets ENODEV.
EmulatedV4l2Camera::~EmulatedV4l2Camera() {
    unplug();
    for (const auto& node : attached_)
        testbed_.detachIoctl(node);
}

std::string EmulatedV4l2Camera::captureNode() const {
    // With firstNode 2 and metadataNodeFirst set, the capture node is /dev/video3 and the metadata
    // node /dev/video2. Both functions must use opposite offsets, or the two nodes would share a
    // name.
    return "/dev/video" + std::to_string(options_.firstNode + (options_.metadataNodeFirst ? 1 : 0));
}

std::string EmulatedV4l2Camera::metadataNode() const {
    return "/dev/video" + std::to_string(options_.firstNode + (options_.metadataNodeFirst ? 0 : 1));
}

std::string EmulatedV4l2Camera::nodeFile(const std::string& node) const {
    return testbed_.rootDir() + node;
}

void EmulatedV4l2Camera::unplug() {
    {
        // The lock covers just the flag and is released before the testbed is called, so an ioctl
        // that arrives during the removal can still take mutex_ and be answered.
        std::lock_guard lock(mutex_);
        if (!plugged_)
            return;
        plugged_ = false;
    }
    // Children first: umockdev leaves a removed parent's children in its bus and class folders.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        testbed_.unplug(*child);
    usb_->unplug();
}

// One setting is held at a time, so a new call replaces the previous one. It applies to both
// nodes, but an unplugged camera still reports ENODEV first.
void EmulatedV4l2Camera::failWith(int error, unsigned long request) {
    std::lock_guard lock(mutex_);
    error_ = error;
    failing_ = request;
}

// Later queries, reads and writes of this id get EINVAL, as if the camera did not have the
// control.
void EmulatedV4l2Camera::removeControl(uint32_t id) {
    std::lock_guard lock(mutex_);
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                   [id](const auto& control) { return control.id == id; }),
                    controls_.end());
}

void EmulatedV4l2Camera::setFlags(uint32_t id, uint32_t flags) {
    std::lock_guard lock(mutex_);
    // The whole flag word is replaced, including the read-only and write-only bits derived from
    // the model. An unknown id is ignored.
    if (auto* control = find(id))
        control->flags = flags;
}

std::optional<int32_t> EmulatedV4l2Camera::value(uint32_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& control : controls_)
        if (control.id == id)
            return control.value;
    return std::nullopt;
}

// Stores the number as given, without the clamping that a write through the ioctl gets, and adds
// nothing to the call log.
void EmulatedV4l2Camera::setValue(uint32_t id, int32_t value) {
    std::lock_guard lock(mutex_);
    if (auto* control = find(id))
        control->value = value;
}

// Returns a copy, so a test can walk it while umockdev's thread goes on appending.
std::vector<V4l2Call> EmulatedV4l2Camera::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

// Refused writes are included too; they have an empty control list because the values are logged
// after validation has passed.
std::vector<V4l2Call> EmulatedV4l2Camera::writes() const {
    std::lock_guard lock(mutex_);
    std::vector<V4l2Call> writes;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(writes),
                 [](const V4l2Call& call) { return call.request == VIDIOC_S_EXT_CTRLS; });
    return writes;
}

void EmulatedV4l2Camera::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

// The caller must hold mutex_ for as long as it uses the pointer, since removeControl() can shift
// or drop the element.
EmulatedV4l2Control* EmulatedV4l2Camera::find(uint32_t id) {
    for (auto& control : controls_)
        if (control.id == id)
            return &control;
    return nullptr;
}

// Runs on umockdev's thread.
bool EmulatedV4l2Camera::handle(const std::string& node, IoctlCall& call) {
    // Held for the whole call. The mutex is not recursive, so code reached from here must use
    // find() and not the public accessors, which would lock again.
    std::lock_guard lock(mutex_);
    V4l2Call logged{node, call.request(), {}};
    const bool capture = node == captureNode();
    const IoctlData argument = call.argument();
    bool answered = true;
    // The order sets the priority: unplugged first, then a failure set by failWith(), then the
    // normal answers.
    if (!plugged_) {
        call.complete(-1, ENODEV);
    } else if (error_ && (failing_ == 0 || failing_ == call.request())) {
        call.complete(-1, error_);
    } else if (call.request() == VIDIOC_QUERYCAP) {
        const IoctlData data = argument.resolve(0, sizeof(v4l2_capability));
        auto* caps = data.as<v4l2_capability>();
        if (!caps) {
            call.complete(-1, EFAULT);
        } else {
            *caps = {};
            std::snprintf(reinterpret_cast<char*>(caps->driver), sizeof caps->driver, "uvcvideo");
            std::snprintf(reinterpret_cast<char*>(caps->card), sizeof caps->card, "%s",
                          options_.usb.product.value_or("Camera").c_str());
            std::snprintf(reinterpret_cast<char*>(caps->bus_info), sizeof caps->bus_info,
                          "usb-0000:00:14.0-2");
            // `capabilities` describes the device as a whole, both nodes together, while
            // `device_caps` describes the node that was asked. V4L2_CAP_DEVICE_CAPS tells the
            // caller that the second field is filled in.
            caps->capabilities = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE |
                                 V4L2_CAP_STREAMING | V4L2_CAP_DEVICE_CAPS;
            caps->device_caps =
                (capture ? V4L2_CAP_VIDEO_CAPTURE : V4L2_CAP_META_CAPTURE) | V4L2_CAP_STREAMING;
            call.complete(0);
        }
    } else if (!capture) {
        answered = false; // the metadata node has no controls
    } else if (call.request() == VIDIOC_QUERYCTRL) {
        const IoctlData data = argument.resolve(0, sizeof(v4l2_queryctrl));
        auto* query = data.as<v4l2_queryctrl>();
        // The id is looked up as it stands, so callers ask for controls by exact id; a missing one
        // gets EINVAL.
        const EmulatedV4l2Control* control = query ? find(query->id) : nullptr;
        if (!control) {
            call.complete(-1, EINVAL);
        } else {
            // Saved first because clearing the structure below also wipes the id that the answer
            // must carry.
            const uint32_t id = query->id;
            *query = {};
            query->id = id;
            query->type = control->type;
            std::snprintf(reinterpret_cast<char*>(query->name), sizeof query->name, "0x%08x", id);
            query->minimum = control->minimum;
            query->maximum = control->maximum;
            query->step = control->step;
            query->default_value = control->defaultValue;
            query->flags = control->flags;
            call.complete(0);
        }
    } else if (call.request() == VIDIOC_QUERYMENU) {
        const IoctlData data = argument.resolve(0, sizeof(v4l2_querymenu));
        auto* item = data.as<v4l2_querymenu>();
        const EmulatedV4l2Control* control = item ? find(item->id) : nullptr;
        // The index is checked before the shift, since shifting a 32-bit value by 32 or more is
        // undefined. With a menu of 5, entries 0 and 2 are answered and entry 1 gets EINVAL.
        if (!control || control->type != V4L2_CTRL_TYPE_MENU || item->index > 31 ||
            !(control->menu & (1u << item->index))) {
            call.complete(-1, EINVAL);
        } else {
            std::snprintf(reinterpret_cast<char*>(item->name), sizeof item->name, "entry %u",
                          item->index);
            call.complete(0);
        }
    } else if (call.request() == VIDIOC_G_EXT_CTRLS || call.request() == VIDIOC_S_EXT_CTRLS) {
        answerExtControls(call, logged);
    } else {
        answered = false;
    }
    // Logged after the branches, so a successful write already carries its values, and failed or
    // unanswered calls are recorded as well.
    calls_.push_back(std::move(logged));
    return answered;
}

// As uvcvideo does: every control must exist, read-only ones refuse writes, written values
// are clamped to the range.
void EmulatedV4l2Camera::answerExtControls(IoctlCall& call, V4l2Call& logged) {
    const IoctlData data = call.argument().resolve(0, sizeof(v4l2_ext_controls));
    auto* all = data.as<v4l2_ext_controls>();
    if (!all || all->count == 0 || all->count > 16) {
        call.complete(-1, EINVAL);
        return;
    }
    // Follows the `controls` pointer inside the argument to the caller's array. The count was
    // limited to 16 above, which bounds the size asked for here.
    const IoctlData array =
        data.resolve(offsetof(v4l2_ext_controls, controls), all->count * sizeof(v4l2_ext_control));
    auto* controls = reinterpret_cast<v4l2_ext_control*>(array.bytes());
    if (!controls || array.size() < all->count * sizeof(v4l2_ext_control)) {
        call.complete(-1, EFAULT);
        return;
    }
    const bool write = call.request() == VIDIOC_S_EXT_CTRLS;
    // The first pass checks every control and the second one applies them, so one bad entry leaves
    // all values as they were.
    for (uint32_t i = 0; i < all->count; ++i) {
        const EmulatedV4l2Control* control = find(controls[i].id);
        const uint32_t refused = write ? V4L2_CTRL_FLAG_READ_ONLY : V4L2_CTRL_FLAG_WRITE_ONLY;
        if (!control || (control->flags & refused)) {
            // A refused write reports the count, which in V4L2 means nothing was applied, while a
            // read names the entry. If the second of three is bad, a write gives 3 and a read
            // gives 1.
            all->error_idx = write ? all->count : i;
            call.complete(-1, control ? EACCES : EINVAL);
            return;
        }
        const int32_t value = controls[i].value;
        // Menu values are refused and not clamped, because a value inside the range may still name
        // an entry that is not offered. The bounds come first to keep the shift valid.
        if (write && control->type == V4L2_CTRL_TYPE_MENU &&
            (value < 0 || value > 31 || !(control->menu & (1u << value)))) {
            all->error_idx = write ? all->count : i;
            call.complete(-1, EINVAL);
            return;
        }
    }
    for (uint32_t i = 0; i < all->count; ++i) {
        const uint32_t id = controls[i].id; // the structure is packed
        const int32_t value = controls[i].value;
        // Not null here: the first pass found every id, and the lock has been held since.
        EmulatedV4l2Control* control = find(id);
        if (write) {
            // The log keeps the value the caller asked for. With a range of 0 to 100, a write of
            // 150 is logged as 150 and stored as 100.
            logged.controls.emplace_back(id, value);
            control->value = std::clamp(value, control->minimum, control->maximum);
        } else {
            controls[i].value = control->value;
        }
    }
    call.complete(0);
}

} // namespace testsupport
