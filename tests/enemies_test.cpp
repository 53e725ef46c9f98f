#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Trig.h"
#include "platform/Surfaces.h"
#include "platform/Voices.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

constexpr float step = 0.05f;  // frameDelta of the movement tests

bool SameRecord(const EnemyRecord& a, const EnemyRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectParked(const EnemyRecord& enemy) {
    EXPECT_EQ(enemy.active, 0);
    EXPECT_EQ(enemy.x, -500.0f);
    EXPECT_EQ(enemy.y, 2550.0f);
}

class EnemiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        SelectLayout(*FindLayout("800x600"));
        ResetStage();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = step;
        playerX = 250.0f;
    }
};

// ------------------------------------------------------------------ movement

struct Motion {
    float x, y, vx, vy, timer, angle;
};

struct MoveCase {
    const char* name;
    int pattern;
    float shipX;
    int frames;
    Motion start;  // x and y of the start are always (300, 100)
    Motion want;
};

class EnemyPatterns : public EnemiesTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(EnemyPatterns, MoveFromAKnownStart) {
    const MoveCase& c = GetParam();
    playerX = c.shipX;
    EnemyRecord& enemy = enemyTable[5];
    enemy.x = 300.0f;
    enemy.y = 100.0f;
    enemy.vx = c.start.vx;
    enemy.vy = c.start.vy;
    enemy.timer = c.start.timer;
    enemy.angle = c.start.angle;
    enemy.active = 1;
    for (int frame = 0; frame < c.frames; ++frame) MoveEnemy(5, c.pattern, 80, 80);
    EXPECT_EQ(enemy.active, 1);
    EXPECT_NEAR(enemy.x, c.want.x, 1e-3);
    EXPECT_NEAR(enemy.y, c.want.y, 1e-3);
    EXPECT_EQ(enemy.vx, c.want.vx);
    EXPECT_EQ(enemy.vy, c.want.vy);
    EXPECT_NEAR(enemy.timer, c.want.timer, 1e-4);
    EXPECT_NEAR(enemy.angle, c.want.angle, 1e-6);
}

const float deg1 = RadiansOf(1.0f);
const float deg2 = RadiansOf(2.0f);

