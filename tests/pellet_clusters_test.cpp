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
#include "stages/PelletClusters.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

int launchCount = 0;
int launchesOf[pelletInstanceCount];

void CountLaunch(InstanceRef ref) {
    ++launchCount;
    if (ref.family == familyPellet && ref.instance >= 0 && ref.instance < pelletInstanceCount) {
        ++launchesOf[ref.instance];
    }
}

class PelletClustersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPelletClusters();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 0.0f;  // far above and left of every muzzle
        playerY = 0.0f;
        playerAlive = 1;
        stage1Boss.x = stage3Boss.x = parkX;
        stage1Boss.y = stage3Boss.y = parkY;
        stage2Boss.x = 100.0f;
        stage2Boss.y = 50.0f;
        launchCount = 0;
        std::memset(launchesOf, 0, sizeof(launchesOf));
        launchObserver = CountLaunch;
    }
    void TearDown() override { launchObserver = nullptr; }

    static int ActiveCount(int instance) {
        int active = 0;
        for (int k = 0; k < PelletClusterPoolSize(instance); ++k) active += PelletClusterPool(instance)[k].active;
        return active;
    }
};

TEST_F(PelletClustersTest, TheQuadrupleOpensIntoAFanBelowItsMuzzle) {
    // PELLET2-09: muzzle (242, 200) under the boss at (100, 50); falls at
    // 110, drifts -28, +28, -80, +80 pixels per second.
    SpawnPelletCluster(PELLET2_09);
    ASSERT_EQ(PelletClusterPoolSize(PELLET2_09), 4);
    const SmallShotRecord* group = PelletClusterPool(PELLET2_09);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(group[k].active, 1);
        EXPECT_EQ(group[k].x, 342.0f);
        EXPECT_EQ(group[k].y, 250.0f);
    }
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(launchesOf[PELLET2_09], 1);

    // Two frames of a quarter second: half a second of flight.
    frameDelta = 0.25f;
    MovePelletCluster(PELLET2_09);
    MovePelletCluster(PELLET2_09);
    const float x[4] = {328.0f, 356.0f, 302.0f, 382.0f};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(group[k].active, 1);
        EXPECT_FLOAT_EQ(group[k].x, x[k]);
        EXPECT_FLOAT_EQ(group[k].y, 305.0f);
    }
    // The boss moving on does not carry the pellets along.
    stage2Boss.x = 300.0f;
    MovePelletCluster(PELLET2_09);
    EXPECT_FLOAT_EQ(group[3].x, 402.0f);
    EXPECT_FLOAT_EQ(group[3].y, 332.5f);
}

