#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BigEnemies.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "platform/Surfaces.h"
#include "platform/Voices.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

constexpr float step = 0.125f;  // frameDelta: the timer moves 1.25 units, a speed of 120 moves 15 px

// A stage's start without a display: the 800x600 layout's sizes, a fixed
// seed, the ship alive.
class BigEnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        SelectLayout(*FindLayout("800x600"));
        screenWidth = 800;
        screenHeight = 600;
        ResetGame();
        ResetStage();
        SeedRandom(12345);
        frameDelta = step;
        playerAlive = 1;
    }
};

// The same on the 800x600 display with every asset loaded, for the tests
// that look at pixels or listen for sounds.
class BigEnemiesDisplayTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetGame();
        ResetStage();
        SeedRandom(12345);
        frameDelta = step;
        playerAlive = 1;
    }
};

float Degrees(float radians) { return static_cast<float>(radians * 180.0 / 3.14159265358979); }

// The difference of two headings in degrees, brought into (-180, 180].
double HeadingDifference(float radians, double degrees) {
    double difference = std::fmod(radians * 180.0 / 3.14159265358979 - degrees, 360.0);
    if (difference > 180.0) difference -= 360.0;
    if (difference <= -180.0) difference += 360.0;
    return difference;
}

// ---------------------------------------------------------------- a big enemy's life

struct LifeCase {
    const char* name;
    int slot;
    int side;
    int turn;
    int look;
    int startOffset;  // x at spawn, from playfieldLeft
    int swing;        // +1: the circle first swings right, -1 left
};

class BigEnemyLife : public BigEnemiesDisplayTest, public ::testing::WithParamInterface<LifeCase> {
protected:
    // One stage frame of the slot, in the stage's order, with the window open.
    void RunFrame() {
        const LifeCase& c = GetParam();
        SpawnBigEnemy(c.slot, 80, 80, c.side);
        SpawnSmoke(c.slot, 80, 80);
        MoveSmoke(c.slot, 40, 40);
        DrawSmoke(c.slot);
        MoveBigEnemy(c.slot, c.turn, 80, 80);
        DrawBigEnemy(c.slot, c.look);
    }

    int BomPlays() const {
        const int bom = soundTable[assetHandle[AS_SOUND_BOM]].buffers[0].voice;
        int plays = 0;
        for (int i = 0; i < plat::VoicePlayCount(); ++i) plays += plat::VoicePlayLogged(i) == bom ? 1 : 0;
        return plays;
    }

    int ActivePuffs() const {
        int active = 0;
        for (const SmokeRecord& puff : smokeTable[GetParam().slot]) active += puff.active;
        return active;
    }
};