// At 0.05 s a frame: the zigzag and swerve timers gain 0.5, the hooks' 2,
// the loops' 4; a circler moves 8.5 pixels.
INSTANTIATE_TEST_SUITE_P(
    Frames, EnemyPatterns,
    ::testing::Values(
        MoveCase{"StraightOnlyFalls", 0, 250, 3, {0, 0, 30, 100, 0, 0}, {300, 115, 30, 100, 0, 0}},
        MoveCase{"ChaseTurnsTowardsTheShipAfterMoving", 1, 250, 3, {0, 0, 0, 100, 0, 0}, {295, 115, -50, 100, 0, 0}},
        MoveCase{"ChaseKeepsItsSpeedLevelWithTheShip", 1, 300, 2, {0, 0, 0, 100, 0, 0}, {300, 110, 0, 100, 0, 0}},
        MoveCase{"ChaseOvershootsAndTurnsBack", 1, 301, 3, {0, 0, -50, 100, 0, 0}, {302.5f, 115, -50, 100, 0, 0}},
        MoveCase{"ZigzagOutbound", 2, 250, 2, {0, 0, 40, 100, 0, 0}, {304, 110, 40, 100, 1, 0}},
        MoveCase{"ZigzagAtExactlyTwentyBothStepsCancel", 2, 250, 1, {0, 0, 40, 100, 19.5f, 0},
                 {300, 105, 40, 100, 20, 0}},
        MoveCase{"ZigzagBack", 2, 250, 1, {0, 0, 40, 100, 20, 0}, {298, 105, 40, 100, 20.5f, 0}},
        MoveCase{"ZigzagHoldsBetween40And41", 2, 250, 1, {0, 0, 40, 100, 40, 0}, {300, 105, 40, 100, 40.5f, 0}},
        MoveCase{"ZigzagRestartsAt41", 2, 250, 2, {0, 0, 40, 100, 40.5f, 0}, {302, 110, 40, 100, 0.5f, 0}},
        MoveCase{"SwerveKeepsTheBandVxBetweenBands", 3, 250, 1, {0, 0, 10, 77, 20, 0}, {300.5f, 106, 10, 77, 20.5f, 0}},
        MoveCase{"SwerveBandIncludesItsUpperEdge", 3, 250, 1, {0, 0, 99, 77, 19.5f, 0}, {304.95f, 106, 10, 77, 20, 0}},
        MoveCase{"SwerveTakesTheNextBand", 3, 250, 1, {0, 0, 10, 77, 20.5f, 0}, {300.5f, 106, 15, 77, 21, 0}},
        MoveCase{"SwerveRestartKeepsVx", 3, 250, 1, {0, 0, 180, 77, 380.5f, 0}, {309, 106, 180, 77, 0, 0}},
        MoveCase{"SwerveFirstBandAfterRestart", 3, 250, 2, {0, 0, 180, 77, 380.5f, 0}, {318, 112, 10, 77, 0.5f, 0}},
        MoveCase{"SwerveLeft", 4, 250, 1, {0, 0, 40, 77, 100.5f, 0}, {298, 106, 70, 77, 101, 0}},
        MoveCase{"HookLevelsOut", 5, 250, 1, {0, 0, 180, 220, 89, 0}, {309, 111, 90, 0, 91, 0}},
        MoveCase{"HookRestartsThenFallsAgain", 5, 250, 2, {0, 0, 90, 0, 199, 0}, {309, 100, 0, 220, 2, 0}},
        MoveCase{"HookLeft", 6, 250, 2, {0, 0, 0, 220, 9, 0}, {298, 122, 40, 220, 13, 0}},
        MoveCase{"LoopTurnsUpAfter100", 7, 250, 2, {0, 0, 90, 0, 97, 0}, {304.5f, 95.5f, 0, -90, 105, 0}},
        MoveCase{"LoopLeft", 8, 250, 1, {0, 0, -180, -220, 147, 0}, {309, 89, -240, -220, 151, 0}},
        MoveCase{"CircleStartsStraightLeft", 9, 250, 1, {0, 0, 0, 0, 0, 0}, {291.5f, 100, 0, 0, 0, deg1}},
        MoveCase{"CircleTurnsDown", 9, 250, 2, {0, 0, 0, 0, 0, 0}, {283.001295f, 100.148346f, 0, 0, 0, deg2}},
        MoveCase{"CounterCircleStartsStraightRight", 10, 250, 2, {0, 0, 0, 0, 0, 0},
                 {316.998705f, 100.148346f, 0, 0, 0, -deg2}},
        MoveCase{"CircleWrapsToOneDegree", 9, 250, 1, {0, 0, 0, 0, 0, RadiansOf(359.5f)},
                 {291.500324f, 99.925824f, 0, 0, 0, deg1}},
        MoveCase{"CounterCircleWrapsToMinusOneDegree", 10, 250, 1, {0, 0, 0, 0, 0, RadiansOf(-359.5f)},
                 {308.499676f, 99.925824f, 0, 0, 0, -deg1}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(EnemiesTest, InactiveEnemyDoesNotMoveButStillLeaves) {
    EnemyRecord& enemy = enemyTable[2];
    enemy.x = 300.0f;
    enemy.y = 100.0f;
    enemy.vx = 40.0f;
    enemy.vy = 100.0f;
    enemy.timer = 10.0f;
    for (int pattern = 0; pattern <= 10; ++pattern) MoveEnemy(2, pattern, 80, 80);
    EXPECT_EQ(enemy.x, 300.0f);
    EXPECT_EQ(enemy.y, 100.0f);
    EXPECT_EQ(enemy.timer, 10.0f);
    enemy.y = 700.0f;
    MoveEnemy(2, 0, 80, 80);
    ExpectParked(enemy);
}

TEST_F(EnemiesTest, LeavesOnlyPastTheEdgesForItsOwnSize) {
    struct Case {
        float x, y;
        bool parked;
    };
    // A 240 x 450 enemy on an 800 x 600 screen.
    const Case cases[] = {
        {300, 1050, false}, {300, 1050.5f, true}, {-240, 100, false}, {-240.5f, 100, true},
        {800, 100, false},  {800.5f, 100, true},  {300, -450, false}, {300, -450.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.x << ", " << c.y << ")");
        EnemyRecord& enemy = enemyTable[9];
        enemy.x = c.x;
        enemy.y = c.y;
        enemy.vx = 0.0f;
        enemy.vy = 0.0f;
        enemy.active = 1;
        MoveEnemy(9, 0, 240, 450);
        if (c.parked) {
            ExpectParked(enemy);
        } else {
            EXPECT_EQ(enemy.active, 1);
            EXPECT_EQ(enemy.x, c.x);
            EXPECT_EQ(enemy.y, c.y);
        }
    }
}

TEST_F(EnemiesTest, LoopComesDownTurnsBackUpAndParksOnceAboveTheTop) {
    EnemyRecord& enemy = enemyTable[0];
    enemy.x = static_cast<float>(playfieldLeft);
    enemy.y = -80.0f;
    enemy.vx = 30.0f;
    enemy.vy = 100.0f;
    enemy.active = 1;
    float lowest = enemy.y;
    float risenFrom = 0.0f;
    int frames = 0;
    while (enemy.active == 1 && frames < 200) {
        const float y = enemy.y;
        const float vy = enemy.vy;
        const float timer = enemy.timer;
        MoveEnemy(0, 7, 80, 80);
        ++frames;
        if (enemy.active == 1) {
            EXPECT_GE(enemy.y + 80.0f, 0.0f) << "frame " << frames;
            if (enemy.y < y) {
                // It climbs only once the timer has passed 100.
                EXPECT_GT(timer, 100.0f) << "frame " << frames;
                if (risenFrom == 0.0f) risenFrom = y;
            }
            if (enemy.y > lowest) lowest = enemy.y;
        } else {
            // The step it was parked for took it above the top edge.
            EXPECT_LT(y + vy * step + 80.0f, 0.0f);
        }
    }
    ExpectParked(enemy);
    // Well down the playfield, then one climb from its lowest point.
    EXPECT_GT(lowest, 150.0f);
    EXPECT_EQ(risenFrom, lowest);
}

TEST_F(EnemiesTest, UnknownPatternsChangeNothing) {
    EnemyRecord& enemy = enemyTable[4];
    enemy.x = 300.0f;
    enemy.y = 100.0f;
    enemy.vx = 40.0f;
    enemy.vy = 100.0f;
    enemy.timer = 30.0f;
    enemy.angle = 0.5f;
    enemy.active = 1;
    const EnemyRecord before = enemy;
    for (int pattern : {-1, 11, 12, 1000, INT_MIN, INT_MAX}) {
        MoveEnemy(4, pattern, 80, 80);
        EXPECT_TRUE(SameRecord(enemy, before)) << "pattern " << pattern;
    }
}

// --------------------------------------------------------------------- spawn

TEST_F(EnemiesTest, SpawnDrawsXKindVyVxInOrderAndNothingForABusySlot) {
    EnemyRecord& enemy = enemyTable[7];
    enemy.hit = 1;
    enemy.explosionFrame = 4;
    enemy.flameStep = 9;
    enemy.timer = 55.0f;
    enemy.angle = 2.0f;
    SeedRandom(7);
    const int r1 = DrawRandom();
    const int r2 = DrawRandom();
    const int r3 = DrawRandom();
    const int r4 = DrawRandom();
    SeedRandom(7);
    SpawnEnemy(7, 999, 120);
    EXPECT_EQ(enemy.x, static_cast<float>(playfieldLeft + r1 % 290));
    EXPECT_EQ(enemy.y, -120.0f);
    EXPECT_EQ(enemy.kind, r2 % 4);
    EXPECT_EQ(enemy.vy, static_cast<float>(70 + r3 % 70));
    EXPECT_EQ(enemy.vx, static_cast<float>(20 + r4 % 20));
    EXPECT_EQ(enemy.active, 1);
    EXPECT_EQ(enemy.hit, 0);
    EXPECT_EQ(enemy.explosionFrame, 0);
    EXPECT_EQ(enemy.flameStep, 0);
    EXPECT_EQ(enemy.timer, 0.0f);
    EXPECT_EQ(enemy.angle, 0.0f);

    // Busy: the record and the random sequence stay as they are.
    const EnemyRecord spawned = enemy;
    SeedRandom(11);
    const int next = DrawRandom();
    SeedRandom(11);
    SpawnEnemy(7, 80, 80);
    EXPECT_TRUE(SameRecord(enemy, spawned));
    EXPECT_EQ(DrawRandom(), next);

    // A circler starts by going straight left at 170 pixels a second.
    MoveEnemy(7, 9, 80, 120);
    EXPECT_FLOAT_EQ(enemy.x, spawned.x - 170.0f * step);
    EXPECT_EQ(enemy.y, -120.0f);
}

// ------------------------------------------------------------------- drawing

// The game's display with every asset loaded and the sound on.
class EnemyDrawTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetStage();
        frameDelta = step;
        kvDraw::Clear();
    }

    static std::vector<uint32_t> Screen() {
        const int width = plat::SurfaceWidth(backBuffer);
        const int height = plat::SurfaceHeight(backBuffer);
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<size_t>(y) * width + x] = plat::ReadPixel(backBuffer, x, y);
            }
        }
        return pixels;
    }

    static bool ScreenIsBlank() {
        for (uint32_t pixel : Screen()) {
            if (pixel != 0) return false;
        }
        return true;
    }
};

