/*
 * Checks how USB cameras are found from sysfs alone, without a kernel device. The first part feeds
 * hand-built descriptor bytes to the descriptor parser and names to the port path parser. The
 * second builds a small sysfs tree in a temporary folder and passes its root to the lookup
 * functions, which must follow the links from video nodes or serial numbers to the USB device.
 * Helpers create the device, then its interface, then the node, each taking the folder returned by
 * the step before.
 */
#include "camera/usb/SysfsVideoDevices.h"
#include "camera/usb/SimulatedCamera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes kDevice = {0x12, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 0x40, 0x74,
                       0x25, 0xC0, 0x09, 0x00, 0x01, 0x01, 0x02, 0x03, 0x01};
const Bytes kBlock = {0x0D, 0x24, 0x01, 0x10, 0x01, 0x0D, 0x00, 0x00, 0x6C, 0xDC, 0x02, 0x01, 0x01};
const Bytes kIad = {0x08, 0x0B, 0x00, 0x02, 0x0E, 0x03, 0x00, 0x00};
const Bytes kEndpoint = {0x07, 0x05, 0x81, 0x03, 0x10, 0x00, 0x08};
const Bytes kStreaming = {0x09, 0x04, 0x01, 0x00, 0x00, 0x0E, 0x02, 0x00, 0x00};

// Builds one nine-byte interface descriptor in which just the number, class and subclass vary; the
// alternate setting stays 0.
Bytes interfaceDescriptor(uint8_t number, uint8_t cls, uint8_t subclass) {
    return {0x09, 0x04, number, 0x00, 0x01, cls, subclass, 0x00, 0x00};
}

// Joins the parts in the order given, with no padding or length fix-up, so a test can place a
// malformed descriptor exactly where it wants it.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A configuration descriptor with its wTotalLength filled in (or forced).
Bytes configuration(uint8_t value, const Bytes& body, int totalLength = -1) {
    // The length covers the nine-byte header plus the body and is stored low byte first. A forced
    // 4000 is 0x0FA0, stored as 0xA0, 0x0F, whatever the body really holds. Any negative argument
    // means the true length.
    const size_t total = totalLength >= 0 ? size_t(totalLength) : 9 + body.size();
    Bytes config = {0x09, 0x02, uint8_t(total), uint8_t(total >> 8), 0x02, value, 0x00, 0x80, 0xFA};
    config.insert(config.end(), body.begin(), body.end());
    return config;
}

Bytes videoControl(uint8_t number, const Bytes& block) {
    // The block sits between its interface descriptor and an endpoint, with another interface
    // after that. A parser that starts too early or stops too late therefore returns extra bytes
    // and fails the comparison. Class 14 with subclass 1 is USB video control.
    return cat({kIad, interfaceDescriptor(number, 14, 1), block, kEndpoint, kStreaming});
}

// One row of the table: the raw bytes, the interface and active configuration to look for, and the
// exact bytes expected back. An empty `expected` means that nothing usable is found.
struct ExtraCase {
    const char* name;
    Bytes descriptors;
    uint8_t interfaceNumber;
    std::optional<uint8_t> configuration;
    Bytes expected;
};

class VideoControlExtraTable : public testing::TestWithParam<ExtraCase> {};

TEST_P(VideoControlExtraTable, TakesWhatLibusbWouldHandOver) {
    const auto& c = GetParam();
    // The comparison is byte for byte, and the row's name is printed on failure because the
    // generated test name carries just an index.
    EXPECT_EQ(usb::videoControlExtra(c.descriptors, c.interfaceNumber, c.configuration), c.expected)
        << c.name;
}

// Same length as kBlock and different in a single byte, the fourth. Rows that hold both can thus
// tell which configuration or interface was picked.
const Bytes kOtherBlock = {0x0D, 0x24, 0x01, 0x00, 0x01, 0x0D, 0x00,
                           0x00, 0x6C, 0xDC, 0x02, 0x01, 0x01};

