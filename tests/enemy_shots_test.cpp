#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/EnemyShots.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Trig.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

class EnemyShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ResetStage();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 300.0f;
        playerY = 300.0f;
        playerAlive = 1;
    }

    // A shot standing still at (x, y), so a move tests only the rules.
    static void PlaceStill(BulletRecord& shot, float x, float y, int active = 1) {
        shot.active = active;
        shot.x = x;
        shot.y = y;
        shot.speed = 0.0f;
    }
};

TEST_F(EnemyShotsTest, AimedShotDrawsTwoRandomNumbersInOrderAndLeavesBelowTheEnemy) {
    enemyTable[4].x = 100.5f;
    enemyTable[4].y = 40.25f;
    SeedRandom(11);
    const int first = DrawRandom();
    const int second = DrawRandom();
    const int third = DrawRandom();
    SeedRandom(11);
    FireAimedShot(4);
    const BulletRecord& shot = aimedShotTable[4];
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(shot.x, 125.5f);
    EXPECT_EQ(shot.y, 90.25f);
    EXPECT_EQ(shot.x0, 125.5f);
    EXPECT_EQ(shot.y0, 90.25f);
    EXPECT_EQ(shot.spare6, static_cast<float>(100 + first % 80));
    EXPECT_EQ(shot.speed, static_cast<float>(130 + second % 50));
    // Aimed at the ship's top-left plus 15.
    EXPECT_EQ(shot.dx, 189.5f);
    EXPECT_EQ(shot.dy, 224.75f);
    EXPECT_EQ(shot.angle, AimAngle(189.5f, 224.75f, 0.0f));
    EXPECT_EQ(DrawRandom(), third);
}

TEST_F(EnemyShotsTest, AimedShotInFlightIsNotFiredAgainAndDrawsNoRandomNumber) {
    FireAimedShot(2);
    const BulletRecord before = aimedShotTable[2];
    enemyTable[2].x = 250.0f;
    SeedRandom(3);
    const int next = DrawRandom();
    SeedRandom(3);
    FireAimedShot(2);
    EXPECT_EQ(DrawRandom(), next);
    EXPECT_EQ(aimedShotTable[2].x, before.x);
    EXPECT_EQ(aimedShotTable[2].speed, before.speed);
    EXPECT_EQ(aimedShotTable[2].angle, before.angle);
}

TEST_F(EnemyShotsTest, BurstArmsOnlyItsFreeRecordsFromOnePointAndRewritesEverySpeed) {
    enemyTable[7].x = 200.0f;
    enemyTable[7].y = 100.0f;
    BulletRecord* burst = burstTable[7];
    PlaceStill(burst[1], 50.0f, 60.0f);  // still flying from an earlier burst
    burst[3].speed = 999.0f;             // free, with a stale speed
    FireBurst(7);
    const float speeds[burstSize] = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
    const float angle = AimAngle(90.0f, 190.0f, 0.0f);
    for (int k = 0; k < burstSize; ++k) {
        EXPECT_EQ(burst[k].active, 1) << k;
        EXPECT_EQ(burst[k].speed, speeds[k]) << k;
        if (k == 1) continue;
        EXPECT_EQ(burst[k].x, 225.0f) << k;
        EXPECT_EQ(burst[k].y, 125.0f) << k;
        EXPECT_EQ(burst[k].x0, 225.0f) << k;
        EXPECT_EQ(burst[k].y0, 125.0f) << k;
        EXPECT_EQ(burst[k].angle, angle) << k;
    }
    EXPECT_EQ(burst[1].x, 50.0f);
    EXPECT_EQ(burst[1].y, 60.0f);
}

struct BoxCase {
    float x;
    float y;
    float angleDegrees;
    float speed;
    bool flies;
};

