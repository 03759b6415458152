/*
 * Wraps umockdev's C API so that tests can add devices, answer ioctls with a C++ callback and send
 * uevents. Attaching a node builds a GObject that carries the callback; umockdev then calls
 * handleIoctl, which wraps the client in an IoctlCall for the callback to inspect and complete.
 * Attaching, detaching and reading the counts take the mutex for the maps, while the open counters
 * are atomics, because the connection signal reaches them by raw pointer without that lock.
 */
#include "tests/support/UmockdevTestbed.h"

#include <umockdev.h>

#include <cerrno>

namespace testsupport {
namespace {

// umockdev hands ioctls to a virtual method of a GObject class, so a small subclass
// forwards them to the std::function stored on each instance.
struct CallbackIoctl {
    // GObject needs the parent struct first, so that a pointer to this struct is also a valid
    // pointer to its base.
    UMockdevIoctlBase parent;
};
struct CallbackIoctlClass {
    UMockdevIoctlBaseClass parent;
};

GQuark handlerQuark() {
    static const GQuark quark = g_quark_from_static_string("norq-ioctl-handler");
    return quark;
}

gboolean handleIoctl(UMockdevIoctlBase* self, UMockdevIoctlClient* client) {
    auto* handler = static_cast<IoctlHandler*>(g_object_get_qdata(G_OBJECT(self), handlerQuark()));
    IoctlCall call(client);
    // The order keeps a missing handler from being called. A handler that returns false must not
    // have completed the call, because it is completed here.
    if (!handler || !(*handler)(call))
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
    // TRUE tells umockdev that the ioctl is dealt with, which also holds after the ENOTTY
    // completion.
    return TRUE;
}

void initCallbackIoctlClass(gpointer klass, gpointer) {
    reinterpret_cast<UMockdevIoctlBaseClass*>(klass)->handle_ioctl = handleIoctl;
}

GType callbackIoctlType() {
    // GObject refuses a second registration under the same name, so the static runs this once per
    // process.
    static const GType type = g_type_register_static_simple(
        umockdev_ioctl_base_get_type(), "NorqCallbackIoctl", sizeof(CallbackIoctlClass),
        initCallbackIoctlClass, sizeof(CallbackIoctl), nullptr, GTypeFlags(0));
    return type;
}

std::string takeMessage(GError* error) {
    // Takes over the error: the text is copied before the error that owns it is freed. A null
    // error yields the fixed text.
    std::string message = error ? error->message : "unknown umockdev error";
    g_clear_error(&error);
    return message;
}

} // namespace

IoctlData::IoctlData(const IoctlData& other)
    : data_(other.data_ ? umockdev_ioctl_data_ref(other.data_) : nullptr) {}

IoctlData& IoctlData::operator=(const IoctlData& other) {
    // Without this check, self-assignment could drop the last reference to the block before taking
    // it again.
    if (this != &other) {
        if (data_)
            umockdev_ioctl_data_unref(data_);
        data_ = other.data_ ? umockdev_ioctl_data_ref(other.data_) : nullptr;
    }
    return *this;
}

IoctlData::~IoctlData() {
    if (data_)
        umockdev_ioctl_data_unref(data_);
}

uint8_t* IoctlData::bytes() const {
    return data_ ? data_->data : nullptr;
}

size_t IoctlData::size() const {
    // Testing before the cast makes a length of zero or below read as 0 instead of wrapping to a
    // huge size.
    return data_ && data_->data_len > 0 ? size_t(data_->data_len) : 0;
}

uintptr_t IoctlData::clientAddress() const {
    return data_ ? uintptr_t(data_->client_addr) : 0;
}

IoctlData IoctlData::resolve(size_t offset, size_t length) const {
    if (!data_)
        return {};
    GError* error = nullptr;
    UMockdevIoctlData* child = umockdev_ioctl_data_resolve(data_, offset, length, &error);
    // The reason for a failure is dropped; the caller sees only an IoctlData that tests false.
    g_clear_error(&error);
    return IoctlData(child);
}

bool IoctlData::setPointer(size_t offset, const IoctlData& target) {
    return data_ && target.data_ && umockdev_ioctl_data_set_ptr(data_, offset, target.data_);
}

unsigned long IoctlCall::request() const {
    return umockdev_ioctl_client_get_request(client_);
}

IoctlData IoctlCall::argument() const {
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client_);
    // The IoctlData constructor adopts a reference and its destructor releases it, so one is taken
    // here for it.
    return IoctlData(arg ? umockdev_ioctl_data_ref(arg) : nullptr);
}

