#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <string>

#include "engine/kvDraw.h"
#include "platform/Display.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/TestBitmaps.h"

namespace {

uint32_t Shade(int x, int y) { return plat::PixelOfRgb(x * 3 + 1, y * 5 + 1, (x + y) & 0xFF); }

bool AllBlack(const plat::Surface* surface) {
    for (int y = 0; y < plat::SurfaceHeight(surface); ++y) {
        for (int x = 0; x < plat::SurfaceWidth(surface); ++x) {
            if (plat::ReadPixel(surface, x, y) != 0) return false;
        }
    }
    return true;
}

TEST(SurfaceStore, TheMemoryOfAReleasedSurfaceComesBackBlackInTheNextSurfaceItFits) {
    // One surface stays, so the store is not given back in between.
    plat::Surface* staying = plat::CreateSurface(8, 8, plat::memorySystem);
    plat::Surface* first = plat::CreateSurface(37, 23, plat::memorySystem);
    ASSERT_TRUE(staying != nullptr && first != nullptr);
    const uint32_t* firstPixels = plat::SurfacePixels(first);
    plat::FillRect(first, 0, 0, 37, 23, 0xABCDEF);
    const size_t storeBytes = plat::SurfaceStoreBytes();
    plat::ReleaseSurface(first);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers must still see a released surface's pixels as gone.
    EXPECT_TRUE(__asan_address_is_poisoned(firstPixels));
    EXPECT_TRUE(__asan_address_is_poisoned(firstPixels + 37 * 23 - 1));
#endif

    for (const int side : {23, 9}) {
        SCOPED_TRACE(side);
        plat::Surface* next = plat::CreateSurface(side, side, plat::memorySystem);
        ASSERT_NE(nullptr, next);
        EXPECT_EQ(firstPixels, plat::SurfacePixels(next)) << "the released block is taken again";
        EXPECT_EQ(storeBytes, plat::SurfaceStoreBytes());
        EXPECT_TRUE(AllBlack(next));
#if defined(__SANITIZE_ADDRESS__)
        // Only the part of the block the new surface uses is open again.
        EXPECT_TRUE(__asan_address_is_poisoned(firstPixels + 37 * 23 - 1));
#endif
        plat::FillRect(next, 0, 0, side, side, 0x123456);
        plat::ReleaseSurface(next);
    }
    plat::ReleaseSurface(staying);
}

class SurfaceStoreRestoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, StartHeadlessDisplay("360x600")); }
    void TearDown() override {
        StopHeadlessDisplay();
        RemoveTestBitmapFolder();
    }
};

// After a device reset every image is read again into the memory it had:
// the store does not grow, and each image draws as before.
TEST_F(SurfaceStoreRestoreTest, ARestoreReadsEveryImageBackIntoItsOwnMemory) {
    constexpr int sides[][2] = {{40, 40}, {13, 7}, {100, 3}, {1, 1}};
    SpriteHandle handles[4];
    const uint32_t* pixels[4];
    for (int i = 0; i < 4; ++i) {
        const std::string name = "STORE" + std::to_string(i) + ".BMP";
        const BmpPicture picture{sides[i][0], sides[i][1], 24, Shade, 0, 0, 1, 0};
        handles[i] = kvDraw::LoadObject(WriteTestBmp(name.c_str(), picture).c_str(), 1);
        ASSERT_GE(handles[i], firstLoadedSlot);
        pixels[i] = plat::SurfacePixels(spriteTable[handles[i]].surface);
    }
    const size_t storeBytes = plat::SurfaceStoreBytes();

    plat::MarkDisplayLost();
    for (const SpriteSlot& slot : spriteTable) plat::FillRect(slot.surface, 0, 0, 1, 1, 0x777777);
    kvDraw::Restore();

    EXPECT_EQ(0, capturedBoxCount);
    EXPECT_EQ(storeBytes, plat::SurfaceStoreBytes());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const plat::Surface* surface = spriteTable[handles[i]].surface;
        ASSERT_NE(nullptr, surface);
        EXPECT_FALSE(plat::IsSurfaceLost(surface));
        EXPECT_EQ(pixels[i], plat::SurfacePixels(spriteTable[handles[i]].surface));
        for (int y = 0; y < sides[i][1]; ++y) {
            for (int x = 0; x < sides[i][0]; ++x) ASSERT_EQ(Shade(x, y), plat::ReadPixel(surface, x, y));
        }
    }
}

}  // namespace
