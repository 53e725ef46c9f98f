#include <gtest/gtest.h>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Backgrounds.h"
#include "game/GameState.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

class BackgroundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ASSERT_EQ(StartHeadlessDisplay("800x600"), 1);
        ResetGame();
        frameDelta = 0.02f;
    }
    void TearDown() override { StopHeadlessDisplay(); }
};

// The number of the playfield's right 40 columns, on the row, left black.
int BlackColumnsAtRight(int y) {
    int black = 0;
    for (int x = playfieldLeft + 320; x < playfieldLeft + 360; ++x) black += plat::ReadPixel(backBuffer, x, y) == 0;
    return black;
}

TEST_F(BackgroundsTest, FirstFrameShowsTheStripFortyPixelsLeftAndTheSecondFillsThePlayfield) {
    LoadAssetTable();
    const int row = screenDrop + 240;
    kvDraw::Clear();
    ScrollBackStrip1();
    EXPECT_EQ(BlackColumnsAtRight(row), 40);
    kvDraw::Clear();
    ScrollBackStrip1();
    EXPECT_EQ(BlackColumnsAtRight(row), 0);
}

TEST_F(BackgroundsTest, StripsComeIntoPlaceAfterTheirFirstFrameAndScrollAtTheirSpeeds) {
    ScrollBackStrip1();
    ScrollBackStrip2();
    EXPECT_EQ(backStrip1[0].x, static_cast<float>(playfieldLeft));
    EXPECT_FLOAT_EQ(backStrip1[0].y, screenDrop + 130.0f * 0.02f);
    EXPECT_FLOAT_EQ(backStrip2[1].y, screenDrop - 480.0f + 100.0f * 0.02f);
    EXPECT_FLOAT_EQ(backStrip1[panelsPerStrip - 1].y, screenDrop - 480.0f * (panelsPerStrip - 1) + 130.0f * 0.02f);
}

struct Stage3Case {
    float progress;
    float speed;
};

class Stage3Strip : public BackgroundsTest, public ::testing::WithParamInterface<Stage3Case> {};

TEST_P(Stage3Strip, SpeedFollowsTheStageClockWithBothBandsAtABoundary) {
    stageProgress = GetParam().progress;
    const float before = backStrip3[7].y;
    ScrollBackStrip3();
    EXPECT_NEAR(backStrip3[7].y - before, GetParam().speed * 0.02f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Bands, Stage3Strip,
                         ::testing::Values(Stage3Case{0.0f, 140.0f}, Stage3Case{499.0f, 140.0f},
                                           Stage3Case{500.0f, 290.0f}, Stage3Case{545.0f, 250.0f},
                                           Stage3Case{800.0f, 650.0f}, Stage3Case{1000.0f, 950.0f},
                                           Stage3Case{5000.0f, 150.0f}));

TEST_F(BackgroundsTest, LaunchBaseWaitsThenMovesAndLeavesForGood) {
    const float startY = launchBase.y;
    stageProgress = 100.0f;
    ScrollLaunchBase();
    EXPECT_EQ(launchBase.x, static_cast<float>(playfieldLeft));
    EXPECT_EQ(launchBase.y, startY);
    stageProgress = 140.0f;
    ScrollLaunchBase();
    EXPECT_FLOAT_EQ(launchBase.y, startY + 3.0f);
    launchBase.y = 649.0f;
    ScrollLaunchBase();
    EXPECT_EQ(launchBase.x, -100.0f);
    EXPECT_EQ(launchBase.y, 2550.0f);
    ScrollLaunchBase();
    EXPECT_EQ(launchBase.y, 2550.0f);
}

TEST_F(BackgroundsTest, StarRestartsAboveTheScreenOnlyOnceBelowIt) {
    ResetStage();
    frameDelta = 0.0f;
    starTable[0].y = static_cast<float>(screenHeight);
    starTable[1].y = static_cast<float>(screenHeight) + 0.5f;
    DrawStarfield(80, 80);
    EXPECT_EQ(starTable[0].y, static_cast<float>(screenHeight));  // exactly at the edge: moves on
    EXPECT_LE(starTable[1].y, 0.0f);
    EXPECT_GT(starTable[1].y, -50.0f);
    EXPECT_GE(starTable[1].vy, 80.0f);
    EXPECT_LT(starTable[1].vy, 160.0f);
    EXPECT_GE(starTable[1].x, 0.0f);
    EXPECT_LT(starTable[1].x, 640.0f);
}

}  // namespace
