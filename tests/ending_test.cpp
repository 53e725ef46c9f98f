#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Ending.h"
#include "game/GameState.h"
#include "game/PlayerWeapons.h"
#include "game/StartScreen.h"
#include "platform/Messages.h"
#include "platform/Sequencer.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

using plat::vkRight;
using plat::vkSpace;
using plat::vkReturn;
constexpr uint32_t darkBlue = 0x000080;

class EndingTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetGame();
        ResetStage();
        ResetAllPools();
        frameDelta = 0.016f;
        currentScene = 4;
        previousScene = 4;
        sceneChanged = 0;
        lastKey = 0;
        mouseControl = 0;  // steered by the keys, whatever an earlier game chose
        keyboardControl = 1;
        plat::ClearSequencerLog();
    }
    void TearDown() override {
        plat::PostMessage(plat::msgKeyUp, vkRight, 0);
        DispatchWaitingMessages();
        HeadlessGame::TearDown();
    }
};

bool ShowsLargeDigit(int x, int y, int digit) { return ShowsCell(x, y, AS_SUJI09_2, 20 * digit, 0, 20, 25); }

// Each of the seven credit lines: an opaque dark-blue cell with white strokes.
bool ShowsCredits() {
    for (int k = 0; k < creditLineCount; ++k) {
        int blue = 0;
        int strokes = 0;
        for (int y = 180 + 20 * k; y < 180 + 20 * k + 12; ++y) {
            for (int x = playfieldLeft + 60; x < playfieldLeft + 160; ++x) {
                const uint32_t pixel = plat::ReadPixel(backBuffer, x, y);
                blue += pixel == darkBlue ? 1 : 0;
                strokes += (pixel >> 16) >= 0xC0 ? 1 : 0;  // white, or nearly on a smoothed edge
            }
        }
        if (blue < 100 || strokes < 10) return false;
    }
    return true;
}

enum Shown : int {
    showsBanner = 1,
    showsHud = 2,
    showsBoard = 4,
    showsCredits = 8,
    showsPicture1 = 16,
    showsPicture2 = 32,
};

int WhatIsShown() {
    int shown = 0;
    if (ShowsCell(playfieldLeft + 30, 100, AS_MYGOODN, 0, 0, 300, 100)) shown |= showsBanner;
    if (ShowsCell(playfieldLeft + 255, 6, AS_MYMY, 200, 70, 24, 10)) shown |= showsHud;  // the lives icon
    // The board's title inside the playfield (its outer 20 pixels are clipped).
    if (ShowsCell(playfieldLeft, screenDrop / 2 + 40, AS_RANKING1, 20, 0, 360, 100)) shown |= showsBoard;
    if (ShowsCredits()) shown |= showsCredits;
    if (ShowsCell(playfieldLeft, screenDrop, AS_QNCG1, 0, 0, 360, 480)) shown |= showsPicture1;
    if (ShowsCell(playfieldLeft, screenDrop, AS_QNCG2, 0, 0, 360, 480)) shown |= showsPicture2;
    return shown;
}

struct PhaseCase {
    float progress;
    int shown;
};

