#include <gtest/gtest.h>

#include <string>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "tests/Headless.h"

namespace {

class BombsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        SelectLayout(*FindLayout("800x600"));
        ResetStage();
        ResetAllPools();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.02f;
        score = 0;
        hiScore = 0;
        powerFlag1 = 0;
        powerFlag2 = 0;
    }

    // Arms bomb i so that its first step starts from (x, y).
    static void Arm(int i, int x, int y) {
        playerX = static_cast<float>(x) + 10.0f;
        playerY = static_cast<float>(y) + 10.0f;
        SpawnBomb(i);
        ASSERT_EQ(bombTable[i].active, 1);
        ASSERT_EQ(bombTable[i].x, x);
        ASSERT_EQ(bombTable[i].y, y);
    }

    static int ActiveBombs() {
        int active = 0;
        for (const BombRecord& bomb : bombTable) active += bomb.active;
        return active;
    }
};

// Bombs that fly along the axes, by index: 7 down, 16 left, 25 up, 34 right.
constexpr int bombDown = 7;
constexpr int bombLeft = 16;
constexpr int bombUp = 25;
constexpr int bombRight = 34;

TEST_F(BombsTest, HoldingTheKeyLaunchesGroupsEveryThirdFrameAndRestartsAtFortyEight) {
    // The group that leaves on each frame of a 48-frame hold, -1 for none.
    int expected[49];
    for (int& group : expected) group = -1;
    const int order[] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    for (int k = 0; k < 15; ++k) expected[3 * (k + 1)] = order[k];

    int launched = 0;
    for (int frame = 1; frame <= 48; ++frame) {
        FireBombFan(0);
        for (int i = 0; i < bombCount; ++i) {
            const int inGroup = expected[frame] >= 0 && i / 5 == expected[frame];
            EXPECT_EQ(bombTable[i].active, inGroup) << "frame " << frame << " bomb " << i;
        }
        launched += ActiveBombs();
        for (BombRecord& bomb : bombTable) bomb.active = 0;  // every bomb free again
        EXPECT_EQ(bombFanCounter, frame == 48 ? 0 : frame);
    }
    EXPECT_EQ(launched, 75);
}

TEST_F(BombsTest, ABusyBombIsNotArmedAgain) {
    bombFanCounter = 2;
    Arm(6, 100, 200);
    playerX = 300.0f;
    playerY = 300.0f;
    FireBombFan(0);  // group 1: bombs 5..9
    EXPECT_EQ(bombTable[6].x, 100);
    EXPECT_EQ(bombTable[6].y, 200);
    EXPECT_EQ(bombTable[5].x, 290);
    EXPECT_EQ(bombTable[9].y, 290);
}

TEST_F(BombsTest, SpawnStartsTenPixelsUpAndLeftOfTheShipOnWholePixels) {
    playerX = 400.7f;
    playerY = 5.5f;  // 5.5 - 10 = -4.5 truncates toward zero
    SpawnBomb(3);
    EXPECT_EQ(bombTable[3].x, 390);
    EXPECT_EQ(bombTable[3].y, -4);
    EXPECT_EQ(bombTable[3].speed, -30);
}

struct StepCase {
    int bomb;
    int dx;
    int dy;
};

class BombStep : public BombsTest, public ::testing::WithParamInterface<StepCase> {};

// The step is computed in single precision: the bombs along the axes move
// exactly 30 pixels, where a double computation would truncate to 29.
TEST_P(BombStep, MovesByTheTruncatedSingleStep) {
    const StepCase& c = GetParam();
    Arm(c.bomb, 400, 300);
    UpdateBombs(0);
    EXPECT_EQ(bombTable[c.bomb].x - 400, c.dx);
    EXPECT_EQ(bombTable[c.bomb].y - 300, c.dy);
    UpdateBombs(0);
    EXPECT_EQ(bombTable[c.bomb].x - 400, 2 * c.dx);
    EXPECT_EQ(bombTable[c.bomb].y - 300, 2 * c.dy);
}

INSTANTIATE_TEST_SUITE_P(Table, BombStep,
                         ::testing::Values(StepCase{0, 28, 10}, StepCase{bombDown, 0, 30},
                                           StepCase{bombLeft, -30, 0}, StepCase{bombUp, 0, -30},
                                           StepCase{bombRight, 30, 0}));

struct LeaveCase {
    int bomb;
    int x;
    int y;
    int parked;
};