// Rows fall into three groups. Well-formed input must give the bytes between the interface and its
// endpoint, from the active configuration or else the first. Damage inside the block, a zero
// length or a length of 0x20 with three bytes left, must give nothing, not even the intact part
// before it. A configuration length that is too large is different: the walk ends at the real data
// and the block is still returned.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, VideoControlExtraTable,
    testing::Values(
        ExtraCase{"up to the endpoint", cat({kDevice, configuration(1, videoControl(0, kBlock))}),
                  0, 1, kBlock},
        ExtraCase{
            "vendor descriptors before the block are kept",
            cat({kDevice, configuration(1, videoControl(0, cat({{0x03, 0xFF, 0x01}, kBlock})))}), 0,
            1, cat({{0x03, 0xFF, 0x01}, kBlock})},
        ExtraCase{"the active configuration",
                  cat({kDevice, configuration(1, videoControl(0, kOtherBlock)),
                       configuration(2, videoControl(0, kBlock))}),
                  0, 2, kBlock},
        ExtraCase{"an unknown configuration value falls back to the first",
                  cat({kDevice, configuration(1, videoControl(0, kBlock)),
                       configuration(2, videoControl(0, kOtherBlock))}),
                  0, 7, kBlock},
        ExtraCase{"no active configuration falls back to the first",
                  cat({kDevice, configuration(1, videoControl(0, kBlock))}), 0, std::nullopt,
                  kBlock},
        ExtraCase{"the interface with that number",
                  cat({kDevice, configuration(1, cat({videoControl(0, kOtherBlock),
                                                      videoControl(2, kBlock)}))}),
                  2, 1, kBlock},
        ExtraCase{"an interface that is not video control",
                  cat({kDevice, configuration(1, cat({interfaceDescriptor(0, 0xFF, 0), kBlock}))}),
                  0,
                  1,
                  {}},
        ExtraCase{"a descriptor of length 0 in the block",
                  cat({kDevice,
                       configuration(
                           1, cat({kIad, interfaceDescriptor(0, 14, 1), kBlock, {0x00, 0x24}}))}),
                  0,
                  1,
                  {}},
        ExtraCase{"a descriptor running past the data",
                  cat({kDevice, configuration(1, cat({interfaceDescriptor(0, 14, 1),
                                                      kBlock,
                                                      {0x20, 0x24, 0x02}}))}),
                  0,
                  1,
                  {}},
        ExtraCase{
            "a configuration claiming more than there is ends at the data",
            cat({kDevice, configuration(1, cat({interfaceDescriptor(0, 14, 1), kBlock}), 4000)}), 0,
            1, kBlock},
        ExtraCase{"no configuration", kDevice, 0, 1, {}}, ExtraCase{"nothing", {}, 0, 1, {}},
        ExtraCase{"a truncated device descriptor", {0x12, 0x01, 0x00}, 0, 1, {}}));

TEST(PortPath, FromTheSysfsName) {
    // The number before the dash is the bus and is not part of the result; the numbers after it
    // are ports, one byte per hub level.
    EXPECT_EQ(usb::portPathFromSysfsName("1-2"), Bytes({2}));
    EXPECT_EQ(usb::portPathFromSysfsName("3-1.4.2"), Bytes({1, 4, 2}));
    EXPECT_EQ(usb::portPathFromSysfsName("2-11"), Bytes({11}));
    // Each of these must give an empty path: a root hub, an interface, missing numbers on either
    // side or after a dot, port 0, a port too large for a byte, and a letter.
    for (const char* notADevice : {"usb1", "1-2:1.0", "1-", "-2", "1-2.", "1-0", "1-300", "1-x"})
        EXPECT_TRUE(usb::portPathFromSysfsName(notADevice).empty()) << notADevice;
}

// A sysfs tree in a temporary folder, laid out as the kernel lays it out.
class SysfsTree : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = fs::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") /
               ("sysfs-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left a folder of the same name, and
        // create_symlink fails on a link that already exists.
        fs::remove_all(root);
        fs::create_directories(root / "class/video4linux");
        fs::create_directories(root / "bus/usb/drivers/uvcvideo");
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text can be read back by
        // the next call. Opening it truncates the file, which lets a test overwrite an attribute.
        // The folder must already exist.
        std::ofstream(path, std::ios::binary) << text;
    }

    // A USB device folder under the root hub of `bus` with the given port path name.
    fs::path usbDevice(const std::string& sysName, const std::string& bus,
                       const Bytes& descriptors) {
        // The device lies under its root hub's folder even for a name such as 3-1.4; the hub in
        // between gets no folder of its own.
        const fs::path dir = root / "devices/pci0000:00/0000:00:14.0" / ("usb" + bus) / sysName;
        fs::create_directories(dir);
        // Text attributes end in a newline as in real sysfs, so the code under test has to strip
        // it.
        write(dir / "idVendor", "2574\n");
        write(dir / "idProduct", "09c0\n");
        write(dir / "busnum", bus + "\n");
        write(dir / "product", "PTZ Pro Camera\n");
        write(dir / "bConfigurationValue", "1\n");
        // Built from iterators and not from a C string, because the descriptors contain zero bytes
        // that would cut the text short.
        write(dir / "descriptors", std::string(descriptors.begin(), descriptors.end()));
        return dir;
    }

    fs::path interface(const fs::path& device, const std::string& number, const std::string& cls,
                       const std::string& subclass, bool uvcvideo) {
        // For device 1-2 and number 0 the folder is 1-2:1.0, the kernel's name for interface 0 of
        // configuration 1.
        const fs::path dir = device / (device.filename().string() + ":1." + number);
        fs::create_directories(dir);
        write(dir / "bInterfaceClass", cls + "\n");
        write(dir / "bInterfaceSubClass", subclass + "\n");
        write(dir / "bInterfaceNumber", number + "\n");
        // Without this link the interface has no driver, and the lookup is expected to report an
        // empty driver name.
        if (uvcvideo)
            fs::create_symlink(fs::relative(root / "bus/usb/drivers/uvcvideo", dir),
                               dir / "driver");
        return dir;
    }

    // Creates the two links a lookup follows: class/video4linux/video0 leads to the node's folder,
    // and `device` in that folder leads back to the parent. The parent need not be a USB
    // interface, which is how the tests make nodes that must be ignored.
    void node(const fs::path& parent, const std::string& name) {
        const fs::path dir = parent / "video4linux" / name;
        fs::create_directories(dir);
        fs::create_symlink(fs::relative(parent, dir), dir / "device");
        fs::create_symlink(fs::relative(dir, root / "class/video4linux"),
                           root / "class/video4linux" / name);
    }

    fs::path root;
};

