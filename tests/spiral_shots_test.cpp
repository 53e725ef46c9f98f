#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/SpiralShots.h"
#include "stages/StageFrame.h"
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

int& EmitterClock(int instance) { return StageBossClocks(0).emitterClocks[instance]; }

// The active record of an instance, or -1 when none (or more than one) is.
int OnlyActiveRecord(int instance) {
    const FanShotRecord* stream = SpiralShotPool(instance);
    int found = -1;
    for (int k = 0; k < spiralRecordsPerInstance; ++k) {
        if (stream[k].active == 0) continue;
        if (found >= 0) return -1;
        found = k;
    }
    return found;
}

// Fresh pools and clocks, an 800 x 600 screen, the ship far from the boss's
// muzzles and the boss at (100, 50).
class SpiralShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeedRandom(3);
        ResetSpiralShots();
        for (int& clock : StageBossClocks(0).emitterClocks) clock = 0;
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 5000.0f;
        playerY = 5000.0f;
        playerAlive = 1;
        stage1Boss.x = 100.0f;
        stage1Boss.y = 50.0f;
        launchCount = 0;
        lastLaunch = InstanceRef{-1, -1};
        launchObserver = CountLaunch;
    }
    void TearDown() override { launchObserver = nullptr; }
};

TEST_F(SpiralShotsTest, EmitterArmsRecordsInTurnEveryTenCallsAndWrapsToTenAfter359) {
    // The record each call arms (-1: none) and the clock after the call. Each
    // armed record is freed straight away so that only the clock decides.
    struct Case {
        int call;
        int record;
        int clock;
    };
    const Case cases[] = {
        {1, -1, 1},     {9, -1, 9},     {10, 0, 10},    {11, -1, 11},   {20, 1, 20},    {100, 9, 100},
        {340, 33, 340}, {349, -1, 349}, {350, 34, 350}, {351, -1, 351}, {359, -1, 359}, {360, 0, 10},
        {361, -1, 11},  {370, 1, 20},   {700, 34, 350}, {709, -1, 359}, {710, 0, 10},
    };
    const int instance = SPIRAL1_04;
    FanShotRecord* stream = SpiralShotPool(instance);
    int next = 0;
    int launches = 0;
    for (int call = 1; call <= 710; ++call) {
        EmitSpiralShot(instance);
        const int armed = OnlyActiveRecord(instance);
        if (armed >= 0) {
            ++launches;
            EXPECT_NE(armed, 35) << "call " << call;
            stream[armed].active = 0;
        }
        if (next < static_cast<int>(std::size(cases)) && cases[next].call == call) {
            SCOPED_TRACE(::testing::Message() << "call " << call);
            EXPECT_EQ(armed, cases[next].record);
            EXPECT_EQ(EmitterClock(instance), cases[next].clock);
            ++next;
        }
    }
    EXPECT_EQ(next, static_cast<int>(std::size(cases)));
    // Two whole periods of 35 bullets and the first of the third.
    EXPECT_EQ(launches, 71);
    EXPECT_EQ(launchCount, 71);
    EXPECT_EQ(lastLaunch.family, familySpiral);
    EXPECT_EQ(lastLaunch.instance, instance);
    // The other instances' clocks and records stayed as they were.
    for (int other = 0; other < spiralInstanceCount; ++other) {
        if (other == instance) continue;
        EXPECT_EQ(EmitterClock(other), 0);
        EXPECT_EQ(OnlyActiveRecord(other), -1);
    }
}

TEST_F(SpiralShotsTest, ARecordStillFlyingWhenItsTurnComesBackIsSkippedAndTheClockGoesOn) {
    const int instance = SPIRAL1_01;
    for (int call = 1; call <= 10; ++call) EmitSpiralShot(instance);
    ASSERT_EQ(OnlyActiveRecord(instance), 0);
    const FanShotRecord first = SpiralShotPool(instance)[0];
    // Records 1 to 34 launch and are freed; record 0 is never moved.
    for (int call = 11; call <= 359; ++call) {
        EmitSpiralShot(instance);
        for (int k = 1; k < spiralRecordsPerInstance; ++k) SpiralShotPool(instance)[k].active = 0;
    }
    ASSERT_EQ(launchCount, 35);
    stage1Boss.x = 300.0f;  // a relaunch would move the record
    EmitSpiralShot(instance);
    EXPECT_EQ(launchCount, 35);
    EXPECT_EQ(EmitterClock(instance), 10);
    EXPECT_EQ(std::memcmp(&first, &SpiralShotPool(instance)[0], sizeof(first)), 0);
    for (int call = 361; call <= 370; ++call) EmitSpiralShot(instance);
    EXPECT_EQ(launchCount, 36);
    EXPECT_EQ(SpiralShotPool(instance)[1].active, 1);
    EXPECT_EQ(SpiralShotPool(instance)[1].x, 300.0f + 210.0f);
}

