#include <gtest/gtest.h>

#include <string>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Combat.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/Records.h"
#include "game/Random.h"
#include "platform/Sequencer.h"
#include "platform/Surfaces.h"
#include "platform/Voices.h"
#include "stages/Bosses.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

BossState& Boss(int boss) { return StageBoss(boss); }

BossClocks& Clocks(int boss) {
    static BossClocks* const clocks[bossCount] = {&stage1Clocks, &stage2Clocks, &stage3Clocks};
    return *clocks[boss];
}

// "Stage2Hp500", "Stage3HpMinus100": a test name for a boss at some hp.
std::string HpCaseName(int boss, float hp) {
    const int whole = static_cast<int>(hp);
    const std::string sign = whole < 0 ? "Minus" : "";
    return "Stage" + std::to_string(boss + 1) + "Hp" + sign + std::to_string(whole < 0 ? -whole : whole);
}

// Holding x of each boss, from playfieldLeft.
constexpr float holdLeft[bossCount] = {-40.0f, -70.0f, -40.0f};

// The game's display with every asset loaded, set up once for each suite;
// every test starts with fresh pools and a blank screen.
class BossTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(StartHeadlessGame("800x600"));
    }
    static void TearDownTestSuite() { StopHeadlessDisplay(); }

    void SetUp() override {
        ResetGame();
        ResetStage();
        ResetAllPools();
        SeedRandom(7);
        frameDelta = 0.016f;
        midiOpen = 0;
        plat::ClearVoicePlayLog();
        kvDraw::Clear();
    }

    static void Hold(int boss) {
        Boss(boss).x = static_cast<float>(playfieldLeft) + holdLeft[boss];
        Boss(boss).y = 0.0f;
    }

    static int BomPlays() {
        const int bom = soundTable[assetHandle[AS_SOUND_BOM]].buffers[0].voice;
        int plays = 0;
        for (int i = 0; i < plat::VoicePlayCount(); ++i) plays += plat::VoicePlayLogged(i) == bom ? 1 : 0;
        return plays;
    }

    static bool ScreenIsBlank() {
        for (int y = 0; y < screenHeight; ++y) {
            for (int x = 0; x < screenWidth; ++x) {
                if (plat::ReadPixel(backBuffer, x, y) != 0) return false;
            }
        }
        return true;
    }
};

// ------------------------------------------------------------ movement

using BossRoutine = void (*)();
constexpr BossRoutine moveRoutines[bossCount] = {MoveStage1Boss, MoveStage2Boss, MoveStage3Boss};

// One frame of a script. Every case starts with the boss at
// (playfieldLeft + 10, 5), so a hold, a placement and a move all show.
struct ScriptCase {
    const char* name;
    int boss;
    float timer;  // scriptTimer before the frame
    float delta;  // frameDelta; powers of two keep the sums exact
    float left;   // expected x, from playfieldLeft
    float y;
    float timerAfter;
};

constexpr float startLeft = 10.0f;
constexpr float startY = 5.0f;

class BossScript : public BossTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(BossScript, RunsEveryWindowThatHoldsTheNewTimer) {
    const ScriptCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    boss.scriptTimer = c.timer;
    boss.x = static_cast<float>(playfieldLeft) + startLeft;
    boss.y = startY;
    frameDelta = c.delta;
    moveRoutines[c.boss]();
    EXPECT_FLOAT_EQ(boss.x - static_cast<float>(playfieldLeft), c.left);
    EXPECT_FLOAT_EQ(boss.y, c.y);
    EXPECT_FLOAT_EQ(boss.scriptTimer, c.timerAfter);
}

constexpr float still = startLeft;
constexpr float stillY = startY;

