#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/FallingPairs.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

int launchCount = 0;
InstanceRef lastLaunch = {-1, -1};

void CountLaunch(InstanceRef ref) {
    ++launchCount;
    lastLaunch = ref;
}

class FallingPairsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFallingPairs();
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

    // Frees every record of the instance where it stands, so that each
    // launch of the next call shows up on its own.
    static void FreeAll(int instance) {
        SmallShotRecord* pool = FallingPairPool(instance);
        for (int i = 0; i < FallingPairPoolSize(instance); ++i) pool[i].active = 0;
    }

    // One emit call; returns the pairs it launched as a bit set (bit g for
    // pair g), after checking that both records of each launched pair
    // launched together.
    static int EmitAndCollectPairs(int instance) {
        EmitFallingPair(instance);
        const SmallShotRecord* pool = FallingPairPool(instance);
        int launched = 0;
        for (int g = 0; g < pairsPerInstance; ++g) {
            EXPECT_EQ(pool[2 * g].active, pool[2 * g + 1].active) << "pair " << g;
            if (pool[2 * g].active != 0) launched |= 1 << g;
        }
        FreeAll(instance);
        return launched;
    }
};

TEST_F(FallingPairsTest, EachPairLaunchesOnItsFireValueOncePerCycleAndPairsEightAndNineOfTheEightPairInstancesNever) {
    struct Case {
        int instance;
        int cycle;
        int pairs;  // the pairs that ever launch, from pair 0
        int fireValues[10];
    };
    const Case cases[] = {
        {PAIR1_01, 150, 8, {10, 20, 30, 70, 80, 90, 130, 140}},
        {PAIR1_02, 150, 8, {10, 20, 30, 70, 80, 90, 130, 140}},
        {PAIR1_03, 140, 10, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
        {PAIR1_04, 140, 10, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
        {PAIR2_01, 150, 8, {10, 20, 30, 70, 80, 90, 130, 140}},
        {PAIR2_02, 150, 8, {10, 20, 30, 70, 80, 90, 130, 140}},
        {PAIR3_01, 140, 10, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
        {PAIR3_02, 140, 10, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
        {PAIR3_03, 140, 10, {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingPairs();
        launchCount = 0;
        int expectedLaunches = 0;
        // Three whole cycles: every launch repeats exactly one cycle later.
        for (int call = 1; call <= 3 * c.cycle; ++call) {
            int expected = 0;
            for (int g = 0; g < c.pairs; ++g) {
                if (call % c.cycle == c.fireValues[g]) expected |= 1 << g;
            }
            if (expected != 0) expectedLaunches += 2;
            ASSERT_EQ(EmitAndCollectPairs(c.instance), expected) << "call " << call;
        }
        // One launch note per record launched, both bullets of each pair.
        EXPECT_EQ(launchCount, expectedLaunches);
        EXPECT_EQ(expectedLaunches, 3 * 2 * c.pairs);
        EXPECT_EQ(lastLaunch.family, familyPair);
        EXPECT_EQ(lastLaunch.instance, c.instance);
        // The pairs that never launch stay parked from the reset on.
        const SmallShotRecord* pool = FallingPairPool(c.instance);
        for (int i = 2 * c.pairs; i < FallingPairPoolSize(c.instance); ++i) {
            EXPECT_EQ(pool[i].x, parkX) << "record " << i;
            EXPECT_EQ(pool[i].y, parkY) << "record " << i;
        }
    }
    // Whole cycles bring every counter back to 0.
    for (const SmallShotRecord& shot : pairRecords) ASSERT_EQ(shot.fireCounter, 0);
}

TEST_F(FallingPairsTest, CountersStandStillWhileNoWindowIsOpenAndRunOnAcrossTheCycleWrap) {
    const SmallShotRecord* pool = FallingPairPool(PAIR1_03);
    for (int call = 1; call <= 25; ++call) EmitAndCollectPairs(PAIR1_03);
    // The window closes: the stage keeps moving and drawing, nothing counts.
    for (int frame = 0; frame < 200; ++frame) MoveFallingPair(PAIR1_03);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(pool[i].fireCounter, 25) << "record " << i;

    // A new window (or the clock's wrap): pair 2 fires on the fifth call,
    // not on the thirtieth.
    for (int call = 26; call < 30; ++call) EXPECT_EQ(EmitAndCollectPairs(PAIR1_03), 0) << "call " << call;
    EXPECT_EQ(EmitAndCollectPairs(PAIR1_03), 1 << 2);

    // Two windows meeting on one frame call twice: two counts in one frame.
    EmitAndCollectPairs(PAIR1_03);
    EmitAndCollectPairs(PAIR1_03);
    EXPECT_EQ(pool[0].fireCounter, 32);

    // Up to the last count of the cycle, then round to 0 and on to pair 0.
    for (int call = 33; call < 140; ++call) EmitAndCollectPairs(PAIR1_03);
    EXPECT_EQ(pool[19].fireCounter, 139);
    EXPECT_EQ(EmitAndCollectPairs(PAIR1_03), 0);
    EXPECT_EQ(pool[19].fireCounter, 0);
    for (int call = 1; call < 10; ++call) EXPECT_EQ(EmitAndCollectPairs(PAIR1_03), 0) << "call " << call;
    EXPECT_EQ(EmitAndCollectPairs(PAIR1_03), 1 << 0);

    // The other instances kept their counters.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(FallingPairPool(PAIR1_04)[i].fireCounter, 0);
}

TEST_F(FallingPairsTest, FirstPairLeavesBothMuzzlesLevelAndSplitsInItsFirstMove) {
    // PAIR3-03 on the stage-3 boss at (60, 40): muzzles (+80, +320), +180;
    // falling at 200, splitting at 20 pixels per second.
    stage3Boss.x = 60.0f;
    stage3Boss.y = 40.0f;
    stage1Boss.x = stage2Boss.x = 999.0f;  // the other bosses are not used
    for (int call = 1; call < 10; ++call) EmitFallingPair(PAIR3_03);
    EXPECT_EQ(launchCount, 0);
    EmitFallingPair(PAIR3_03);
    EXPECT_EQ(launchCount, 2);
    const SmallShotRecord* pool = FallingPairPool(PAIR3_03);
    EXPECT_EQ(pool[0].active, 1);
    EXPECT_EQ(pool[0].x, 140.0f);
    EXPECT_EQ(pool[0].y, 220.0f);
    EXPECT_EQ(pool[1].active, 1);
    EXPECT_EQ(pool[1].x, 380.0f);
    EXPECT_EQ(pool[1].y, 220.0f);
    EXPECT_EQ(pool[2].active, 0);
    // Neighbouring slices untouched.
    EXPECT_EQ(FallingPairPool(PAIR3_02)[0].active, 0);
    EXPECT_EQ(FallingPairPool(PAIR3_02)[19].active, 0);

    frameDelta = 0.25f;
    MoveFallingPair(PAIR3_03);
    EXPECT_EQ(pool[0].x, 135.0f);
    EXPECT_EQ(pool[0].y, 270.0f);
    EXPECT_EQ(pool[1].x, 385.0f);
    EXPECT_EQ(pool[1].y, 270.0f);
}

TEST_F(FallingPairsTest, EveryInstanceLaunchesFromItsOwnTwoMuzzles) {
    struct Case {
        int instance;
        BossState* boss;
        float left;  // muzzle offsets from the boss's top-left
        float right;
        float y;
    };
    const Case cases[] = {
        {PAIR1_01, &stage1Boss, 120, 280, 130}, {PAIR1_02, &stage1Boss, 120, 280, 130},
        {PAIR1_03, &stage1Boss, 110, 310, 170}, {PAIR1_04, &stage1Boss, 75, 345, 150},
        {PAIR2_01, &stage2Boss, 150, 310, 130}, {PAIR2_02, &stage2Boss, 150, 310, 130},
        {PAIR3_01, &stage3Boss, 120, 280, 200}, {PAIR3_02, &stage3Boss, 100, 300, 180},
        {PAIR3_03, &stage3Boss, 80, 320, 180},
    };
    stage1Boss.x = 10.0f;
    stage1Boss.y = 20.0f;
    stage2Boss.x = 30.0f;
    stage2Boss.y = 40.0f;
    stage3Boss.x = 50.0f;
    stage3Boss.y = 60.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        // The first pair leaves on the tenth call.
        for (int call = 0; call < 10; ++call) EmitFallingPair(c.instance);
        const SmallShotRecord* pool = FallingPairPool(c.instance);
        EXPECT_EQ(pool[0].x, c.boss->x + c.left);
        EXPECT_EQ(pool[1].x, c.boss->x + c.right);
        EXPECT_EQ(pool[0].y, c.boss->y + c.y);
        EXPECT_EQ(pool[1].y, c.boss->y + c.y);
    }
}

TEST_F(FallingPairsTest, DivergingPairsMirrorAboutTheirMidpointAndStraightOnesFallStraight) {
    struct Case {
        int instance;
        float midpoint;  // boss x 100 + the middle of the two muzzles
        float split;
        float fall;
    };
    const Case cases[] = {
        {PAIR1_01, 300.0f, 120.0f, 250.0f}, {PAIR1_02, 300.0f, 0.0f, 280.0f}, {PAIR2_01, 330.0f, 120.0f, 250.0f},
        {PAIR2_02, 330.0f, 0.0f, 280.0f},   {PAIR1_04, 310.0f, 0.0f, 200.0f}, {PAIR3_03, 300.0f, 20.0f, 200.0f},
    };
    frameDelta = 0.125f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingPairs();
        for (int call = 0; call < 20; ++call) EmitFallingPair(c.instance);
        const SmallShotRecord* pool = FallingPairPool(c.instance);
        // Pair 1 left on call 20: records 2 and 3.
        const float halfGap = c.midpoint - pool[2].x;
        const float startY = pool[2].y;
        for (int frame = 1; frame <= 3; ++frame) {
            MoveFallingPair(c.instance);
            SCOPED_TRACE(frame);
            EXPECT_EQ(pool[2].y, pool[3].y);
            EXPECT_EQ(pool[2].y, startY + c.fall * 0.125f * frame);
            EXPECT_EQ(c.midpoint - pool[2].x, pool[3].x - c.midpoint);
            EXPECT_EQ(pool[3].x - pool[2].x, 2.0f * (halfGap + c.split * 0.125f * frame));
        }
        // Free records drift too, out at the park height.
        EXPECT_EQ(pool[18].x, parkX - 3.0f * c.split * 0.125f);
        EXPECT_EQ(pool[19].x, parkX + 3.0f * c.split * 0.125f);
        EXPECT_EQ(pool[18].y, parkY);
    }
}

TEST_F(FallingPairsTest, ARecordStillFallingWhenItsPartnerRelaunchesJumpsBackToItsMuzzleAtItsHeight) {
    // PAIR1-01, pair 0 (fire value 10, cycle 150), boss at (100, 50).
    for (int call = 0; call < 10; ++call) EmitFallingPair(PAIR1_01);
    SmallShotRecord* pool = FallingPairPool(PAIR1_01);
    frameDelta = 0.5f;
    MoveFallingPair(PAIR1_01);
    MoveFallingPair(PAIR1_01);
    ASSERT_EQ(pool[0].y, 430.0f);
    ASSERT_EQ(pool[0].x, 100.0f);  // 220 - 120
    ASSERT_EQ(pool[1].x, 500.0f);  // 380 + 120
    // The left one leaves the screen; the right one is made to fall on.
    pool[0].y = 700.0f;
    frameDelta = 0.0f;
    MoveFallingPair(PAIR1_01);
    ASSERT_EQ(pool[0].active, 0);
    ASSERT_EQ(pool[1].active, 1);

    stage1Boss.x = 110.0f;
    launchCount = 0;
    for (int call = 0; call < 150; ++call) EmitFallingPair(PAIR1_01);
    EXPECT_EQ(launchCount, 1 + 2 * 7);  // pair 0's left only, the other seven whole
    EXPECT_EQ(pool[0].active, 1);
    EXPECT_EQ(pool[0].x, 230.0f);
    EXPECT_EQ(pool[0].y, 180.0f);
    EXPECT_EQ(pool[1].active, 1);
    EXPECT_EQ(pool[1].x, 390.0f);
    EXPECT_EQ(pool[1].y, 430.0f);  // kept its height
}

TEST_F(FallingPairsTest, OnlyPassingTheBottomEdgeEndsAFall) {
    struct Case {
        int instance;
        float x;
        float y;  // before the move; the step is a quarter of the fall speed
        int active;
    };
    const Case cases[] = {
        {PAIR1_03, 300.0f, 550.0f, 1},   {PAIR1_03, 300.0f, 550.5f, 0},  {PAIR1_02, 300.0f, 530.0f, 1},
        {PAIR1_02, 300.0f, 530.5f, 0},   {PAIR1_01, -300.0f, 537.5f, 1}, {PAIR1_01, 1200.0f, 538.0f, 0},
        {PAIR3_01, -900.0f, -400.0f, 1},
    };
    frameDelta = 0.25f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " at " << c.x << ", " << c.y);
        ResetFallingPairs();
        SmallShotRecord* pool = FallingPairPool(c.instance);
        pool[5].active = 1;
        pool[5].x = c.x;
        pool[5].y = c.y;
        MoveFallingPair(c.instance);
        EXPECT_EQ(pool[5].active, c.active);
        if (c.active == 0) {
            EXPECT_EQ(pool[5].x, parkX);
            EXPECT_EQ(pool[5].y, parkY);
        } else {
            EXPECT_LE(pool[5].y, 600.0f);
        }
    }
}

TEST_F(FallingPairsTest, HitBoxEndsCountTheBulletFallsOnAndOnlyALivingShipIsTested) {
    struct Case {
        int instance;
        float dx;
        float dy;
        int active;
        int aliveBefore;
        int aliveAfter;
    };
    const Case cases[] = {
        // 0 to 20 by 0 to 20
        {PAIR1_01, 0.0f, 0.0f, 1, 1, 0},     {PAIR1_02, 20.0f, 20.0f, 1, 1, 0},  {PAIR2_02, -0.5f, 10.0f, 1, 1, 1},
        {PAIR2_01, 20.5f, 10.0f, 1, 1, 1},   {PAIR1_01, 10.0f, 20.5f, 1, 1, 1},
        // 10 to 30 by 20 to 30
        {PAIR1_03, 10.0f, 20.0f, 1, 1, 0},   {PAIR1_04, 30.0f, 30.0f, 1, 1, 0},  {PAIR1_03, 9.5f, 25.0f, 1, 1, 1},
        {PAIR1_04, 20.0f, 19.5f, 1, 1, 1},   {PAIR1_03, 20.0f, 30.5f, 1, 1, 1},
        // -10 to 30 by 0 to 30
        {PAIR3_01, -10.0f, 0.0f, 1, 1, 0},   {PAIR3_03, 30.0f, 30.0f, 1, 1, 0},  {PAIR3_02, -10.5f, 10.0f, 1, 1, 1},
        {PAIR3_01, 30.5f, 10.0f, 1, 1, 1},   {PAIR3_02, 10.0f, -0.5f, 1, 1, 1},
        // A free record is not tested; a dead ship is not tested.
        {PAIR3_01, 10.0f, 10.0f, 0, 1, 1},   {PAIR1_01, 10.0f, 10.0f, 1, 0, 0},
    };
    frameDelta = 0.0f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " offset " << c.dx << ", " << c.dy);
        ResetFallingPairs();
        SmallShotRecord* pool = FallingPairPool(c.instance);
        pool[6].active = c.active;
        pool[6].x = playerX + c.dx;
        pool[6].y = playerY + c.dy;
        playerAlive = c.aliveBefore;
        MoveFallingPair(c.instance);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(pool[6].active, c.active);  // a hit does not end the fall
    }

    // After a hit the bullet falls on through the ship.
    ResetFallingPairs();
    playerAlive = 1;
    SmallShotRecord* pool = FallingPairPool(PAIR1_03);
    pool[0].active = 1;
    pool[0].x = playerX + 20.0f;
    pool[0].y = playerY + 20.0f;
    frameDelta = 0.03125f;  // 6.25 pixels a frame
    MoveFallingPair(PAIR1_03);
    EXPECT_EQ(playerAlive, 0);
    MoveFallingPair(PAIR1_03);
    EXPECT_EQ(pool[0].active, 1);
    EXPECT_EQ(pool[0].y, playerY + 32.5f);
}

