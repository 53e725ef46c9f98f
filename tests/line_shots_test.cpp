#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/LineShots.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

int launchCount = 0;
InstanceRef lastLaunch = {-1, -1};

void CountLaunch(InstanceRef ref) {
    ++launchCount;
    lastLaunch = ref;
}

constexpr double degree = 3.14159265358979323846 / 180.0;

// The longest first step that still kicks: 260 x kickSeconds is exactly 300.
constexpr float kickSeconds = 300.0f / 260.0f;

class LineShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAimedLineShots();
        for (BulletRecord& shot : lineShotRecords) shot.kickTimer = 0.0f;
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 0.0f;
        playerY = 0.0f;
        playerAlive = 1;
        stage1Boss.x = stage2Boss.x = stage3Boss.x = 100.0f;
        stage1Boss.y = stage2Boss.y = stage3Boss.y = 50.0f;
        launchCount = 0;
        lastLaunch = InstanceRef{-1, -1};
        launchObserver = CountLaunch;
    }
    void TearDown() override { launchObserver = nullptr; }

    static bool AllActive(int instance, int active) {
        const BulletRecord* volley = LineShotPool(instance);
        for (int k = 0; k < LineShotPoolSize(instance); ++k) {
            if (volley[k].active != active) return false;
        }
        return true;
    }
};

TEST_F(LineShotsTest, FirstVolleyLeavesTheMuzzleOnOneTurnedLineAndStringsOutBySpeed) {
    // LINE1-03: muzzle (85, 100), aim offset 15, turned +18 degrees, list A.
    playerX = 300.0f;
    playerY = 400.0f;
    SpawnAimedLineShot(LINE1_03);
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(lastLaunch.family, familyLine);
    EXPECT_EQ(lastLaunch.instance, LINE1_03);
    // From (185, 150) towards (315, 415): dx 130, dy 265.
    const double angle = std::atan(265.0 / 130.0) + 18.0 * degree;
    const float speeds[5] = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
    const BulletRecord* volley = LineShotPool(LINE1_03);
    ASSERT_EQ(LineShotPoolSize(LINE1_03), 5);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(volley[k].active, 1);
        EXPECT_EQ(volley[k].x, 185.0f);
        EXPECT_EQ(volley[k].y, 150.0f);
        EXPECT_EQ(volley[k].speed, speeds[k]);
        EXPECT_NEAR(volley[k].angle, angle, 1e-6);
        EXPECT_EQ(volley[k].angle, ArctangentOf(265.0f / 130.0f) + RadiansOf(18.0f));
    }
    // The neighbouring instances' slices are untouched.
    EXPECT_TRUE(AllActive(LINE1_02, 0));
    EXPECT_TRUE(AllActive(LINE1_04, 0));
    EXPECT_EQ(LineShotPool(LINE1_04)[0].speed, 0.0f);

    frameDelta = 0.02f;
    MoveAimedLineShot(LINE1_03);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(volley[k].x, 185.0 + std::cos(angle) * speeds[k] * 0.02, 1e-3);
        EXPECT_NEAR(volley[k].y, 150.0 + std::sin(angle) * speeds[k] * 0.02, 1e-3);
    }
}

TEST_F(LineShotsTest, AimStraightDownOrUpWhenTheAimPointIsDirectlyBelowLevelOrAbove) {
    struct Case {
        int instance;
        float playerX;  // muzzle x minus the aim offset: dx exactly 0
        float playerY;
        double degrees;
    };
    // Muzzles: LINE1-02 (205, 150) aim 15 turn 0; LINE1-03 (185, 150) aim 15
    // turn +18; LINE1-05 (185, 150) aim 9 turn -18.
    const Case cases[] = {
        {LINE1_02, 190.0f, 300.0f, 90.0},        {LINE1_02, 190.0f, 135.0f, 270.0},
        {LINE1_02, 190.0f, 0.0f, 270.0},         {LINE1_03, 170.0f, 300.0f, 108.0},
        {LINE1_03, 170.0f, 135.0f, 288.0},       {LINE1_05, 176.0f, 141.0f, 252.0},
        {LINE1_05, 176.0f, 400.0f, 72.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " playerY " << c.playerY);
        ResetAimedLineShots();
        playerX = c.playerX;
        playerY = c.playerY;
        SpawnAimedLineShot(c.instance);
        EXPECT_NEAR(LineShotPool(c.instance)[0].angle, c.degrees * degree, 1e-5);
    }
}