struct Place {
    int dx;
    int dy;
};

struct LookCase {
    int look;
    int body;
    int bodyWidth;
    int bodyHeight;
    Place bodyAt;  // from the enemy's corner
    int flameAsset;
    int flameCount;
    Place flames[2];
};

class EnemyLooks : public EnemyDrawTest, public ::testing::WithParamInterface<LookCase> {};

// Each look's flames in the flame cell of the frame, then its body over
// them, at its place from the truncated corner; the flame cell advances
// and wraps after 19.
TEST_P(EnemyLooks, BodyOverItsFlamesWhoseCellAdvancesAndWraps) {
    const LookCase& c = GetParam();
    EnemyRecord& enemy = enemyTable[3];
    enemy.x = playfieldLeft + 100.8f;
    enemy.y = 200.6f;
    enemy.active = 1;
    const int x = playfieldLeft + 100;
    const int y = 200;
    for (int flameStep : {7, 19}) {
        SCOPED_TRACE("flame cell " + std::to_string(flameStep));
        enemy.flameStep = flameStep;
        kvDraw::Clear();
        DrawEnemy(3, c.look);
        CellLayer layers[3];
        int count = 0;
        for (int i = 0; i < c.flameCount; ++i) {
            layers[count++] = CellLayer{c.flameAsset, 20 * flameStep, 0, 20, 70, x + c.flames[i].dx, y + c.flames[i].dy};
        }
        layers[count++] = CellLayer{c.body, 0, 0, c.bodyWidth, c.bodyHeight, x + c.bodyAt.dx, y + c.bodyAt.dy};
        EXPECT_TRUE(ShowsLayers(layers, count));
        EXPECT_EQ(enemy.flameStep, c.flameCount == 0 ? flameStep : (flameStep + 1) % 20);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flames, EnemyLooks,
    ::testing::Values(LookCase{0, AS_ZAKU_SZAK1, 60, 60, {5, 10}, AS_ZFIRE2, 0, {}},
                      LookCase{1, AS_ZAKU_SZAK2, 70, 80, {0, 0}, AS_ZFIRE1, 1, {{25, -40}}},
                      LookCase{2, AS_ZAKU_SZAK3, 80, 80, {0, 0}, AS_ZFIRE2, 2, {{5, -54}, {55, -54}}},
                      LookCase{4, AS_ZAKU_SZAK5, 80, 80, {0, 0}, AS_ZFIRE2, 2, {{12, -42}, {48, -42}}},
                      LookCase{5, AS_ZAKU_SZAK6, 80, 80, {0, 0}, AS_ZFIRE2, 0, {}},
                      LookCase{6, AS_ZAKU_SZAK6, 80, 80, {0, 0}, AS_ZFIRE2, 0, {}},
                      LookCase{7, AS_ZAKU_SZAK7, 240, 300, {-80, -110}, AS_ZFIRE2, 0, {}},
                      LookCase{9, AS_ZAKU_SZAK9, 240, 300, {-80, -110}, AS_ZFIRE2, 2, {{0, -115}, {60, -115}}},
                      LookCase{10, AS_ZAKU_SZAK10, 240, 440, {-80, -180}, AS_ZFIRE2, 2, {{-10, -185}, {70, -185}}}),
    [](const ::testing::TestParamInfo<LookCase>& info) { return "Look" + std::to_string(info.param.look); });

TEST_F(EnemyDrawTest, LooksNoStageUsesDrawNothing) {
    EnemyRecord& enemy = enemyTable[3];
    enemy.x = playfieldLeft + 100.0f;
    enemy.y = 200.0f;
    enemy.active = 1;
    enemy.flameStep = 5;
    const EnemyRecord before = enemy;
    for (int look : {3, 8, -1, 11, 1000, INT_MIN}) {
        DrawEnemy(3, look);
        EXPECT_TRUE(ScreenIsBlank()) << "look " << look;
        EXPECT_TRUE(SameRecord(enemy, before)) << "look " << look;
    }
}

struct Placement {
    int sheet;
    int cell;
    int x;
    int y;
};

struct ExplosionCase {
    int kind;
    int count;
    Placement pictures[7];
};

class ExplosionPictures : public EnemyDrawTest, public ::testing::WithParamInterface<ExplosionCase> {};

// An enemy hit at (300.7, 200.2) in explosion frame 3: every picture of its
// kind's layout, in order, in cell 3 of its sheet.
TEST_P(ExplosionPictures, DrawTheKindsLayoutForTheFrame) {
    const ExplosionCase& c = GetParam();
    for (int i = 0; i < c.count; ++i) {
        const Placement& p = c.pictures[i];
        kvDraw::Put(p.x, p.y, assetHandle[p.sheet], 3 * p.cell, 0, 4 * p.cell, p.cell);
    }
    const std::vector<uint32_t> expected = Screen();
    kvDraw::Clear();

    EnemyRecord& enemy = enemyTable[8];
    enemy.x = 300.7f;
    enemy.y = 200.2f;
    enemy.kind = c.kind;
    enemy.active = 1;
    enemy.hit = 1;
    enemy.explosionFrame = 3;
    DrawEnemy(8, 2);
    EXPECT_TRUE(Screen() == expected);
    EXPECT_FALSE(ScreenIsBlank());
    EXPECT_EQ(enemy.explosionFrame, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExplosionPictures,
    ::testing::Values(
        ExplosionCase{0,
                      5,
                      {{AS_ZBAK3B, 80, 300, 200},
                       {AS_ZBAK3B, 80, 302, 202},
                       {AS_ZBAK3B, 80, 338, 226},
                       {AS_ZBAK3B, 80, 302, 238},
                       {AS_ZBAK3B, 80, 323, 202}}},
        ExplosionCase{1,
                      5,
                      {{AS_ZBAK3B, 80, 300, 200},
                       {AS_ZBAK3B, 80, 302, 202},
                       {AS_ZBAK3B, 80, 338, 226},
                       {AS_ZBAK3B, 80, 302, 238},
                       {AS_ZBAK3B, 80, 323, 202}}},
        ExplosionCase{2,
                      7,
                      {{AS_ZBAK2B, 80, 300, 200},
                       {AS_ZBAK6B, 40, 308, 202},
                       {AS_ZBAK6B, 40, 323, 241},
                       {AS_ZBAK6B, 40, 341, 217},
                       {AS_ZBAK6B, 40, 302, 229},
                       {AS_ZBAK6B, 40, 299, 202},
                       {AS_ZBAK6B, 40, 335, 196}}},
        ExplosionCase{3,
                      6,
                      {{AS_ZBAK2B, 80, 338, 217},
                       {AS_ZBAK2B, 80, 338, 238},
                       {AS_ZBAK2B, 80, 302, 232},
                       {AS_ZBAK2B, 80, 326, 202},
                       {AS_ZBAK2B, 80, 300, 200},
                       {AS_ZBAK2B, 80, 302, 202}}}),
    [](const ::testing::TestParamInfo<ExplosionCase>& info) { return "Kind" + std::to_string(info.param.kind); });

TEST_F(EnemyDrawTest, UnknownExplosionKindDrawsNothing) {
    for (int kind : {-1, 4, 100, INT_MIN}) {
        DrawExplosion(kind, 300, 200, 3);
        EXPECT_TRUE(ScreenIsBlank()) << "kind " << kind;
    }
}

// ----------------------------------------------------------------- explosion

class EnemyExplosion : public EnemyDrawTest, public ::testing::WithParamInterface<bool> {};

// A swerving enemy hit once (or hit again in its next three frames) over a
// coin slot still busy with a coin that leaves in the third frame: twenty
// explosion frames, two bangs, a coin from the fourth frame on.
TEST_P(EnemyExplosion, LastsTwentyFramesWithTwoBangsAndDropsItsCoinOnceTheSlotIsFree) {
    const bool hitAgain = GetParam();
    const int bom = soundTable[assetHandle[AS_SOUND_BOM]].buffers[0].voice;
    ASSERT_GE(bom, 0);
    EnemyRecord& enemy = enemyTable[6];
    enemy.x = 300.0f;
    enemy.y = 100.0f;
    enemy.vx = 50.0f;
    enemy.vy = 90.0f;
    enemy.kind = 2;
    enemy.active = 1;
    CoinRecord& coin = coinTable[6];
    coin.x = 100.0f;
    coin.y = 590.0f;
    coin.vy = 100.0f;
    coin.active = 1;
    plat::ClearVoicePlayLog();

    MarkEnemyHit(6);
    float droppedX = 0.0f;
    for (int frame = 1; frame <= 20; ++frame) {
        SCOPED_TRACE("explosion frame " + std::to_string(frame));
        if (hitAgain && frame >= 2 && frame <= 4) MarkEnemyHit(6);
        const float y = enemy.y;
        MoveEnemy(6, 3, 80, 80);
        EXPECT_FLOAT_EQ(enemy.y, y + 120.0f * step);  // a swerver keeps falling
        DrawEnemy(6, 2);
        EXPECT_EQ(enemy.vx, 0.0f);
        EXPECT_EQ(enemy.vy, 0.0f);
        ASSERT_EQ(plat::VoicePlayCount(), frame < 11 ? 1 : 2);
        EXPECT_EQ(plat::VoicePlayLogged(frame < 11 ? 0 : 1), bom);
        if (frame < 20) {
            EXPECT_EQ(enemy.active, 1);
            EXPECT_EQ(enemy.hit, 1);
            EXPECT_EQ(enemy.explosionFrame, frame % 10);
            EXPECT_EQ(enemy.explosionCycle, frame / 10);
        }
        if (frame < 4) {
            EXPECT_EQ(coin.vy, 100.0f);  // the old coin, still falling
        } else if (frame == 4) {
            EXPECT_EQ(coin.active, 1);
            EXPECT_EQ(coin.x, enemy.x + 20.0f);
            EXPECT_EQ(coin.y, enemy.y + 20.0f);
            droppedX = coin.x;
        } else {
            EXPECT_EQ(coin.x, droppedX);  // not dropped again
        }
        MoveCoin(6);
    }
    ExpectParked(enemy);
    EXPECT_EQ(enemy.hit, 0);
    EXPECT_EQ(enemy.explosionFrame, 0);
    EXPECT_EQ(enemy.explosionCycle, 0);

    // Parked and no longer hit: the next frames neither bang nor drop.
    MoveEnemy(6, 3, 80, 80);
    DrawEnemy(6, 2);
    EXPECT_EQ(plat::VoicePlayCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Hits, EnemyExplosion, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("HitFourTimes") : std::string("HitOnce");
                         });

}  // namespace