class EnemyShotsBox : public EnemyShotsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EnemyShotsBox, AimedShotIsParkedOnlyStrictlyBeyondTheMargin) {
    const BoxCase& c = GetParam();
    BulletRecord& shot = aimedShotTable[0];
    PlaceStill(shot, c.x, c.y);
    shot.angle = RadiansOf(c.angleDegrees);
    shot.speed = c.speed;
    MoveAimedShot(0);
    if (c.flies) {
        EXPECT_EQ(shot.active, 1);
        EXPECT_NEAR(shot.x, c.x, 2.0f);
    } else {
        EXPECT_EQ(shot.active, 0);
        EXPECT_EQ(shot.x, -500.0f);
        EXPECT_EQ(shot.y, 2550.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, EnemyShotsBox,
                         ::testing::Values(BoxCase{-29.0f, 100.0f, 0.0f, 0.0f, true},
                                           BoxCase{-30.0f, 100.0f, 0.0f, 0.0f, true},
                                           BoxCase{-31.0f, 100.0f, 0.0f, 0.0f, false},
                                           BoxCase{800.0f, 100.0f, 0.0f, 0.0f, true},
                                           BoxCase{800.5f, 100.0f, 0.0f, 0.0f, false},
                                           BoxCase{100.0f, -30.0f, 0.0f, 0.0f, true},
                                           BoxCase{100.0f, -30.5f, 0.0f, 0.0f, false},
                                           BoxCase{100.0f, 600.0f, 0.0f, 0.0f, true},
                                           BoxCase{100.0f, 600.5f, 0.0f, 0.0f, false},
                                           // moved first, then judged: -29 - 1.6 is out
                                           BoxCase{-29.0f, 100.0f, 180.0f, 100.0f, false}));

struct ShotHitCase {
    bool burst;
    int active;
    float offsetX;  // shot minus ship
    float offsetY;
    bool hits;
};

class EnemyShotsHit : public EnemyShotsTest, public ::testing::WithParamInterface<ShotHitCase> {};

TEST_P(EnemyShotsHit, ShotsHitTheShipInTheirOwnBoxAndFlyOn) {
    const ShotHitCase& c = GetParam();
    const float x = playerX + c.offsetX;
    const float y = playerY + c.offsetY;
    if (c.burst) {
        PlaceStill(burstTable[5][0], 100.0f, 100.0f);  // record 0 on the screen keeps the group
        PlaceStill(burstTable[5][3], x, y, c.active);
        MoveBurst(5);
        EXPECT_EQ(burstTable[5][3].active, c.active);
    } else {
        PlaceStill(aimedShotTable[5], x, y, c.active);
        MoveAimedShot(5);
        EXPECT_EQ(aimedShotTable[5].active, c.active);
    }
    EXPECT_EQ(playerAlive, c.hits ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnemyShotsHit,
    ::testing::Values(ShotHitCase{false, 1, 10.0f, 20.0f, true}, ShotHitCase{false, 1, 30.0f, 30.0f, true},
                      ShotHitCase{false, 1, 9.5f, 25.0f, false}, ShotHitCase{false, 1, 20.0f, 19.5f, false},
                      ShotHitCase{false, 1, 30.5f, 25.0f, false}, ShotHitCase{false, 1, 20.0f, 30.5f, false},
                      ShotHitCase{false, 0, 20.0f, 25.0f, false},  // an idle shot is skipped
                      ShotHitCase{true, 1, 10.0f, 10.0f, true}, ShotHitCase{true, 1, 30.0f, 30.0f, true},
                      ShotHitCase{true, 1, 20.0f, 9.5f, false}, ShotHitCase{true, 1, 30.5f, 20.0f, false},
                      // a burst tests every record, freed or not
                      ShotHitCase{true, 0, 20.0f, 20.0f, true}));

TEST_F(EnemyShotsTest, ShotsOnAShipThatCannotBeHitChangeNothing) {
    PlaceStill(aimedShotTable[1], playerX + 20.0f, playerY + 25.0f);
    for (int k = 0; k < burstSize; ++k) PlaceStill(burstTable[1][k], playerX + 20.0f, playerY + 20.0f);
    // Six bullets on the ship in one frame: the flag is cleared, not counted.
    MoveAimedShot(1);
    MoveBurst(1);
    EXPECT_EQ(playerAlive, 0);
    MoveAimedShot(1);
    MoveBurst(1);
    EXPECT_EQ(playerAlive, 0);
    EXPECT_EQ(aimedShotTable[1].active, 1);
    for (int k = 0; k < burstSize; ++k) EXPECT_EQ(burstTable[1][k].active, 1) << k;
}

TEST_F(EnemyShotsTest, BurstFliesUntilItsSlowestRecordLeavesThenStopsAtOnceWhereItIs) {
    // Fired straight up: the aim point lies exactly above the muzzle.
    enemyTable[0].x = 200.0f;
    enemyTable[0].y = 500.0f;
    playerX = 210.0f;
    playerY = 100.0f;
    FireBurst(0);
    const BulletRecord* burst = burstTable[0];
    EXPECT_EQ(burst[0].angle, RadiansOf(90.0f) + pi);
    bool flewWithRecordFourOut = false;
    int frames = 0;
    while (burst[0].active != 0 && frames < 1000) {
        const float lastY = burst[0].y;
        MoveBurst(0);
        ++frames;
        if (burst[0].active != 0) {
            EXPECT_GE(burst[0].y, -30.0f);
            for (int k = 1; k < burstSize; ++k) EXPECT_EQ(burst[k].active, 1) << k;
            if (burst[4].y < -30.0f) flewWithRecordFourOut = true;
        } else {
            EXPECT_GE(lastY, -30.0f);
            EXPECT_LT(burst[0].y, -30.0f);
        }
    }
    EXPECT_TRUE(flewWithRecordFourOut);
    for (int k = 0; k < burstSize; ++k) {
        EXPECT_EQ(burst[k].active, 0) << k;
        EXPECT_LT(burst[k].y, -30.0f) << k;  // left where it was, not parked
        EXPECT_GT(burst[k].y, -1000.0f) << k;
        EXPECT_NEAR(burst[k].x, 225.0f, 0.01f) << k;
    }
    EXPECT_LT(burst[4].y, burst[0].y);
    // A freed group can be fired again from the muzzle.
    FireBurst(0);
    EXPECT_EQ(burst[4].active, 1);
    EXPECT_EQ(burst[4].y, 525.0f);
}

class EnemyShotsDraw : public HeadlessGame {
protected:
    EnemyShotsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetStage();
    }

    // Whether the back buffer at (x, y) shows the cell: every pixel of the
    // cell that is not the key colour is on the screen.
    static bool ShowsCell(int x, int y, int asset, int left, int width, int height) {
        return ::ShowsCell(x, y, asset, left, 0, width, height);
    }

    static bool Blank(int x, int y, int width, int height) {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                if (plat::ReadPixel(backBuffer, x + column, y + row) != 0) return false;
            }
        }
        return true;
    }
};

