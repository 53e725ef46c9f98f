#include <gtest/gtest.h>

#include <cstring>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Bombs.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/StageFrame.h"
#include "tests/Headless.h"

namespace {

constexpr int vkRight = 0x27;
constexpr uint32_t marker = 0x00123456;

class StageFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(StartHeadlessDisplay("800x600"), 1);
        kvDraw::SetPlayfield(playfieldLeft, 0, playfieldLeft + 360, screenHeight);
        LoadAssetTable();
        ResetGame();
        ResetStage();
        ResetAllPools();
        frameDelta = 0.016f;
        sceneChanged = 0;
        lastKey = 0;
        plat::ClearSequencerLog();
    }
    void TearDown() override {
        plat::PostMessage(plat::msgKeyUp, vkRight, 0);
        DispatchWaitingMessages();
        StopHeadlessDisplay();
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
