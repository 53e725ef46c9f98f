// Every picture the generator writes goes through the game's own loader.
#include <gtest/gtest.h>

#include "DrawnArt.h"
#include "engine/kvDraw.h"
#include "game/AssetList.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

TEST(AssetsLoad, EveryBitmapLoadsAndEachDrawnFileIsAtLeastItsSize) {
    ASSERT_EQ(1, StartHeadlessDisplay("800x600"));
    SpriteHandle handles[assetCount] = {};
    SpriteHandle expected = firstLoadedSlot;
    for (int asset = 0; asset < assetCount; ++asset) {
        if (assetList[asset].isSound != 0) continue;
        handles[asset] = kvDraw::LoadObject(assetList[asset].path, 1);
        EXPECT_EQ(expected++, handles[asset]) << assetList[asset].path;
    }
    EXPECT_EQ(0, capturedBoxCount);

    for (const ArtEntry& entry : drawnArt) {
        const SpriteSlot& slot = spriteTable[handles[entry.asset]];
        SCOPED_TRACE(assetList[entry.asset].path);
        EXPECT_GE(slot.width, entry.width);
        EXPECT_GE(slot.height, entry.height);
        // The pixels are the generator's, black exactly 0.
        const Canvas canvas = DrawArt(entry);
        int wrong = 0;
        for (int y = 0; y < canvas.height && y < slot.height; ++y) {
            for (int x = 0; x < canvas.width && x < slot.width; ++x) {
                const Rgb colour = GetPixel(canvas, x, y);
                wrong += plat::ReadPixel(slot.surface, x, y) != plat::PixelOfRgb(colour.r, colour.g, colour.b);
            }
        }
        EXPECT_EQ(0, wrong);
    }
    StopHeadlessDisplay();
}

}  // namespace
