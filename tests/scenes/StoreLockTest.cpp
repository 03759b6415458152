// The store's write lock between two holders (threads here: flock excludes open files, so a
// second thread stands for a second program) and within one thread.

#include "SceneStoreFixture.h"

#include "scenes/StoreLock.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using scenes::StoreLock;

class StoreLocking : public SceneStoreTest {
protected:
    void SetUp() override {
        SceneStoreTest::SetUp();
        makeFolder("Presets");
    }
    // Whether another holder gets the lock within `wait`.
    static bool otherGets(std::chrono::milliseconds wait, QString* reason = nullptr) {
        return std::async(std::launch::async,
                          [&] {
                              StoreLock other(wait);
                              if (reason)
                                  *reason = other.reason();
                              return bool(other);
                          })
            .get();
    }
};

TEST_F(StoreLocking, ASecondHolderWaitsThenGivesUpWithAReason) {
    std::optional<StoreLock> held(std::in_place);
    ASSERT_TRUE(*held);
    QString reason;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(otherGets(300ms, &reason));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_TRUE(reason.contains("locked")) << reason.toStdString();
    EXPECT_TRUE(reason.contains(inDocuments("Presets/.norq-store.lock"))) << reason.toStdString();

    // Let go while the other waits: it gets the lock then, well before its time-out.
    auto waiting = std::async(std::launch::async, [] { return bool(StoreLock(5s)); });
    std::this_thread::sleep_for(50ms);
    held.reset();
    EXPECT_TRUE(waiting.get());
}

TEST_F(StoreLocking, TheHoldingThreadLocksAgainAtOnce) {
    StoreLock outer(100ms);
    ASSERT_TRUE(outer);
    {
        StoreLock inner(0ms);
        EXPECT_TRUE(inner);
    }
    EXPECT_FALSE(otherGets(100ms)) << "the inner lock let go of the outer one";
}

TEST_F(StoreLocking, AMissingStoreFolderIsMadeForTheLock) {
    ASSERT_TRUE(QDir(inDocuments("Presets")).removeRecursively());
    StoreLock lock(100ms);
    EXPECT_TRUE(lock) << lock.reason().toStdString();
    EXPECT_TRUE(QFileInfo(inDocuments("Presets")).isDir());
}

} // namespace
