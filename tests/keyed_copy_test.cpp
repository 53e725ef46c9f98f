#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "engine/kvDraw.h"
#include "platform/BlitReference.h"
#include "platform/KeyedCopy.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

constexpr int screenW = 800;
constexpr int screenH = 600;

// A small generator of the test's own, so the game's sequence is left alone.
struct Draws {
    uint64_t state;
    uint32_t Next() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<uint32_t>(state >> 33);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

// Pixels near the key as well as the key itself: a copy that compares only
// part of a pixel, or the wrong lanes, shows.
uint32_t PixelNear(Draws& draws, uint32_t key) {
    switch (draws.Below(6)) {
    case 0:
    case 1:
    case 2: return key;
    case 3: return key ^ (1u << draws.Below(24));
    default: return draws.Next() & 0x00FFFFFFu;
    }
}

class KeyedCopyPathTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!plat::CopyPathSupported(GetParam())) {
            GTEST_SKIP() << "this processor cannot run the " << plat::CopyPathName(GetParam()) << " copy";
        }
        previousPath = plat::KeyedCopyPath();
        ASSERT_TRUE(plat::UseKeyedCopyPath(GetParam()));
    }
    void TearDown() override {
        plat::UseKeyedCopyPath(previousPath);
        if (opened) StopHeadlessDisplay();
    }

    int previousPath = plat::copyPathSse2;
    bool opened = false;
};

// kvDraw::Put of random cells of the screen-sized work sprite, under random
// keys and playfields, against SDL's own colour-keyed blit with the same clip.
TEST_P(KeyedCopyPathTest, PutDrawsWhatSdlsKeyedBlitDrawsOnRandomCellsKeysAndClips) {
    ASSERT_EQ(1, StartHeadlessDisplay("800x600"));
    opened = true;
    plat::Surface* sprite = spriteTable[0].surface;
    plat::Surface* expected = plat::CreateSurface(screenW, screenH, plat::memorySystem);
    ASSERT_NE(nullptr, expected);
    Draws draws{static_cast<uint64_t>(GetParam()) + 1};
    for (int round = 0; round < 16; ++round) {
        const uint32_t key = draws.Below(4) == 0 ? 0u : draws.Next() & 0x00FFFFFFu;
        for (int y = 0; y < screenH; ++y) {
            for (int x = 0; x < screenW; ++x) {
                plat::WritePixel(sprite, x, y, PixelNear(draws, key));
                plat::WritePixel(backBuffer, x, y, draws.Next());
            }
        }
        plat::SetSourceKey(sprite, key);
        plat::CopyRect(expected, 0, 0, backBuffer, 0, 0, screenW, screenH, false);
        const int clipLeft = draws.Below(screenW - 1);
        const int clipTop = draws.Below(screenH - 1);
        const int clipRight = clipLeft + 1 + draws.Below(screenW - clipLeft);
        const int clipBottom = clipTop + 1 + draws.Below(screenH - clipTop);
        kvDraw::SetPlayfield(clipLeft, clipTop, clipRight, clipBottom);
        plat::SetReferenceClip(expected, clipLeft, clipTop, clipRight, clipBottom);
        for (int cell = 0; cell < 60; ++cell) {
            const int width = 1 + draws.Below(cell % 3 == 0 ? 200 : 40);
            const int height = 1 + draws.Below(40);
            const int left = draws.Below(screenW - width + 1);
            const int top = draws.Below(screenH - height + 1);
            const int x = draws.Below(screenW + width) - width;
            const int y = draws.Below(screenH + height) - height;
            kvDraw::Put(x, y, 0, left, top, left + width, top + height);
            plat::ReferenceKeyedBlit(expected, x, y, sprite, left, top, left + width, top + height);
        }
        for (int y = 0; y < screenH; ++y) {
            for (int x = 0; x < screenW; ++x) {
                ASSERT_EQ(plat::ReadPixel(expected, x, y), plat::ReadPixel(backBuffer, x, y))
                    << "round " << round << " at " << x << "," << y << " key " << key;
            }
        }
    }
    plat::ReleaseSurface(expected);
}

// Two areas of memory, each followed by a page that cannot be touched: a
// copy that reads or writes one pixel past a row that ends there stops the
// test. Made once, kept for the program's life.
uint32_t* GuardPage(int area) {
    static uint8_t* guards[2] = {nullptr, nullptr};
    if (guards[area] == nullptr) {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* base = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED || mprotect(static_cast<uint8_t*>(base) + page, page, PROT_NONE) != 0) return nullptr;
        guards[area] = static_cast<uint8_t*>(base) + page;
    }
    return reinterpret_cast<uint32_t*>(guards[area]);
}

enum Pattern { allDrawn, allKeyed, keyInLastLanes, alternating };