TEST_F(FallingPairsTest, ResetFreesParksAndZeroesEveryRecordOfEverySlice) {
    // The slices tile the one array in table order.
    for (int i = 0; i < pairInstanceCount; ++i) {
        EXPECT_EQ(FallingPairPool(i), pairRecords + 20 * i);
        EXPECT_EQ(FallingPairPoolSize(i), 20);
    }
    EXPECT_EQ(FallingPairPool(pairInstanceCount), nullptr);
    EXPECT_EQ(FallingPairPoolSize(-1), 0);

    for (SmallShotRecord& shot : pairRecords) {
        shot.animFrame = 99;
        shot.fireCounter = 77;
        shot.x = shot.y = shot.vx = shot.vy = 123.0f;
        shot.active = 1;
    }
    SeedRandom(11);
    int cells[pairRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 10;
    SeedRandom(11);
    ResetFallingPairs();
    for (int i = 0; i < pairRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const SmallShotRecord& shot = pairRecords[i];
        EXPECT_EQ(shot.animFrame, cells[i]);
        EXPECT_EQ(shot.fireCounter, 0);
        EXPECT_EQ(shot.x, parkX);
        EXPECT_EQ(shot.y, parkY);
        EXPECT_EQ(shot.vx, 0.0f);
        EXPECT_EQ(shot.vy, 0.0f);
        EXPECT_EQ(shot.active, 0);
    }

    // After the reset each instance's first pair fires on call 10 exactly.
    for (int instance = 0; instance < pairInstanceCount; ++instance) {
        SCOPED_TRACE(instance);
        for (int call = 1; call < 10; ++call) EXPECT_EQ(EmitAndCollectPairs(instance), 0);
        EXPECT_EQ(EmitAndCollectPairs(instance), 1 << 0);
    }
}

class FallingPairsDraw : public HeadlessGame {
protected:
    FallingPairsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetFallingPairs();
    }

    // Whether the back buffer shows the sheet's cell (left, 0, left + size,
    // size) at (x, y), over the cell's non-transparent pixels.
    static bool ShowsCell(int x, int y, int asset, int left, int size) {
        return ::ShowsCell(x, y, asset, left, 0, size, size);
    }
};