// Spawned once although the stage calls the spawn every frame; 30 timer
// units of descent (360 px), circling from 90 degrees with the timer
// wrapping from 181 to 31, smoke from 1200 hit points on, a 20-frame
// explosion that sounds twice, then parked for good with the slot still taken.
TEST_P(BigEnemyLife, DescendsCirclesSmokesExplodesAndNeverReturns) {
    const LifeCase& c = GetParam();
    ASSERT_GE(soundTable[assetHandle[AS_SOUND_BOM]].buffers[0].voice, 0);
    BigEnemyRecord& big = bigEnemyTable[c.slot];
    ASSERT_EQ(big.hitPoints, 2000.0f);
    ASSERT_EQ(big.active, 0);
    const float startX = static_cast<float>(playfieldLeft + c.startOffset);
    const float ninety = RadiansOf(90.0f);

    // The spawn of the first frame, before anything moves.
    SpawnBigEnemy(c.slot, 80, 80, c.side);
    EXPECT_EQ(big.active, 1);
    EXPECT_EQ(big.x, startX);
    EXPECT_EQ(big.y, -80.0f);
    EXPECT_EQ(big.vx, 120.0f);
    EXPECT_EQ(big.vy, 120.0f);
    EXPECT_EQ(big.angle, ninety);
    EXPECT_EQ(big.hitPoints, 2000.0f);
    const int kind = big.kind;

    big.hitPoints = 1200.01f;  // one hair above the smoke line
    float lastX = startX;
    float lastAngle = ninety;
    int frame = 0;
    for (frame = 1; frame <= 150; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // A spawn into the taken slot changes nothing, not even the random numbers.
        SeedRandom(77);
        const int firstRandom = DrawRandom();
        SeedRandom(77);
        SpawnBigEnemy(c.slot, 80, 80, c.side);
        EXPECT_EQ(DrawRandom(), firstRandom);
        RunFrame();
        EXPECT_EQ(big.kind, kind);
        EXPECT_EQ(big.timer, frame < 145 ? 1.25f * static_cast<float>(frame) : 1.25f * static_cast<float>(frame - 145) + 31.0f);
        EXPECT_EQ(ActivePuffs(), 0);
        if (frame < 24) {
            EXPECT_EQ(big.x, startX);
            EXPECT_EQ(big.y, -80.0f + 15.0f * static_cast<float>(frame));
            EXPECT_EQ(big.angle, ninety);
        } else if (frame == 24) {
            // Timer 30 exactly: the last 15 px of the descent and the first
            // step of the circle, straight down, in the same frame.
            EXPECT_NEAR(big.x, startX, 1e-3);
            EXPECT_NEAR(big.y, -80.0f + 360.0f + 15.0f, 1e-3);
            EXPECT_EQ(big.angle, c.turn == 1 ? ninety - RadiansOf(1.0f) : ninety + RadiansOf(1.0f));
        } else {
            EXPECT_NEAR(Degrees(big.angle) - Degrees(lastAngle), c.turn == 1 ? -1.0 : 1.0, 1e-3);
            EXPECT_GT((big.x - lastX) * static_cast<float>(c.swing), 0.0f);
        }
        lastX = big.x;
        lastAngle = big.angle;
    }

    // The first frame at 1200 hit points puts out all eight puffs.
    big.hitPoints = 1200.0f;
    RunFrame();
    ++frame;
    EXPECT_EQ(ActivePuffs(), smokePerBigEnemy);

    // The wrapped circle goes on: the timer stays in [31, 181), the heading
    // turns every frame.
    for (; frame < 400; ++frame) {
        lastAngle = big.angle;
        RunFrame();
        ASSERT_GE(big.timer, 31.0f);
        ASSERT_LT(big.timer, 181.0f);
        ASSERT_NEAR(std::fabs(Degrees(big.angle) - Degrees(lastAngle)), 1.0, 1e-3);
    }

    // A big enemy drops no coin: its explosion leaves the coins alone.
    CoinRecord coinsBefore[enemySlotCount];
    std::memcpy(coinsBefore, coinTable, sizeof coinsBefore);
    MarkBigEnemyDestroyed(c.slot);
    plat::ClearVoicePlayLog();
    const int flameStep = big.flameStep;
    float blastX = 0.0f;
    float blastY = 0.0f;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("explosion frame " + std::to_string(k));
        RunFrame();
        EXPECT_EQ(big.flameStep, flameStep);  // no flames while it explodes
        EXPECT_EQ(big.vx, 0.0f);
        EXPECT_EQ(big.vy, 0.0f);
        EXPECT_EQ(BomPlays(), k <= 10 ? 1 : 2);
        EXPECT_EQ(big.active, 1);
        if (k == 1) {
            blastX = big.x;
            blastY = big.y;
        }
        if (k < 20) {
            EXPECT_EQ(big.destroyed, 1);
            EXPECT_EQ(big.explosionFrame, k % 10);
            EXPECT_EQ(big.explosionCycle, k / 10);
            // Stopped after its first explosion frame's move.
            EXPECT_EQ(big.x, blastX);
            EXPECT_EQ(big.y, blastY);
        }
    }
    EXPECT_EQ(std::memcmp(coinsBefore, coinTable, sizeof coinsBefore), 0);
    EXPECT_EQ(big.destroyed, 0);
    EXPECT_EQ(big.explosionFrame, 0);
    EXPECT_EQ(big.explosionCycle, 0);
    EXPECT_EQ(big.x, parkX);
    EXPECT_EQ(big.y, parkY);

    // The window stays open: the slot brings nothing back, and the spent
    // enemy's smoke never reaches the playfield.
    for (int later = 0; later < 400; ++later) {
        RunFrame();
        ASSERT_EQ(big.active, 1);
        ASSERT_EQ(big.destroyed, 0);
        ASSERT_EQ(big.x, parkX);
        ASSERT_EQ(big.y, parkY);
        for (const SmokeRecord& puff : smokeTable[c.slot]) {
            ASSERT_TRUE(puff.y > static_cast<float>(screenHeight) || puff.y + 40.0f < 0.0f) << puff.y;
        }
    }
    EXPECT_EQ(BomPlays(), 2);
}