TEST_F(SpiralShotsTest, FirstBulletOfTheLeftAnticlockwiseStreamWorkedByHand) {
    // SPIRAL1-03: muzzle (120, 130) from the boss at (100, 50), so the tenth
    // call arms record 0 at (220, 180) with heading 0, flown backwards: left.
    for (int call = 1; call <= 9; ++call) EmitSpiralShot(SPIRAL1_03);
    EXPECT_EQ(launchCount, 0);
    EmitSpiralShot(SPIRAL1_03);
    ASSERT_EQ(launchCount, 1);
    const FanShotRecord& shot = SpiralShotPool(SPIRAL1_03)[0];
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(shot.x, 220.0f);
    EXPECT_EQ(shot.y, 180.0f);
    EXPECT_EQ(shot.angle, 0.0f);
    EXPECT_EQ(shot.speed, 110.0f);
    // 110 pixels per second for 0.05 s: 5.5 pixels to the left.
    frameDelta = 0.05f;
    MoveSpiralShot(SPIRAL1_03);
    EXPECT_EQ(shot.x, 214.5f);
    EXPECT_EQ(shot.y, 180.0f);

    // Its tenth bullet (record 9, 90 degrees on) falls straight down.
    for (int call = 11; call <= 100; ++call) EmitSpiralShot(SPIRAL1_03);
    const FanShotRecord& tenth = SpiralShotPool(SPIRAL1_03)[9];
    ASSERT_EQ(tenth.active, 1);
    EXPECT_FLOAT_EQ(tenth.angle, -1.5707963f);
    MoveSpiralShot(SPIRAL1_03);
    EXPECT_NEAR(tenth.x, 220.0, 1e-5);
    EXPECT_FLOAT_EQ(tenth.y, 185.5f);
}

TEST_F(SpiralShotsTest, EachRecordsScreenHeadingStepsTenDegreesOneWayOrTheOther) {
    struct Case {
        int instance;
        int record;
        float muzzleX;
        double heading;  // screen degrees, 0 right, 90 down
    };
    const Case cases[] = {
        {SPIRAL1_01, 0, 210.0f, 180.0}, {SPIRAL1_01, 1, 210.0f, 170.0},  {SPIRAL1_01, 9, 210.0f, 90.0},
        {SPIRAL1_01, 34, 210.0f, -160.0}, {SPIRAL1_02, 0, 210.0f, 0.0},  {SPIRAL1_02, 1, 210.0f, 10.0},
        {SPIRAL1_02, 27, 210.0f, 270.0}, {SPIRAL1_03, 18, 120.0f, 0.0},  {SPIRAL1_03, 27, 120.0f, -90.0},
        {SPIRAL1_04, 34, 300.0f, 340.0}, {SPIRAL1_04, 3, 300.0f, 30.0},  {SPIRAL1_05, 18, 120.0f, 180.0},
        {SPIRAL1_05, 13, 120.0f, 130.0}, {SPIRAL1_06, 18, 300.0f, 0.0},  {SPIRAL1_06, 5, 300.0f, 130.0},
    };
    frameDelta = 0.1f;  // an 11-pixel step
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " record " << c.record);
        SpawnSpiralShot(c.instance, c.record);
        const FanShotRecord& shot = SpiralShotPool(c.instance)[c.record];
        ASSERT_EQ(shot.active, 1);
        EXPECT_EQ(shot.x, 100.0f + c.muzzleX);
        EXPECT_EQ(shot.y, 180.0f);
        MoveSpiralShot(c.instance);
        EXPECT_NEAR(shot.x, 100.0 + c.muzzleX + 11.0 * std::cos(c.heading * degree), 1e-4);
        EXPECT_NEAR(shot.y, 180.0 + 11.0 * std::sin(c.heading * degree), 1e-4);
    }
}