TEST_F(FallingPairsDraw, EveryRecordIsDrawnWithTheCellOfItsPlaceAtTruncatedPositions) {
    struct Case {
        int instance;
        int asset;
        int leftCell;  // x of the cell on the sheet
        int rightCell;
        int size;
    };
    const Case cases[] = {
        {PAIR1_01, AS_VAL405, 80, 160, 40}, {PAIR2_01, AS_VAL405, 80, 160, 40},
        {PAIR1_02, AS_VAL405, 120, 120, 40}, {PAIR3_03, AS_VAL405, 120, 120, 40},
        {PAIR1_04, AS_VALL20, 0, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingPairs();
        SmallShotRecord* pool = FallingPairPool(c.instance);
        pool[4].active = 1;
        pool[4].x = 40.9f;
        pool[4].y = 60.5f;
        pool[5].active = 0;  // free, yet drawn where it stands
        pool[5].x = 150.2f;
        pool[5].y = 300.7f;
        pool[18].x = -0.5f;  // toward zero: drawn at 0, not clipped from -1
        pool[18].y = 400.0f;
        kvDraw::Clear();
        DrawFallingPair(c.instance);
        EXPECT_TRUE(ShowsCell(40, 60, c.asset, c.leftCell, c.size));
        EXPECT_TRUE(ShowsCell(150, 300, c.asset, c.rightCell, c.size));
        EXPECT_TRUE(ShowsCell(0, 400, c.asset, c.leftCell, c.size));
    }
}

}  // namespace
