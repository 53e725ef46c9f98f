#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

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
#include "stages/FallingWalls.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

int wallLaunches = 0;

void CountWallLaunch(InstanceRef ref) {
    if (ref.family == familyWall) ++wallLaunches;
}

// The groups of an instance that are falling, one bit per group.
unsigned FallingGroups(int instance) {
    const SmallShotRecord* pool = WallPool(instance);
    const int size = WallGroupSize(instance);
    unsigned groups = 0;
    for (int i = 0; i < WallPoolSize(instance); ++i) {
        if (pool[i].active != 0) groups |= 1u << (i / size);
    }
    return groups;
}

class FallingWallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeedRandom(1);
        ResetFallingWalls();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 5000.0f;  // out of every bullet's reach unless a test moves it
        playerY = 5000.0f;
        playerAlive = 1;
        stage1Boss.x = stage2Boss.x = stage3Boss.x = 100.0f;
        stage1Boss.y = stage2Boss.y = stage3Boss.y = 50.0f;
        wallLaunches = 0;
        launchObserver = CountWallLaunch;
    }
    void TearDown() override { launchObserver = nullptr; }

    // One frame with the windows open `calls` times, then a move long enough
    // to drop every falling bullet below the screen, so that each group is
    // free again when its turn comes. Returns the groups the calls launched.
    static unsigned EmitAndClear(int instance, int calls) {
        for (int k = 0; k < calls; ++k) EmitFallingWall(instance);
        const unsigned launched = FallingGroups(instance);
        const float delta = frameDelta;
        frameDelta = 10.0f;
        MoveFallingWall(instance);
        frameDelta = delta;
        return launched;
    }
};

