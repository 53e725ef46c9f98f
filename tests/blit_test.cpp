#include <gtest/gtest.h>

#include "engine/ScreenTransition.h"
#include "engine/kvDraw.h"
#include "game/Random.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"
#include "tests/TestBitmaps.h"

namespace {

constexpr int playLeft = 220;  // the 800x600 layout's playfield
constexpr int playRight = 580;
constexpr uint32_t oldColour = 0x112233;
constexpr uint32_t newColour = 0x445566;

// Every pixel tells where in the sheet it came from; none is black.
uint32_t SheetPixel(int x, int y) { return plat::PixelOfRgb(x * 4 + 1, y * 4 + 1, 0x40); }

uint32_t KeyStripPixel(int x, int /*y*/) {
    constexpr uint32_t strip[] = {0x000000, 0x080808, 0x000001, 0xFFFFFF};
    return strip[x];
}

// Column x of the screen, coded in its colour.
uint32_t ColumnPixel(int x, int /*y*/) { return plat::PixelOfRgb(x & 0xFF, x >> 8, 0x99); }

class BlitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, StartHeadlessDisplay("800x600"));
        kvDraw::SetPlayfield(playLeft, 0, playRight, 600);
        sheet = kvDraw::LoadObject(WriteTestBmp("SHEET.BMP", BmpPicture{40, 40, 24, SheetPixel, 0, 0, 1, 0}).c_str(), 1);
        keyStrip =
            kvDraw::LoadObject(WriteTestBmp("KEYS.BMP", BmpPicture{4, 1, 24, KeyStripPixel, 0, 0, 1, 0}).c_str(), 1);
        ASSERT_EQ(0, capturedBoxCount);
        kvDraw::Clear();
    }
    void TearDown() override {
        StopHeadlessDisplay();
        RemoveTestBitmapFolder();
    }

    SpriteHandle sheet = 0;
    SpriteHandle keyStrip = 0;
};

struct ClipCase {
    const char* what;
    int x, y, left, top, right, bottom;
    // What lands on the back buffer: the screen rectangle and the sheet
    // pixel at its top-left corner; an empty rectangle when nothing does.
    int drawnLeft, drawnTop, drawnRight, drawnBottom, sheetX, sheetY;
};

constexpr ClipCase clipCases[] = {
    {"inside", 300, 100, 0, 0, 40, 40, 300, 100, 340, 140, 0, 0},
    {"a cell of the sheet", 300, 100, 10, 20, 30, 25, 300, 100, 320, 105, 10, 20},
    {"partly left: the right 30 columns", playLeft - 10, 100, 0, 0, 40, 40, playLeft, 100, playLeft + 30, 140, 10, 0},
    {"partly right", playRight - 15, 100, 0, 0, 40, 40, playRight - 15, 100, playRight, 140, 0, 0},
    {"right edge exactly on the playfield's", playRight - 40, 100, 0, 0, 40, 40, playRight - 40, 100, playRight, 140,
     0, 0},
    {"partly above", 300, -25, 0, 0, 40, 40, 300, 0, 340, 15, 0, 25},
    {"partly below", 300, 590, 0, 0, 40, 40, 300, 590, 340, 600, 0, 0},
    {"a corner cut", playLeft - 5, -5, 5, 5, 40, 40, playLeft, 0, playLeft + 30, 30, 10, 10},
    {"wholly left", playLeft - 41, 100, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"wholly left, touching", playLeft - 40, 100, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"wholly right", playRight, 100, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"wholly above", 300, -40, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"wholly below", 300, 600, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"far outside", -5000, 9000, 0, 0, 40, 40, 0, 0, 0, 0, 0, 0},
    {"a source wider than the sheet", 300, 100, 0, 0, 41, 40, 0, 0, 0, 0, 0, 0},
    {"a source above the sheet", 300, 100, 0, -1, 40, 40, 0, 0, 0, 0, 0, 0},
};

