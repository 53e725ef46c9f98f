#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/ErrorMessages.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "platform/Display.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/TestBitmaps.h"

namespace {

uint32_t RedDot(int x, int y) { return x == 1 && y == 1 ? 0xFF0000 : 0x000000; }
uint32_t GreenOnRed(int x, int /*y*/) { return x == 0 ? 0xFF0000 : 0x00FF00; }
uint32_t BlueSquare(int /*x*/, int /*y*/) { return 0x0000FF; }

class SpriteTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, StartHeadlessDisplay("360x600"));
        dot = WriteTestBmp("DOT.BMP", BmpPicture{3, 3, 24, RedDot, 0, 0, 1, 0});
        dotName = dot.c_str();
    }
    void TearDown() override {
        StopHeadlessDisplay();
        RemoveTestBitmapFolder();
    }

    // Expects exactly the boxes given, in order, and forgets them.
    void ExpectBoxes(std::initializer_list<std::string> texts) {
        ASSERT_EQ(static_cast<int>(texts.size()), capturedBoxCount);
        int i = 0;
        for (const std::string& text : texts) EXPECT_EQ(text, capturedBoxes[i++].text);
        capturedBoxCount = 0;
    }

    std::string dot;
    const char* dotName = nullptr;
};

TEST_F(SpriteTableTest, LoadsTakeTheFirstFreeSlotFromFourAndKeepTheirSize) {
    EXPECT_EQ(4, kvDraw::LoadObject(dotName, 1));
    EXPECT_EQ(5, kvDraw::LoadObject(dotName, 1));
    const SpriteSlot& slot = spriteTable[4];
    EXPECT_STREQ(dotName, slot.name);
    EXPECT_EQ(3, slot.width);
    EXPECT_EQ(3, slot.height);
    EXPECT_EQ(2, slot.reloadKind);
    EXPECT_EQ(0u, slot.colourKey);
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(slot.surface, 1, 1));
    EXPECT_EQ(0u, plat::ReadPixel(slot.surface, 0, 0));
    // The game loads with 1: system memory; 2 lets the driver choose.
    EXPECT_EQ(plat::memorySystem, plat::SurfaceMemoryKind(slot.surface));
    EXPECT_EQ(6, kvDraw::LoadObject(dotName, 2));
    EXPECT_EQ(plat::memoryDriverChoice, plat::SurfaceMemoryKind(spriteTable[6].surface));
    EXPECT_EQ(0, capturedBoxCount);
}

TEST_F(SpriteTableTest, NamesUpToThirtyCharactersLoad) {
    // The folder's name varies with the process; pad the file name to reach
    // exactly 30 characters, then one more.
    const std::string folder = TestBitmapFolder();
    std::string file = std::string(30 - folder.size() - 1 - 4, 'N') + ".BMP";
    const std::string thirty = WriteTestBmp(file.c_str(), BmpPicture{3, 3, 24, RedDot, 0, 0, 1, 0});
    ASSERT_EQ(30u, thirty.size());
    file = "N" + file;
    const std::string thirtyOne = WriteTestBmp(file.c_str(), BmpPicture{3, 3, 24, RedDot, 0, 0, 1, 0});
    ASSERT_EQ(31u, thirtyOne.size());

    EXPECT_EQ(0, kvDraw::LoadObject(thirtyOne.c_str(), 1));
    ExpectBoxes({std::string("kvDraw::LoadObject : ") + msgNameTooLong});
    EXPECT_EQ(4, kvDraw::LoadObject(thirty.c_str(), 1));  // the long name took no slot
    EXPECT_NE(nullptr, spriteTable[4].surface);
    EXPECT_EQ(0, kvDraw::SwapObject(thirtyOne.c_str(), 4, 2));
    ExpectBoxes({std::string("kvDraw::SwapObject : ") + msgNameTooLong});
    EXPECT_NE(nullptr, spriteTable[4].surface);  // and changed nothing
}

TEST_F(SpriteTableTest, The497thLoadFindsNoSlot) {
    for (int i = 0; i < 496; ++i) ASSERT_EQ(4 + i, kvDraw::LoadObject(dotName, 1));
    EXPECT_EQ(0, capturedBoxCount);
    EXPECT_EQ(0, kvDraw::LoadObject(dotName, 1));
    ExpectBoxes({std::string("kvDraw::LoadObject : ") + msgTooManyObjects});
}

TEST_F(SpriteTableTest, AFailedLoadKeepsItsSlotSoTheNextLoadTakesTheOneAfter) {
    EXPECT_EQ(0, kvDraw::LoadObject("IMAGE/NOSUCH.BMP", 1));
    ExpectBoxes({std::string("kvDraw::LoadObject : ") + msgBadBitmap});
    EXPECT_STREQ("IMAGE/NOSUCH.BMP", spriteTable[4].name);
    EXPECT_EQ(nullptr, spriteTable[4].surface);
    EXPECT_EQ(5, kvDraw::LoadObject(dotName, 1));
}

TEST_F(SpriteTableTest, LoadsTakeTheCurrentColourKey) {
    const std::string name = WriteTestBmp("GREEN.BMP", BmpPicture{2, 1, 24, GreenOnRed, 0, 0, 1, 0});
    kvDraw::SetColourKey(0x0000FF);  // red, as a ColorRef
    const SpriteHandle keyedRed = kvDraw::LoadObject(name.c_str(), 1);
    kvDraw::SetColourKey(0);
    EXPECT_EQ(0x0000FFu, spriteTable[keyedRed].colourKey);
    EXPECT_EQ(0xFF0000u, plat::SourceKey(spriteTable[keyedRed].surface));

    plat::FillRect(backBuffer, 0, 0, 360, 600, 0x123456);
    kvDraw::Put(10, 10, keyedRed, 0, 0, 2, 1);
    EXPECT_EQ(0x123456u, plat::ReadPixel(backBuffer, 10, 10));
    EXPECT_EQ(0x00FF00u, plat::ReadPixel(backBuffer, 11, 10));
}