class BombLeaving : public BombsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(BombLeaving, ParksOnlyOncePastAnEdge) {
    const LeaveCase& c = GetParam();
    Arm(c.bomb, c.x, c.y);
    UpdateBombs(0);
    if (c.parked != 0) {
        EXPECT_EQ(bombTable[c.bomb].active, 0);
        EXPECT_EQ(bombTable[c.bomb].x, -500);
        EXPECT_EQ(bombTable[c.bomb].y, 500);
    } else {
        EXPECT_EQ(bombTable[c.bomb].active, 1);
    }
}

// Starting points one step before an edge (screen 800 x 600): the step lands
// exactly on the edge, or one pixel past it.
INSTANTIATE_TEST_SUITE_P(Edges, BombLeaving,
                         ::testing::Values(LeaveCase{bombLeft, -50, 300, 0}, LeaveCase{bombLeft, -51, 300, 1},
                                           LeaveCase{bombRight, 770, 300, 0}, LeaveCase{bombRight, 771, 300, 1},
                                           LeaveCase{bombDown, 400, 570, 0}, LeaveCase{bombDown, 400, 571, 1},
                                           LeaveCase{bombUp, 400, -50, 0}, LeaveCase{bombUp, 400, -51, 1}));

TEST_F(BombsTest, ParkedBombStaysParkedAndCannotHit) {
    Arm(bombRight, 771, 300);
    UpdateBombs(0);
    enemyTable[0].x = -500.0f;  // right on the parked bomb
    enemyTable[0].y = 500.0f;
    UpdateBombs(0);
    EXPECT_EQ(bombTable[bombRight].x, -500);
    EXPECT_EQ(enemyTable[0].hit, 0);
    EXPECT_EQ(score, 0);
}

TEST_F(BombsTest, CrossingAnEnemyScoresInEveryFrameOfTheOverlapAndFliesOn) {
    enemyTable[4].x = 400.0f;
    enemyTable[4].y = 200.0f;
    Arm(bombDown, 400, 100);
    // The bomb's y after each step: 130 160 190 220 250 280; the box is [140, 250].
    const int gained[] = {0, 100, 100, 100, 100, 0};
    for (int frame = 0; frame < 6; ++frame) {
        const int before = score;
        UpdateBombs(0);
        EXPECT_EQ(score - before, gained[frame]) << "frame " << frame;
        EXPECT_EQ(bombTable[bombDown].active, 1);
    }
    EXPECT_EQ(enemyTable[4].hit, 1);
}

struct BoxCase {
    float dx;  // enemy position relative to the bomb's position after its step
    float dy;
    int hit;
};

// The enemy box of a bomb at (bx, by): bx in [ex - 40, ex + 50], by in
// [ey - 60, ey + 50], on truncated enemy positions.
constexpr BoxCase enemyBoxCases[] = {
    {40.0f, 0.0f, 1},   {41.0f, 0.0f, 0},  {-50.0f, 0.0f, 1},  {-51.0f, 0.0f, 0},
    {0.0f, 60.0f, 1},   {0.0f, 61.0f, 0},  {0.0f, -50.0f, 1},  {0.0f, -51.0f, 0},
    {40.9f, 60.9f, 1},  // truncated to 40, 60
};

TEST_F(BombsTest, EnemyBoxEdgesOnTruncatedPositions) {
    const int count = static_cast<int>(sizeof enemyBoxCases / sizeof enemyBoxCases[0]);
    Arm(bombDown, 400, 270);  // after the step: (400, 300)
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        enemyTable[k].x = 400.0f + enemyBoxCases[k].dx;
        enemyTable[k].y = 300.0f + enemyBoxCases[k].dy;
        hits += enemyBoxCases[k].hit;
    }
    UpdateBombs(0);
    for (int k = 0; k < count; ++k) EXPECT_EQ(enemyTable[k].hit, enemyBoxCases[k].hit) << "case " << k;
    EXPECT_EQ(score, 100 * hits);
}

TEST_F(BombsTest, EnemiesAboveYTenAreOutOfReach) {
    Arm(bombDown, 400, -10);  // after the step: (400, 20), inside both boxes
    enemyTable[0].x = 400.0f;
    enemyTable[0].y = 9.0f;
    enemyTable[1].x = 400.0f;
    enemyTable[1].y = 9.9f;
    enemyTable[2].x = 400.0f;
    enemyTable[2].y = 10.0f;
    UpdateBombs(0);
    EXPECT_EQ(enemyTable[0].hit, 0);
    EXPECT_EQ(enemyTable[1].hit, 0);
    EXPECT_EQ(enemyTable[2].hit, 1);
    EXPECT_EQ(score, 100);
}

