#pragma once

// The local time zone named once for the process. While TZ is unset, glibc's mktime stats
// /etc/localtime on every call to see whether the zone changed, and libzip calls mktime for
// every entry of an archive it opens: 10,000 stats for a store of 10,000 classrooms.

namespace base {

// Sets TZ to the system's zone file when it is unset; the zone is the same, but a change of it
// is seen at the next start rather than at once. Call first thing in main(), before any thread
// starts: setting the environment is not safe beside another thread's reading of it.
void holdLocalTimeZone();

} // namespace base