TEST_F(EnemyShotsDraw, ActiveShotsShowTheirLookAtTheirOffsets) {
    BulletRecord& aimed = aimedShotTable[3];
    aimed.active = 1;
    aimed.x = 40.9f;
    aimed.y = 60.5f;
    aimed.animFrame = 5;
    BulletRecord* burst = burstTable[3];
    burst[0].active = 1;
    burst[0].x = 100.7f;
    burst[0].y = 200.2f;
    burst[1].active = 0;  // freed where it stands: not drawn
    burst[1].x = 200.0f;
    burst[1].y = 200.0f;
    burst[2].active = 1;
    burst[2].x = 250.0f;
    burst[2].y = 400.0f;
    burst[2].animFrame = 7;
    kvDraw::Clear();
    DrawAimedShot(3, 0);
    DrawBurst(3, 1);
    EXPECT_TRUE(ShowsCell(40, 60, AS_VAL16241, 16 * 5, 16, 16));
    EXPECT_TRUE(ShowsCell(95, 195, AS_VALL301, 0, 30, 30));
    EXPECT_TRUE(ShowsCell(245, 395, AS_VALL301, 0, 30, 30));
    EXPECT_TRUE(Blank(190, 190, 40, 40));
    kvDraw::Clear();
    DrawAimedShot(3, 1);
    DrawBurst(3, 0);
    EXPECT_TRUE(ShowsCell(35, 55, AS_VALL302, 0, 30, 30));
    EXPECT_TRUE(ShowsCell(252, 402, AS_VAL16241, 16 * 7, 16, 16));
}

TEST_F(EnemyShotsDraw, TheSpinningLookAdvancesOneCellPerDrawThroughTwentyFour) {
    BulletRecord& aimed = aimedShotTable[0];
    BulletRecord* burst = burstTable[0];
    aimed.active = 1;
    burst[0].active = 1;
    burst[1].active = 0;
    aimed.animFrame = 22;
    burst[0].animFrame = 23;
    burst[1].animFrame = 4;
    DrawAimedShot(0, 0);
    DrawBurst(0, 0);
    EXPECT_EQ(aimed.animFrame, 23);
    EXPECT_EQ(burst[0].animFrame, 0);
    EXPECT_EQ(burst[1].animFrame, 4);  // not drawn, not advanced
    DrawAimedShot(0, 0);
    EXPECT_EQ(aimed.animFrame, 0);
    // The still looks keep the cell.
    DrawAimedShot(0, 1);
    DrawBurst(0, 1);
    EXPECT_EQ(aimed.animFrame, 0);
    EXPECT_EQ(burst[0].animFrame, 0);
}

}  // namespace