TEST_F(SysfsTree, OneCameraForAllItsNodes) {
    // The real descriptor set of the simulated camera is wrapped in a full configuration, so the
    // lookup has to cut it out again unchanged.
    const Bytes raw =
        cat({kDevice, configuration(1, videoControl(0, usb::SimulatedCamera::ptzDescriptors()))});
    const auto device = usbDevice("1-2", "1", raw);
    const auto vc = interface(device, "0", "0e", "01", true);
    node(vc, "video0");
    node(vc, "video1");

    const auto found = usb::sysfsVideoDevices(root.string());
    // An assertion that stops the test, since the lines below dereference the result and take its
    // first element.
    ASSERT_TRUE(found);
    // Two nodes share one interface, so they must be merged into one camera that lists both.
    ASSERT_EQ(found->size(), 1u);
    const auto& camera = found->front();
    EXPECT_EQ(camera.vendorId, 0x2574);
    EXPECT_EQ(camera.productId, 0x09C0);
    // The bus number is the top byte and each port takes the next four bits: bus 1, port 2 gives
    // 0x01200000.
    EXPECT_EQ(camera.locationId, 0x01200000u);
    EXPECT_EQ(camera.name, "PTZ Pro Camera");
    EXPECT_EQ(camera.interfaceNumber, 0);
    EXPECT_EQ(camera.driver, "uvcvideo");
    EXPECT_EQ(camera.classSpecificDescriptors, usb::SimulatedCamera::ptzDescriptors());
    EXPECT_EQ(camera.nodes, std::vector<std::string>({"video0", "video1"}));
}

TEST_F(SysfsTree, OnlyVideoControlInterfacesInNodeNumberOrder) {
    const Bytes first = cat({kDevice, configuration(1, videoControl(0, kBlock))});
    const Bytes second = cat({kDevice, configuration(1, videoControl(2, kOtherBlock))});
    // Deeper in the topology, on bus 3, interface 2, no driver named.
    const auto later = usbDevice("3-1.4", "3", second);
    // Created before video2 and numbered so that text order and number order differ: "video10"
    // sorts before "video2" as text, but must come second in the result.
    node(interface(later, "2", "0e", "01", false), "video10");
    const auto earlier = usbDevice("1-2", "1", first);
    node(interface(earlier, "0", "0e", "01", true), "video2");
    // A streaming interface and a node of something that is not USB at all.
    node(interface(earlier, "1", "0e", "02", true), "video3");
    const fs::path pci = root / "devices/pci0000:00/0000:00:02.0";
    // This node's parent has no USB attributes and no interface class, so video0 must be skipped
    // although it has the lowest number.
    fs::create_directories(pci);
    node(pci, "video0");
    // A plain file whose name is not a video node must not disturb the scan.
    write(root / "class/video4linux/not-a-node", "");

    const auto found = usb::sysfsVideoDevices(root.string());
    ASSERT_TRUE(found);
    // Four nodes and one stray file were created; two cameras remain.
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].nodes, std::vector<std::string>({"video2"}));
    EXPECT_EQ((*found)[0].classSpecificDescriptors, kBlock);
    EXPECT_EQ((*found)[1].nodes, std::vector<std::string>({"video10"}));
    // Bus 3, ports 1 and 4: 0x03 in the top byte, then the digits 1 and 4.
    EXPECT_EQ((*found)[1].locationId, 0x03140000u);
    EXPECT_EQ((*found)[1].interfaceNumber, 2);
    EXPECT_EQ((*found)[1].driver, "");
    EXPECT_EQ((*found)[1].classSpecificDescriptors, kOtherBlock);
}

