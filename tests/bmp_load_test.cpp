#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/ErrorMessages.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "platform/ImageFiles.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/TestBitmaps.h"

namespace {

// Black, near-black and the primaries: exact in every depth written here,
// 5-5-5 included.
uint32_t Swatch(int x, int y) {
    constexpr uint32_t colours[] = {0x000000, 0x080808, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    return colours[(x + 2 * y) % 6];
}

class BmpLoadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, StartHeadlessDisplay("360x480")); }
    void TearDown() override {
        StopHeadlessDisplay();
        RemoveTestBitmapFolder();
    }
};

struct Format {
    const char* what;
    int bits;
    bool topDown;
    uint32_t infoSize;
};

constexpr Format formats[] = {
    {"8 bits with a palette", 8, false, 40}, {"8 bits, top-down", 8, true, 40},
    {"16 bits 5-5-5", 16, false, 40},       {"24 bits", 24, false, 40},
    {"24 bits, top-down", 24, true, 40},     {"32 bits, unused byte set", 32, false, 40},
    {"24 bits, version 4 header", 24, false, 108}, {"24 bits, version 5 header", 24, false, 124},
};

TEST_F(BmpLoadTest, EveryDepthLoadsWithBlackExactlyZero) {
    for (const Format& format : formats) {
        SCOPED_TRACE(format.what);
        constexpr int width = 7;
        constexpr int height = 5;
        const BmpPicture picture{width, format.topDown ? -height : height, format.bits, Swatch, 0, format.infoSize, 1, 0};
        const SpriteHandle handle = kvDraw::LoadObject(WriteTestBmp("SWATCH.BMP", picture).c_str(), 1);
        ASSERT_GE(handle, firstLoadedSlot);
        const SpriteSlot& slot = spriteTable[handle];
        EXPECT_EQ(width, slot.width);
        EXPECT_EQ(height, slot.height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(Swatch(x, y), plat::ReadPixel(slot.surface, x, y)) << x << "," << y;
            }
        }
        // Black is the key: a keyed draw leaves the ground where it was black.
        plat::FillRect(backBuffer, 0, 0, 360, 480, 0x654321);
        kvDraw::Put(0, 0, handle, 0, 0, width, height);
        EXPECT_EQ(0x654321u, plat::ReadPixel(backBuffer, 0, 0));
        EXPECT_EQ(0x080808u, plat::ReadPixel(backBuffer, 1, 0));
    }
    EXPECT_EQ(0, capturedBoxCount);
}

enum Change { setWord16, setWord32, cutTo };

struct Damage {
    const char* what;
    int bits;  // of the picture damaged: 24, or 8 (a palette of six colours)
    Change change;
    int at;
    uint32_t value;  // for cutTo: the bytes kept, counted back from the end when negative
};

constexpr Damage damages[] = {
    {"pixel rows cut short", 24, cutTo, 0, static_cast<uint32_t>(-10)},
    {"cut inside the info header", 24, cutTo, 0, 30},
    {"only a file header", 24, cutTo, 0, 14},
    {"an empty file", 24, cutTo, 0, 0},
    {"not a bitmap", 24, setWord16, 0, 0x4E50},
    {"pixels said to start past the end", 24, setWord32, 10, 0x7FFFFFF0},
    {"pixels said to start inside the header", 24, setWord32, 10, 20},
    {"an info header of unknown size", 24, setWord32, 14, 1000},
    {"an info header larger than any file", 24, setWord32, 14, 0xFFFFFFFF},
    {"an OS/2 header read over a longer one", 24, setWord32, 14, 12},
    {"zero width", 24, setWord32, 18, 0},
    {"zero height", 24, setWord32, 22, 0},
    {"negative width", 24, setWord32, 18, static_cast<uint32_t>(-8)},
    {"absurd width", 24, setWord32, 18, 1000000000},
    {"absurd height", 24, setWord32, 22, 100000},
    {"the most negative height", 24, setWord32, 22, 0x80000000},
    {"more rows than the file holds", 24, setWord32, 22, 64},
    {"wider than the file holds", 24, setWord32, 18, 64},
    {"7 bits per pixel", 24, setWord16, 28, 7},
    {"0 bits per pixel", 24, setWord16, 28, 0},
    {"64 bits per pixel", 24, setWord16, 28, 64},
    {"no planes", 24, setWord16, 26, 0},
    {"run-length coded", 8, setWord32, 30, 1},
    {"JPEG inside", 24, setWord32, 30, 4},
    {"PNG inside", 24, setWord32, 30, 5},
    {"bit fields on 24 bits", 24, setWord32, 30, 3},
    {"more colours than 8 bits have", 8, setWord32, 46, 300},
    {"a palette running into the pixels", 8, setWord32, 46, 256},
};

TEST_F(BmpLoadTest, DamagedFilesFailTheLoadKeepTheirSlotAndTheProgramGoesOn) {
    const std::string expected = std::string("kvDraw::LoadObject : ") + msgBadBitmap;
    SpriteHandle nextSlot = firstLoadedSlot;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        static BmpBytes bytes;
        BuildBmp(BmpPicture{8, 8, damage.bits, Swatch, 0, 0, 1, 0}, bytes);
        int size = bytes.size;
        switch (damage.change) {
        case setWord16: PutWord16(bytes, damage.at, damage.value); break;
        case setWord32: PutWord32(bytes, damage.at, damage.value); break;
        case cutTo: {
            const int kept = static_cast<int>(damage.value);
            size = kept < 0 ? size + kept : kept;
            break;
        }
        }
        capturedBoxCount = 0;
        EXPECT_EQ(0, kvDraw::LoadObject(WriteTestFile("DAMAGED.BMP", bytes.data, size).c_str(), 1));
        ASSERT_EQ(1, capturedBoxCount);
        EXPECT_EQ(expected, capturedBoxes[0].text);
        EXPECT_STRNE("", spriteTable[nextSlot].name);
        EXPECT_EQ(nullptr, spriteTable[nextSlot].surface);
        ++nextSlot;
    }
    capturedBoxCount = 0;
    const SpriteHandle sound =
        kvDraw::LoadObject(WriteTestBmp("SOUND.BMP", BmpPicture{8, 8, 24, Swatch, 0, 0, 1, 0}).c_str(), 1);
    EXPECT_EQ(nextSlot, sound);
    EXPECT_EQ(0, capturedBoxCount);
}

TEST_F(BmpLoadTest, TheBackBufferSavesAsAPngOfItsSize) {
    char path[512];
    std::snprintf(path, sizeof path, "%s%s/SHOT.PNG", kvSystem::ExeDirectory(), TestBitmapFolder());
    ASSERT_TRUE(plat::SavePng(backBuffer, path));
    static BmpBytes bytes;
    FILE* file = std::fopen(path, "rb");
    ASSERT_NE(nullptr, file);
    bytes.size = static_cast<int>(std::fread(bytes.data, 1, sizeof bytes.data, file));
    std::fclose(file);
    ASSERT_GT(bytes.size, 24);
    EXPECT_EQ(0, std::memcmp(bytes.data, "\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(0, std::memcmp(bytes.data + 12, "IHDR", 4));
    const auto bigEndian = [](const uint8_t* at) {
        return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
    };
    EXPECT_EQ(360u, bigEndian(bytes.data + 16));
    EXPECT_EQ(480u, bigEndian(bytes.data + 20));
    EXPECT_FALSE(plat::SavePng(nullptr, path));
    // A full disk: the PNG fits the write buffer, so only the close fails.
    EXPECT_FALSE(plat::SavePng(backBuffer, "/dev/full"));
}

}  // namespace