TEST_F(SpiralShotsTest, PairsFlyAsMirrorImagesWhileBothAreOnTheScreenAndEveryBulletLeavesBeforeItsNextTurn) {
    struct Pair {
        int first;
        int second;
    };
    const Pair pairs[] = {{SPIRAL1_01, SPIRAL1_02}, {SPIRAL1_03, SPIRAL1_04}, {SPIRAL1_05, SPIRAL1_06}};
    // On a 640 x 480 screen the farthest corner is 516 pixels from any
    // muzzle, less than the 641 a bullet flies in 350 frames.
    screenWidth = 640;
    screenHeight = 480;
    frameDelta = 1.0f / 60.0f;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(::testing::Message() << "pair " << pair.first << ", " << pair.second);
        launchCount = 0;
        for (int frame = 1; frame <= 800; ++frame) {
            EmitSpiralShot(pair.first);
            EmitSpiralShot(pair.second);
            MoveSpiralShot(pair.first);
            MoveSpiralShot(pair.second);
        }
        // One bullet per ten calls, none skipped: all had left the screen.
        EXPECT_EQ(launchCount, 2 * 80);
        const FanShotRecord* a = SpiralShotPool(pair.first);
        const FanShotRecord* b = SpiralShotPool(pair.second);
        int flying = 0;
        for (int k = 0; k < spiralRecordsPerInstance; ++k) {
            SCOPED_TRACE(k);
            // The screen's edges are not symmetric about the mirror line, so
            // one member of a pair may already have left.
            if (a[k].active == 0 || b[k].active == 0) continue;
            ++flying;
            EXPECT_NEAR(a[k].x + b[k].x, 2.0 * (100.0 + 210.0), 1e-2);
            EXPECT_NEAR(a[k].y, b[k].y, 1e-3);
        }
        EXPECT_GT(flying, 5);
    }
}

TEST_F(SpiralShotsTest, BulletsOnTheScreenEdgesFlyAndJustBeyondAreParkedOutOfTheShipsReach) {
    struct Case {
        float x;
        float y;
        bool flies;
    };
    const Case cases[] = {
        {800.0f, 300.0f, true},  {-20.0f, 300.0f, true},  {300.0f, 600.0f, true},  {300.0f, -20.0f, true},
        {800.5f, 300.0f, false}, {-20.5f, 300.0f, false}, {300.0f, 600.5f, false}, {300.0f, -20.5f, false},
        {-10.0f, 650.0f - 60.0f, true},  // outside the playfield band, still on the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << ", " << c.y);
        FanShotRecord& shot = SpiralShotPool(SPIRAL1_05)[7];
        shot.active = 1;
        shot.x = c.x;
        shot.y = c.y;
        shot.angle = 0.0f;
        shot.speed = 0.0f;
        // The ship sits where the bullet would hit it had it not been parked.
        playerX = c.x - 20.0f;
        playerY = c.y - 25.0f;
        playerAlive = 1;
        MoveSpiralShot(SPIRAL1_05);
        EXPECT_EQ(shot.active, c.flies ? 1 : 0);
        EXPECT_EQ(shot.x, c.flies ? c.x : parkX);
        EXPECT_EQ(shot.y, c.flies ? c.y : parkY);
        EXPECT_EQ(playerAlive, c.flies ? 0 : 1);
    }
}

TEST_F(SpiralShotsTest, HitBoxEndsCountFreeRecordsAreNotTestedAndAHitDoesNotStopTheBullet) {
    struct Case {
        float dx;
        float dy;
        int active;
        int aliveBefore;
        int aliveAfter;
    };
    const Case cases[] = {
        {10.0f, 20.0f, 1, 1, 0}, {30.0f, 30.0f, 1, 1, 0}, {10.0f, 30.0f, 1, 1, 0},  {30.0f, 20.0f, 1, 1, 0},
        {9.5f, 25.0f, 1, 1, 1},  {30.5f, 25.0f, 1, 1, 1}, {20.0f, 19.5f, 1, 1, 1},  {20.0f, 30.5f, 1, 1, 1},
        {20.0f, 25.0f, 0, 1, 1},  // a free record lying on the ship
        {20.0f, 25.0f, 1, 0, 0},
    };
    frameDelta = 0.0f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.dx << ", " << c.dy << " active " << c.active);
        FanShotRecord& shot = SpiralShotPool(SPIRAL1_02)[35];
        shot.active = c.active;
        shot.x = playerX + c.dx;
        shot.y = playerY + c.dy;
        shot.speed = 110.0f;
        playerAlive = c.aliveBefore;
        MoveSpiralShot(SPIRAL1_02);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(shot.active, c.active);
        // A bullet still on the ship clears playerAlive again on the next frame.
        if (c.aliveAfter == 0 && c.aliveBefore == 1) {
            playerAlive = 1;
            MoveSpiralShot(SPIRAL1_02);
            EXPECT_EQ(playerAlive, 0);
        }
    }
}