TEST_F(SysfsTree, MissingAttributesKeepTheUnknownValues) {
    // The empty descriptor list writes an empty file, so the camera must still be found when there
    // are no descriptors to parse.
    const auto device = usbDevice("1-2", "1", {});
    fs::remove(device / "idVendor");
    fs::remove(device / "product");
    // Replaces the valid text with something that is not hexadecimal; it must count as unknown,
    // just like the vendor file that was removed.
    write(device / "idProduct", "zz\n");
    node(interface(device, "0", "0e", "01", true), "video0");

    const auto found = usb::sysfsVideoDevices(root.string());
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    // 0xFFFF stands for an unknown id, while a missing name is reported as no value and not as an
    // empty string.
    EXPECT_EQ(found->front().vendorId, 0xFFFF);
    EXPECT_EQ(found->front().productId, 0xFFFF);
    EXPECT_EQ(found->front().name, std::nullopt);
    EXPECT_TRUE(found->front().classSpecificDescriptors.empty());
}

TEST_F(SysfsTree, NoVideoClassIsNoCameraRatherThanAFailure) {
    // SetUp created the folder, so it has to be removed to imitate a system without video devices.
    // The result must hold an empty list, which is distinct from holding no result.
    fs::remove_all(root / "class/video4linux");
    const auto found = usb::sysfsVideoDevices(root.string());
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->empty());
}

} // namespace

namespace {

// --device: the node, or a udev link to it, leads through sysfs to the USB device's place;
// a path that is no video node of a USB device leads nowhere.
TEST_F(SysfsTree, TheUsbDeviceBehindAVideoNode) {
    // Port path 2.3 on bus 1 gives the location 0x01230000 expected in the table below.
    const auto device = usbDevice("1-2.3", "1", {});
    node(interface(device, "0", "0e", "01", true), "video4");
    // A video node of a device that is not on USB (a capture card, a virtual camera).
    const fs::path platform = root / "devices/platform/vivid.0";
    fs::create_directories(platform);
    node(platform, "video9");
    const fs::path dev = root / "dev";
    fs::create_directories(dev / "v4l/by-id");
    fs::create_directories(dev / "v4l/by-path");
    // These are plain files and not device nodes, so the lookup cannot depend on a device number
    // and has to go by the resolved name.
    write(dev / "video4", "");
    write(dev / "video9", "");
    write(dev / "null", "");
    // The target is relative to the link's own folder: two steps up from v4l/by-id is dev, where
    // video4 lies.
    fs::create_symlink("../../video4", dev / "v4l/by-id/usb-PTZ_Pro_Camera-video-index0");
    fs::create_symlink("../../video4",
                       dev / "v4l/by-path/pci-0000:00:14.0-usb-0:2.3:1.0-video-index0");
    // The first three paths reach the same camera directly or through a link. The others must give
    // no location: a node that is not on USB, a file with no video class entry, a path that does
    // not exist and a folder.
    const struct {
        fs::path path;
        std::optional<uint32_t> location;
    } cases[] = {
        {dev / "video4", 0x01230000u},
        {dev / "v4l/by-id/usb-PTZ_Pro_Camera-video-index0", 0x01230000u},
        {dev / "v4l/by-path/pci-0000:00:14.0-usb-0:2.3:1.0-video-index0", 0x01230000u},
        {dev / "video9", std::nullopt},
        {dev / "null", std::nullopt},
        {dev / "video5", std::nullopt},
        {dev / "v4l", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usb::locationIdOfVideoNode(c.path.string(), root.string()), c.location) << c.path;
}

TEST_F(SysfsTree, TheUsbDeviceWithASerialNumber) {
    // Two devices with different serial numbers, so a lookup that returns the first device it
    // meets fails one of the checks.
    const auto first = usbDevice("1-2", "1", {});
    const auto second = usbDevice("2-1.4", "2", {});
    write(first / "serial", "A1B2C3\n");
    write(second / "serial", "0000123\n");
    fs::create_directories(root / "bus/usb/devices");
    // The lookup needs the flat list in bus/usb/devices, which SetUp does not create. Its entries
    // are links to the real folders, named like them, and the location can be read from that name.
    for (const auto& device : {first, second})
        fs::create_directory_symlink(fs::relative(device, root / "bus/usb/devices"),
                                     root / "bus/usb/devices" / device.filename());
    // The stored serial ends in a newline and the argument does not, so the match depends on
    // trimming it.
    EXPECT_EQ(usb::locationIdOfSerial("0000123", root.string()), 0x02140000u);
    EXPECT_EQ(usb::locationIdOfSerial("A1B2C3", root.string()), 0x01200000u);
    // The comparison is case-sensitive and covers the whole text: neither a lower-case spelling
    // nor the prefix A1B2 may match A1B2C3.
    EXPECT_EQ(usb::locationIdOfSerial("a1b2c3", root.string()), std::nullopt);
    EXPECT_EQ(usb::locationIdOfSerial("A1B2", root.string()), std::nullopt);
}

} // namespace
