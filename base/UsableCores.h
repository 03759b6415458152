#pragma once

// How many cores this process may run on: the affinity mask it was started with (taskset, a
// cgroup's cpuset, a container), not the machine's core count.

namespace base {

// At least 1.
int usableCores();

} // namespace base