TEST_F(PelletClustersTest, EveryInstanceLaunchesItsWholeGroupAtItsMuzzleAndSpreads) {
    struct Case {
        int instance;
        int records;
        float muzzleX;
        float muzzleY;
        float fall;
        float drift[4];
    };
    const Case cases[] = {
        {PELLET2_01, 2, 242.0f, 200.0f, 140.0f, {-30.0f, 30.0f}},
        {PELLET2_02, 2, 212.0f, 110.0f, 140.0f, {-30.0f, 30.0f}},
        {PELLET2_03, 2, 272.0f, 110.0f, 140.0f, {-30.0f, 30.0f}},
        {PELLET2_04, 3, 242.0f, 200.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
        {PELLET2_05, 3, 192.0f, 150.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
        {PELLET2_06, 3, 292.0f, 150.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
        {PELLET2_07, 3, 162.0f, 110.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
        {PELLET2_08, 3, 322.0f, 110.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
        {PELLET2_09, 4, 242.0f, 200.0f, 110.0f, {-28.0f, 28.0f, -80.0f, 80.0f}},
    };
    stage2Boss.x = 40.0f;
    stage2Boss.y = -20.0f;
    for (const Case& c : cases) SpawnPelletCluster(c.instance);
    EXPECT_EQ(launchCount, pelletInstanceCount);
    frameDelta = 0.25f;
    for (int frame = 0; frame < 4; ++frame) {
        for (const Case& c : cases) MovePelletCluster(c.instance);
    }
    // One second of flight from the muzzle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        EXPECT_EQ(launchesOf[c.instance], 1);
        ASSERT_EQ(PelletClusterPoolSize(c.instance), c.records);
        const SmallShotRecord* group = PelletClusterPool(c.instance);
        for (int k = 0; k < c.records; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(group[k].active, 1);
            EXPECT_FLOAT_EQ(group[k].x, 40.0f + c.muzzleX + c.drift[k]);
            EXPECT_FLOAT_EQ(group[k].y, -20.0f + c.muzzleY + c.fall);
            // The speeds are the instance's, never written to the record.
            EXPECT_EQ(group[k].vx, 0.0f);
            EXPECT_EQ(group[k].vy, 0.0f);
        }
    }
}

TEST_F(PelletClustersTest, ASpawnArmsOnlyFreeRecordsAndReportsOnlyWhenItArmedOne) {
    SmallShotRecord* group = PelletClusterPool(PELLET2_05);
    group[0].animFrame = 7;
    group[0].fireCounter = 3;
    SpawnPelletCluster(PELLET2_05);
    EXPECT_EQ(launchCount, 1);
    // Nothing but active and the position is written.
    EXPECT_EQ(group[0].animFrame, 7);
    EXPECT_EQ(group[0].fireCounter, 3);
    frameDelta = 0.1f;
    MovePelletCluster(PELLET2_05);

    // Every record still falling: the rest of the window changes nothing.
    SmallShotRecord before[3];
    std::memcpy(before, group, sizeof(before));
    stage2Boss.x = 10.0f;
    SpawnPelletCluster(PELLET2_05);
    EXPECT_EQ(std::memcmp(before, group, sizeof(before)), 0);
    EXPECT_EQ(launchCount, 1);

    // The outer right pellet freed during the window comes back at the
    // muzzle on the next call; its neighbours fly on.
    group[2].active = 0;
    group[2].x = parkX;
    group[2].y = parkY;
    SpawnPelletCluster(PELLET2_05);
    EXPECT_EQ(launchCount, 2);
    EXPECT_EQ(launchesOf[PELLET2_05], 2);
    EXPECT_EQ(group[2].active, 1);
    EXPECT_EQ(group[2].x, 202.0f);
    EXPECT_EQ(group[2].y, 200.0f);
    EXPECT_EQ(std::memcmp(before, group, 2 * sizeof(SmallShotRecord)), 0);
    // The neighbouring slices were never touched.
    EXPECT_EQ(ActiveCount(PELLET2_04), 0);
    EXPECT_EQ(ActiveCount(PELLET2_06), 0);
}

TEST_F(PelletClustersTest, TheAttackWindowGivesOneSalvoOfTwentyFivePelletsThatAllFallOut) {
    // Attack clock 1 to 30: every spawn on every frame, then the moves; a
    // long stretch of frames afterwards with the window closed.
    frameDelta = 0.016f;
    stage2Boss.y = 20.0f;
    int frame = 0;
    for (; frame < 30; ++frame) {
        for (int i = 0; i < pelletInstanceCount; ++i) SpawnPelletCluster(i);
        for (int i = 0; i < pelletInstanceCount; ++i) MovePelletCluster(i);
        int active = 0;
        for (int i = 0; i < pelletInstanceCount; ++i) active += ActiveCount(i);
        ASSERT_EQ(active, pelletRecordTotal) << "frame " << frame;
    }
    EXPECT_EQ(launchCount, pelletInstanceCount);
    for (int i = 0; i < pelletInstanceCount; ++i) EXPECT_EQ(launchesOf[i], 1) << i;

    int active = pelletRecordTotal;
    for (; frame < 1000 && active > 0; ++frame) {
        active = 0;
        for (int i = 0; i < pelletInstanceCount; ++i) {
            MovePelletCluster(i);
            active += ActiveCount(i);
        }
    }
    EXPECT_EQ(active, 0);
    // The last out are the highest of the slower groups, 07 and 08: 120 per
    // second from y 130 need 470 / 1.92 frames, so 245.
    EXPECT_EQ(frame, 245);
    for (const SmallShotRecord& pellet : pelletClusterRecords) EXPECT_EQ(pellet.y, parkY);
}

TEST_F(PelletClustersTest, OnlyTheBottomEdgeEndsAPellet) {
    struct Case {
        float x;
        float y;
        int height;
        bool alive;
    };
    const Case cases[] = {
        {300.0f, 600.0f, 600, true},   {300.0f, 600.01f, 600, false}, {300.0f, 601.0f, 600, false},
        {-400.0f, 300.0f, 600, true},  {1200.0f, 300.0f, 600, true},  {300.0f, -200.0f, 600, true},
        {300.0f, 768.0f, 768, true},   {300.0f, 768.5f, 768, false},  {300.0f, 600.5f, 768, true},
    };
    frameDelta = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pellet at " << c.x << ", " << c.y << " screen " << c.height);
        screenHeight = c.height;
        ResetPelletClusters();
        SmallShotRecord& pellet = PelletClusterPool(PELLET2_04)[0];
        pellet.active = 1;
        pellet.x = c.x;
        pellet.y = c.y;
        MovePelletCluster(PELLET2_04);
        EXPECT_EQ(pellet.active, c.alive ? 1 : 0);
        EXPECT_EQ(pellet.x, c.alive ? c.x : parkX);
        EXPECT_EQ(pellet.y, c.alive ? c.y : parkY);
    }
    // The fall itself carries a pellet over the edge: 590 + 0.1 x 120 = 602.
    ResetPelletClusters();
    screenHeight = 600;
    frameDelta = 0.1f;
    SmallShotRecord& pellet = PelletClusterPool(PELLET2_04)[0];
    pellet.active = 1;
    pellet.x = 300.0f;
    pellet.y = 590.0f;
    MovePelletCluster(PELLET2_04);
    EXPECT_EQ(pellet.active, 0);
    EXPECT_EQ(pellet.y, parkY);
    // Parked, it drifts with its slot out of sight and does not fall.
    EXPECT_FLOAT_EQ(pellet.x, parkX);
    MovePelletCluster(PELLET2_04);
    EXPECT_FLOAT_EQ(pellet.x, parkX - 3.9f);
    EXPECT_EQ(pellet.y, parkY);
}

TEST_F(PelletClustersTest, TheDriftBelongsToTheSlotWhateverTheOthersDo) {
    // A lone active outer pellet of a triple still drifts at 39 per second;
    // its free neighbours drift at the park position.
    SpawnPelletCluster(PELLET2_07);
    SmallShotRecord* group = PelletClusterPool(PELLET2_07);
    group[0].active = 0;
    group[0].x = parkX;
    group[0].y = parkY;
    group[1].active = 0;
    group[1].x = parkX;
    group[1].y = parkY;
    frameDelta = 0.5f;
    MovePelletCluster(PELLET2_07);
    EXPECT_FLOAT_EQ(group[2].x, 262.0f + 19.5f);
    EXPECT_FLOAT_EQ(group[2].y, 160.0f + 60.0f);
    EXPECT_FLOAT_EQ(group[0].x, parkX - 19.5f);
    EXPECT_EQ(group[0].y, parkY);
    EXPECT_EQ(group[1].x, parkX);
    EXPECT_EQ(group[1].y, parkY);

    // Relaunched, the drifted slot starts over from the muzzle.
    SpawnPelletCluster(PELLET2_07);
    EXPECT_EQ(group[0].x, 262.0f);
    EXPECT_EQ(group[0].y, 160.0f);
    EXPECT_FLOAT_EQ(group[2].x, 281.5f);
}

TEST_F(PelletClustersTest, HitBoxEndsCountAfterTheFallAndAHitPelletFallsOn) {
    struct Case {
        float dx;  // after the move
        float dy;
        int active;
        int aliveBefore;
        int aliveAfter;
    };
    const Case cases[] = {
        {14.0f, 24.0f, 1, 1, 0},  {30.0f, 30.0f, 1, 1, 0},  {14.0f, 30.0f, 1, 1, 0},  {30.0f, 24.0f, 1, 1, 0},
        {13.5f, 27.0f, 1, 1, 1},  {30.5f, 27.0f, 1, 1, 1},  {20.0f, 23.5f, 1, 1, 1},  {20.0f, 30.5f, 1, 1, 1},
        {20.0f, 27.0f, 0, 1, 1},  // free records are not tested
        {20.0f, 27.0f, 1, 0, 0},
    };
    // The middle pellet of PELLET2-06 does not drift; 0.05 s of fall at 120
    // moves it 6 pixels down.
    frameDelta = 0.05f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.dx << ", " << c.dy << " active " << c.active);
        ResetPelletClusters();
        SmallShotRecord& pellet = PelletClusterPool(PELLET2_06)[1];
        pellet.active = c.active;
        pellet.x = playerX + c.dx;
        pellet.y = playerY + c.dy - 6.0f;
        playerAlive = c.aliveBefore;
        MovePelletCluster(PELLET2_06);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(pellet.active, c.active);
    }

    // Drifted and fallen into the box across its top-left corner: 13.5 +
    // 0.02 x 30 = 14.1 and 21.5 + 0.02 x 140 = 24.3.
    ResetPelletClusters();
    frameDelta = 0.02f;
    playerAlive = 1;
    SmallShotRecord& outer = PelletClusterPool(PELLET2_01)[1];
    outer.active = 1;
    outer.x = playerX + 13.5f;
    outer.y = playerY + 21.5f;
    MovePelletCluster(PELLET2_01);
    EXPECT_EQ(playerAlive, 0);

    // Still inside on the next frame (14.7, 27.1), it clears playerAlive again.
    playerAlive = 1;
    MovePelletCluster(PELLET2_01);
    EXPECT_EQ(outer.active, 1);
    EXPECT_EQ(playerAlive, 0);
}

TEST_F(PelletClustersTest, ResetFreesAndParksAllTwentyFiveRecordsWithRandomStartCells) {
    const int sizes[pelletInstanceCount] = {2, 2, 2, 3, 3, 3, 3, 3, 4};
    int next = 0;
    for (int i = 0; i < pelletInstanceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(PelletClusterPool(i), pelletClusterRecords + next);
        EXPECT_EQ(PelletClusterPoolSize(i), sizes[i]);
        next += sizes[i];
    }
    EXPECT_EQ(next, pelletRecordTotal);
    EXPECT_EQ(PelletClusterPool(pelletInstanceCount), nullptr);
    EXPECT_EQ(PelletClusterPoolSize(-1), 0);

    for (SmallShotRecord& pellet : pelletClusterRecords) {
        pellet.animFrame = 99;
        pellet.fireCounter = 9;
        pellet.x = pellet.y = pellet.vx = pellet.vy = 123.0f;
        pellet.active = 1;
    }
    SeedRandom(11);
    int cells[pelletRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 10;
    SeedRandom(11);
    ResetPelletClusters();
    for (int i = 0; i < pelletRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const SmallShotRecord& pellet = pelletClusterRecords[i];
        EXPECT_EQ(pellet.animFrame, cells[i]);
        EXPECT_EQ(pellet.fireCounter, 0);
        EXPECT_EQ(pellet.x, parkX);
        EXPECT_EQ(pellet.y, parkY);
        EXPECT_EQ(pellet.vx, 0.0f);
        EXPECT_EQ(pellet.vy, 0.0f);
        EXPECT_EQ(pellet.active, 0);
    }

    // Unknown instances are ignored by every routine.
    SpawnPelletCluster(pelletInstanceCount);
    MovePelletCluster(-1);
    DrawPelletCluster(pelletInstanceCount);
    EXPECT_EQ(launchCount, 0);
}

class PelletClustersDraw : public HeadlessGame {
protected:
    PelletClustersDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetPelletClusters();
    }

    // Whether the cell's opaque pixels stand at (x, y) of the back buffer.
    static bool ShowsCell(int x, int y, int cell) {
        return ::ShowsCell(x, y, AS_VAL1, 16 * cell, 0, 16, 16);
    }
};

TEST_F(PelletClustersDraw, EveryRecordShowsItsCellAtTruncatedPositionsAndTheCellAdvances) {
    SmallShotRecord* group = PelletClusterPool(PELLET2_09);
    const float x[4] = {40.9f, 150.2f, -0.5f, 200.0f};
    const float y[4] = {60.5f, 300.7f, 400.0f, 100.0f};
    const int cells[4] = {0, 15, 7, 3};
    for (int k = 0; k < 4; ++k) {
        group[k].x = x[k];
        group[k].y = y[k];
        group[k].animFrame = cells[k];
    }
    group[0].active = 1;  // the others are free, yet drawn where they stand
    kvDraw::Clear();
    DrawPelletCluster(PELLET2_09);
    EXPECT_TRUE(ShowsCell(40, 60, 0));
    EXPECT_TRUE(ShowsCell(150, 300, 15));
    EXPECT_TRUE(ShowsCell(0, 400, 7));  // toward zero: drawn at 0, not -1
    EXPECT_TRUE(ShowsCell(200, 100, 3));
    // The strip's cells differ, so the cell drawn is the record's own.
    EXPECT_FALSE(ShowsCell(150, 300, 0));
    EXPECT_FALSE(ShowsCell(40, 60, 1));
    const int nextCells[4] = {1, 0, 8, 4};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(group[k].animFrame, nextCells[k]) << k;
}

}  // namespace