TEST_F(SpriteTableTest, RestoreAfterALossReloadsEveryImageUnderItsHandleWithItsKey) {
    const std::string green = WriteTestBmp("GREEN.BMP", BmpPicture{2, 1, 24, GreenOnRed, 0, 0, 1, 0});
    const SpriteHandle first = kvDraw::LoadObject(dotName, 1);
    kvDraw::SetColourKey(0x0000FF);
    const SpriteHandle second = kvDraw::LoadObject(green.c_str(), 1);
    kvDraw::SetColourKey(0);
    ASSERT_EQ(0, capturedBoxCount);

    // The device is reset: everything is lost and holds garbage.
    plat::MarkDisplayLost();
    for (const SpriteSlot& slot : spriteTable) plat::WritePixel(slot.surface, 0, 0, 0x777777);

    // The blit that meets the loss restores and is not repeated.
    kvDraw::Put(100, 100, first, 0, 0, 3, 3);
    EXPECT_EQ(0, capturedBoxCount);
    EXPECT_FALSE(plat::IsSurfaceLost(backBuffer));
    EXPECT_EQ(0u, plat::ReadPixel(backBuffer, 101, 101));
    for (int handle = 0; handle < 4; ++handle) EXPECT_FALSE(plat::IsSurfaceLost(spriteTable[handle].surface));

    const SpriteSlot& one = spriteTable[first];
    const SpriteSlot& two = spriteTable[second];
    EXPECT_STREQ(dotName, one.name);
    EXPECT_EQ(green, two.name);
    EXPECT_EQ(0u, plat::ReadPixel(one.surface, 0, 0));
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(one.surface, 1, 1));
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(two.surface, 0, 0));
    EXPECT_EQ(0u, plat::SourceKey(one.surface));
    EXPECT_EQ(0x0000FFu, two.colourKey);
    EXPECT_EQ(0xFF0000u, plat::SourceKey(two.surface));
    // A reloaded image may live in video memory.
    EXPECT_EQ(plat::memoryDriverChoice, plat::SurfaceMemoryKind(one.surface));

    // The next frame draws as before under the same handles.
    plat::FillRect(backBuffer, 0, 0, 360, 600, 0x123456);
    kvDraw::Put(100, 100, first, 0, 0, 3, 3);
    kvDraw::Put(200, 100, second, 0, 0, 2, 1);
    EXPECT_EQ(0x123456u, plat::ReadPixel(backBuffer, 100, 100));
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(backBuffer, 101, 101));
    EXPECT_EQ(0x123456u, plat::ReadPixel(backBuffer, 200, 100));
    EXPECT_EQ(0x00FF00u, plat::ReadPixel(backBuffer, 201, 100));
}

TEST_F(SpriteTableTest, AReloadThatFailsLeavesTheSlotNamedWithoutASurface) {
    const std::string blue = WriteTestBmp("BLUE.BMP", BmpPicture{2, 2, 24, BlueSquare, 0, 0, 1, 0});
    const SpriteHandle kept = kvDraw::LoadObject(dotName, 1);
    const SpriteHandle gone = kvDraw::LoadObject(blue.c_str(), 1);
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), blue.c_str());
    ASSERT_EQ(0, std::remove(path));
    plat::MarkSurfaceLost(spriteTable[kept].surface);
    plat::MarkSurfaceLost(spriteTable[gone].surface);

    EXPECT_EQ(1, kvDraw::Present());  // the present does not touch sprites
    kvDraw::Put(10, 10, kept, 0, 0, 3, 3);
    ExpectBoxes({std::string("kvDraw::SwapObject : ") + msgBadBitmap});
    EXPECT_NE(nullptr, spriteTable[kept].surface);
    EXPECT_EQ(blue, spriteTable[gone].name);
    EXPECT_EQ(nullptr, spriteTable[gone].surface);
    // Such a slot draws nothing and later restores pass it by.
    kvDraw::Put(10, 10, gone, 0, 0, 2, 2);
    plat::MarkSurfaceLost(backBuffer);
    kvDraw::Clear();
    EXPECT_EQ(0, kvDraw::Present());
    EXPECT_EQ(0, capturedBoxCount);
    EXPECT_EQ(1, kvDraw::Present());
}

TEST_F(SpriteTableTest, ADeviceResetIsRestoredByThePresentThatMeetsIt) {
    const SpriteHandle handle = kvDraw::LoadObject(dotName, 1);
    plat::MarkDisplayLost();
    EXPECT_TRUE(plat::IsPrimaryLost());
    EXPECT_EQ(0, kvDraw::Present());
    EXPECT_FALSE(plat::IsPrimaryLost());
    EXPECT_FALSE(plat::IsSurfaceLost(backBuffer));
    EXPECT_FALSE(plat::IsSurfaceLost(spriteTable[1].surface));
    EXPECT_FALSE(plat::IsSurfaceLost(spriteTable[handle].surface));
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(spriteTable[handle].surface, 1, 1));
    EXPECT_EQ(1, kvDraw::Present());
    EXPECT_EQ(0, capturedBoxCount);
}

}  // namespace
