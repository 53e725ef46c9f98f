#include <gtest/gtest.h>

#include "engine/kvSystem.h"
#include "platform/Clock.h"
#include "tests/Headless.h"

namespace {

constexpr uint64_t ms = 1000;  // manual clock microseconds

class FrameClockTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        StartHeadless();
        plat::UseManualClock(1000000, GetParam());
        kvSystem::SetFrameRate(60);
        frameDelta = -1.0f;
    }
};

TEST_P(FrameClockTest, RefusesInsideAPeriodAndAcceptsAfter) {
    plat::AdvanceManualClock(10 * ms);
    EXPECT_EQ(kvSystem::FrameReady(), 0);
    EXPECT_EQ(frameDelta, -1.0f);  // a refusal leaves the delta alone
    // A refusal lets the manual clock jump to the due time: the next poll runs.
    EXPECT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_TRUE(frameDelta == 0.016f || frameDelta == 0.017f) << frameDelta;
}

TEST_P(FrameClockTest, LateFrameIsNotCaughtUp) {
    plat::AdvanceManualClock(50 * ms);
    ASSERT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_FLOAT_EQ(frameDelta, 0.05f);
    // The next frame is due one period after this acceptance, not earlier.
    plat::AdvanceManualClock(15 * ms);
    EXPECT_EQ(kvSystem::FrameReady(), 0);
    EXPECT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_GE(plat::Milliseconds(), 50u + 16u);
}

TEST_P(FrameClockTest, DeltaIsWholeMillisecondsOverManyFrames) {
    const uint32_t start = plat::Milliseconds();
    int accepted = 0;
    for (int poll = 0; poll < 200; ++poll) {
        if (kvSystem::FrameReady() == 0) continue;
        ++accepted;
        const float wholeMs = frameDelta * 1000.0f;
        EXPECT_NEAR(wholeMs, static_cast<float>(static_cast<int>(wholeMs + 0.5f)), 1e-3);
        EXPECT_GE(frameDelta, 0.016f);
        EXPECT_LE(frameDelta, 0.017f);
    }
    // With the counter sixty frames take one second; the millisecond clock's
    // period is a whole 16 ms.
    const double period = GetParam() ? 1000.0 / 60.0 : 16.0;
    EXPECT_NEAR(static_cast<double>(plat::Milliseconds() - start) / accepted, period, 0.1);
}

TEST_P(FrameClockTest, BackwardsClockMovesTheReference) {
    plat::AdvanceManualClock(100 * ms);
    ASSERT_EQ(kvSystem::FrameReady(), 1);
    plat::SetManualMicroseconds(40 * ms);
    EXPECT_EQ(kvSystem::FrameReady(), 0);
    // Pacing resumes from the new reading: one period after 40 ms.
    plat::AdvanceManualClock(10 * ms);
    EXPECT_EQ(kvSystem::FrameReady(), 0);
    EXPECT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_GE(plat::Milliseconds(), 56u);
    EXPECT_LE(plat::Milliseconds(), 57u);
}

TEST_P(FrameClockTest, FirstDeltaSpansStartUp) {
    plat::AdvanceManualClock(2345 * ms);  // window, assets, ...
    ASSERT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_FLOAT_EQ(frameDelta, 2.345f);
}

INSTANTIATE_TEST_SUITE_P(CounterAndMillisecondClock, FrameClockTest, ::testing::Bool());

TEST(FrameClock, MillisecondFallbackUsesSixteenMillisecondPeriod) {
    StartHeadless();
    plat::UseManualClock(1000000, false);
    kvSystem::SetFrameRate(60);
    plat::AdvanceManualClock(15 * ms);
    EXPECT_EQ(kvSystem::FrameReady(), 0);
    EXPECT_EQ(plat::Milliseconds(), 16u);
    EXPECT_EQ(kvSystem::FrameReady(), 1);
    EXPECT_FLOAT_EQ(frameDelta, 0.016f);
}

}  // namespace