TEST_F(FallingWallsTest, GroupsLaunchOnTheCallsOfTheirFireValuesOncePerCycle) {
    struct Launch {
        int call;
        int group;
    };
    struct Case {
        int instance;
        int calls;
        std::vector<Launch> launches;
    };
    // WALL2-04: uneven fire values, cycle 260. WALL1-02: groups of three
    // every 60 calls, with a long pause to the cycle's end at 800. WALL3-02:
    // three runs of fire values, cycle 200.
    const Case cases[] = {
        {WALL2_04,
         540,
         {{10, 0},  {20, 1},  {30, 2},  {40, 3},  {100, 4}, {110, 5}, {120, 6}, {180, 7}, {190, 8}, {200, 9},
          {270, 0}, {280, 1}, {290, 2}, {300, 3}, {360, 4}, {370, 5}, {380, 6}, {440, 7}, {450, 8}, {460, 9},
          {530, 0}, {540, 1}}},
        {WALL1_02,
         1700,
         {{60, 0},  {120, 1}, {180, 2}, {240, 3},  {300, 4},  {360, 5},  {420, 6},  {480, 7},  {540, 8},  {600, 9},
          {860, 0}, {920, 1}, {980, 2}, {1040, 3}, {1100, 4}, {1160, 5}, {1220, 6}, {1280, 7}, {1340, 8}, {1400, 9},
          {1660, 0}}},
        {WALL3_02,
         230,
         {{10, 0}, {20, 1}, {30, 2}, {60, 3}, {70, 4}, {80, 5}, {110, 6}, {120, 7}, {130, 8}, {140, 9}, {210, 0},
          {220, 1}, {230, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingWalls();
        wallLaunches = 0;
        size_t next = 0;
        for (int call = 1; call <= c.calls; ++call) {
            unsigned expected = 0;
            if (next < c.launches.size() && c.launches[next].call == call) expected = 1u << c.launches[next++].group;
            ASSERT_EQ(EmitAndClear(c.instance, 1), expected) << "call " << call;
        }
        EXPECT_EQ(next, c.launches.size());
        // One launch note for every record armed.
        EXPECT_EQ(wallLaunches, static_cast<int>(c.launches.size()) * WallGroupSize(c.instance));
    }
}

TEST_F(FallingWallsTest, AFireValueAtOrAboveTheCycleNeverFires) {
    // The shared counter rule on a pool of three groups of two, cycle 5.
    SmallShotRecord pool[6] = {};
    const int fireValues[3] = {4, 5, 6};
    int launchedBy[3] = {};
    for (int call = 1; call <= 20; ++call) {
        EmitByFireCounters(pool, 6, 2, 5, fireValues, [&](int i, int first) {
            EXPECT_EQ(first, i - i % 2);
            ++launchedBy[i / 2];
        });
        EXPECT_EQ(pool[5].fireCounter, call % 5);
    }
    EXPECT_EQ(launchedBy[0], 8);  // calls 4, 9, 14 and 19, both records
    EXPECT_EQ(launchedBy[1], 0);
    EXPECT_EQ(launchedBy[2], 0);
}

TEST_F(FallingWallsTest, CountersCountCallsAcrossClosedWindowsDoubleCallsAndClockWraps) {
    // WALL2-02's windows in stage 2; the first two meet at attack clock 250,
    // where the emit routine runs twice.
    struct Window {
        int from;
        int to;
    };
    const Window windows[] = {{200, 250}, {250, 400}, {500, 700}, {700, 1000}};
    struct Launch {
        int round;  // attack-clock round
        int clock;
        int group;
    };
    // Call n of the first round is at clock 199 + n up to clock 250 (calls
    // 51 and 52), then 198 + n: group 0's 80th call is at 278. The round
    // ends with 704 calls, so the second round goes on with groups 8 and 9
    // and reaches group 0 again on the counter's wrap at 860 + 80 = 940.
    const Launch expected[] = {
        {0, 278, 0}, {0, 358, 1}, {0, 537, 2}, {0, 617, 3}, {0, 697, 4}, {0, 776, 5}, {0, 856, 6}, {0, 936, 7},
        {1, 215, 8}, {1, 294, 9}, {1, 533, 0}, {1, 613, 1}, {1, 693, 2}, {1, 772, 3}, {1, 852, 4}, {1, 932, 5},
    };
    const SmallShotRecord* pool = WallPool(WALL2_02);
    size_t next = 0;
    for (int round = 0; round < 2; ++round) {
        for (int clock = 0; clock < 2300; ++clock) {
            SCOPED_TRACE(::testing::Message() << "round " << round << " clock " << clock);
            int calls = 0;
            for (const Window& window : windows) calls += (clock >= window.from && clock <= window.to) ? 1 : 0;
            const int before = pool[0].fireCounter;
            const unsigned launched = EmitAndClear(WALL2_02, calls);
            // Every counter moves by the frame's calls, and only then.
            EXPECT_EQ(pool[49].fireCounter, (before + calls) % 860);
            EXPECT_EQ(pool[0].fireCounter, pool[49].fireCounter);
            if (clock == 250) {
                EXPECT_EQ(calls, 2);
            }
            unsigned wanted = 0;
            if (next < std::size(expected) && expected[next].round == round && expected[next].clock == clock) {
                wanted = 1u << expected[next++].group;
            }
            ASSERT_EQ(launched, wanted);
        }
        EXPECT_EQ(pool[0].fireCounter, round == 0 ? 704 : 548);
    }
    EXPECT_EQ(next, std::size(expected));
}

TEST_F(FallingWallsTest, TwoCallsInOneFrameAdvanceByTwoAndFireTheValueEitherReaches) {
    // WALL2-02 at clock 250: 79 calls before, then the double frame reaches
    // 80 on its first call and 81 on its second; group 0 fires once.
    for (int k = 0; k < 79; ++k) EmitFallingWall(WALL2_02);
    EXPECT_EQ(FallingGroups(WALL2_02), 0u);
    EmitFallingWall(WALL2_02);
    EmitFallingWall(WALL2_02);
    EXPECT_EQ(WallPool(WALL2_02)[0].fireCounter, 81);
    EXPECT_EQ(FallingGroups(WALL2_02), 1u);
    EXPECT_EQ(wallLaunches, 5);
    // Only this instance's slice moved.
    EXPECT_EQ(WallPool(WALL2_01)[49].fireCounter, 0);
    EXPECT_EQ(WallPool(WALL2_03)[0].fireCounter, 0);
}

TEST_F(FallingWallsTest, FirstGroupStartsAsAColumnOrARowAndOpensSideways) {
    struct Case {
        int instance;
        int calls;  // the first fire value
        float x[7];
        float y[7];
        float side[7];
        float fall;
    };
    // Boss at (100, 50). WALL1-01: muzzle +200, heights 154 to 200 and back.
    // WALL1-02: a three-bullet curtain at +90. WALL2-06: a row from +76 to
    // +164, only the outer places spreading.
    const Case cases[] = {
        {WALL1_01,
         25,
         {300.0f, 300.0f, 300.0f, 300.0f, 300.0f, 300.0f, 300.0f},
         {204.0f, 233.0f, 244.0f, 250.0f, 244.0f, 233.0f, 204.0f},
         {-210.0f, -140.0f, -70.0f, 0.0f, 70.0f, 140.0f, 210.0f},
         200.0f},
        {WALL1_02, 60, {190.0f, 190.0f, 190.0f}, {140.0f, 163.0f, 170.0f}, {30.0f, 60.0f, 90.0f}, 120.0f},
        {WALL2_06,
         10,
         {176.0f, 198.0f, 220.0f, 242.0f, 264.0f},
         {100.0f, 123.0f, 130.0f, 123.0f, 100.0f},
         {-100.0f, 0.0f, 0.0f, 0.0f, 100.0f},
         180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingWalls();
        wallLaunches = 0;
        for (int k = 0; k < c.calls; ++k) EmitFallingWall(c.instance);
        const int size = WallGroupSize(c.instance);
        EXPECT_EQ(wallLaunches, size);
        const SmallShotRecord* pool = WallPool(c.instance);
        for (int p = 0; p < size; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(pool[p].active, 1);
            EXPECT_EQ(pool[p].x, c.x[p]);
            EXPECT_EQ(pool[p].y, c.y[p]);
        }
        EXPECT_EQ(pool[size].active, 0);
        frameDelta = 0.25f;
        MoveFallingWall(c.instance);
        for (int p = 0; p < size; ++p) {
            SCOPED_TRACE(p);
            EXPECT_FLOAT_EQ(pool[p].x, c.x[p] + c.side[p] * 0.25f);
            EXPECT_FLOAT_EQ(pool[p].y, c.y[p] + c.fall * 0.25f);
            // The free record of the same place in the next group drifts at
            // the park height.
            EXPECT_FLOAT_EQ(pool[size + p].x, parkX + c.side[p] * 0.25f);
            EXPECT_EQ(pool[size + p].y, parkY);
        }
    }
}

TEST_F(FallingWallsTest, StageThreeSideWallsDriftWhileFallingOnly) {
    struct Case {
        int instance;
        float muzzleX;
        float falling[5];  // sideways speed of a falling record by place
        float free[5];     // and of a free one
    };
    const Case cases[] = {
        {WALL3_02, 250.0f, {-10.0f, 40.0f, 90.0f, 140.0f, 190.0f}, {-100.0f, -50.0f, 0.0f, 50.0f, 100.0f}},
        {WALL3_03, 370.0f, {-190.0f, -140.0f, -90.0f, -40.0f, 10.0f}, {-100.0f, -50.0f, 0.0f, 50.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingWalls();
        for (int k = 0; k < 10; ++k) EmitFallingWall(c.instance);
        const SmallShotRecord* pool = WallPool(c.instance);
        frameDelta = 0.5f;
        MoveFallingWall(c.instance);
        MoveFallingWall(c.instance);
        const float heights[5] = {110.0f, 133.0f, 140.0f, 133.0f, 110.0f};
        for (int p = 0; p < 5; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(pool[p].active, 1);
            EXPECT_FLOAT_EQ(pool[p].x, c.muzzleX + c.falling[p]);
            EXPECT_FLOAT_EQ(pool[p].y, heights[p] + 110.0f);
            EXPECT_FLOAT_EQ(pool[5 + p].x, parkX + c.free[p]);
        }
    }
}

TEST_F(FallingWallsTest, APartlyFallingGroupLaunchesItsFreeRecordsAndPullsTheOthersBack) {
    struct Case {
        int instance;
        int calls;
        float startX[5];  // the free record's launch x, and a row wall's
    };
    // The column wall keeps the falling records' x; the row wall puts them
    // back on the row.
    const Case cases[] = {
        {WALL2_02, 80, {300.0f, 300.0f, 300.0f, 300.0f, 300.0f}},
        {WALL2_06, 10, {176.0f, 198.0f, 220.0f, 242.0f, 264.0f}},
    };
    // Boss y 50 under WALL2-02's heights (60 to 90), 60 under WALL2-06's
    // (50 to 80): the same launch heights for both.
    const float heights[5] = {110.0f, 133.0f, 140.0f, 133.0f, 110.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingWalls();
        SmallShotRecord* pool = WallPool(c.instance);
        for (int i = 0; i < 5; ++i) {
            pool[i].active = 1;
            pool[i].x = 10.0f * static_cast<float>(i);
            pool[i].y = 400.0f;
        }
        pool[2].active = 0;
        pool[2].x = parkX;
        pool[2].y = parkY;
        const int cycle = c.instance == WALL2_02 ? 860 : 150;
        for (int k = 0; k < c.calls - 1; ++k) EmitFallingWall(c.instance);
        wallLaunches = 0;
        stage2Boss.x = 100.0f;
        stage2Boss.y = c.instance == WALL2_02 ? 50.0f : 60.0f;
        EmitFallingWall(c.instance);
        EXPECT_EQ(wallLaunches, 1);
        const bool row = c.instance == WALL2_06;
        for (int p = 0; p < 5; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(pool[p].active, 1);
            EXPECT_EQ(pool[p].y, heights[p]);
            const float x = (p == 2 || row) ? c.startX[p] : 10.0f * static_cast<float>(p);
            EXPECT_EQ(pool[p].x, x);
            EXPECT_EQ(pool[p].fireCounter, c.calls);
        }

        // A whole group still falling when its turn comes again changes
        // nothing and notes no launch.
        SmallShotRecord before[5];
        std::memcpy(before, pool, sizeof(before));
        stage2Boss.x = 300.0f;
        for (int k = 0; k < cycle; ++k) EmitFallingWall(c.instance);
        for (int p = 0; p < 5; ++p) before[p].fireCounter = pool[p].fireCounter;
        EXPECT_EQ(std::memcmp(before, pool, sizeof(before)), 0);
        EXPECT_EQ(pool[0].fireCounter, c.calls);
        // Groups 1 to 9 fired within the cycle, group 0 did not again.
        EXPECT_EQ(wallLaunches, 1 + 9 * 5);
    }
}

TEST_F(FallingWallsTest, OnlyPassingTheBottomEndsAFall) {
    struct Case {
        float x;
        float y;  // after the move (frame delta 0)
        int active;
    };
    const Case cases[] = {
        {300.0f, 600.0f, 1},   {300.0f, 600.5f, 0},  {-4000.0f, 300.0f, 1},
        {4000.0f, 599.0f, 1},  {300.0f, -800.0f, 1}, {4000.0f, 601.0f, 0},
    };
    frameDelta = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        SmallShotRecord& shot = WallPool(WALL3_04)[7];
        shot.active = 1;
        shot.x = c.x;
        shot.y = c.y;
        MoveFallingWall(WALL3_04);
        EXPECT_EQ(shot.active, c.active);
        EXPECT_EQ(shot.x, c.active ? c.x : parkX);
        EXPECT_EQ(shot.y, c.active ? c.y : parkY);
    }

    // A fall in steps: WALL3-04's middle record from 60 + 50 at 280 per
    // second crosses 600 after 1.75 s; at exactly 600 it is still falling.
    ResetFallingWalls();
    for (int k = 0; k < 60; ++k) EmitFallingWall(WALL3_04);
    SmallShotRecord& middle = WallPool(WALL3_04)[2];
    ASSERT_EQ(middle.y, 110.0f);
    frameDelta = 0.25f;
    int frames = 0;
    while (middle.active != 0 && frames < 20) {
        MoveFallingWall(WALL3_04);
        ++frames;
        if (frames == 7) {
            EXPECT_EQ(middle.y, 600.0f);
        }
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(middle.y, parkY);
}

TEST_F(FallingWallsTest, HitBoxEndsCountAndTheBulletFallsOn) {
    struct Case {
        int instance;
        float dx;
        float dy;
        int aliveBefore;
        int aliveAfter;
    };
    // WALL1-01: x -10 to 30, y 0 to 30. WALL2-02: 0 to 20 both ways.
    // WALL3-01: x 10 to 30, y 20 to 30.
    const Case cases[] = {
        {WALL1_01, -10.0f, 0.0f, 1, 0},  {WALL1_01, 30.0f, 30.0f, 1, 0},  {WALL1_01, -10.5f, 15.0f, 1, 1},
        {WALL1_01, 30.5f, 15.0f, 1, 1},  {WALL1_01, 10.0f, -0.5f, 1, 1},  {WALL1_01, 10.0f, 30.5f, 1, 1},
        {WALL2_02, 0.0f, 20.0f, 1, 0},   {WALL2_02, 20.0f, 0.0f, 1, 0},   {WALL2_02, -0.5f, 10.0f, 1, 1},
        {WALL2_02, 10.0f, 20.5f, 1, 1},  {WALL3_01, 10.0f, 20.0f, 1, 0},  {WALL3_01, 30.0f, 30.0f, 1, 0},
        {WALL3_01, 9.5f, 25.0f, 1, 1},   {WALL3_01, 20.0f, 19.5f, 1, 1},  {WALL3_01, 20.0f, 25.0f, 0, 0},
    };
    frameDelta = 0.0f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " offset " << c.dx << ", " << c.dy);
        ResetFallingWalls();
        SmallShotRecord& shot = WallPool(c.instance)[3];
        shot.active = 1;
        shot.x = playerX + c.dx;
        shot.y = playerY + c.dy;
        playerAlive = c.aliveBefore;
        MoveFallingWall(c.instance);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(shot.active, 1);
    }

    // Free records are never tested, and a record parked by this move does
    // not hit a ship that sits next to the park position.
    ResetFallingWalls();
    playerX = parkX - 20.0f;
    playerY = parkY - 25.0f;
    playerAlive = 1;
    SmallShotRecord& leaving = WallPool(WALL3_01)[0];
    leaving.active = 1;
    leaving.x = 300.0f;
    leaving.y = 600.5f;
    MoveFallingWall(WALL3_01);
    EXPECT_EQ(leaving.active, 0);
    EXPECT_EQ(playerAlive, 1);
}

TEST_F(FallingWallsTest, ResetFreesAndParksEveryRecordOfEverySlice) {
    const int sizes[wallInstanceCount] = {35, 30, 30, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50};
    const int groupSizes[wallInstanceCount] = {7, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    int next = 0;
    for (int i = 0; i < wallInstanceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(WallPool(i), wallRecords + next);
        EXPECT_EQ(WallPoolSize(i), sizes[i]);
        EXPECT_EQ(WallGroupSize(i), groupSizes[i]);
        next += sizes[i];
    }
    EXPECT_EQ(next, wallRecordTotal);
    EXPECT_EQ(WallPool(wallInstanceCount), nullptr);
    EXPECT_EQ(WallPoolSize(-1), 0);

    for (int i = 0; i < wallInstanceCount; ++i) {
        for (int k = 0; k < 200; ++k) EmitFallingWall(i);
    }
    for (SmallShotRecord& shot : wallRecords) {
        shot.animFrame = 99;
        shot.x = shot.y = shot.vx = shot.vy = 123.0f;
    }
    SeedRandom(5);
    int cells[wallRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 10;
    SeedRandom(5);
    ResetFallingWalls();
    for (int i = 0; i < wallRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const SmallShotRecord& shot = wallRecords[i];
        EXPECT_EQ(shot.animFrame, cells[i]);
        EXPECT_EQ(shot.fireCounter, 0);
        EXPECT_EQ(shot.x, parkX);
        EXPECT_EQ(shot.y, parkY);
        EXPECT_EQ(shot.vx, 0.0f);
        EXPECT_EQ(shot.vy, 0.0f);
        EXPECT_EQ(shot.active, 0);
    }

    // After the reset each instance starts counting afresh: WALL2-04's
    // first group fires on the 10th call, not one earlier.
    for (int k = 0; k < 9; ++k) EmitFallingWall(WALL2_04);
    EXPECT_EQ(FallingGroups(WALL2_04), 0u);
    EmitFallingWall(WALL2_04);
    EXPECT_EQ(FallingGroups(WALL2_04), 1u);

    // Unknown instances do nothing.
    EmitFallingWall(-1);
    EmitFallingWall(wallInstanceCount);
    MoveFallingWall(wallInstanceCount);
    SpawnFallingWall(WALL2_04, 50, 50);
    SpawnFallingWall(WALL2_04, 7, 6);
    SpawnFallingWall(WALL2_04, 12, 5);
    EXPECT_EQ(FallingGroups(WALL2_04), 1u);
}

class FallingWallsDraw : public HeadlessGame {
protected:
    FallingWallsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetFallingWalls();
    }

    // The sheet's cell (left, 0) of size w x h shows at (x, y).
    static bool ShowsCell(int x, int y, int asset, int left, int w, int h) {
        return ::ShowsCell(x, y, asset, left, 0, w, h);
    }
};

TEST_F(FallingWallsDraw, EachRecordShowsTheCellOfItsPlaceItsFrameOrTheOneCell) {
    struct Case {
        int instance;
        int record;
        int animFrame;
        int asset;
        int cellLeft;
        int cellSize;
        int nextFrame;
    };
    const Case cases[] = {
        {WALL1_01, 10, 5, AS_VAL404, 120, 40, 5},   // place 3 of group 1
        {WALL2_02, 9, 0, AS_VAL402, 160, 40, 0},    // place 4
        {WALL3_01, 4, 7, AS_VALL20, 0, 20, 7},
        {WALL2_01, 6, 23, AS_VAL20241, 460, 20, 0},  // the last cell, then back to 0
        {WALL2_07, 0, 4, AS_VAL20241, 80, 20, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetFallingWalls();
        SmallShotRecord& shot = WallPool(c.instance)[c.record];
        shot.active = c.record % 2;  // falling or free, drawn alike
        shot.x = 40.9f;
        shot.y = 60.5f;
        shot.animFrame = c.animFrame;
        kvDraw::Clear();
        DrawFallingWall(c.instance);
        EXPECT_TRUE(ShowsCell(40, 60, c.asset, c.cellLeft, c.cellSize, c.cellSize));
        EXPECT_EQ(shot.animFrame, c.nextFrame);
    }
}

}  // namespace