TEST_F(BlitTest, PutClipsToThePlayfieldShiftingTheSource) {
    for (const ClipCase& clip : clipCases) {
        SCOPED_TRACE(clip.what);
        kvDraw::Clear();
        kvDraw::Put(clip.x, clip.y, sheet, clip.left, clip.top, clip.right, clip.bottom);
        int wrong = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 800; ++x) {
                const bool inside =
                    x >= clip.drawnLeft && x < clip.drawnRight && y >= clip.drawnTop && y < clip.drawnBottom;
                const uint32_t expected =
                    inside ? SheetPixel(clip.sheetX + x - clip.drawnLeft, clip.sheetY + y - clip.drawnTop) : 0;
                if (plat::ReadPixel(backBuffer, x, y) != expected && ++wrong <= 3) {
                    ADD_FAILURE() << "pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(0, wrong);
    }
    EXPECT_EQ(0, capturedBoxCount);  // nothing drawn is not an error
}

TEST_F(BlitTest, BlackIsTransparentAndNearBlackIsDrawn) {
    plat::FillRect(backBuffer, 0, 0, 800, 600, 0xFF0000);
    kvDraw::Put(300, 50, keyStrip, 0, 0, 4, 1);
    EXPECT_EQ(0xFF0000u, plat::ReadPixel(backBuffer, 300, 50));
    EXPECT_EQ(0x080808u, plat::ReadPixel(backBuffer, 301, 50));
    EXPECT_EQ(0x000001u, plat::ReadPixel(backBuffer, 302, 50));
    EXPECT_EQ(0xFFFFFFu, plat::ReadPixel(backBuffer, 303, 50));

    kvDraw::PutOpaque(300, 60, keyStrip, 0, 0, 4, 1);
    EXPECT_EQ(0u, plat::ReadPixel(backBuffer, 300, 60));
    EXPECT_EQ(0x080808u, plat::ReadPixel(backBuffer, 301, 60));
}

TEST_F(BlitTest, AFailedLoadsHandleDrawsTheScreenSizedWorkSprite) {
    const SpriteHandle missing = kvDraw::LoadObject("IMAGE/NOSUCH.BMP", 1);
    ASSERT_EQ(0, missing);
    plat::FillRect(spriteTable[0].surface, 0, 0, 800, 600, 0);
    plat::FillRect(spriteTable[0].surface, 0, 0, 10, 10, 0x00FF00);
    kvDraw::Put(250, 250, missing, 0, 0, 40, 40);
    EXPECT_EQ(0x00FF00u, plat::ReadPixel(backBuffer, 250, 250));
    EXPECT_EQ(0u, plat::ReadPixel(backBuffer, 260, 260));  // black of the work sprite is keyed
}

TEST_F(BlitTest, GrabCopiesTheBackBufferUnclippedAndClearMakesItBlack) {
    for (int x = 0; x < 800; ++x) plat::FillRect(backBuffer, x, 0, x + 1, 600, ColumnPixel(x, 0));
    kvDraw::Grab(1, 0, 0, 800, 600);
    EXPECT_EQ(ColumnPixel(5, 0), plat::ReadPixel(spriteTable[1].surface, 5, 300));
    EXPECT_EQ(ColumnPixel(799, 0), plat::ReadPixel(spriteTable[1].surface, 799, 599));

    kvDraw::Clear();
    EXPECT_EQ(1, kvDraw::Present());
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) ASSERT_EQ(0u, plat::ReadPixel(backBuffer, x, y)) << x << "," << y;
    }
}

// Old frame grabbed, new frame drawn, one present at step s of N.
void PresentTransitionStep(int step, int steps, uint32_t (*oldPixel)(int, int)) {
    for (int x = 0; x < 800; ++x) plat::FillRect(backBuffer, x, 0, x + 1, 600, oldPixel(x, 0));
    kvDraw::Grab(1, 0, 0, 800, 600);
    plat::FillRect(backBuffer, 0, 0, 800, 600, newColour);
    screenTransition = ScreenTransition{3, step, -1, steps};
    kvDraw::Present();
}

uint32_t OldPixel(int /*x*/, int /*y*/) { return oldColour; }

TEST_F(BlitTest, TransitionRowsOfStepMultiplesShowTheNewFrame) {
    for (const int step : {2, 5, 26, 1}) {
        SCOPED_TRACE(step);
        PresentTransitionStep(step, 26, OldPixel);
        for (int y = 0; y < 600; ++y) {
            const uint32_t inPlayfield = (step == 1 || y % step == 0) ? newColour : oldColour;
            ASSERT_EQ(newColour, plat::ReadPixel(backBuffer, playLeft - 1, y)) << y;
            ASSERT_EQ(inPlayfield, plat::ReadPixel(backBuffer, playLeft, y)) << y;
            ASSERT_EQ(inPlayfield, plat::ReadPixel(backBuffer, playRight - 1, y)) << y;
            ASSERT_EQ(newColour, plat::ReadPixel(backBuffer, playRight, y)) << y;
        }
    }
}

TEST_F(BlitTest, TransitionRowsShiftWithinTheStepsRangeOneRandomNumberPerRow) {
    constexpr int steps = 30;
    for (const int step : {30, 20, 3}) {
        SCOPED_TRACE(step);
        SeedRandom(1234);
        PresentTransitionStep(step, steps, ColumnPixel);
        // The same generator, replayed: one number per drawn row, in row order.
        SeedRandom(1234);
        for (int y = 0; y < 600; ++y) {
            if (y % step == 0) continue;
            const int offset = DrawRandom() % (2 * (steps - step) + 2) - steps + step - 1;
            ASSERT_GE(offset, -(steps - step) - 1);
            ASSERT_LE(offset, steps - step);
            // At playLeft the row shows snapshot column playLeft - offset.
            ASSERT_EQ(ColumnPixel(playLeft - offset, y), plat::ReadPixel(backBuffer, playLeft, y)) << y;
        }
    }
}

TEST_F(BlitTest, ATransitionRunsItsStepsThenGoesIdle) {
    PresentTransitionStep(26, 26, OldPixel);
    for (int presents = 2; presents <= 26; ++presents) {
        ASSERT_EQ(27 - presents, screenTransition.step);
        const int step = screenTransition.step;
        plat::FillRect(backBuffer, 0, 0, 800, 600, newColour);
        kvDraw::Present();
        if (step == 1) {
            for (int y = 0; y < 600; ++y) ASSERT_EQ(newColour, plat::ReadPixel(backBuffer, 300, y));
        }
    }
    EXPECT_EQ(0, screenTransition.step);
    EXPECT_EQ(0, screenTransition.direction);
    SeedRandom(99);
    const int first = DrawRandom();
    SeedRandom(99);
    kvDraw::Present();  // idle: draws nothing and takes no random number
    EXPECT_EQ(first, DrawRandom());
}

}  // namespace