TEST_F(LineShotsTest, FastBulletsOffScreenFlyOnUntilRecordZeroLeavesThenAllAreFreedWhereTheyStand) {
    // LINE1-02 straight down from (205, 150), through the ship's box.
    playerX = 190.0f;
    playerY = 450.0f;
    SpawnAimedLineShot(LINE1_02);
    frameDelta = 0.05f;
    const BulletRecord* volley = LineShotPool(LINE1_02);
    bool sawFastestOut = false;
    float fastestY = volley[4].y;
    int frames = 0;
    while (frames < 100) {
        ++frames;
        MoveAimedLineShot(LINE1_02);
        if (volley[0].y > 600.0f) break;
        ASSERT_TRUE(AllActive(LINE1_02, 1)) << "frame " << frames;
        EXPECT_GT(volley[4].y, fastestY);  // still moving, off screen or not
        fastestY = volley[4].y;
        if (volley[4].y > 600.0f) sawFastestOut = true;
    }
    EXPECT_TRUE(sawFastestOut);
    // 150 + 13 x 35 = 605: record 0 crosses the bottom in frame 35.
    EXPECT_EQ(frames, 35);
    EXPECT_TRUE(AllActive(LINE1_02, 0));
    // Freed without parking.
    EXPECT_NEAR(volley[0].y, 605.0, 1e-2);
    EXPECT_NEAR(volley[4].y, 150.0 + 17.0 * 35, 1e-2);
    // The bullets passed the ship: the hit cleared playerAlive, none stopped.
    EXPECT_EQ(playerAlive, 0);

    // Freed records stand still, and the next launch re-arms all five.
    const float frozenY = volley[4].y;
    MoveAimedLineShot(LINE1_02);
    EXPECT_EQ(volley[4].y, frozenY);
    launchCount = 0;
    SpawnAimedLineShot(LINE1_02);
    EXPECT_EQ(launchCount, 1);
    EXPECT_TRUE(AllActive(LINE1_02, 1));
    EXPECT_EQ(volley[4].y, 150.0f);
}

TEST_F(LineShotsTest, RecordZeroOnTheBoundsKeepsTheVolleyStrictlyBeyondFreesItAll) {
    struct Case {
        float x;
        float y;
        bool flies;
    };
    const Case cases[] = {
        {-30.0f, 300.0f, true},  {800.0f, 300.0f, true},  {300.0f, -30.0f, true},  {300.0f, 600.0f, true},
        {-30.5f, 300.0f, false}, {800.5f, 300.0f, false}, {300.0f, -30.5f, false}, {300.0f, 600.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "record 0 at " << c.x << ", " << c.y);
        BulletRecord* volley = LineShotPool(LINE2_05);
        for (int k = 0; k < 5; ++k) {
            volley[k].active = 1;
            volley[k].x = 300.0f;
            volley[k].y = 300.0f;
            volley[k].angle = 0.0f;
            volley[k].speed = 100.0f;
        }
        volley[0].x = c.x;
        volley[0].y = c.y;
        volley[0].speed = 0.0f;  // record 0 holds still on its edge
        MoveAimedLineShot(LINE2_05);
        EXPECT_TRUE(AllActive(LINE2_05, c.flies ? 1 : 0));
        EXPECT_EQ(volley[0].x, c.x);
        EXPECT_EQ(volley[0].y, c.y);
        // The faster records made their step before being freed, and stay.
        EXPECT_FLOAT_EQ(volley[4].x, 301.6f);
        EXPECT_EQ(volley[4].y, 300.0f);
    }
}

