#include <gtest/gtest.h>

#include <cstdint>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "platform/Display.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

// Every pixel of the picture tells where it is, and none is black.
uint32_t PicturePixel(int x, int y) { return plat::PixelOfRgb(x & 0xFF, y & 0xFF, 0x80 | ((x >> 8) << 2) | (y >> 8)); }

constexpr int outputCapacity = 2048 * 2048;
uint32_t output[outputCapacity];

class PresentOutputTest : public ::testing::TestWithParam<ScreenLayout> {
protected:
    void TearDown() override { StopHeadlessDisplay(); }
};

// Whatever the output held before, a present shows the picture where the
// display puts it (PresentArea, whole pixels scaled by a whole factor) and
// black everywhere around it.
TEST_P(PresentOutputTest, ThePictureLandsInItsPlaceWithBlackAroundIt) {
    const ScreenLayout layout = GetParam();
    ASSERT_EQ(1, StartHeadlessDisplay(layout.name));
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) plat::WritePixel(backBuffer, x, y, PicturePixel(x, y));
    }
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    plat::PresentArea(&left, &top, &width, &height);
    const int factor = width / layout.width;
    ASSERT_GE(factor, 1);
    ASSERT_EQ(layout.height * factor, height);

    for (const uint32_t before : {0xFF00FFu, 0x000000u, 0x123456u}) {
        SCOPED_TRACE(before);
        plat::PaintWholeOutput(before);
        ASSERT_EQ(1, kvDraw::Present());
        int outputWidth = 0;
        int outputHeight = 0;
        ASSERT_TRUE(plat::ReadWholeOutput(output, outputCapacity, &outputWidth, &outputHeight));
        ASSERT_GE(outputWidth, left + width);
        ASSERT_GE(outputHeight, top + height);
        for (int y = 0; y < outputHeight; ++y) {
            for (int x = 0; x < outputWidth; ++x) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                const uint32_t want = inside ? PicturePixel((x - left) / factor, (y - top) / factor) : 0u;
                ASSERT_EQ(want, output[y * outputWidth + x]) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PresentOutputTest, ::testing::ValuesIn(screenLayouts),
                         [](const ::testing::TestParamInfo<ScreenLayout>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
