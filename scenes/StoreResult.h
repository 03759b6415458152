#pragma once

// What a scene store operation tells its caller besides its printed line: whether it was
// done and, when not, why (the system's own error text), so a window can say so.

#include <QString>

#include <utility>

namespace scenes {

struct StoreResult {
    bool ok = true;
    QString reason; // empty when ok

    static StoreResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

} // namespace scenes
