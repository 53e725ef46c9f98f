#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/ErrorMessages.h"
#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "platform/Display.h"
#include "platform/FailureInjection.h"
#include "platform/Surfaces.h"
#include "platform/Window.h"
#include "tests/Headless.h"

namespace {

class DisplaySetupTest : public ::testing::TestWithParam<ScreenLayout> {
protected:
    void TearDown() override { StopHeadlessDisplay(); }
};

TEST_P(DisplaySetupTest, SetsUpTheLayoutsDisplay) {
    const ScreenLayout layout = GetParam();
    OpenHeadlessWindow(layout.name);
    windowOrigin = {30, 40};
    ASSERT_EQ(1, kvDraw::Screen(layout.width, layout.height, layout.memoryKind));
    EXPECT_EQ(0, capturedBoxCount);

    EXPECT_EQ(layout.width, screenWidth);
    EXPECT_EQ(layout.height, screenHeight);
    EXPECT_EQ(0, playfieldRect.left);
    EXPECT_EQ(0, playfieldRect.top);
    EXPECT_EQ(layout.width, playfieldRect.right);
    EXPECT_EQ(layout.height, playfieldRect.bottom);
    EXPECT_EQ(30, clientRect.left);
    EXPECT_EQ(40, clientRect.top);
    EXPECT_EQ(30 + layout.width, clientRect.right);
    EXPECT_EQ(40 + layout.height, clientRect.bottom);

    // Work surfaces follow the layout's memory kind; the font sprites are
    // always in system memory.
    const int work = layout.memoryKind == 2 ? plat::memorySystem : plat::memoryDriverChoice;
    EXPECT_EQ(work, plat::PrimaryMemoryKind());
    ASSERT_NE(nullptr, backBuffer);
    EXPECT_EQ(work, plat::SurfaceMemoryKind(backBuffer));
    EXPECT_EQ(layout.width, plat::SurfaceWidth(backBuffer));
    EXPECT_EQ(layout.height, plat::SurfaceHeight(backBuffer));

    const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
    const int memory[] = {work, work, plat::memorySystem, plat::memorySystem};
    for (int slot = 0; slot < firstLoadedSlot; ++slot) {
        const SpriteSlot& sprite = spriteTable[slot];
        SCOPED_TRACE(slot);
        ASSERT_NE(nullptr, sprite.surface);
        EXPECT_STREQ(names[slot], sprite.name);
        EXPECT_EQ(2, sprite.reloadKind);
        EXPECT_EQ(0u, sprite.colourKey);
        EXPECT_EQ(layout.width, sprite.width);
        EXPECT_EQ(layout.height, sprite.height);
        EXPECT_EQ(layout.width, plat::SurfaceWidth(sprite.surface));
        EXPECT_TRUE(plat::HasSourceKey(sprite.surface));
        EXPECT_EQ(0u, plat::SourceKey(sprite.surface));
        EXPECT_EQ(memory[slot], plat::SurfaceMemoryKind(sprite.surface));
    }
    for (int slot = firstLoadedSlot; slot < spriteSlotCount; ++slot) {
        const SpriteSlot& sprite = spriteTable[slot];
        ASSERT_TRUE(sprite.surface == nullptr && sprite.name[0] == '\0' && sprite.reloadKind == 2 &&
                    sprite.colourKey == 0 && sprite.width == 0 && sprite.height == 0)
            << "slot " << slot;
    }

    // Only the window layouts clip the present to the window; only the full
    // screen confines the cursor.
    EXPECT_EQ(layout.fullScreen == 0, plat::HasClipper());
    EXPECT_EQ(layout.fullScreen == 1, plat::IsCursorClipped());
    // The later steps: sound on the dummy audio driver, the font block.
    EXPECT_EQ(1, soundEnabled);
    ASSERT_NE(nullptr, fontBlock);
    EXPECT_EQ('\0', fontBlock->faceName[0]);
    EXPECT_EQ(0, fontBlock->height);
}

TEST_P(DisplaySetupTest, FullScreenScalesByAWholeFactorWithTheAspectKept) {
    const ScreenLayout layout = GetParam();
    ASSERT_EQ(1, StartHeadlessDisplay(layout.name));
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    plat::PresentArea(&x, &y, &width, &height);
    if (layout.fullScreen == 0) {
        EXPECT_EQ(0, x);
        EXPECT_EQ(0, y);
        EXPECT_EQ(layout.width, width);
        EXPECT_EQ(layout.height, height);
        return;
    }
    int desktopWidth = 0;
    int desktopHeight = 0;
    plat::DesktopSize(&desktopWidth, &desktopHeight);
    ASSERT_GE(desktopWidth, layout.width) << "the dummy desktop holds every layout";
    const int factor = width / layout.width;
    EXPECT_GE(factor, 1);
    EXPECT_EQ(layout.width * factor, width);
    EXPECT_EQ(layout.height * factor, height);
    EXPECT_TRUE(width + layout.width > desktopWidth || height + layout.height > desktopHeight)
        << "the largest whole factor";
    EXPECT_EQ((desktopWidth - width) / 2, x);
    EXPECT_EQ((desktopHeight - height) / 2, y);
}

TEST_P(DisplaySetupTest, ReleaseGivesBackEverySurfaceAndMinimisesTheFullScreen) {
    const ScreenLayout layout = GetParam();
    const int surfacesBefore = plat::LiveSurfaceCount();
    ASSERT_EQ(1, StartHeadlessDisplay(layout.name));
    EXPECT_EQ(surfacesBefore + 5, plat::LiveSurfaceCount());
    const int minimisedBefore = plat::MinimizeRequestCount();
    kvDraw::Release();
    EXPECT_EQ(surfacesBefore, plat::LiveSurfaceCount());
    EXPECT_EQ(nullptr, backBuffer);
    EXPECT_FALSE(plat::HasRenderer());
    EXPECT_FALSE(plat::HasClipper());
    for (int slot = 0; slot < spriteSlotCount; ++slot) {
        ASSERT_TRUE(spriteTable[slot].surface == nullptr && spriteTable[slot].name[0] == '\0') << slot;
    }
    EXPECT_EQ(layout.fullScreen == 1 ? minimisedBefore + 1 : minimisedBefore, plat::MinimizeRequestCount());

    // Without a display (a second release), the full screen still minimises.
    kvDraw::Release();
    EXPECT_EQ(layout.fullScreen == 1 ? minimisedBefore + 2 : minimisedBefore, plat::MinimizeRequestCount());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DisplaySetupTest, ::testing::ValuesIn(screenLayouts),
                         [](const ::testing::TestParamInfo<ScreenLayout>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return "L" + name;
                         });

struct StepFailure {
    const char* layout;
    plat::FailPoint point;
    int passesFirst;
    const char* message;
};

constexpr StepFailure stepFailures[] = {
    {"800x600", plat::failRenderer, 0, msgNoDisplay},
    {"360x600", plat::failRenderer, 0, msgNoDisplay},
    {"800x600", plat::failFullScreen, 0, msgNoFullScreen},
    {"360x480", plat::failFullScreen, 0, msgNoFullScreen},
    {"640x480", plat::failDisplayScale, 0, msgNoDisplayMode},
    {"800x600-sysmem", plat::failPrimary, 0, msgNoPrimary},
    {"360x600", plat::failPrimary, 0, msgNoPrimary},
    {"800x600", plat::failSurface, 0, msgNoBackBuffer},
    {"360x600", plat::failClipperCreate, 0, msgNoClipper},
    {"360x600", plat::failClipperWindow, 0, msgNoClipperWindow},
    {"360x600-sysmem", plat::failClipperPrimary, 0, msgNoPrimaryClip},
    {"800x600", plat::failSurface, 1, msgNoBufferSprite},
    {"360x480", plat::failSurface, 2, msgNoScreenSprite},
    {"800x600", plat::failSurface, 3, msgNoFontSprite},
    {"360x600", plat::failSurface, 4, msgNoFontBufferSprite},
    {"640x480", plat::failPixelFormat, 0, msgNoPixelFormat},
};

TEST(DisplaySetupFailure, EachStepReportsItsOwnMessageAndStops) {
    for (const StepFailure& failure : stepFailures) {
        SCOPED_TRACE(failure.message);
        OpenHeadlessWindow(failure.layout);
        plat::InjectFailure(failure.point, failure.passesFirst);
        const int result = kvDraw::Screen(screenLayout.width, screenLayout.height, screenLayout.memoryKind);
        EXPECT_EQ(0, result);
        ASSERT_EQ(1, capturedBoxCount);
        EXPECT_STREQ("エラー発生", capturedBoxes[0].title);
        char expected[256];
        std::snprintf(expected, sizeof expected, "kvDraw::Screen : %s", failure.message);
        EXPECT_STREQ(expected, capturedBoxes[0].text);
        // The set-up stopped there: the last steps never ran.
        EXPECT_EQ(0, soundEnabled);
        EXPECT_EQ(nullptr, fontBlock);
        EXPECT_FALSE(plat::IsCursorClipped());
        StopHeadlessDisplay();
    }
}

TEST(DisplaySetupFailure, StepsOfTheOtherKindOfLayoutNeverRun) {
    // A window never changes the display's scaling...
    OpenHeadlessWindow("360x600");
    plat::InjectFailure(plat::failDisplayScale);
    EXPECT_EQ(1, kvDraw::Screen(360, 600, 1));
    StopHeadlessDisplay();
    // ...and the full screen never makes a clipper.
    OpenHeadlessWindow("800x600");
    plat::InjectFailure(plat::failClipperCreate);
    plat::InjectFailure(plat::failClipperWindow);
    plat::InjectFailure(plat::failClipperPrimary);
    EXPECT_EQ(1, kvDraw::Screen(800, 600, 1));
    EXPECT_FALSE(plat::HasClipper());
    StopHeadlessDisplay();
    EXPECT_EQ(0, capturedBoxCount);
}

TEST(DisplaySetupFailure, LoadsAndDrawsAfterAFailedSetUpDoNoHarm) {
    OpenHeadlessWindow("800x600");
    plat::InjectFailure(plat::failRenderer);
    ASSERT_EQ(0, kvDraw::Screen(800, 600, 1));
    plat::ClearInjectedFailures();
    const int surfacesBefore = plat::LiveSurfaceCount();
    const SpriteHandle ship = kvDraw::LoadObject("IMAGE/MYME1.BMP", 1);
    kvDraw::Clear();
    kvDraw::Put(10, 10, ship, 0, 0, 40, 40);
    kvDraw::Put(10, 10, 0, 0, 0, 40, 40);
    kvDraw::Grab(1, 0, 0, 800, 600);
    kvDraw::PutText(0, 0, "VOLTERN");
    EXPECT_EQ(0, kvDraw::Present());
    kvDraw::Release();
    EXPECT_EQ(surfacesBefore, plat::LiveSurfaceCount());
    StopHeadlessDisplay();
}

}  // namespace
