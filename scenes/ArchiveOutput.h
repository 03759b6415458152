#pragma once

// The file an export's archive is written into, as a libzip source: a temporary "NAME.XXXXXX"
// beside the target, renamed over it when libzip commits. libzip writes each entry's header
// again once the entry is written; through its own stdio file that costs two reads, three
// seeks and a write more per entry, here it is a copy in one buffer that reaches the disk a
// mebibyte at a time.

#include <QString>

#include <zip.h>

namespace scenes {

// A source that writes a new archive at `path` (an archive there is replaced only at the
// commit); nullptr, with `error` set, when it cannot be made.
zip_source_t* archiveOutput(const QString& path, zip_error_t* error);

} // namespace scenes
