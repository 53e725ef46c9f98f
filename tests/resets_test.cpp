#include <gtest/gtest.h>

#include <cstring>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "game/Backgrounds.h"
#include "game/BigEnemies.h"
#include "game/Enemies.h"
#include "game/EnemyShots.h"
#include "game/GameState.h"
#include "game/PoolResets.h"
#include "game/Random.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "stages/Bosses.h"
#include "tests/Headless.h"

namespace {

// What a stage's random draws produce: enemy kinds, shot start cells, stars.
struct StageDraws {
    int enemyKinds[enemySlotCount];
    int shotFrames[enemySlotCount];
    int bigEnemyShotFrames[shotsPerBigEnemy];
    StarRecord stars[starCount];
};

StageDraws TakeDraws() {
    StageDraws draws;
    for (int i = 0; i < enemySlotCount; ++i) {
        draws.enemyKinds[i] = enemyTable[i].kind;
        draws.shotFrames[i] = aimedShotTable[i].animFrame;
    }
    for (int i = 0; i < shotsPerBigEnemy; ++i) draws.bigEnemyShotFrames[i] = bigEnemyShotTable[3][i].animFrame;
    std::memcpy(draws.stars, starTable, sizeof starTable);
    return draws;
}

TEST(ResetStage, SameSecondGivesTheSameStage) {
    StartHeadless(1700000000);
    ResetStage();
    const StageDraws first = TakeDraws();
    ResetStage();
    const StageDraws second = TakeDraws();
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);

    plat::SetManualWallSeconds(1700000001);
    ResetStage();
    const StageDraws third = TakeDraws();
    EXPECT_NE(std::memcmp(&first, &third, sizeof first), 0);
    for (const StarRecord& star : starTable) {
        EXPECT_GE(star.x, -400.0f);
        EXPECT_LT(star.x, 840.0f);
        EXPECT_GE(star.vy, 100.0f);
        EXPECT_LT(star.vy, 200.0f);
    }
}

TEST(ResetStage, KeepsScoreLivesPowerAndPositionAndClearsTheStage) {
    StartHeadless();
    ResetGame();
    score = 12345;
    lives = 983;
    powerFlag1 = powerFlag2 = 1;
    playerX = 77.0f;
    playerY = 333.0f;
    stageProgress = 1234.0f;
    gameHeld = 1;
    continuePrompt = 1;
    playerAlive = 0;
    enemyTable[4].active = 1;
    enemyTable[4].angle = 1.5f;
    ResetStage();
    EXPECT_EQ(score, 12345);
    EXPECT_EQ(lives, 983);
    EXPECT_EQ(powerFlag1, 1);
    EXPECT_EQ(playerX, 77.0f);
    EXPECT_EQ(playerY, 333.0f);
    EXPECT_EQ(stageProgress, 0.0f);
    EXPECT_EQ(gameHeld, 0);
    EXPECT_EQ(continuePrompt, 0);
    EXPECT_EQ(playerAlive, 1);
    EXPECT_EQ(enemyTable[4].active, 0);
    EXPECT_EQ(enemyTable[4].angle, 1.5f);  // the heading is kept
    EXPECT_EQ(enemyTable[4].y, 2550.0f);
    EXPECT_EQ(bigEnemyTable[2].hitPoints, 2000.0f);
}

struct StripCase {
    const char* layout;
    float x;
    float panel0Y;
};

class ResetGameStrips : public ::testing::TestWithParam<StripCase> {};