void IoctlCall::complete(long result, int error) {
    umockdev_ioctl_client_complete(client_, result, error);
}

UmockdevTestbed::UmockdevTestbed() : testbed_(umockdev_testbed_new()) {}

UmockdevTestbed::~UmockdevTestbed() {
    for (auto& [devnode, handler] : handlers_) {
        // Each detach needs the testbed, so the testbed itself is released last.
        umockdev_testbed_detach_ioctl(testbed_, devnode.c_str(), nullptr);
        g_object_unref(handler);
    }
    g_object_unref(testbed_);
}

std::string UmockdevTestbed::addFromString(const std::string& text) {
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(testbed_, text.c_str(), &error))
        return takeMessage(error);
    return {};
}

std::string UmockdevTestbed::attachIoctl(const std::string& devnode, IoctlHandler handler) {
    // A node has at most one handler. The old one goes first, so a failed attach leaves the node
    // with none.
    detachIoctl(devnode);
    auto* object =
        static_cast<UMockdevIoctlBase*>(umockdev_ioctl_base_construct(callbackIoctlType()));
    // The object owns this heap copy of the handler and deletes it when its own last reference
    // goes.
    g_object_set_qdata_full(G_OBJECT(object), handlerQuark(), new IoctlHandler(std::move(handler)),
                            [](gpointer stored) { delete static_cast<IoctlHandler*>(stored); });
    std::atomic<int>* opened = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto& counter = openings_[devnode];
        // A counter is reused when the node is attached again: two openings, a new handler and one
        // more opening read as 3.
        if (!counter)
            counter = std::make_unique<std::atomic<int>>(0);
        opened = counter.get();
    }
    g_signal_connect(object, "client-connected",
                     G_CALLBACK(+[](UMockdevIoctlBase*, UMockdevIoctlClient*, gpointer count) {
                         ++*static_cast<std::atomic<int>*>(count);
                     }),
                     opened);
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(testbed_, devnode.c_str(), object, &error)) {
        g_object_unref(object);
        return takeMessage(error);
    }
    std::lock_guard lock(mutex_);
    // The map keeps the reference gained at construction; detachIoctl or the destructor gives it
    // back.
    handlers_[devnode] = object;
    return {};
}

void UmockdevTestbed::detachIoctl(const std::string& devnode) {
    UMockdevIoctlBase* object = nullptr;
    {
        std::lock_guard lock(mutex_);
        auto found = handlers_.find(devnode);
        if (found == handlers_.end())
            return;
        object = found->second;
        // The entry leaves the map under the lock, but umockdev is called after the lock is
        // released.
        handlers_.erase(found);
    }
    umockdev_testbed_detach_ioctl(testbed_, devnode.c_str(), nullptr);
    g_object_unref(object);
}

int UmockdevTestbed::openings(const std::string& devnode) {
    std::lock_guard lock(mutex_);
    auto found = openings_.find(devnode);
    return found == openings_.end() ? 0 : found->second->load();
}

void UmockdevTestbed::uevent(const std::string& syspath, const std::string& action) {
    umockdev_testbed_uevent(testbed_, syspath.c_str(), action.c_str());
}

void UmockdevTestbed::unplug(const std::string& syspath) {
    uevent(syspath, "remove");
    umockdev_testbed_remove_device(testbed_, syspath.c_str());
}

std::string UmockdevTestbed::rootDir() const {
    gchar* dir = umockdev_testbed_get_root_dir(testbed_);
    std::string result = dir ? dir : "";
    g_free(dir);
    return result;
}

} // namespace testsupport