INSTANTIATE_TEST_SUITE_P(
    Edges, BossScript,
    ::testing::Values(
        // Stage 1: placed over (60, 90], falling over [91, 135], held from 135.
        ScriptCase{"S1At60Nothing", 0, 57.5f, 0.25f, still, stillY, 60.0f},
        ScriptCase{"S1Above60Placed", 0, 58.0f, 0.25f, -40.0f, -360.0f, 60.5f},
        ScriptCase{"S1At90Placed", 0, 87.5f, 0.25f, -40.0f, -360.0f, 90.0f},
        ScriptCase{"S1Between90And91Nothing", 0, 88.0f, 0.25f, still, stillY, 90.5f},
        ScriptCase{"S1At91Falls", 0, 88.5f, 0.25f, still, stillY + 20.0f, 91.0f},
        ScriptCase{"S1At135FallsThenHolds", 0, 132.5f, 0.25f, -40.0f, 0.0f, 135.0f},
        ScriptCase{"S1At160HoldsAndLoops", 0, 157.5f, 0.25f, -40.0f, 0.0f, 138.0f},
        ScriptCase{"S1Below160Holds", 0, 157.0f, 0.25f, -40.0f, 0.0f, 159.5f},
        // A frame long enough to reach 162 runs the hold and the first sway step.
        ScriptCase{"S1LongFrameTo162HoldsThenSways", 0, 159.5f, 0.25f, -20.0f, 0.0f, 138.0f},
        ScriptCase{"S1SwayAt200", 0, 197.5f, 0.25f, still + 20.0f, stillY, 138.0f},
        ScriptCase{"S1SwayAt201Diagonal", 0, 198.5f, 0.25f, still + 25.0f, stillY + 12.5f, 138.0f},
        ScriptCase{"S1SwayAt240", 0, 237.5f, 0.25f, still + 25.0f, stillY - 12.5f, 138.0f},
        // Stage 2.
        ScriptCase{"S2Above60Placed", 1, 58.0f, 0.25f, -70.0f, -400.0f, 60.5f},
        ScriptCase{"S2At91Falls", 1, 88.5f, 0.25f, still, stillY + 23.25f, 91.0f},
        ScriptCase{"S2At135FallsThenHolds", 1, 132.5f, 0.25f, -70.0f, 0.0f, 135.0f},
        ScriptCase{"S2At162HoldsThenSways", 1, 159.5f, 0.25f, -50.0f, 0.0f, 162.0f},
        ScriptCase{"S2At171Sways", 1, 168.5f, 0.25f, still + 20.0f, stillY, 171.0f},
        ScriptCase{"S2Between171And172Nothing", 1, 169.0f, 0.25f, still, stillY, 171.5f},
        ScriptCase{"S2At172SwaysBack", 1, 169.5f, 0.25f, still - 20.0f, stillY, 172.0f},
        ScriptCase{"S2At250Holds", 1, 247.5f, 0.25f, -70.0f, 0.0f, 250.0f},
        ScriptCase{"S2At251Sways", 1, 248.5f, 0.25f, still + 25.0f, stillY, 251.0f},
        ScriptCase{"S2At330Sways", 1, 327.5f, 0.25f, still + 25.0f, stillY, 330.0f},
        ScriptCase{"S2At331LoopsTo145", 1, 328.5f, 0.25f, still, stillY, 145.0f},
        // Stage 3: no fly-over; placed from the first frame with time in it.
        ScriptCase{"S3AtZeroNothing", 2, 0.0f, 0.0f, still, stillY, 0.0f},
        ScriptCase{"S3AboveZeroPlaced", 2, 0.0f, 0.0625f, -40.0f, -480.0f, 0.625f},
        ScriptCase{"S3At30Placed", 2, 27.5f, 0.25f, -40.0f, -480.0f, 30.0f},
        ScriptCase{"S3Between30And31Nothing", 2, 28.0f, 0.25f, still, stillY, 30.5f},
        ScriptCase{"S3At31Falls", 2, 28.5f, 0.25f, still, stillY + 26.0f, 31.0f},
        ScriptCase{"S3At75FallsThenHolds", 2, 72.5f, 0.25f, -40.0f, 0.0f, 75.0f},
        ScriptCase{"S3At115Sinks", 2, 112.5f, 0.25f, still, stillY + 15.0f, 115.0f},
        ScriptCase{"S3At116Rises", 2, 113.5f, 0.25f, still, stillY - 15.0f, 116.0f},
        ScriptCase{"S3At140Rises", 2, 137.5f, 0.25f, still, stillY - 15.0f, 140.0f},
        ScriptCase{"S3Between140And141Nothing", 2, 138.0f, 0.25f, still, stillY, 140.5f},
        ScriptCase{"S3At141Holds", 2, 138.5f, 0.25f, -40.0f, 0.0f, 141.0f},
        ScriptCase{"S3At240SwaysThenHolds", 2, 237.5f, 0.25f, -40.0f, 0.0f, 240.0f},
        ScriptCase{"S3At250HoldsThenSways", 2, 247.5f, 0.25f, -2.5f, 0.0f, 250.0f},
        ScriptCase{"S3At321OnlyTheLastStep", 2, 318.5f, 0.25f, still + 50.0f, stillY - 25.0f, 321.0f},
        ScriptCase{"S3At331LoopsTo80", 2, 328.5f, 0.25f, still, stillY, 80.0f},
        ScriptCase{"S3LoopTargetHolds", 2, 78.0f, 0.25f, -40.0f, 0.0f, 80.5f}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// The fly-over of stages 1 and 2 over one frame.
struct FlyoverAt {
    int parked;  // 1: at the park position with speed 0; the rest is ignored
    float left;  // from playfieldLeft
    float y;
    float speed;
};

struct FlyoverCase {
    const char* name;
    int boss;
    float timer;
    float delta;
    FlyoverAt before;
    FlyoverAt after;
};

constexpr FlyoverAt parked{1, 0.0f, 0.0f, 0.0f};

class BossFlyover : public BossTest, public ::testing::WithParamInterface<FlyoverCase> {};

TEST_P(BossFlyover, IsSetBelowTheScreenThenRisesAndParks) {
    const FlyoverCase& c = GetParam();
    FlyoverSprite& flyover = c.boss == 0 ? stage1Flyover : stage2Flyover;
    if (c.before.parked == 0) {
        flyover = FlyoverSprite{static_cast<float>(playfieldLeft) + c.before.left, c.before.y, c.before.speed};
    }
    Boss(c.boss).scriptTimer = c.timer;
    frameDelta = c.delta;
    moveRoutines[c.boss]();
    if (c.after.parked == 1) {
        EXPECT_EQ(flyover.x, parkX);
        EXPECT_EQ(flyover.y, parkY);
        EXPECT_EQ(flyover.speed, 0.0f);
    } else {
        EXPECT_FLOAT_EQ(flyover.x - static_cast<float>(playfieldLeft), c.after.left);
        EXPECT_FLOAT_EQ(flyover.y, c.after.y);
        EXPECT_FLOAT_EQ(flyover.speed, c.after.speed);
    }
    // The boss stays parked through the fly-over.
    EXPECT_EQ(Boss(c.boss).x, parkX);
    EXPECT_EQ(Boss(c.boss).y, parkY);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BossFlyover,
    ::testing::Values(
        FlyoverCase{"S1AtZeroPut", 0, 0.0f, 0.0f, parked, {0, -60.0f, 600.0f, 400.0f}},
        FlyoverCase{"S1At20Put", 0, 17.5f, 0.25f, parked, {0, -60.0f, 600.0f, 400.0f}},
        FlyoverCase{"S1At21Nothing", 0, 18.5f, 0.25f, parked, parked},
        FlyoverCase{"S1Above21Rises", 0, 19.0f, 0.25f, {0, 123.0f, 600.0f, 400.0f}, {0, -60.0f, 500.0f, 400.0f}},
        FlyoverCase{"S1At59Rises", 0, 56.5f, 0.25f, {0, -60.0f, 100.0f, 400.0f}, {0, -60.0f, 0.0f, 400.0f}},
        FlyoverCase{"S1Above59Nothing", 0, 57.0f, 0.25f, {0, -60.0f, 100.0f, 400.0f}, {0, -60.0f, 100.0f, 400.0f}},
        FlyoverCase{"S1ExactlyAtTheTopEdgeStays", 0, 40.0f, 0.25f, {0, -60.0f, -380.0f, 400.0f},
                    {0, -60.0f, -480.0f, 400.0f}},
        FlyoverCase{"S1PastTheTopEdgeParks", 0, 40.0f, 0.25f, {0, -60.0f, -400.0f, 400.0f}, parked},
        FlyoverCase{"S2At13Put", 1, 10.5f, 0.25f, parked, {0, -70.0f, 600.0f, 500.0f}},
        FlyoverCase{"S2At14Nothing", 1, 11.5f, 0.25f, parked, parked},
        FlyoverCase{"S2Above14Rises", 1, 12.0f, 0.25f, {0, -70.0f, 600.0f, 500.0f}, {0, -70.0f, 475.0f, 500.0f}},
        FlyoverCase{"S2PastTheTopEdgeParks", 1, 30.0f, 0.25f, {0, -70.0f, -400.0f, 500.0f}, parked}),
    [](const ::testing::TestParamInfo<FlyoverCase>& info) { return std::string(info.param.name); });

TEST_F(BossTest, FlyoverIsDrawnWhereItWasBeforeEachRise) {
    frameDelta = 0.25f;  // 2.5 timer units and 100 pixels of rise a frame
    auto showsFlyover = [](float y) {
        return ShowsCell(playfieldLeft - 60, static_cast<int>(y), AS_BOSS_BOS111, 0, 0, 480, 480);
    };
    // Up to t = 20 it is drawn first at its park position, then just below
    // the screen: nothing shows.
    for (int frame = 1; frame <= 8; ++frame) {
        kvDraw::Clear();
        MoveStage1Boss();
        EXPECT_TRUE(ScreenIsBlank()) << "frame " << frame;
        EXPECT_EQ(stage1Flyover.y, static_cast<float>(screenHeight));
    }
    // t = 22.5: the rise starts from the bottom edge, still unseen.
    kvDraw::Clear();
    MoveStage1Boss();
    EXPECT_TRUE(ScreenIsBlank());
    EXPECT_EQ(stage1Flyover.y, 500.0f);
    int risingFrames = 0;
    while (stage1Flyover.speed > 0.0f) {
        const float y = stage1Flyover.y;
        kvDraw::Clear();
        MoveStage1Boss();
        if (y > -480.0f) {
            EXPECT_TRUE(showsFlyover(y)) << "drawn at " << y;
        }
        ++risingFrames;
        ASSERT_LT(risingFrames, 20);
    }
    EXPECT_EQ(stage1Flyover.x, parkX);
    EXPECT_EQ(stage1Flyover.y, parkY);
    // Parked, it stays off the screen for the rest of its window.
    while (stage1Boss.scriptTimer < 59.0f) {
        kvDraw::Clear();
        MoveStage1Boss();
        EXPECT_TRUE(ScreenIsBlank());
    }
}

TEST_F(BossTest, Stage1BossNeverLeavesItsHoldAtSixtyFramesASecond) {
    // Whole milliseconds as the clock gives them: 16, 17, 17, 16, 17, 17, ..
    constexpr float deltas[3] = {0.016f, 0.017f, 0.017f};
    int frame = 0;
    while (stage1Boss.scriptTimer < 135.0f) {
        frameDelta = deltas[frame++ % 3];
        MoveStage1Boss();
        ASSERT_LT(frame, 2000);
    }
    // The descent ends a few pixels short of the top; the hold finishes it.
    EXPECT_EQ(stage1Boss.x, static_cast<float>(playfieldLeft - 40));
    EXPECT_EQ(stage1Boss.y, 0.0f);
    for (int i = 0; i < 60 * 600; ++i) {
        frameDelta = deltas[frame++ % 3];
        MoveStage1Boss();
        ASSERT_EQ(stage1Boss.x, static_cast<float>(playfieldLeft - 40)) << "frame " << frame;
        ASSERT_EQ(stage1Boss.y, 0.0f) << "frame " << frame;
        ASSERT_GE(stage1Boss.scriptTimer, 135.0f);
        ASSERT_LT(stage1Boss.scriptTimer, 160.0f);
    }
}

// ------------------------------------------------------------ drawing

constexpr BossRoutine drawRoutines[bossCount] = {DrawStage1Boss, DrawStage2Boss, DrawStage3Boss};

struct BodyLook {
    int images[4];
    int width;
    int height;
};
constexpr BodyLook bodyLooks[bossCount] = {
    {{AS_BOSS_BOSS11, AS_BOSS_BOSS11, AS_BOSS_BOSS11, AS_BOSS_BOSS11}, 440, 360},
    {{AS_BOSS_BOSS71, AS_BOSS_BOSS71_1, AS_BOSS_BOSS71_2, AS_BOSS_BOSS71_3}, 500, 400},
    {{AS_BOSS_BOSS41, AS_BOSS_BOSS41_1, AS_BOSS_BOSS41_2, AS_BOSS_BOSS41_3}, 440, 380},
};

struct BodyCase {
    int boss;
    float hp;
    int image;  // index into the boss's images; -1: no body
    int hitFlagAfter;
};

class BossBody : public BossTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BossBody, ImageFollowsTheHitPointBand) {
    const BodyCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    Hold(c.boss);
    boss.hp = c.hp;
    boss.hitFlag = 1;
    drawRoutines[c.boss]();
    EXPECT_EQ(boss.hitFlag, c.hitFlagAfter);
    const BodyLook& look = bodyLooks[c.boss];
    const int x = static_cast<int>(boss.x);
    if (c.image < 0) {
        EXPECT_TRUE(ScreenIsBlank());
        return;
    }
    EXPECT_TRUE(ShowsCell(x, 0, look.images[c.image], 0, 0, look.width, look.height));
    for (int other = 0; other < 4; ++other) {
        if (look.images[other] == look.images[c.image]) continue;
        EXPECT_FALSE(ShowsCell(x, 0, look.images[other], 0, 0, look.width, look.height)) << "image " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BossBody,
    ::testing::Values(BodyCase{0, 1020.0f, 0, 0}, BodyCase{0, 400.0f, 0, 0}, BodyCase{0, -500.0f, 0, 0},
                      BodyCase{1, 1001.0f, -1, 1}, BodyCase{1, 1000.0f, 0, 1}, BodyCase{1, 501.0f, 0, 1},
                      BodyCase{1, 500.0f, 1, 1}, BodyCase{1, 300.0f, 2, 1}, BodyCase{1, 150.0f, 3, 1},
                      BodyCase{1, -99.0f, 3, 1}, BodyCase{1, -100.0f, -1, 1}, BodyCase{2, 1000.0f, 0, 1},
                      BodyCase{2, 301.0f, 1, 1}, BodyCase{2, 151.0f, 2, 1}, BodyCase{2, 100.0f, 3, 1},
                      BodyCase{2, -100.0f, -1, 1}),
    [](const ::testing::TestParamInfo<BodyCase>& info) { return HpCaseName(info.param.boss, info.param.hp); });

struct BandCase {
    int boss;
    float hp;
    int blasts;  // 1: the band's blasts run
};

class BossDamageBand : public BossTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BossDamageBand, BlastsBangEightTimesAFrameInsideABand) {
    const BandCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    boss.x = 300.0f;
    boss.y = 40.0f;
    boss.hp = c.hp;
    plat::ClearVoicePlayLog();
    for (int frame = 1; frame <= 5; ++frame) {
        drawRoutines[c.boss]();
        EXPECT_EQ(BomPlays(), c.blasts == 1 ? 8 * frame : 0);
        for (const BlastRecord& blast : bossBlasts) {
            if (c.blasts == 0) {
                EXPECT_EQ(blast.frame, 0);
                EXPECT_EQ(blast.x, parkX);
                continue;
            }
            EXPECT_EQ(blast.frame, frame % 4);
            EXPECT_GE(blast.x, boss.x - 100.0f);
            EXPECT_LE(blast.x, boss.x + 339.0f);
            EXPECT_GE(blast.y, boss.y - 100.0f);
            EXPECT_LE(blast.y, boss.y + 259.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, BossDamageBand,
                         ::testing::Values(BandCase{0, 530.0f, 1}, BandCase{1, 470.0f, 0}, BandCase{2, 500.0f, 1},
                                           BandCase{0, 531.0f, 0}, BandCase{1, 330.0f, 1}, BandCase{2, 270.0f, 0},
                                           BandCase{2, 180.0f, 1}, BandCase{0, 120.0f, 0}, BandCase{1, 90.0f, 0}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             return HpCaseName(info.param.boss, info.param.hp);
                         });

struct FlameCase {
    int boss;
    float hp;
    int flames;  // 0, 2 or 4
};

constexpr int flameOffsets[bossCount][4][2] = {
    {{140, 50}, {220, 50}, {60, 100}, {300, 100}},
    {{150, 70}, {270, 70}, {90, 0}, {330, 0}},
    {{140, 70}, {220, 70}, {60, 150}, {300, 150}},
};

class BossFlames : public BossTest, public ::testing::WithParamInterface<FlameCase> {};

TEST_P(BossFlames, BurnOnlyWhileTheBossIsAliveAndLow) {
    const FlameCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    Hold(c.boss);
    boss.x += 0.75f;  // drawn from the truncated position
    boss.hp = c.hp;
    for (const int cell : {0, 1, 9}) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        Clocks(c.boss).flameCell = cell;
        kvDraw::Clear();
        drawRoutines[c.boss]();
        EXPECT_EQ(Clocks(c.boss).flameCell, cell == 9 ? 0 : cell + 1);
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(boss.x) + flameOffsets[c.boss][i][0];
            const int y = flameOffsets[c.boss][i][1] + 28 * cell;
            EXPECT_EQ(ShowsCell(x, y, AS_ZBAK3B, 80 * cell, 0, 80, 80), i < c.flames) << "flame " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, BossFlames,
                         ::testing::Values(FlameCase{0, 91.0f, 0}, FlameCase{0, 90.0f, 2}, FlameCase{1, 71.0f, 2},
                                           FlameCase{1, 70.0f, 4}, FlameCase{2, 1.0f, 4}, FlameCase{2, 0.0f, 0},
                                           FlameCase{0, -5.0f, 0}),
                         [](const ::testing::TestParamInfo<FlameCase>& info) {
                             return HpCaseName(info.param.boss, info.param.hp);
                         });

// ------------------------------------------------------------ clear sequence

constexpr BossRoutine clearRoutines[bossCount] = {Stage1Clear, Stage2Clear, Stage3Clear};

struct ClearCase {
    int boss;
    int nextScene;
    int steps;
    float hpAfterReset;
};

class BossClear : public BossTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(BossClear, SwitchesOnTheFirstRunPastSeventy) {
    const ClearCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    Hold(c.boss);
    stageProgress = 5000.0f;
    currentScene = 99;
    screenTransition.steps = 0;
    frameDelta = 0.5f;  // 5 units a run

    // Alive, the sequence does nothing.
    boss.hp = 1.0f;
    plat::ClearVoicePlayLog();
    clearRoutines[c.boss]();
    EXPECT_EQ(boss.endTimer, 0.0f);
    EXPECT_EQ(BomPlays(), 0);

    boss.hp = 0.0f;
    boss.endTimer = 60.0f;
    for (const float expected : {65.0f, 70.0f}) {
        clearRoutines[c.boss]();
        EXPECT_EQ(boss.endTimer, expected);
        EXPECT_EQ(currentScene, 99);
        EXPECT_EQ(stageProgress, 5000.0f);
    }
    EXPECT_EQ(BomPlays(), 2);  // one bang a run
    clearRoutines[c.boss]();
    EXPECT_EQ(currentScene, c.nextScene);
    EXPECT_EQ(screenTransition.steps, c.steps);
    EXPECT_EQ(screenTransition.step, c.steps);
    // The stage and the pools are fresh for the next stage.
    EXPECT_EQ(stageProgress, 0.0f);
    EXPECT_EQ(boss.hp, c.hpAfterReset);
    EXPECT_EQ(boss.endTimer, 0.0f);
    EXPECT_EQ(boss.x, parkX);
    EXPECT_EQ(bossBlasts[0].x, parkX);
}

INSTANTIATE_TEST_SUITE_P(Stages, BossClear,
                         ::testing::Values(ClearCase{0, 3, 30, 1020.0f}, ClearCase{1, 6, 60, 1000.0f},
                                           ClearCase{2, 4, 60, 1000.0f}),
                         [](const ::testing::TestParamInfo<ClearCase>& info) {
                             return "Stage" + std::to_string(info.param.boss + 1);
                         });

TEST_F(BossTest, ClearRunsFromTheBossDrawOnceHitPointsAreGone) {
    stage2Boss.hp = 0.0f;
    frameDelta = 0.25f;
    plat::ClearVoicePlayLog();
    DrawStage2Boss();
    EXPECT_EQ(stage2Boss.endTimer, 2.5f);
    EXPECT_EQ(BomPlays(), 1);
    EXPECT_EQ(stage2BigBlasts[0].frame, 1);
    EXPECT_EQ(stage2SmallBlasts[0].frame, 1);
}

TEST_F(BossTest, OnlyStage3StopsTheMusicBetweenFiftyAndSixty) {
    frameDelta = 0.25f;  // 2.5 units a run: 47.5, 50, 52.5, .., 62.5
    for (int boss = 0; boss < bossCount; ++boss) {
        SCOPED_TRACE("boss " + std::to_string(boss));
        Boss(boss).hp = 0.0f;
        Boss(boss).endTimer = 45.0f;
        for (int run = 0; run < 7; ++run) {
            midiOpen = 1;
            plat::ClearSequencerLog();
            clearRoutines[boss]();
            const float t = Boss(boss).endTimer;
            const bool stopped = plat::SequencerLogCount() > 0;
            EXPECT_EQ(stopped, boss == bossStage3 && t > 50.0f && t < 60.0f) << "endTimer " << t;
            if (stopped) {
                EXPECT_STREQ(plat::SequencerLogEntry(0), "stop midi");
            }
        }
    }
    midiOpen = 0;
}

struct SpreadCase {
    int boss;
    const BlastRecord* big;
    const BlastRecord* small;
    int bigX;
    int bigY;
    int smallX;
    int smallY;
};

class BossClearBlasts : public BossTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(BossClearBlasts, StartAtTheBossTopEdgeWithinTheStageSpread) {
    const SpreadCase& c = GetParam();
    BossState& boss = Boss(c.boss);
    boss.x = 250.5f;
    boss.y = -20.0f;
    boss.hp = -3.0f;
    frameDelta = 0.0f;  // the sequence never ends
    float bigHigh = -1000.0f;
    float smallHigh = -1000.0f;
    for (int run = 1; run <= 500; ++run) {
        clearRoutines[c.boss]();
        for (int i = 0; i < bigBlastCount; ++i) {
            const BlastRecord& blast = c.big[i];
            ASSERT_EQ(blast.frame, run % 4);
            ASSERT_GE(blast.y - boss.y, 0.0f);
            ASSERT_LE(blast.y - boss.y, static_cast<float>(c.bigY - 1));
            ASSERT_GE(blast.x - boss.x, -100.0f);
            ASSERT_LE(blast.x - boss.x, static_cast<float>(c.bigX - 101));
            if (blast.y - boss.y > bigHigh) bigHigh = blast.y - boss.y;
        }
        for (int i = 0; i < smallBlastCount; ++i) {
            const BlastRecord& blast = c.small[i];
            ASSERT_EQ(blast.frame, run % 10);
            ASSERT_GE(blast.y - boss.y, 0.0f);
            ASSERT_LE(blast.y - boss.y, static_cast<float>(c.smallY - 1));
            ASSERT_GE(blast.x - boss.x, -40.0f);
            ASSERT_LE(blast.x - boss.x, static_cast<float>(c.smallX - 41));
            if (blast.y - boss.y > smallHigh) smallHigh = blast.y - boss.y;
        }
    }
    // The whole of the stage's spread is used.
    EXPECT_GE(bigHigh, static_cast<float>(c.bigY - 5));
    EXPECT_GE(smallHigh, static_cast<float>(c.smallY - 5));
    // The other stages' clear blasts are left alone.
    const BlastRecord* sets[] = {bossBlasts, stage2BigBlasts, stage3BigBlasts};
    const BlastRecord* smallSets[] = {stage1SmallBlasts, stage2SmallBlasts, stage3SmallBlasts};
    for (int other = 0; other < bossCount; ++other) {
        if (other == c.boss) continue;
        EXPECT_EQ(sets[other][0].x, parkX) << "boss " << other;
        EXPECT_EQ(smallSets[other][0].x, parkX) << "boss " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, BossClearBlasts,
                         ::testing::Values(SpreadCase{0, bossBlasts, stage1SmallBlasts, 440, 360, 440, 360},
                                           SpreadCase{1, stage2BigBlasts, stage2SmallBlasts, 500, 350, 500, 350},
                                           SpreadCase{2, stage3BigBlasts, stage3SmallBlasts, 440, 320, 440, 310}),
                         [](const ::testing::TestParamInfo<SpreadCase>& info) {
                             return "Stage" + std::to_string(info.param.boss + 1);
                         });

}  // namespace