TEST_P(ResetGameStrips, PanelsStackUpwardsFromThePlayfield) {
    SelectLayout(*FindLayout(GetParam().layout));
    ResetGame();
    for (const PanelRecord* strip : {backStrip1, backStrip2, backStrip3}) {
        EXPECT_EQ(strip[0].x, GetParam().x);
        EXPECT_EQ(strip[0].y, GetParam().panel0Y);
        EXPECT_EQ(strip[1].y, GetParam().panel0Y - 480.0f);
        EXPECT_EQ(strip[panelsPerStrip - 1].y, GetParam().panel0Y - 480.0f * (panelsPerStrip - 1));
    }
    EXPECT_EQ(playerX, GetParam().x + 190.0f);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(score, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResetGameStrips,
                         ::testing::Values(StripCase{"800x600", 180.0f, 120.0f}, StripCase{"640x480", 100.0f, 0.0f},
                                           StripCase{"360x480", -40.0f, 0.0f}));

TEST(ResetAllPools, PutsEveryBossBackAtFullHealth) {
    stage1Boss.hp = 3.0f;
    stage3Clocks.attackClock = 999;
    bossBlasts[5].frame = 2;
    ResetAllPools();
    EXPECT_EQ(stage1Boss.hp, 1020.0f);
    EXPECT_EQ(stage2Boss.hp, 1000.0f);
    EXPECT_EQ(stage3Boss.y, 2550.0f);
    EXPECT_EQ(stage3Clocks.attackClock, 0);
    EXPECT_EQ(bossBlasts[5].frame, 0);
}

TEST(PoolResets, ParkEveryRecordAndKeepOnlyWhatTheRuleKeeps) {
    BulletRecord lines[8];
    FanShotRecord fans[12] = {};
    RingShotRecord rings[6] = {};
    for (BulletRecord& r : lines) r = BulletRecord{99, 0, 1, 2, 0, 0, 3, 4, 5, 6, 7, 8, 0.25f, 0, 1};
    for (FanShotRecord& r : fans) r.animFrame = 99, r.fireCounter = 33, r.active = 1;
    ResetBulletRecords(lines, 8, 10);
    ResetFanShotRecords(fans, 12, 7);
    ResetRingShotRecords(rings, 6, 7, -0.01624962f);
    for (const BulletRecord& r : lines) {
        EXPECT_EQ(r.y, 2550.0f);
        EXPECT_EQ(r.angle, -0.0523599f);
        EXPECT_EQ(r.speed, 0.0f);
        EXPECT_EQ(r.dx, 0.0f);
        EXPECT_EQ(r.active, 0);
        EXPECT_EQ(r.kickTimer, 0.25f);  // the kick timer is not the reset's
        EXPECT_LT(r.animFrame, 10);
    }
    for (const FanShotRecord& r : fans) {
        EXPECT_EQ(r.fireCounter, 0);
        EXPECT_EQ(r.active, 0);
        EXPECT_LT(r.animFrame, 7);
    }
    EXPECT_EQ(rings[5].angle, -0.01624962f);
}

TEST(ResetKey, ClearsTheContinuePromptAndStartsAFreshGame) {
    StartHeadless();
    ResetGame();
    lives = -5;
    score = 900;
    gameHeld = 1;
    continuePrompt = 1;
    currentScene = 3;
    plat::PostMessage(plat::msgKeyDown, 'T', 0);
    DispatchWaitingMessages();
    EXPECT_EQ(gameHeld, 0);
    EXPECT_EQ(continuePrompt, 0);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(currentScene, 1);
    EXPECT_EQ(previousScene, 0);
}


// ResetStage's random draws come in a fixed order: enemy kinds, aimed-shot
// cells, burst cells, big-enemy kinds, their fan-shot cells, smoke kinds,
// then four numbers per star. Replaying the seed finds each at its place.
TEST(ResetStage, DrawsItsRandomNumbersInStepOrder) {
    constexpr long long seconds = 1700000123;
    StartHeadless(seconds);
    ResetStage();
    SeedRandom(static_cast<unsigned>(seconds));
    int draws[643];
    for (int& draw : draws) draw = DrawRandom();
    constexpr int firstBurst = enemySlotCount * 2;
    constexpr int firstSmoke = firstBurst + enemySlotCount * burstSize + bigEnemyCount + bigEnemyCount * shotsPerBigEnemy;
    constexpr int lastStarSpeed = firstSmoke + bigEnemyCount * smokePerBigEnemy + (starCount - 1) * 4 + 3;
    static_assert(lastStarSpeed == 642);
    EXPECT_EQ(enemyTable[0].kind, draws[0] % 4);
    EXPECT_EQ(aimedShotTable[0].animFrame, draws[enemySlotCount] % 10);
    EXPECT_EQ(burstTable[0][0].animFrame, draws[firstBurst] % 10);
    EXPECT_EQ(bigEnemyTable[0].kind, draws[firstBurst + enemySlotCount * burstSize] % 4);
    EXPECT_EQ(smokeTable[0][0].kind, draws[firstSmoke] % 4);
    EXPECT_EQ(starTable[0].type, draws[firstSmoke + bigEnemyCount * smokePerBigEnemy] % 7);
    EXPECT_EQ(starTable[starCount - 1].vy, static_cast<float>(100 + draws[lastStarSpeed] % 100));
}

}  // namespace
