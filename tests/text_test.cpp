#include <gtest/gtest.h>

#include <string>

#include "engine/ErrorMessages.h"
#include "engine/kvDraw.h"
#include "platform/FailureInjection.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

constexpr uint32_t ground = 0x204020;
constexpr uint32_t darkBlue = 0x000080;
constexpr uint32_t white = 0xFFFFFF;

struct Box {
    int left, top, right, bottom;  // right and bottom exclusive; empty when left == right
};

// The rectangle of back-buffer pixels that are no longer the ground.
Box ChangedBox() {
    Box box{800, 600, 0, 0};
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (plat::ReadPixel(backBuffer, x, y) == ground) continue;
            box = Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                      std::max(box.bottom, y + 1)};
        }
    }
    if (box.right == 0) return Box{0, 0, 0, 0};
    return box;
}

int CountPixels(const Box& box, uint32_t pixel) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) count += plat::ReadPixel(backBuffer, x, y) == pixel ? 1 : 0;
    }
    return count;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(1, StartHeadlessDisplay("800x600"));
        kvDraw::SetPlayfield(220, 0, 580, 600);
        plat::FillRect(backBuffer, 0, 0, 800, 600, ground);
    }
    void TearDown() override { StopHeadlessDisplay(); }
};

TEST_F(TextTest, PutTextLandsWhiteOnDarkBlueAtItsPosition) {
    // Text is not clipped to the playfield: this line starts left of it.
    kvDraw::PutText(180, 200, "STAFF 2024");
    const Box box = ChangedBox();
    EXPECT_EQ(180, box.left);
    EXPECT_EQ(200, box.top);
    EXPECT_GT(box.right, 220);
    EXPECT_LE(box.bottom - box.top, 12);
    EXPECT_GE(box.bottom - box.top, 10);
    // The opaque cell: dark blue where there is no glyph, white in the strokes.
    EXPECT_EQ(darkBlue, plat::ReadPixel(backBuffer, 180, 200));
    EXPECT_GT(CountPixels(box, white), 20);
    EXPECT_GT(CountPixels(box, darkBlue), CountPixels(box, white));
    EXPECT_EQ(0, capturedBoxCount);
}

TEST_F(TextTest, TextIsCutAtTheEdgesOfTheBackBuffer) {
    kvDraw::PutText(-20, -5, "STAFF 2024");
    kvDraw::PutText(780, 595, "STAFF 2024");
    const Box box = ChangedBox();
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(0, box.top);
    EXPECT_EQ(800, box.right);
    EXPECT_EQ(600, box.bottom);
}

TEST_F(TextTest, JapaneseTextDrawsInBothFaces) {
    for (const int face : {0, 1}) {
        SCOPED_TRACE(face);
        plat::FillRect(backBuffer, 0, 0, 800, 600, ground);
        kvDraw::BeginText(face, 24, 0, 0, 0, 0);
        kvDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
        kvDraw::TextOut(300, 300, "ありがとう");
        kvDraw::EndText();
        const Box box = ChangedBox();
        EXPECT_EQ(300, box.left);
        EXPECT_EQ(300, box.top);
        EXPECT_GT(box.right - box.left, 4 * 12);  // five wide characters
        EXPECT_GT(CountPixels(box, white), 50);
    }
}

TEST_F(TextTest, TransparentTextLeavesTheGroundAroundTheGlyphs) {
    kvDraw::BeginText(1, 16, 0, 1, 0, 0);
    kvDraw::SetTextColors(0xFFFFFF, 0x800000, 1);
    kvDraw::TextOut(300, 300, "HI-SCORE");
    kvDraw::EndText();
    const Box box = ChangedBox();
    EXPECT_GT(box.right, box.left);
    EXPECT_EQ(0, CountPixels(box, darkBlue));
    EXPECT_GT(CountPixels(box, ground), 0);
    EXPECT_GT(CountPixels(box, white), 0);
}

TEST_F(TextTest, MissingFontsGiveOneBoxThenTextDrawsNothing) {
    plat::InjectFailure(plat::failTextFonts);
    kvDraw::PutText(300, 100, "STAFF");
    kvDraw::PutText(300, 120, "STAFF");
    ASSERT_EQ(1, capturedBoxCount);
    EXPECT_EQ(std::string("kvDraw::BeginText : ") + msgNoFont, capturedBoxes[0].text);
    EXPECT_EQ(0, ChangedBox().right);
}

TEST_F(TextTest, TextWithoutAFontBlockDrawsNothing) {
    kvDraw::FreeFontBlock();
    kvDraw::PutText(300, 100, "STAFF");
    EXPECT_EQ(0, ChangedBox().right);
    EXPECT_EQ(0, capturedBoxCount);
}

}  // namespace
