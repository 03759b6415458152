#pragma once

// What a scene store operation tells its caller besides its printed line: whether it was
// done and, when not, why (the system's own error text, so a window can say so, and its
// code, so a caller can act on the cause).

#include <QString>

#include <system_error>
#include <utility>

namespace scenes {

struct StoreResult {
    bool ok = true;
    QString reason;       // empty when ok
    std::error_code code; // empty when ok, or when the cause has no system code

    static StoreResult failure(QString why, std::error_code code = {}) {
        return {false, std::move(why), code};
    }
    explicit operator bool() const { return ok; }
};

} // namespace scenes