TEST_F(BombsTest, BigEnemiesLoseHitPointsAndAreDestroyedAtZero) {
    frameDelta = 0.25f;  // 25 hit points a frame
    Arm(bombDown, 400, 270);
    const float hitPoints[] = {2000.0f, 25.0f, 25.5f, 1.0f};
    const float y[] = {300.0f, 300.0f, 300.0f, 9.0f};
    for (int slot = 0; slot < bigEnemyCount; ++slot) {
        bigEnemyTable[slot].x = 400.0f;
        bigEnemyTable[slot].y = y[slot];
        bigEnemyTable[slot].hitPoints = hitPoints[slot];
    }
    UpdateBombs(0);
    EXPECT_FLOAT_EQ(bigEnemyTable[0].hitPoints, 1975.0f);
    EXPECT_EQ(bigEnemyTable[0].destroyed, 0);
    EXPECT_EQ(bigEnemyTable[1].hitPoints, 0.0f);
    EXPECT_EQ(bigEnemyTable[1].destroyed, 1);  // at 0 exactly
    EXPECT_EQ(bigEnemyTable[2].destroyed, 0);
    EXPECT_EQ(bigEnemyTable[3].hitPoints, 1.0f);  // above y 10: untouched
    EXPECT_EQ(bigEnemyTable[3].destroyed, 0);
    EXPECT_EQ(score, 300);
    EXPECT_EQ(bombTable[bombDown].active, 1);
}

struct BossCase {
    const char* name;
    BossState* boss;
    float bossX;  // the bomb is at (400, 300) after its step
    float bossY;
    int points;
};

class BombOnBoss : public BombsTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(BombOnBoss, IsConsumedScoresAndDamages) {
    const BossCase& c = GetParam();
    c.boss->x = c.bossX;
    c.boss->y = c.bossY;
    const float hp = c.boss->hp;
    enemyTable[0].x = 400.0f;  // an enemy on the spot is hit before the boss
    enemyTable[0].y = 300.0f;
    Arm(bombDown, 400, 270);
    UpdateBombs(0);
    EXPECT_EQ(bombTable[bombDown].active, 0);
    EXPECT_EQ(bombTable[bombDown].x, 5000);
    EXPECT_EQ(bombTable[bombDown].y, 5000);
    EXPECT_EQ(c.boss->hitFlag, 1);
    EXPECT_FLOAT_EQ(c.boss->hp, hp - 100.0f * 0.02f);
    EXPECT_EQ(score, 100 + c.points);
    UpdateBombs(0);  // spent: nothing more
    EXPECT_EQ(score, 100 + c.points);
}