class EndingPhases : public EndingTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(EndingPhases, EachWindowDrawsItsOwnPartOnly) {
    frameDelta = 0.0f;  // the clock stands where the case puts it
    stageProgress = GetParam().progress;
    EndingScene();
    EXPECT_EQ(WhatIsShown(), GetParam().shown);
    EXPECT_EQ(currentScene, 4);
    EXPECT_EQ(screenTransition.step, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EndingPhases,
    ::testing::Values(PhaseCase{0.0f, showsBanner | showsHud}, PhaseCase{300.0f, showsBanner | showsHud},
                      PhaseCase{300.5f, 0}, PhaseCase{301.0f, showsBoard}, PhaseCase{500.0f, showsBoard},
                      PhaseCase{500.5f, 0}, PhaseCase{501.0f, showsCredits}, PhaseCase{700.0f, showsCredits},
                      PhaseCase{700.5f, 0}, PhaseCase{701.0f, showsPicture1}, PhaseCase{900.0f, showsPicture1},
                      PhaseCase{900.5f, 0}, PhaseCase{901.0f, showsPicture2}, PhaseCase{1100.0f, showsPicture2},
                      PhaseCase{1100.5f, 0}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) {
        char name[32];
        std::snprintf(name, sizeof name, "At%d_%d", static_cast<int>(info.param.progress),
                      static_cast<int>(info.param.progress * 10.0f) % 10);
        return std::string(name);
    });

struct FlightCase {
    float progress;
    bool flies;
};

class EndingFlight : public EndingTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(EndingFlight, ShipAndShotsMoveOnlyInTheFlight) {
    plat::PostMessage(plat::msgKeyDown, vkRight, 0);
    DispatchWaitingMessages();
    shotPoolA[0] = PlayerShotRecord{playfieldLeft + 100, 300, 0, 10, 1};
    const float startX = playerX;
    stageProgress = GetParam().progress;
    for (int i = 0; i < 5; ++i) EndingScene();
    EXPECT_EQ(playerX > startX, GetParam().flies);
    EXPECT_EQ(shotPoolA[0].y != 300, GetParam().flies);
}

INSTANTIATE_TEST_SUITE_P(Phases, EndingFlight,
                         ::testing::Values(FlightCase{0.0f, true}, FlightCase{250.0f, true}, FlightCase{400.0f, false},
                                           FlightCase{600.0f, false}, FlightCase{1000.0f, false}));

int EndingSongStarts() {
    int starts = 0;
    for (int i = 0; i < plat::SequencerLogCount(); ++i) {
        const char* command = plat::SequencerLogEntry(i);
        if (std::strncmp(command, "open ", 5) == 0 && std::strstr(command, "MIDI/VOLTERN2.MID") != nullptr) ++starts;
    }
    return starts;
}

TEST_F(EndingTest, FirstFrameRestartsTheClockAndStartsTheSongWhichOutlastsTheExit) {
    EXPECT_EQ(SceneFrameFunction(4), &EndingScene);
    stageProgress = 777.0f;  // left over from the stage
    sceneChanged = 1;
    EndingScene();
    EXPECT_FLOAT_EQ(stageProgress, 18.0f * 0.016f);
    sceneChanged = 0;
    EndingScene();
    EndingScene();
    EXPECT_EQ(EndingSongStarts(), 1);
    EXPECT_EQ(midiLoop, 1);
    EXPECT_EQ(musicCounter, 3);

    // Leaving neither stops nor restarts it.
    plat::ClearSequencerLog();
    lastKey = vkSpace;
    EndingScene();
    ASSERT_EQ(currentScene, 1);
    EXPECT_EQ(plat::SequencerLogCount(), 0);
}

void ExpectBackOnTheStartScreen() {
    EXPECT_EQ(currentScene, 1);
    EXPECT_EQ(previousScene, 0);
    EXPECT_EQ(screenTransition.kind, 3);
    EXPECT_EQ(screenTransition.steps, 60);
    EXPECT_EQ(screenTransition.step, 60);
}

TEST_F(EndingTest, AtTheEndTheNextGameStartsFreshAndKeepsTheHighScore) {
    score = 1234500;
    hiScore = 1234500;
    lives = 40;
    shotPoolA[3] = PlayerShotRecord{playfieldLeft + 100, 300, 0, -10, 1};

    // 1100.5 + 0.288 lies in no phase and before the end; the next step reaches it.
    stageProgress = 1100.5f;
    EndingScene();
    EXPECT_EQ(currentScene, 4);
    EXPECT_EQ(lives, 40);
    EndingScene();
    ExpectBackOnTheStartScreen();
    EXPECT_EQ(stageProgress, 0.0f);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(hiScore, 1234500);
    EXPECT_EQ(shotPoolA[3].active, 0);

    lastKey = vkReturn;
    StartScreenScene();
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(hiScore, 1234500);
}

class EndingSpace : public EndingTest, public ::testing::WithParamInterface<float> {};

TEST_P(EndingSpace, ReturnsAtOnceAndIsIgnoredByTheStartScreen) {
    score = 80000;
    hiScore = 90000;
    lives = 7;
    stageProgress = GetParam();
    lastKey = vkSpace;
    EndingScene();
    ExpectBackOnTheStartScreen();
    EXPECT_EQ(lastKey, vkSpace);
    EXPECT_EQ(lives, 999);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(hiScore, 90000);

    // Still held when the start screen comes up: it does nothing there.
    StartScreenScene();
    EXPECT_EQ(currentScene, 1);
}

// 1100.9: the end and Space in the same frame.
INSTANTIATE_TEST_SUITE_P(AnyPhase, EndingSpace,
                         ::testing::Values(0.0f, 150.0f, 300.5f, 400.0f, 600.0f, 800.0f, 1000.0f, 1100.9f));

struct BoardCase {
    int hiScore;
    int changedRow;  // -1: the fixed values only
};

class RankingBoard : public EndingTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(RankingBoard, HighScoreTakesTheFirstRowItReaches) {
    constexpr int fixedRows[rankingRowCount] = {100000000, 70000000, 30000000, 20000000, 1000000, 700000, 50000};
    hiScore = GetParam().hiScore;
    score = GetParam().hiScore;
    kvDraw::Clear();
    DrawRankingBoard();
    for (int k = 0; k < rankingRowCount; ++k) {
        const int expected = k == GetParam().changedRow ? GetParam().hiScore : fixedRows[k];
        EXPECT_EQ(rankingTable[k], expected) << "row " << k;
        const int y = screenDrop / 2 + 165 + 40 * k;
        EXPECT_TRUE(ShowsLargeDigit(playfieldLeft + 10, y, k + 1)) << "label of row " << k;
        char digits[16];
        std::snprintf(digits, sizeof digits, "%09d", expected);
        for (int j = 0; j < 9; ++j) {
            EXPECT_TRUE(ShowsLargeDigit(playfieldLeft + 90 + 20 * j, y, digits[j] - '0')) << "row " << k << " digit " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scores, RankingBoard,
    ::testing::Values(BoardCase{500, -1}, BoardCase{49999, -1}, BoardCase{50000, 6}, BoardCase{700000, 5},
                      BoardCase{1500000, 4}, BoardCase{19999999, 4}, BoardCase{20000000, 3},
                      BoardCase{999999999, 0}));

TEST_F(EndingTest, BoardKeepsNothingBetweenCalls) {
    hiScore = 1500000;
    score = 0;
    DrawRankingBoard();
    hiScore = 500;
    DrawRankingBoard();
    EXPECT_EQ(rankingTable[4], 1000000);
}

}  // namespace