TEST_F(LineShotsTest, KickingVolleysDriftSidewaysUntilTheTimerPassesThreeHundred) {
    struct Case {
        int instance;
        float sign;
        float muzzleX;
    };
    // Boss at (100, 50): LINE3-16 muzzle (205, 150) kicks left, LINE3-18
    // muzzle (405, 150) kicks right; both list C.
    const Case cases[] = {{LINE3_16, -1.0f, 205.0f}, {LINE3_18, 1.0f, 405.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetAimedLineShots();
        playerX = c.muzzleX - 15.0f;  // aimed straight down
        playerY = 450.0f;
        SpawnAimedLineShot(c.instance);
        ASSERT_EQ(LineShotPoolSize(c.instance), 8);
        const BulletRecord* volley = LineShotPool(c.instance);
        frameDelta = 0.4f;
        const float timers[4] = {104.0f, 208.0f, 300.0f, 300.0f};
        const int kickedFrames[4] = {1, 2, 2, 2};
        for (int frame = 0; frame < 4; ++frame) {
            MoveAimedLineShot(c.instance);
            const double seconds = 0.4 * (frame + 1);
            for (int k = 0; k < 2; ++k) {  // record 0 and 1 stay on screen
                SCOPED_TRACE(::testing::Message() << "frame " << frame << " record " << k);
                const double speed = 260.0 + 20.0 * k;
                const double kickTime = 0.4 * kickedFrames[frame];
                EXPECT_EQ(volley[k].active, 1);
                EXPECT_FLOAT_EQ(volley[k].kickTimer, timers[frame]);
                EXPECT_NEAR(volley[k].x, c.muzzleX + c.sign * speed * kickTime / 2.0, 1e-3);
                EXPECT_NEAR(volley[k].y, 150.0 + speed * seconds + speed * kickTime / 10.0, 1e-3);
            }
        }
    }
}

TEST_F(LineShotsTest, AFirstStepLongerThanTheKickGivesNoKickAtAll) {
    struct Case {
        int instance;
        float sign;
        float muzzleX;
        float delta;
        bool kicked;
    };
    const Case cases[] = {
        {LINE3_16, -1.0f, 205.0f, 1.2f, false},
        {LINE3_18, 1.0f, 405.0f, 1.2f, false},
        {LINE3_16, -1.0f, 205.0f, std::nextafter(kickSeconds, 2.0f), false},
        {LINE3_16, -1.0f, 205.0f, kickSeconds, true},
        {LINE3_18, 1.0f, 405.0f, 1.15f, true},
    };
    ASSERT_EQ(260.0f * kickSeconds, 300.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " frameDelta " << c.delta);
        ResetAimedLineShots();
        playerX = c.muzzleX - 15.0f;
        playerY = 450.0f;
        SpawnAimedLineShot(c.instance);
        frameDelta = c.delta;
        MoveAimedLineShot(c.instance);
        const BulletRecord& slowest = LineShotPool(c.instance)[0];
        const double kick = c.kicked ? 1.0 : 0.0;
        EXPECT_EQ(slowest.active, 1);
        EXPECT_FLOAT_EQ(slowest.kickTimer, c.kicked ? 260.0f * c.delta : 300.0f);
        EXPECT_NEAR(slowest.x, c.muzzleX + kick * c.sign * 260.0 * c.delta / 2.0, 1e-3);
        EXPECT_NEAR(slowest.y, 150.0 + 260.0 * c.delta + kick * 26.0 * c.delta, 1e-3);
    }
}

TEST_F(LineShotsTest, ZeroFrameDeltaMovesNothingAndAdvancesNoTimer) {
    playerX = 400.0f;
    playerY = 450.0f;
    const int instances[] = {LINE3_16, LINE1_02, LINE3_18};
    for (int instance : instances) SpawnAimedLineShot(instance);
    BulletRecord before[lineRecordTotal];
    std::memcpy(before, lineShotRecords, sizeof(before));
    frameDelta = 0.0f;
    for (int instance : instances) MoveAimedLineShot(instance);
    EXPECT_EQ(std::memcmp(before, lineShotRecords, sizeof(before)), 0);
}

TEST_F(LineShotsTest, HitBoxEndsCountAndOnlyALivingShipIsTested) {
    struct Case {
        float dx;
        float dy;
        int active;
        int aliveBefore;
        int aliveAfter;
    };
    const Case cases[] = {
        {0.0f, 10.0f, 1, 1, 0},  {30.0f, 30.0f, 1, 1, 0},  {0.0f, 30.0f, 1, 1, 0},   {30.0f, 10.0f, 1, 1, 0},
        {-0.5f, 20.0f, 1, 1, 1}, {30.5f, 20.0f, 1, 1, 1},  {15.0f, 9.5f, 1, 1, 1},   {15.0f, 30.5f, 1, 1, 1},
        {15.0f, 20.0f, 0, 1, 0},  // free records are tested too
        {15.0f, 20.0f, 1, 0, 0},
    };
    frameDelta = 0.0f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.dx << ", " << c.dy << " active " << c.active);
        BulletRecord* volley = LineShotPool(LINE2_05);
        for (int k = 0; k < 5; ++k) {
            volley[k].active = 1;
            volley[k].x = 300.0f;
            volley[k].y = 100.0f;
        }
        volley[2].active = c.active;
        volley[2].x = playerX + c.dx;
        volley[2].y = playerY + c.dy;
        playerAlive = c.aliveBefore;
        MoveAimedLineShot(LINE2_05);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(volley[2].active, c.active);  // a hit does not end the flight
    }
}

TEST_F(LineShotsTest, ASpawnWhileTheVolleyFliesChangesNothing) {
    playerX = 300.0f;
    playerY = 400.0f;
    stage2Boss.x = 50.0f;
    stage2Boss.y = 20.0f;
    SpawnAimedLineShot(LINE2_01);
    EXPECT_EQ(launchCount, 1);
    MoveAimedLineShot(LINE2_01);
    BulletRecord before[5];
    std::memcpy(before, LineShotPool(LINE2_01), sizeof(before));
    stage2Boss.x = 150.0f;
    playerX = 10.0f;
    SpawnAimedLineShot(LINE2_01);
    EXPECT_EQ(std::memcmp(before, LineShotPool(LINE2_01), sizeof(before)), 0);
    EXPECT_EQ(launchCount, 1);
}

