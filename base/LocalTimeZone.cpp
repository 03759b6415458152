#include "base/LocalTimeZone.h"

#include <cstdlib>

namespace base {

void holdLocalTimeZone() {
    // The leading colon is glibc's "a file": the one it reads when TZ is unset.
    setenv("TZ", ":/etc/localtime", 0);
}

} // namespace base
