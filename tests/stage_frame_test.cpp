#include <gtest/gtest.h>

#include <cstring>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/StageFrame.h"
#include "tests/Headless.h"

namespace {

using plat::vkRight;
constexpr uint32_t marker = 0x00123456;

class StageFrameTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetGame();
        ResetStage();
        ResetAllPools();
        frameDelta = 0.016f;
        currentScene = 2;
        previousScene = 2;
        sceneChanged = 0;
        lastKey = 0;
        mouseControl = 0;  // steered by the keys, whatever an earlier game chose
        keyboardControl = 1;
        invincible = 0;
        plat::ClearSequencerLog();
    }
    void TearDown() override {
        plat::PostMessage(plat::msgKeyUp, vkRight, 0);
        DispatchWaitingMessages();
        HeadlessGame::TearDown();
    }
};

// Marks the back buffer; a frame that draws anything clears the mark.
void Mark() { plat::WritePixel(backBuffer, 0, 0, marker); }
bool MarkKept() { return plat::ReadPixel(backBuffer, 0, 0) == marker; }

int SongStarts() {
    int starts = 0;
    for (int i = 0; i < plat::SequencerLogCount(); ++i) {
        const char* command = plat::SequencerLogEntry(i);
        if (std::strncmp(command, "open ", 5) == 0 && std::strstr(command, "MIDI/VOLTERN1.MID") != nullptr) ++starts;
    }
    return starts;
}

struct HoldCase {
    const char* name;
    int stage;  // index into stageConfigs
    int sceneChanged;
    int gameHeld;
    int continuePrompt;
    int lastKey;
    bool runs;       // the frame draws and the clock advances
    bool continues;  // the continue key is taken
};