TEST_F(SpiralShotsTest, ResetFreesAndParksAllRecordsOfEveryInstanceWithStartCellsBelowSeven) {
    int next = 0;
    for (int i = 0; i < spiralInstanceCount; ++i) {
        EXPECT_EQ(SpiralShotPool(i), spiralShotRecords + next);
        next += spiralRecordsPerInstance;
    }
    EXPECT_EQ(next, 216);
    EXPECT_EQ(spiralRecordTotal, 216);
    EXPECT_EQ(SpiralShotPool(spiralInstanceCount), nullptr);
    EXPECT_EQ(SpiralShotPool(-1), nullptr);

    for (FanShotRecord& shot : spiralShotRecords) {
        shot.animFrame = 99;
        shot.fireCounter = 5;
        shot.x = shot.y = shot.dx = shot.dy = shot.x0 = shot.y0 = 123.0f;
        shot.angle = 1.0f;
        shot.speed = 9.0f;
        shot.active = 1;
    }
    EmitterClock(SPIRAL1_06) = 77;
    SeedRandom(11);
    int cells[spiralRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 7;
    SeedRandom(11);
    ResetSpiralShots();
    for (int i = 0; i < spiralRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const FanShotRecord& shot = spiralShotRecords[i];
        EXPECT_EQ(shot.animFrame, cells[i]);
        EXPECT_EQ(shot.fireCounter, 0);
        EXPECT_EQ(shot.x, parkX);
        EXPECT_EQ(shot.y, parkY);
        EXPECT_EQ(shot.angle, minusThreeDegrees);
        EXPECT_EQ(shot.speed, 0.0f);
        EXPECT_EQ(shot.active, 0);
    }
    // The emitter clocks are the boss's; the pools' reset leaves them.
    EXPECT_EQ(EmitterClock(SPIRAL1_06), 77);
}

// The game's display with the bullet image loaded.
class SpiralShotsDrawTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(StartHeadlessGame("800x600"));
    }
    static void TearDownTestSuite() { StopHeadlessDisplay(); }
};

TEST_F(SpiralShotsDrawTest, EveryRecordAnimatesThroughTwentyFourCellsFlyingOrNot) {
    SeedRandom(3);
    ResetSpiralShots();
    FanShotRecord* stream = SpiralShotPool(SPIRAL1_06);
    stream[0].active = 1;
    stream[0].x = static_cast<float>(playfieldLeft + 100);
    stream[0].y = 200.0f;
    stream[0].animFrame = 23;
    stream[1].animFrame = 22;  // parked
    stream[35].animFrame = 0;
    stream[2].active = 1;
    stream[2].x = playfieldLeft + 200.6f;
    stream[2].y = 300.9f;
    stream[2].animFrame = 7;
    kvDraw::Clear();
    DrawSpiralShot(SPIRAL1_06);
    // Each record shows the 20 x 20 cell of its own animation frame.
    const CellLayer first{AS_VAL20241, 20 * 23, 0, 20, 20, playfieldLeft + 100, 200};
    const CellLayer third{AS_VAL20241, 20 * 7, 0, 20, 20, playfieldLeft + 200, 300};
    EXPECT_TRUE(ShowsLayers(&first, 1));
    EXPECT_TRUE(ShowsLayers(&third, 1));
    EXPECT_EQ(stream[0].animFrame, 0);
    EXPECT_EQ(stream[1].animFrame, 23);
    EXPECT_EQ(stream[35].animFrame, 1);
    DrawSpiralShot(SPIRAL1_06);
    EXPECT_EQ(stream[1].animFrame, 0);
    // Another instance's records were not touched.
    EXPECT_LT(SpiralShotPool(SPIRAL1_05)[0].animFrame, 7);
}

}  // namespace
