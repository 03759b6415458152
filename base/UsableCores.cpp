#include "base/UsableCores.h"

#include <sched.h>

#include <cerrno>

#include <algorithm>
#include <memory>
#include <thread>

namespace base {

int usableCores() {
    // The mask may be wider than cpu_set_t's 1024 CPUs; grow it until the kernel takes it.
    for (int cpus = CPU_SETSIZE; cpus <= (1 << 16); cpus *= 2) {
        const size_t size = CPU_ALLOC_SIZE(cpus);
        // CPU_FREE is a macro; the deleter calls it.
        const auto free = [](cpu_set_t* set) { CPU_FREE(set); };
        std::unique_ptr<cpu_set_t, decltype(free)> mask(CPU_ALLOC(cpus), free);
        if (!mask)
            break;
        if (sched_getaffinity(0, size, mask.get()) == 0)
            return std::max(1, CPU_COUNT_S(size, mask.get()));
        if (errno != EINVAL)
            break;
    }
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace base
