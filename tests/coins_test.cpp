#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

class CoinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ResetStage();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.02f;
    }

    static void ExpectParked(const CoinRecord& coin) {
        EXPECT_EQ(coin.active, 0);
        EXPECT_EQ(coin.x, -500.0f);
        EXPECT_EQ(coin.y, 2550.0f);
    }
};

TEST_F(CoinsTest, DropPutsACoinNearTheEnemyWithARandomFallSpeed) {
    enemyTable[3].x = 100.5f;
    enemyTable[3].y = 200.25f;
    coinTable[3].collected = 1;  // left over from an earlier coin
    coinTable[3].sparkleFrame = 7;
    SeedRandom(5);
    const int draw = DrawRandom();
    SeedRandom(5);
    DropCoin(3);
    const CoinRecord& coin = coinTable[3];
    EXPECT_EQ(coin.x, 120.5f);
    EXPECT_EQ(coin.y, 220.25f);
    EXPECT_EQ(coin.vy, static_cast<float>(110 + draw % 160));
    EXPECT_EQ(coin.active, 1);
    EXPECT_EQ(coin.collected, 0);
    EXPECT_EQ(coin.sparkleFrame, 0);
}

TEST_F(CoinsTest, DropIntoABusySlotChangesNothingAndDrawsNoRandomNumber) {
    enemyTable[2].x = 100.0f;
    enemyTable[2].y = 100.0f;
    DropCoin(2);
    const CoinRecord first = coinTable[2];
    enemyTable[2].x = 300.0f;  // the exploding enemy calls again, elsewhere
    SeedRandom(9);
    const int next = DrawRandom();
    SeedRandom(9);
    DropCoin(2);
    EXPECT_EQ(coinTable[2].x, first.x);
    EXPECT_EQ(coinTable[2].y, first.y);
    EXPECT_EQ(coinTable[2].vy, first.vy);
    EXPECT_EQ(DrawRandom(), next);

    // Once the first coin has left, the next call drops a new one where the
    // enemy is now.
    coinTable[2].y = 601.0f;
    MoveCoin(2);
    ExpectParked(coinTable[2]);
    DropCoin(2);
    EXPECT_EQ(coinTable[2].active, 1);
    EXPECT_EQ(coinTable[2].x, 320.0f);
}

TEST_F(CoinsTest, CoinFallsAtItsSpeedAndParksOncePastTheBottom) {
    CoinRecord& coin = coinTable[0];
    coin.x = 200.0f;
    coin.y = 580.0f;
    coin.vy = 100.0f;
    coin.active = 1;
    frameDelta = 0.2f;
    MoveCoin(0);
    EXPECT_FLOAT_EQ(coin.y, 600.0f);
    EXPECT_EQ(coin.active, 1);  // exactly at the bottom: still falling
    MoveCoin(0);
    ExpectParked(coin);

    // Not active: it does not fall.
    coin.y = 300.0f;
    MoveCoin(0);
    EXPECT_EQ(coin.y, 300.0f);
}

TEST_F(CoinsTest, SparklingCoinKeepsFallingAndParksPastTheBottom) {
    CoinRecord& coin = coinTable[5];
    coin.x = 200.0f;
    coin.y = 590.0f;
    coin.vy = 200.0f;
    coin.active = 1;
    CollectCoin(5);
    MoveCoin(5);
    EXPECT_FLOAT_EQ(coin.y, 594.0f);
    coin.y = 599.0f;
    MoveCoin(5);
    ExpectParked(coin);
}

// The coins' drawing, on a real back buffer with the stand-in artwork.
class CoinDrawTest : public CoinsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartHeadlessGame("800x600"));
        ResetStage();
        frameDelta = 0.02f;
        kvDraw::Clear();
    }
    void TearDown() override { StopHeadlessDisplay(); }

    // How many of the cell's picture pixels the back buffer shows at (x, y),
    // and how many there are.
    static void CountCellPixels(int asset, int left, int size, int x, int y, int* shown, int* total) {
        const plat::Surface* sheet = spriteTable[assetHandle[asset]].surface;
        *shown = 0;
        *total = 0;
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                const uint32_t pixel = plat::ReadPixel(sheet, left + column, row);
                if (pixel == 0) continue;
                ++*total;
                if (plat::ReadPixel(backBuffer, x + column, y + row) == pixel) ++*shown;
            }
        }
    }
};

TEST_F(CoinDrawTest, CoinThenTwentySparkleFramesThenCleared) {
    CoinRecord& coin = coinTable[1];
    coin.x = 300.7f;
    coin.y = 200.9f;
    coin.active = 1;
    int shown = 0;
    int total = 0;
    DrawCoin(1);
    CountCellPixels(AS_COIN1, 0, 30, 300, 200, &shown, &total);
    EXPECT_GT(total, 0);
    EXPECT_EQ(shown, total);

    CollectCoin(1);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_EQ(coin.active, 1) << "frame " << frame;
        kvDraw::Clear();
        DrawCoin(1);
        // Cells 0..9 twice, centred on the coin.
        CountCellPixels(AS_COINBK1, 80 * (frame % 10), 80, 275, 175, &shown, &total);
        EXPECT_GT(total, 0);
        EXPECT_EQ(shown, total) << "frame " << frame;
    }
    ExpectParked(coin);
    EXPECT_EQ(coin.collected, 0);
    EXPECT_EQ(coin.sparkleFrame, 0);
    EXPECT_EQ(coin.sparkleCycle, 0);
}

}  // namespace