// Boxes relative to the boss's top-left: y [+10, +200]; x [+80, +300] for
// the bosses of stages 1 and 3, [+50, +390] for stage 2's.
INSTANTIATE_TEST_SUITE_P(Bosses, BombOnBoss,
                         ::testing::Values(BossCase{"Stage1", &stage1Boss, 320.0f, 290.0f, 100},
                                           BossCase{"Stage1FarCorner", &stage1Boss, 100.0f, 100.0f, 100},
                                           BossCase{"Stage3", &stage3Boss, 100.0f, 200.0f, 100},
                                           BossCase{"Stage2", &stage2Boss, 350.0f, 290.0f, 250},
                                           BossCase{"Stage2FarCorner", &stage2Boss, 10.0f, 100.0f, 250}),
                         [](const ::testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

TEST_F(BombsTest, BossesAreTestedStage1ThenStage3ThenStage2AndOnlyTheFirstTakesTheBomb) {
    // The bomb is at (400, 150) after its step, inside all three boxes.
    for (BossState* boss : {&stage1Boss, &stage2Boss, &stage3Boss}) {
        boss->x = 300.0f;
        boss->y = 100.0f;
    }
    stage1Boss.y = -1.0f;  // still above the screen: not tested
    Arm(bombDown, 400, 120);
    UpdateBombs(0);
    EXPECT_EQ(stage1Boss.hitFlag, 0);
    EXPECT_EQ(stage3Boss.hitFlag, 1);
    EXPECT_EQ(stage2Boss.hitFlag, 0);
    EXPECT_FLOAT_EQ(stage2Boss.hp, 1000.0f);
    EXPECT_EQ(score, 100);
}

TEST_F(BombsTest, ABossWhoseYTruncatesToZeroIsInPlay) {
    stage1Boss.x = 300.0f;
    stage1Boss.y = -0.5f;  // box of y: [10, 200]
    Arm(bombDown, 400, 120);
    UpdateBombs(0);
    EXPECT_EQ(stage1Boss.hitFlag, 1);
    EXPECT_EQ(score, 100);
}

TEST_F(BombsTest, BossJustOutsideItsBoxIsNotTouched) {
    stage2Boss.x = 351.0f;  // bomb x 400 < 351 + 50
    stage2Boss.y = 100.0f;
    Arm(bombDown, 400, 270);
    UpdateBombs(0);
    EXPECT_EQ(stage2Boss.hitFlag, 0);
    EXPECT_EQ(bombTable[bombDown].active, 1);
    EXPECT_EQ(score, 0);
}

// The power-up item.

TEST_F(BombsTest, ItemSpawnsWithTheColumnThenTheSpeedAndOnlyWhenNoneIsActive) {
    SeedRandom(11);
    const int first = DrawRandom();
    const int second = DrawRandom();
    const int third = DrawRandom();
    SeedRandom(11);
    SpawnPowerUp();
    EXPECT_EQ(powerUpItem.x, static_cast<float>(playfieldLeft - 10 + first % 320));
    EXPECT_EQ(powerUpItem.y, -60.0f);
    EXPECT_EQ(powerUpItem.speed, static_cast<float>(100 + second % 130));
    EXPECT_EQ(powerUpItem.active, 1);
    EXPECT_EQ(powerUpItem.picked, 0);

    powerUpItem.y = 100.0f;
    SpawnPowerUp();  // already falling: no change, no random number drawn
    EXPECT_EQ(powerUpItem.y, 100.0f);
    EXPECT_EQ(DrawRandom(), third);
}

TEST_F(BombsTest, ItemFallsAtItsSpeedAndParksOncePastTheBottom) {
    powerUpItem = PowerUpItem{100.0f, 580.0f, 0, 100.0f, 0, 1, 0};
    frameDelta = 0.2f;
    MovePowerUp();
    EXPECT_FLOAT_EQ(powerUpItem.y, 600.0f);
    EXPECT_EQ(powerUpItem.active, 1);  // exactly at the bottom: still falling
    MovePowerUp();
    EXPECT_EQ(powerUpItem.active, 0);
    EXPECT_EQ(powerUpItem.x, -500.0f);
    EXPECT_EQ(powerUpItem.y, 2550.0f);

    powerUpItem = PowerUpItem{100.0f, 300.0f, 0, 100.0f, 0, 0, 0};
    MovePowerUp();  // not active: does not move
    EXPECT_EQ(powerUpItem.y, 300.0f);
}

TEST_F(BombsTest, PickupGivesPowerOnTheNextUpdateAndParksTheItem) {
    powerUpItem = PowerUpItem{300.0f, 200.0f, 0, 100.0f, 0, 1, 0};
    CollectPowerUp();
    EXPECT_EQ(powerFlag1, 0);  // not before the next frame's update
    UpdatePowerUp();
    EXPECT_EQ(powerFlag1, 1);
    EXPECT_EQ(powerFlag2, 1);
    EXPECT_EQ(powerUpItem.active, 0);
    EXPECT_EQ(powerUpItem.picked, 0);
    EXPECT_EQ(powerUpItem.x, -500.0f);
    EXPECT_EQ(powerUpItem.y, 2550.0f);
    SpawnPowerUp();  // the same frame may start a new item at once
    EXPECT_EQ(powerUpItem.active, 1);
}

// The item's drawing, on a real back buffer with the stand-in artwork.
class PowerUpDrawTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetStage();
        powerFlag1 = 0;
        powerFlag2 = 0;
        kvDraw::Clear();
    }

    // Pixels of the 60 x 60 item picture found at (x, y); 0 when none.
    static int ItemPixelsAt(int x, int y) {
        const plat::Surface* sheet = spriteTable[assetHandle[AS_SPOWER1]].surface;
        int found = 0;
        for (int row = 0; row < 60; ++row) {
            for (int column = 0; column < 60; ++column) {
                const uint32_t pixel = plat::ReadPixel(sheet, column, row);
                if (pixel != 0 && plat::ReadPixel(backBuffer, x + column, y + row) == pixel) ++found;
            }
        }
        return found;
    }
};

TEST_F(PowerUpDrawTest, DrawnAtItsTruncatedPositionButNotInTheFrameThatGivesThePower) {
    powerUpItem = PowerUpItem{300.9f, 200.6f, 0, 100.0f, 0, 1, 0};
    UpdatePowerUp();
    EXPECT_GT(ItemPixelsAt(300, 200), 100);

    kvDraw::Clear();
    CollectPowerUp();
    UpdatePowerUp();
    EXPECT_EQ(ItemPixelsAt(300, 200), 0);
    EXPECT_EQ(powerFlag1, 1);
}

}  // namespace
