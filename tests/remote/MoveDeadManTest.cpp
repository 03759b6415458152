// The dead-man on short intervals (100 ms keep-alive, 300 ms longest): keep-alives in time
// keep a move going up to its longest and no further; the request after that is refused
// once; a move ended otherwise is never stopped again.

#include "remote/MoveDeadMan.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

void spin(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class MoveDeadManTest : public testing::Test {
protected:
    int stops = 0;
    remote::MoveDeadMan deadMan{100, 300, [this] { ++stops; }};
};

TEST_F(MoveDeadManTest, StopsWithoutItsKeepAlive) {
    EXPECT_TRUE(deadMan.requested());
    spin(60);
    EXPECT_EQ(stops, 0);
    spin(100);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(deadMan.running());
}

TEST_F(MoveDeadManTest, KeepAlivesGoOnlyUpToTheLongest) {
    EXPECT_TRUE(deadMan.requested());
    for (int i = 0; i < 4; ++i) {
        spin(60);
        deadMan.requested();
    }
    spin(60); // 300 ms in one go
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(deadMan.requested()) << "the move after the longest went on silently";
    EXPECT_TRUE(deadMan.requested()) << "a new move cannot start";
}

TEST_F(MoveDeadManTest, AMoveEndedOtherwiseIsNotStoppedAgain) {
    deadMan.requested();
    deadMan.ended();
    spin(400);
    EXPECT_EQ(stops, 0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
