/*
 * Checks DrawHud's lives and score digits and ContinuePrompt's state changes by drawing into the
 * cleared back buffer and comparing screen cells with cells of the asset sheets through ShowsCell.
 * HudTest resets game and stage state after the headless set-up, so each test starts from the
 * values set by ResetGame and ResetStage.
 */
#include <gtest/gtest.h>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Hud.h"
#include "game/PlayerWeapons.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

class HudTest : public HeadlessGame {
protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetGame();
        ResetStage();
    }
};

// Small digits are 7×10 cells of AS_MYMY starting at x 8, y 70, shown at screen y 6; digit 3 is
// read from sheet x 7·3 + 8 = 29.
bool ShowsSmallDigit(int x, int digit) { return ShowsCell(x, 6, AS_MYMY, 7 * digit + 8, 70, 7, 10); }
// Large digits are 20×25 cells of AS_SUJI09_2 along y 0; digit 9 comes from sheet x 180.
bool ShowsLargeDigit(int x, int digit) { return ShowsCell(x, 0, AS_SUJI09_2, 20 * digit, 0, 20, 25); }

struct LivesCase {
    int lives;
    int digits[3];  // -1: nothing drawn there
};

class HudLives : public HudTest, public ::testing::WithParamInterface<LivesCase> {};

TEST_P(HudLives, ShowThreeDigitsUnlessNegativeAndTheIconAlways) {
    lives = GetParam().lives;
    kvDraw::Clear();
    DrawHud();
    // The three lives digits sit 10 pixels apart from playfieldLeft + 280, so 983 draws 9, 8 and
    // 3. A negative count draws none of them, but the icon at + 255 is checked in every case.
    for (int j = 0; j < 3; ++j) {
        const int x = playfieldLeft + 280 + 10 * j;
        const int digit = GetParam().digits[j];
        if (digit >= 0) {
            EXPECT_TRUE(ShowsSmallDigit(x, digit)) << "digit " << j;
        } else {
            for (int d = 0; d < 10; ++d) EXPECT_FALSE(ShowsSmallDigit(x, d)) << "digit " << j;
        }
    }
    EXPECT_TRUE(ShowsCell(playfieldLeft + 255, 6, AS_MYMY, 200, 70, 24, 10));
}

INSTANTIATE_TEST_SUITE_P(Counts, HudLives,
                         ::testing::Values(LivesCase{999, {9, 9, 9}}, LivesCase{983, {9, 8, 3}},
                                           LivesCase{-6, {-1, -1, -1}}, LivesCase{0, {0, 0, 0}}));

TEST_F(HudTest, ScoreShowsItsLowerEightDigitsAndTheHighScoreAllNine) {
    score = 123456789;
    hiScore = 987654321;
    kvDraw::Clear();
    DrawHud();
    // The leading digit lies left of the playfield: clipped, nothing drawn.
    for (int x = playfieldLeft - 20; x < playfieldLeft; ++x) {
        for (int y = 0; y < 25; ++y) EXPECT_EQ(plat::ReadPixel(backBuffer, x, y), 0u);
    }
    // Score digit j lies at playfieldLeft - 20 + 20j, so 123456789 puts 2 at j = 1 through 9 at j
    // = 8.
    for (int j = 1; j < 9; ++j) EXPECT_TRUE(ShowsLargeDigit(playfieldLeft - 20 + 20 * j, j + 1)) << j;
    // The high score's small digits start at + 160 and step by 10; reading 9 - j checks 987654321
    // from left to right.
    for (int j = 0; j < 9; ++j) EXPECT_TRUE(ShowsSmallDigit(playfieldLeft + 160 + 10 * j, 9 - j)) << j;
}

TEST_F(HudTest, ContinuePromptIsRaisedOnceAndClearsOnlyTheFirst39ShotsOfPoolC) {
    for (PlayerShotRecord& shot : shotPoolC) shot = PlayerShotRecord{100, 200, 0, 10, 1};
    shotPoolA[5] = PlayerShotRecord{100, 200, 0, 10, 1};
    lives = 1;
    // With one life left the prompt stays down and no shot is cleared.
    ContinuePrompt();
    EXPECT_EQ(continuePrompt, 0);
    EXPECT_EQ(shotPoolC[0].active, 1);

    // A negative count raises the prompt: the game is held, the player is not alive, its velocity
    // is zeroed, and the 200×100 prompt is drawn at + 80, 190.
    lives = -6;
    playerVX = 160.0f;
    playerVY = -160.0f;
    kvDraw::Clear();
    ContinuePrompt();
    EXPECT_EQ(continuePrompt, 1);
    EXPECT_EQ(gameHeld, 1);
    EXPECT_EQ(playerAlive, 0);
    EXPECT_EQ(playerVX, 0.0f);
    EXPECT_EQ(playerVY, 0.0f);
    EXPECT_TRUE(ShowsCell(playfieldLeft + 80, 190, AS_CONTINU1, 0, 0, 200, 100));
    // Only the first 39 shots of pool C are cleared and moved to y 500; the rest of pool C and
    // pool A keep their state.
    for (int i = 0; i < 78; ++i) {
        EXPECT_EQ(shotPoolC[i].active, i < 39 ? 0 : 1) << i;
        EXPECT_EQ(shotPoolC[i].y, i < 39 ? 500 : 200) << i;
    }
    EXPECT_EQ(shotPoolA[5].active, 1);

    // A second call while the prompt is up neither draws nor clears.
    for (PlayerShotRecord& shot : shotPoolC) shot.active = 1;
    kvDraw::Clear();
    ContinuePrompt();
    EXPECT_EQ(shotPoolC[0].active, 1);
    EXPECT_FALSE(ShowsCell(playfieldLeft + 80, 190, AS_CONTINU1, 0, 0, 200, 100));
}

}  // namespace