uint32_t PatternPixel(Pattern pattern, int x, int width, uint32_t key) {
    const uint32_t drawn = 0x00A0B0C0u + static_cast<uint32_t>(x);
    switch (pattern) {
    case allDrawn: return drawn;
    case allKeyed: return key;
    // The last lane of every group of 4, 8 and 16, and the row's last pixel.
    case keyInLastLanes: return x % 4 == 3 || x == width - 1 ? key : drawn;
    case alternating: return x % 2 == 0 ? key : drawn;
    }
    return drawn;
}

TEST_P(KeyedCopyPathTest, RowsOfOneToSeventeenPixelsEndingAtTheEdgeOfMemory) {
    uint32_t* sourceEnd = GuardPage(0);
    uint32_t* destinationEnd = GuardPage(1);
    ASSERT_TRUE(sourceEnd != nullptr && destinationEnd != nullptr);
    constexpr uint32_t key = 0x00123456u;
    constexpr uint32_t ground = 0x00777777u;
    constexpr int rows = 3;
    constexpr int pitch = 19;  // wider than every row, so the rows have gaps
    for (const Pattern pattern : {allDrawn, allKeyed, keyInLastLanes, alternating}) {
        for (int width = 1; width <= 17; ++width) {
            SCOPED_TRACE(testing::Message() << "pattern " << pattern << ", width " << width);
            // The last row ends at the guard page; the gaps, and the pixel
            // before the first row, hold the ground.
            const int span = (rows - 1) * pitch + width;
            uint32_t* from = sourceEnd - span;
            uint32_t* to = destinationEnd - span;
            to[-1] = ground;
            for (int i = 0; i < span; ++i) {
                from[i] = PatternPixel(pattern, i % pitch, width, key);
                to[i] = ground;
            }
            plat::CopyRowsKeyed(to, pitch, from, pitch, width, rows, key);
            EXPECT_EQ(ground, to[-1]);
            for (int i = 0; i < span; ++i) {
                const int x = i % pitch;
                const uint32_t want = x < width && from[i] != key ? from[i] : ground;
                ASSERT_EQ(want, to[i]) << "row " << i / pitch << ", x " << x;
            }
        }
    }
}

// What the default takes on each kind of processor: masked stores only where
// they are known to be fast, whole-group merges on every other processor
// with AVX2. Taking the widest instruction set alone made Zen 1 slower than
// SSE2.
TEST(KeyedCopyDefault, MaskedStoresOnlyWhereKnownToBeFast) {
    struct Processor {
        const char* what;
        int maker;
        int family;
        bool avx2;
        bool avx512;
        int path;
    };
    constexpr Processor processors[] = {
        {"Intel with AVX-512 (Skylake-X onward)", plat::makerIntel, 6, true, true, plat::copyPathAvx512},
        {"Intel with AVX2 only (Haswell, Alder Lake, Alder Lake-N)", plat::makerIntel, 6, true, false,
         plat::copyPathAvx2Blend},
        {"Intel without AVX2", plat::makerIntel, 6, false, false, plat::copyPathSse2},
        {"AMD Zen 1 and 2", plat::makerAmd, 0x17, true, false, plat::copyPathAvx2Blend},
        {"AMD Zen 3", plat::makerAmd, 0x19, true, false, plat::copyPathAvx2Blend},
        {"AMD Zen 4", plat::makerAmd, 0x19, true, true, plat::copyPathAvx512},
        {"AMD Zen 5", plat::makerAmd, 0x1A, true, true, plat::copyPathAvx512},
        {"AMD Zen 5 with AVX-512 hidden", plat::makerAmd, 0x1A, true, false, plat::copyPathAvx2Blend},
        {"AMD of a family not yet measured", plat::makerAmd, 0x1B, true, true, plat::copyPathAvx2Blend},
        {"AMD before Zen", plat::makerAmd, 0x15, false, false, plat::copyPathSse2},
        {"another maker with AVX-512", plat::makerOther, 6, true, true, plat::copyPathAvx2Blend},
        {"another maker with AVX2 (Zen 1's family)", plat::makerOther, 0x18, true, false, plat::copyPathAvx2Blend},
        {"another maker without AVX2", plat::makerOther, 6, false, false, plat::copyPathSse2},
    };
    for (const Processor& processor : processors) {
        EXPECT_STREQ(plat::CopyPathName(processor.path),
                     plat::CopyPathName(plat::DefaultCopyPath(processor.maker, processor.family, processor.avx2,
                                                              processor.avx512)))
            << processor.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, KeyedCopyPathTest,
                         ::testing::Values(plat::copyPathSse2, plat::copyPathAvx2Blend, plat::copyPathAvx2,
                                           plat::copyPathAvx512),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Test names take no '-': "avx2-blend" becomes "avx2_blend".
                             std::string name = plat::CopyPathName(info.param);
                             for (char& letter : name) {
                                 if (letter == '-') letter = '_';
                             }
                             return name;
                         });

}  // namespace
