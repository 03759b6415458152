#pragma once

// What a scene store operation tells its caller besides its printed line: whether it was
// done and, when not, why (the system's own error text, so a window can say so, and its
// code, so a caller can act on the cause); and whether it was not done because the disk no
// longer holds what the change was about (the classroom or the scene is gone), so that the
// caller shows the store as the disk holds it now.

#include <QString>

#include <system_error>
#include <utility>

namespace scenes {

struct StoreResult {
    bool ok = true;
    QString reason;       // empty when ok
    std::error_code code; // empty when ok, or when the cause has no system code
    bool changedOutside = false;

    static StoreResult failure(QString why, std::error_code code = {}) {
        return {false, std::move(why), code};
    }
    static StoreResult outside(QString why) { return {false, std::move(why), {}, true}; }
    explicit operator bool() const { return ok; }
};

} // namespace scenes
