#pragma once

// An emulated kernel for tests (umockdev): a private sysfs and /dev, uevents, and device
// nodes whose ioctls a C++ callback answers. The process must run with umockdev's preload
// library (umockdev-wrapper) for programs in it to see the emulation.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;

namespace testsupport {

// A block of the client's memory as umockdev mirrors it; changes go back to the client
// when the ioctl that resolved it completes. Copies share the block.
class IoctlData {
public:
    IoctlData() = default;
    explicit IoctlData(UMockdevIoctlData* adopted) : data_(adopted) {}
    IoctlData(const IoctlData& other);
    IoctlData& operator=(const IoctlData& other);
    ~IoctlData();

    explicit operator bool() const { return data_ != nullptr; }
    uint8_t* bytes() const;
    size_t size() const;
    // The client's address of this block.
    uintptr_t clientAddress() const;
    // The `length` bytes that the pointer stored at `offset` points to; empty on failure.
    IoctlData resolve(size_t offset, size_t length) const;
    // Stores `target`'s client address as a pointer at `offset`.
    bool setPointer(size_t offset, const IoctlData& target);

    template <typename T> T* as() const {
        return size() >= sizeof(T) ? reinterpret_cast<T*>(bytes()) : nullptr;
    }

private:
    UMockdevIoctlData* data_ = nullptr;
};

// One ioctl call in flight. The handler completes it, or returns false to have it fail
// with ENOTTY.
class IoctlCall {
public:
    explicit IoctlCall(UMockdevIoctlClient* client) : client_(client) {}
    unsigned long request() const;
    // The argument as the client passed it (a pointer-sized block); resolve it to reach
    // the structure it points to.
    IoctlData argument() const;
    // The same client across calls means the same open file of the device node.
    const void* client() const { return client_; }
    void complete(long result, int error = 0);

private:
    UMockdevIoctlClient* client_;
};

using IoctlHandler = std::function<bool(IoctlCall&)>;

class UmockdevTestbed {
public:
    UmockdevTestbed();
    ~UmockdevTestbed();
    UmockdevTestbed(const UmockdevTestbed&) = delete;
    UmockdevTestbed& operator=(const UmockdevTestbed&) = delete;

    // Devices in umockdev's record format ("P: ...", "E: ...", "A: ...", "H: ...", "N: ...").
    // Returns the error text, empty on success.
    std::string addFromString(const std::string& text);

    // Answers the ioctls on `devnode` (for example "/dev/bus/usb/001/002") with `handler`,
    // which runs on umockdev's own thread. Returns the error text, empty on success.
    std::string attachIoctl(const std::string& devnode, IoctlHandler handler);
    void detachIoctl(const std::string& devnode);
    // How often a program opened `devnode` while it had a handler (each open() of the node
    // connects umockdev's preload anew).
    int openings(const std::string& devnode);

    // `action` is "add", "change", "remove", ...; `syspath` starts with "/sys".
    void uevent(const std::string& syspath, const std::string& action);
    // A "remove" uevent, then the device leaves sysfs and /dev.
    void unplug(const std::string& syspath);

    std::string rootDir() const;
    UMockdevTestbed* raw() const { return testbed_; }

private:
    UMockdevTestbed* testbed_;
    std::mutex mutex_;
    std::map<std::string, UMockdevIoctlBase*> handlers_;
    // Never erased, so that a handler outliving its detach still counts into valid memory.
    std::map<std::string, std::unique_ptr<std::atomic<int>>> openings_;
};

} // namespace testsupport