TEST_F(LineShotsTest, VolleyFromAMuzzleBeyondTheBoundsIsFreedInItsFirstFrameAndRelaunchedNext) {
    stage2Boss.x = parkX;
    stage2Boss.y = parkY;
    playerX = 300.0f;
    playerY = 400.0f;
    for (int frame = 1; frame <= 3; ++frame) {
        SpawnAimedLineShot(LINE2_04);
        EXPECT_EQ(launchCount, frame);
        EXPECT_TRUE(AllActive(LINE2_04, 1));
        MoveAimedLineShot(LINE2_04);
        EXPECT_TRUE(AllActive(LINE2_04, 0));
    }
}

TEST_F(LineShotsTest, ResetFreesAndParksEveryRecordOfEverySliceAndKeepsTheKickTimers) {
    // The slices tile the one array in table order.
    int next = 0;
    for (int i = 0; i < lineInstanceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(LineShotPool(i), lineShotRecords + next);
        EXPECT_EQ(LineShotPoolSize(i), (i == LINE3_16 || i == LINE3_18) ? 8 : 5);
        next += LineShotPoolSize(i);
    }
    EXPECT_EQ(next, lineRecordTotal);

    for (BulletRecord& shot : lineShotRecords) {
        shot.animFrame = 99;
        shot.x = shot.y = shot.dx = shot.dy = shot.x0 = shot.y0 = 123.0f;
        shot.angle = 1.0f;
        shot.speed = 9.0f;
        shot.kickTimer = 77.0f;
        shot.active = 1;
    }
    SeedRandom(5);
    int cells[lineRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 10;
    SeedRandom(5);
    ResetAimedLineShots();
    for (int i = 0; i < lineRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const BulletRecord& shot = lineShotRecords[i];
        EXPECT_EQ(shot.animFrame, cells[i]);
        EXPECT_EQ(shot.x, parkX);
        EXPECT_EQ(shot.y, parkY);
        EXPECT_EQ(shot.angle, minusThreeDegrees);
        EXPECT_EQ(shot.speed, 0.0f);
        EXPECT_EQ(shot.active, 0);
        EXPECT_EQ(shot.kickTimer, 77.0f);
    }

    // The first launch after a reset arms every record; only the kicking
    // volleys start their timers again.
    SpawnAimedLineShot(LINE3_18);
    SpawnAimedLineShot(LINE3_17);
    EXPECT_TRUE(AllActive(LINE3_18, 1));
    EXPECT_TRUE(AllActive(LINE3_17, 1));
    EXPECT_EQ(LineShotPool(LINE3_18)[7].kickTimer, 0.0f);
    EXPECT_EQ(LineShotPool(LINE3_18)[7].speed, 400.0f);
    EXPECT_EQ(LineShotPool(LINE3_17)[4].kickTimer, 77.0f);
}

class LineShotsDraw : public HeadlessGame {
protected:
    LineShotsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetAimedLineShots();
    }

    static bool ShowsCell(int x, int y, int asset) {
        return ::ShowsCell(x, y, asset, 0, 0, 30, 30);
    }
};

TEST_F(LineShotsDraw, EveryRecordIsDrawnWithItsInstancesImageAtTruncatedPositions) {
    struct Case {
        int instance;
        int asset;
    };
    const Case cases[] = {
        {LINE1_02, AS_VALL301}, {LINE2_01, AS_VALL302}, {LINE2_07, AS_VALL302},
        {LINE2_08, AS_VALL301}, {LINE3_16, AS_VALL3011},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetAimedLineShots();
        BulletRecord* volley = LineShotPool(c.instance);
        volley[0].active = 1;
        volley[0].x = 40.9f;
        volley[0].y = 60.5f;
        volley[1].active = 0;  // free, yet drawn where it stands
        volley[1].x = 150.2f;
        volley[1].y = 300.7f;
        volley[2].x = -0.5f;  // toward zero: drawn at 0, not clipped from -1
        volley[2].y = 400.0f;
        kvDraw::Clear();
        DrawAimedLineShot(c.instance);
        EXPECT_TRUE(ShowsCell(40, 60, c.asset));
        EXPECT_TRUE(ShowsCell(150, 300, c.asset));
        EXPECT_TRUE(ShowsCell(0, 400, c.asset));
    }
}

}  // namespace