class StageHold : public StageFrameTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(StageHold, HoldsOrRunsOrContinues) {
    const HoldCase& c = GetParam();
    sceneChanged = c.sceneChanged;
    gameHeld = c.gameHeld;
    continuePrompt = c.continuePrompt;
    lastKey = c.lastKey;
    lives = 5;
    score = 700;
    playerAlive = 0;
    Mark();
    RunStageFrame(stageConfigs[c.stage]);
    EXPECT_EQ(stageProgress > 0.0f, c.runs);
    EXPECT_EQ(MarkKept(), !c.runs);
    if (c.continues) {
        EXPECT_EQ(gameHeld, 0);
        EXPECT_EQ(continuePrompt, 0);
        EXPECT_EQ(lives, 111);
        EXPECT_EQ(score, 0);
        EXPECT_EQ(respawning, 1);
        EXPECT_EQ(playerAlive, 1);
    } else {
        EXPECT_EQ(score, 700);
        EXPECT_EQ(lives, 5);
    }
    if (c.runs) {
        EXPECT_EQ(gameHeld, 0);
        EXPECT_EQ(continuePrompt, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StageHold,
    ::testing::Values(HoldCase{"Stage1EntryClearsTheHold", 0, 1, 1, 1, 0, true, false},
                      HoldCase{"Stage2EntryStaysHeld", 1, 1, 1, 0, 0, false, false},
                      HoldCase{"Stage3EntryStaysHeld", 2, 1, 1, 1, 0, false, false},
                      HoldCase{"YWithoutThePromptDoesNothing", 1, 0, 1, 0, 'Y', false, false},
                      HoldCase{"YWithThePromptContinues", 2, 0, 1, 1, 'Y', false, true},
                      HoldCase{"Stage1YWithThePromptContinues", 0, 0, 1, 1, 'Y', false, true},
                      HoldCase{"OtherKeyWithThePromptWaits", 0, 0, 1, 1, 'N', false, false},
                      HoldCase{"NotHeldRuns", 1, 0, 0, 0, 0, true, false}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

TEST_F(StageFrameTest, EachStageClockRunsAtItsRate) {
    const float rates[3] = {20.0f, 18.0f, 16.0f};
    for (int stage = 0; stage < 3; ++stage) {
        stageProgress = 0.0f;
        RunStageFrame(stageConfigs[stage]);
        EXPECT_FLOAT_EQ(stageProgress, rates[stage] * 0.016f) << stage;
    }
}

TEST_F(StageFrameTest, Stage1StartsItsSongOnItsFirstRunningFrameOnly) {
    sceneChanged = 1;
    Stage1Scene();
    sceneChanged = 0;
    Stage1Scene();
    Stage1Scene();
    EXPECT_EQ(SongStarts(), 1);
    EXPECT_EQ(musicCounter, 3);

    gameHeld = 1;  // a paused frame does not count
    Stage1Scene();
    EXPECT_EQ(musicCounter, 3);

    ResetStage();  // the next stage-1 run starts it again
    Stage1Scene();
    EXPECT_EQ(SongStarts(), 2);

    plat::ClearSequencerLog();
    Stage2Scene();
    Stage3Scene();
    EXPECT_EQ(SongStarts(), 0);
}

TEST_F(StageFrameTest, Stage1ShipAnswersTheKeysOnlyFromProgress150) {
    plat::PostMessage(plat::msgKeyDown, vkRight, 0);
    DispatchWaitingMessages();
    const float startX = playerX;
    stageProgress = 100.0f;
    for (int i = 0; i < 5; ++i) Stage1Scene();
    EXPECT_EQ(playerX, startX);

    stageProgress = 149.9f;  // the frame's own step carries it past 150
    for (int i = 0; i < 3; ++i) Stage1Scene();
    EXPECT_GT(playerX, startX);

    // Stage 2 moves the ship from its first frame.
    ResetStage();
    const float stage2X = playerX;
    for (int i = 0; i < 3; ++i) Stage2Scene();
    EXPECT_GT(playerX, stage2X);
}

struct ItemWindowCase {
    int stage;
    float progress;
    int spawns;
};

class StageItemWindow : public StageFrameTest, public ::testing::WithParamInterface<ItemWindowCase> {};

TEST_P(StageItemWindow, ItemSpawnsInsideTheClosedWindowsOnly) {
    frameDelta = 0.0f;  // the clock stands where the case puts it
    stageProgress = GetParam().progress;
    RunStageFrame(stageConfigs[GetParam().stage]);
    EXPECT_EQ(powerUpItem.active, GetParam().spawns);
}

INSTANTIATE_TEST_SUITE_P(Edges, StageItemWindow,
                         ::testing::Values(ItemWindowCase{0, 499.9f, 0}, ItemWindowCase{0, 500.0f, 1},
                                           ItemWindowCase{0, 550.0f, 1}, ItemWindowCase{0, 550.1f, 0},
                                           ItemWindowCase{0, 300.0f, 0}, ItemWindowCase{1, 300.0f, 1},
                                           ItemWindowCase{1, 950.0f, 0}, ItemWindowCase{2, 100.0f, 1},
                                           ItemWindowCase{2, 1050.0f, 1}, ItemWindowCase{2, 1050.5f, 0}));

TEST_F(StageFrameTest, CoinsMoveOnlyInTheSlotsTheStageDrives) {
    struct CoinCase {
        int stage;
        int slot;
        bool moves;
    };
    const CoinCase cases[] = {{0, 14, true}, {0, 15, false}, {0, 17, false}, {1, 10, true},
                              {1, 12, false}, {1, 17, true}, {2, 20, true}, {2, 11, false}};
    for (const CoinCase& c : cases) {
        ResetStage();
        coinTable[c.slot].x = static_cast<float>(playfieldLeft + 100);
        coinTable[c.slot].y = 100.0f;
        coinTable[c.slot].vy = 100.0f;
        coinTable[c.slot].active = 1;
        RunStageFrame(stageConfigs[c.stage]);
        EXPECT_EQ(coinTable[c.slot].y > 100.0f, c.moves) << "stage " << c.stage << " slot " << c.slot;
    }
}

TEST_F(StageFrameTest, LastLifeRaisesThePromptOnceAndNothingIsDrawnUntilY) {
    lives = 0;
    Stage2Scene();
    EXPECT_EQ(continuePrompt, 1);
    EXPECT_EQ(gameHeld, 1);
    const float progress = stageProgress;
    for (int i = 0; i < 3; ++i) {
        Mark();
        Stage2Scene();
        EXPECT_TRUE(MarkKept());
    }
    EXPECT_EQ(stageProgress, progress);
    lastKey = 'Y';
    Stage2Scene();
    EXPECT_EQ(lives, 111);
    EXPECT_EQ(continuePrompt, 0);
    Mark();
    Stage2Scene();
    EXPECT_FALSE(MarkKept());
    EXPECT_GT(stageProgress, progress);
}

// The ship takes the death's 16 lives in its 40th dying frame; the prompt,
// later in the same frame, sees them gone and rises at once.
class StageLastLife : public StageFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageLastLife, PromptRisesInTheDyingFrameThatTakesTheLives) {
    const StageConfig& stage = stageConfigs[GetParam()];
    stageProgress = 200.0f;  // stage 1's ship moves from 150
    lives = 10;
    invincible = 0;
    playerAlive = 0;  // hit in the frame before
    for (int frame = 1; frame < 40; ++frame) {
        RunStageFrame(stage);
        ASSERT_EQ(continuePrompt, 0) << "frame " << frame;
        ASSERT_EQ(lives, 10) << "frame " << frame;
    }
    RunStageFrame(stage);
    EXPECT_EQ(lives, -6);
    EXPECT_EQ(continuePrompt, 1);
    EXPECT_EQ(gameHeld, 1);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageLastLife, ::testing::Values(0, 1, 2));

// Every bound of each stage's configuration, on the bound and just past it.
// The stage clock stands still (frameDelta 0) where the case puts it.
enum BoundKind {
    bossSection,  // the boss moves and draws only above the bound
    attackGate,   // the attack clock runs only below the gate
    attackWrap,   // the clock returns to 0 once it reaches the wrap
    forcedKill,   // from the bound on, the boss is destroyed
    bigEnemies,   // the big enemies come only inside the open window
};

struct BoundCase {
    const char* name;
    int stage;
    BoundKind kind;
    float value;  // stageProgress, or the boss's HP, or the clock before the frame
    bool happens;
};

class StageBounds : public StageFrameTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(StageBounds, EachBoundHoldsOnItsValue) {
    const BoundCase& c = GetParam();
    const float bossSectionFrom[3] = {1460.0f, 350.0f, 600.0f};
    const float insideBossSection[3] = {2000.0f, 2000.0f, 2000.0f};
    const int firstBigEnemySlot[3] = {-1, 0, 2};
    const StageConfig& stage = stageConfigs[c.stage];
    BossState& boss = StageBoss(c.stage);
    BossClocks& clocks = StageBossClocks(c.stage);
    frameDelta = 0.0f;
    stageProgress = insideBossSection[c.stage];
    boss.hp = 500.0f;  // inside every gate
    switch (c.kind) {
    case bossSection:
        stageProgress = c.value;
        break;
    case attackGate:
        boss.hp = c.value;
        break;
    case attackWrap:
        clocks.attackClock = static_cast<int>(c.value);
        break;
    case forcedKill:
    case bigEnemies:
        stageProgress = c.value;
        boss.hp = 5000.0f;  // above every gate: no attack window launches
        break;
    }
    const int flameCell = clocks.flameCell;
    const int attackClock = clocks.attackClock;
    const float hp = boss.hp;
    RunStageFrame(stage);
    switch (c.kind) {
    case bossSection:
        EXPECT_EQ(clocks.flameCell != flameCell, c.happens) << "bound " << bossSectionFrom[c.stage];
        break;
    case attackGate:
        EXPECT_EQ(clocks.attackClock, c.happens ? attackClock + 1 : attackClock);
        break;
    case attackWrap:
        EXPECT_EQ(clocks.attackClock, c.happens ? 0 : attackClock + 1);
        break;
    case forcedKill:
        EXPECT_EQ(boss.hp, c.happens ? 0.0f : hp);
        break;
    case bigEnemies:
        EXPECT_EQ(bigEnemyTable[firstBigEnemySlot[c.stage]].active, c.happens ? 1 : 0);
        EXPECT_EQ(bigEnemyTable[firstBigEnemySlot[c.stage] + 1].active, c.happens ? 1 : 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Configuration, StageBounds,
    ::testing::Values(
        BoundCase{"Stage1BossSectionOnItsBound", 0, bossSection, 1460.0f, false},
        BoundCase{"Stage1BossSectionPastIt", 0, bossSection, 1460.01f, true},
        BoundCase{"Stage2BossSectionOnItsBound", 1, bossSection, 350.0f, false},
        BoundCase{"Stage2BossSectionPastIt", 1, bossSection, 350.01f, true},
        BoundCase{"Stage3BossSectionOnItsBound", 2, bossSection, 600.0f, false},
        BoundCase{"Stage3BossSectionPastIt", 2, bossSection, 600.01f, true},
        BoundCase{"Stage1GateClosedOnIt", 0, attackGate, 1010.0f, false},
        BoundCase{"Stage1GateOpenBelowIt", 0, attackGate, 1009.99f, true},
        BoundCase{"Stage2GateClosedOnIt", 1, attackGate, 980.0f, false},
        BoundCase{"Stage2GateOpenBelowIt", 1, attackGate, 979.99f, true},
        BoundCase{"Stage3GateClosedOnIt", 2, attackGate, 780.0f, false},
        BoundCase{"Stage3GateOpenBelowIt", 2, attackGate, 779.99f, true},
        BoundCase{"Stage1ClockReachesItsWrap", 0, attackWrap, 4298.0f, false},
        BoundCase{"Stage1ClockWrapsFromIt", 0, attackWrap, 4299.0f, true},
        BoundCase{"Stage2ClockReachesItsWrap", 1, attackWrap, 2298.0f, false},
        BoundCase{"Stage2ClockWrapsFromIt", 1, attackWrap, 2299.0f, true},
        BoundCase{"Stage3ClockReachesItsWrap", 2, attackWrap, 4898.0f, false},
        BoundCase{"Stage3ClockWrapsFromIt", 2, attackWrap, 4899.0f, true},
        BoundCase{"Stage1NoKillJustBelowItsBound", 0, forcedKill, 9999.99f, false},
        BoundCase{"Stage1KillOnItsBound", 0, forcedKill, 10000.0f, true},
        BoundCase{"Stage2NoKillJustBelowItsBound", 1, forcedKill, 10999.99f, false},
        BoundCase{"Stage2KillOnItsBound", 1, forcedKill, 11000.0f, true},
        BoundCase{"Stage3NoKillJustBelowItsBound", 2, forcedKill, 10999.99f, false},
        BoundCase{"Stage3KillOnItsBound", 2, forcedKill, 11000.0f, true},
        BoundCase{"Stage2BigEnemiesNotOnTheLowerBound", 1, bigEnemies, 550.0f, false},
        BoundCase{"Stage2BigEnemiesPastIt", 1, bigEnemies, 550.01f, true},
        BoundCase{"Stage2BigEnemiesBelowTheUpperBound", 1, bigEnemies, 11099.99f, true},
        BoundCase{"Stage2BigEnemiesNotOnIt", 1, bigEnemies, 11100.0f, false},
        BoundCase{"Stage3BigEnemiesNotOnTheLowerBound", 2, bigEnemies, 750.0f, false},
        BoundCase{"Stage3BigEnemiesPastIt", 2, bigEnemies, 750.01f, true},
        BoundCase{"Stage3BigEnemiesBelowTheUpperBound", 2, bigEnemies, 11099.99f, true},
        BoundCase{"Stage3BigEnemiesNotOnIt", 2, bigEnemies, 11100.0f, false}),
    [](const ::testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.name); });

TEST_F(StageFrameTest, AttackClockRunsOnlyInsideTheGateAndSeesItsWrapValueOnce) {
    stageProgress = 2000.0f;  // inside stage 1's boss section
    for (int i = 0; i < 3; ++i) Stage1Scene();
    EXPECT_EQ(stage1Clocks.attackClock, 0);  // 1020 hit points: at or above the gate

    stage1Boss.hp = 1009.0f;
    for (int i = 0; i < 3; ++i) Stage1Scene();
    EXPECT_EQ(stage1Clocks.attackClock, 3);

    stage1Clocks.attackClock = 4299;
    Stage1Scene();
    EXPECT_EQ(stage1Clocks.attackClock, 0);
    Stage1Scene();
    EXPECT_EQ(stage1Clocks.attackClock, 1);

    stage1Boss.hp = 0.0f;  // a destroyed boss stops the clock for good
    Stage1Scene();
    EXPECT_EQ(stage1Clocks.attackClock, 1);
}

TEST_F(StageFrameTest, ForcedKillEndsTheStageAboutThreeAndAHalfSecondsLater) {
    stageProgress = 9999.8f;
    int frames = 0;
    while (currentScene != 3 && frames < 1000) {
        currentScene = 2;
        Stage1Scene();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(stage1Boss.hp, 0.0f);
        }
    }
    EXPECT_EQ(currentScene, 3);
    // One run of the clear in the window's first frame (0.16 of end timer at
    // 0.016 s a frame), two in every frame after (0.32): past 70 in frame 220.
    EXPECT_EQ(frames, 220);
    EXPECT_EQ(stageProgress, 0.0f);
    EXPECT_EQ(stage1Boss.hp, 1020.0f);
}

TEST_F(StageFrameTest, OneVeryLongFramePastTheBossWindowStillEndsTheStage) {
    // A machine suspended mid-game: one frame of 300 s carries the stage
    // clock far past where the boss section used to close.
    stageProgress = 9000.0f;
    frameDelta = 300.0f;
    currentScene = 2;
    Stage1Scene();
    EXPECT_EQ(currentScene, 3);
}

}  // namespace