INSTANTIATE_TEST_SUITE_P(Slots, BigEnemyLife,
                         ::testing::Values(LifeCase{"LeftTurnOne", 0, 1, 1, 1, 40, +1},
                                           LifeCase{"RightTurnTwo", 3, 2, 2, 2, 240, -1}),
                         [](const ::testing::TestParamInfo<LifeCase>& info) { return info.param.name; });

TEST_F(BigEnemiesTest, SpawnOnlyForSideOneOrTwo) {
    SpawnBigEnemy(1, 80, 80, 0);
    SpawnBigEnemy(1, 80, 80, 3);
    EXPECT_EQ(bigEnemyTable[1].active, 0);
    EXPECT_EQ(bigEnemyTable[1].x, parkX);
}

// ---------------------------------------------------------------- drawing

class BigEnemyLook : public BigEnemiesDisplayTest, public ::testing::WithParamInterface<int> {};

// Two flames above the body (the part of them that the body does not cover)
// and the body of the look, at the truncated position.
TEST_P(BigEnemyLook, DrawsFlamesThenTheBodyOfTheLook) {
    const int look = GetParam();
    BigEnemyRecord& big = bigEnemyTable[0];
    big.x = 300.9f;
    big.y = 200.7f;
    big.flameStep = 19;
    kvDraw::Clear();
    DrawBigEnemy(0, look);
    EXPECT_TRUE(ShowsCell(300, 200, look == 1 ? AS_ZAKU_SZAK4 : AS_ZAKU_SZAK5, 0, 0, 80, 80));
    EXPECT_TRUE(ShowsCell(312, 158, AS_ZFIRE2, 380, 0, 20, 42));
    EXPECT_TRUE(ShowsCell(348, 158, AS_ZFIRE2, 380, 0, 20, 42));
    EXPECT_EQ(big.flameStep, 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, BigEnemyLook, ::testing::Values(1, 2));

// ---------------------------------------------------------------- the fans

struct FanCase {
    const char* name;
    float playerX, playerY;
    double centre;  // degrees from the muzzle (220, 120) to the aim point
};

class BigEnemyFans : public BigEnemiesTest, public ::testing::WithParamInterface<FanCase> {};

// The counters of all 15 shots run together through 260 calls; group g
// fires at count 40 (g + 1), a fan of -12, 0, +12 degrees around the aim,
// from the big enemy's top-left + 20; a shot still flying is not refired.
TEST_P(BigEnemyFans, GroupsFireOnScheduleAroundTheAim) {
    const FanCase& c = GetParam();
    constexpr int slot = 1;
    BigEnemyRecord& big = bigEnemyTable[slot];
    FanShotRecord* shots = bigEnemyShotTable[slot];
    big.x = 200.0f;
    big.y = 100.0f;
    playerX = c.playerX;
    playerY = c.playerY;

    int firedAt[shotsPerBigEnemy] = {};
    for (int call = 1; call <= 260; ++call) {
        BigEnemyFireSchedule(slot, 0);
        for (int s = 0; s < shotsPerBigEnemy; ++s) {
            if (shots[s].active != 0 && firedAt[s] == 0) firedAt[s] = call;
        }
    }
    for (int s = 0; s < shotsPerBigEnemy; ++s) {
        SCOPED_TRACE("shot " + std::to_string(s));
        EXPECT_EQ(firedAt[s], 40 * (s / 3 + 1));
        EXPECT_EQ(shots[s].fireCounter, 0);
        EXPECT_EQ(shots[s].x, 220.0f);
        EXPECT_EQ(shots[s].y, 120.0f);
        EXPECT_EQ(shots[s].x0, 220.0f);
        EXPECT_EQ(shots[s].y0, 120.0f);
        EXPECT_EQ(shots[s].speed, 220.0f);
        EXPECT_NEAR(HeadingDifference(shots[s].angle, c.centre + 12.0 * (s % 3 - 1)), 0.0, 1e-3);
    }

    // Second cycle from elsewhere: only group 1 has been freed, so group 0
    // (count 40 = call 300) stays where it was and group 1 (call 340) leaves
    // the new point.
    big.x = 300.0f;
    big.y = 150.0f;
    for (int s = 3; s < 6; ++s) shots[s].active = 0;
    for (int call = 261; call <= 340; ++call) BigEnemyFireSchedule(slot, 0);
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE("shot " + std::to_string(s));
        EXPECT_EQ(shots[s].active, 1);
        EXPECT_EQ(shots[s].x, s < 3 ? 220.0f : 320.0f);
        EXPECT_EQ(shots[s].y, s < 3 ? 120.0f : 170.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, BigEnemyFans,
                         ::testing::Values(FanCase{"StraightDown", 210.0f, 410.0f, 90.0},
                                           FanCase{"DownRight", 510.0f, 410.0f, 45.0},
                                           FanCase{"DownLeft", -90.0f, 410.0f, 135.0},
                                           FanCase{"StraightUp", 210.0f, -190.0f, 270.0}),
                         [](const ::testing::TestParamInfo<FanCase>& info) { return info.param.name; });

struct ShotCase {
    const char* name;
    int active;
    float x, y;
    float speed;  // straight down
    int flying;   // after the move
    float endX, endY;
    int hit;
};

class BigEnemyShotMoves : public BigEnemiesTest, public ::testing::WithParamInterface<ShotCase> {};

// The ship at (300, 300): the box rule with margin 40 on the 800 x 600
// screen, the hit box [-10, 30] x [0, 30], both ends included.
TEST_P(BigEnemyShotMoves, LeaveTheBoxAndHitTheShip) {
    const ShotCase& c = GetParam();
    playerX = 300.0f;
    playerY = 300.0f;
    FanShotRecord& shot = bigEnemyShotTable[2][7];
    shot.active = c.active;
    shot.x = c.x;
    shot.y = c.y;
    shot.speed = c.speed;
    shot.angle = RadiansOf(90.0f);
    MoveBigEnemyShots(2);
    EXPECT_EQ(shot.active, c.flying);
    EXPECT_NEAR(shot.x, c.endX, 1e-3);
    EXPECT_NEAR(shot.y, c.endY, 1e-3);
    EXPECT_EQ(playerAlive, c.hit != 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigEnemyShotMoves,
    ::testing::Values(ShotCase{"LeftEdgeStays", 1, -40.0f, 100.0f, 0.0f, 1, -40.0f, 100.0f, 0},
                      ShotCase{"PastLeftParks", 1, -40.5f, 100.0f, 0.0f, 0, parkX, parkY, 0},
                      ShotCase{"RightEdgeStays", 1, 800.0f, 100.0f, 0.0f, 1, 800.0f, 100.0f, 0},
                      ShotCase{"PastRightParks", 1, 800.5f, 100.0f, 0.0f, 0, parkX, parkY, 0},
                      ShotCase{"TopEdgeStays", 1, 100.0f, -40.0f, 0.0f, 1, 100.0f, -40.0f, 0},
                      ShotCase{"PastTopParks", 1, 100.0f, -40.5f, 0.0f, 0, parkX, parkY, 0},
                      ShotCase{"FallsPastBottomAndParks", 1, 100.0f, 580.0f, 220.0f, 0, parkX, parkY, 0},
                      ShotCase{"BottomEdgeStays", 1, 100.0f, 572.5f, 220.0f, 1, 100.0f, 600.0f, 0},
                      ShotCase{"MovesIntoTheBoxAndHits", 1, 300.0f, 272.5f, 220.0f, 1, 300.0f, 300.0f, 1},
                      ShotCase{"HitLeftTopCorner", 1, 290.0f, 300.0f, 0.0f, 1, 290.0f, 300.0f, 1},
                      ShotCase{"HitRightBottomCorner", 1, 330.0f, 330.0f, 0.0f, 1, 330.0f, 330.0f, 1},
                      ShotCase{"MissLeft", 1, 289.5f, 310.0f, 0.0f, 1, 289.5f, 310.0f, 0},
                      ShotCase{"MissRight", 1, 330.5f, 310.0f, 0.0f, 1, 330.5f, 310.0f, 0},
                      ShotCase{"MissAbove", 1, 300.0f, 299.5f, 0.0f, 1, 300.0f, 299.5f, 0},
                      ShotCase{"MissBelow", 1, 300.0f, 330.5f, 0.0f, 1, 300.0f, 330.5f, 0},
                      ShotCase{"FreeShotNeitherMovesNorHits", 0, 300.0f, 272.5f, 220.0f, 0, 300.0f, 272.5f, 0}),
    [](const ::testing::TestParamInfo<ShotCase>& info) { return info.param.name; });

// Every shot is drawn, flying or not, 12 px right and down of its position
// truncated, and its cell steps on, from 23 back to 0.
TEST_F(BigEnemiesDisplayTest, ShotsAreAllDrawnAndAnimated) {
    FanShotRecord* shots = bigEnemyShotTable[0];
    shots[0] = FanShotRecord{};
    shots[0].active = 1;
    shots[0].x = 300.7f;
    shots[0].y = 200.9f;
    shots[0].animFrame = 5;
    shots[1] = FanShotRecord{};
    shots[1].active = 0;
    shots[1].x = 400.0f;
    shots[1].y = 300.0f;
    shots[1].animFrame = 23;
    kvDraw::Clear();
    DrawBigEnemyShots(0, 1);
    EXPECT_TRUE(ShowsCell(312, 212, AS_VAL16241, 80, 0, 16, 16));
    EXPECT_TRUE(ShowsCell(412, 312, AS_VAL16241, 368, 0, 16, 16));
    EXPECT_EQ(shots[0].animFrame, 6);
    EXPECT_EQ(shots[1].animFrame, 0);
}

// ---------------------------------------------------------------- smoke

struct SmokeSpawnCase {
    const char* name;
    int width, height;
    int spread;   // columns a puff can start in; 0: the big enemy's x
    float drop;   // below the big enemy's y
};

class SmokeSpawn : public BigEnemiesTest, public ::testing::WithParamInterface<SmokeSpawnCase> {};

// Every free puff starts, drawing four random numbers in order (column,
// kind, rise, drift); a busy puff is skipped and draws none.
TEST_P(SmokeSpawn, FreePuffsStartFromTheBody) {
    const SmokeSpawnCase& c = GetParam();
    constexpr int slot = 2;
    BigEnemyRecord& big = bigEnemyTable[slot];
    big.x = 250.5f;
    big.y = 100.25f;
    big.hitPoints = 1200.5f;
    SeedRandom(4242);
    const int firstRandom = DrawRandom();
    SeedRandom(4242);
    SpawnSmoke(slot, c.width, c.height);
    for (const SmokeRecord& puff : smokeTable[slot]) EXPECT_EQ(puff.active, 0);
    EXPECT_EQ(DrawRandom(), firstRandom);

    big.hitPoints = 1200.0f;
    smokeTable[slot][3].active = 1;
    smokeTable[slot][3].x = 7.0f;
    int expected[smokePerBigEnemy][4] = {};
    SeedRandom(99);
    for (int i = 0; i < smokePerBigEnemy; ++i) {
        if (i == 3) continue;
        for (int n = 0; n < 4; ++n) expected[i][n] = DrawRandom();
    }
    const int following = DrawRandom();
    SeedRandom(99);
    SpawnSmoke(slot, c.width, c.height);
    EXPECT_EQ(DrawRandom(), following);

    EXPECT_EQ(smokeTable[slot][3].x, 7.0f);
    for (int i = 0; i < smokePerBigEnemy; ++i) {
        if (i == 3) continue;
        SCOPED_TRACE("puff " + std::to_string(i));
        const SmokeRecord& puff = smokeTable[slot][i];
        const int column = c.spread != 0 ? expected[i][0] % c.spread : 0;
        EXPECT_EQ(puff.active, 1);
        EXPECT_EQ(puff.x, big.x + static_cast<float>(column));
        EXPECT_EQ(puff.y, big.y + c.drop);
        EXPECT_EQ(puff.kind, expected[i][1] % 4);
        EXPECT_EQ(puff.vy, static_cast<float>(-(100 + expected[i][2] % 100)));
        EXPECT_EQ(puff.vx, static_cast<float>(expected[i][3] % 100 - 50));
        EXPECT_EQ(puff.explosionFrame, 0);
        EXPECT_EQ(puff.angle, RadiansOf(90.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmokeSpawn,
                         ::testing::Values(SmokeSpawnCase{"StageSize", 80, 80, 40, 20.0f},
                                           SmokeSpawnCase{"OddSizeHalvesDown", 81, 81, 41, 20.0f},
                                           SmokeSpawnCase{"NoWiderThanAPuff", 40, 40, 0, 0.0f}),
                         [](const ::testing::TestParamInfo<SmokeSpawnCase>& info) { return info.param.name; });

// Puffs leave above big y - height - r (r a fresh random number per record,
// drawn for free records too) or more than 40 px beside the body; they are
// parked above the playfield, at (-500, -2550).
TEST_F(BigEnemiesTest, SmokeLeavesAboveOrBesideTheBody) {
    constexpr int slot = 0;
    BigEnemyRecord& big = bigEnemyTable[slot];
    big.x = 300.0f;
    big.y = 300.0f;  // with 40 x 40: top line 260 - r, sides 260 and 380
    SeedRandom(31);
    int reach[smokePerBigEnemy];
    for (int& r : reach) r = DrawRandom() % 100;
    const int following = DrawRandom();

    struct Row {
        int active;
        float x, y;
        bool belowTop;  // y is taken from the record's own top line
        float vx, vy;
        int stays;
        float endX, endY;
    };
    const Row rows[smokePerBigEnemy] = {
        {1, 300.0f, 0.0f, true, 0.0f, 0.0f, 1, 300.0f, 0.0f},         // on the top line
        {1, 300.0f, -0.5f, true, 0.0f, 0.0f, 0, parkX, -2550.0f},     // above it
        {1, 259.5f, 300.0f, false, 0.0f, 0.0f, 0, parkX, -2550.0f},   // past the left side
        {1, 260.0f, 300.0f, false, 0.0f, 0.0f, 1, 260.0f, 300.0f},    // on it
        {1, 380.0f, 300.0f, false, 0.0f, 0.0f, 1, 380.0f, 300.0f},    // on the right side
        {1, 380.5f, 300.0f, false, 0.0f, 0.0f, 0, parkX, -2550.0f},   // past it
        {0, parkX, parkY, false, 0.0f, 0.0f, 0, parkX, -2550.0f},     // a free puff, out sideways
        {1, 300.0f, 300.0f, false, -40.0f, -160.0f, 1, 295.0f, 280.0f},  // drifts one frame
    };
    for (int i = 0; i < smokePerBigEnemy; ++i) {
        SmokeRecord& puff = smokeTable[slot][i];
        puff.active = rows[i].active;
        puff.x = rows[i].x;
        puff.y = rows[i].belowTop ? 260.0f - static_cast<float>(reach[i]) + rows[i].y : rows[i].y;
        puff.vx = rows[i].vx;
        puff.vy = rows[i].vy;
    }
    SeedRandom(31);
    MoveSmoke(slot, 40, 40);
    EXPECT_EQ(DrawRandom(), following);
    for (int i = 0; i < smokePerBigEnemy; ++i) {
        SCOPED_TRACE("puff " + std::to_string(i));
        const SmokeRecord& puff = smokeTable[slot][i];
        const float endY = rows[i].belowTop && rows[i].stays ? 260.0f - static_cast<float>(reach[i]) : rows[i].endY;
        EXPECT_EQ(puff.active, rows[i].stays);
        EXPECT_EQ(puff.x, rows[i].endX);
        EXPECT_EQ(puff.y, endY);
    }
}

TEST_F(BigEnemiesTest, OnlyActivePuffsAnimateThroughSevenCells) {
    SmokeRecord* puffs = smokeTable[1];
    puffs[0].active = 1;
    puffs[0].explosionFrame = 6;
    puffs[1].active = 1;
    puffs[1].explosionFrame = 2;
    puffs[2].active = 0;
    puffs[2].explosionFrame = 4;
    DrawSmoke(1);
    EXPECT_EQ(puffs[0].explosionFrame, 0);
    EXPECT_EQ(puffs[1].explosionFrame, 3);
    EXPECT_EQ(puffs[2].explosionFrame, 4);
}

}  // namespace
