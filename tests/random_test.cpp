#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "platform/InstanceLock.h"
#include "platform/Messages.h"
#include "platform/Surfaces.h"
#include "tests/Headless.h"

namespace {

// The generator's numbers are the GNU C library's random() numbers for the
// same seed, whatever library the game runs on: seed 1's opening is the
// one every glibc program sees from an unseeded rand.
TEST(GameRandom, SeedOneOpensAsTheCLibraryDoes) {
    const int expected[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793,
                            424238335,  719885386, 1649760492, 596516649,  1189641421};
    for (const unsigned seed : {0u, 1u}) {  // 0 names the same sequence as 1
        SeedRandom(seed);
        for (const int value : expected) EXPECT_EQ(DrawRandom(), value) << "seed " << seed;
    }
}

#ifdef __GLIBC__
// Long runs from seeds of every kind: small, the wall clock's, the largest
// signed, and those above 2^31, which the congruential start reads as
// negative words.
TEST(GameRandom, SameNumbersAsTheCLibraryRandom) {
    const unsigned seeds[] = {2u, 7u, 12345u, 1000000u, 1700000123u, 2147483646u, 2147483647u,
                              2147483648u, 3000000000u, 4294967295u};
    for (const unsigned seed : seeds) {
        srandom(seed);
        SeedRandom(seed);
        int mismatches = 0;
        for (int i = 0; i < 5000; ++i) {
            if (DrawRandom() != static_cast<int>(random())) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0) << "seed " << seed;
    }
}
#endif

// A game started from the start screen with 'O' (invincible) and no other
// input, run on the manual clock from the test's fixed wall-clock seconds,
// as far as frame 1500, well into stage 1. What it shows depends on every
// random number drawn on the way, in order: a draw added, lost or moved
// anywhere from start-up to there changes it.
constexpr int vkO = 'O';
constexpr int lastFrame = 1500;
constexpr int spawnsKept = 4;

// An enemy as it stands after the frame that spawned it.
struct Spawn {
    int frame;
    int slot;
    int x;
    int kind;
    int vx;
    int vy;
};

int framesRun = 0;
int idlePasses = 0;
bool closePosted = false;
int activeBefore[enemySlotCount];
Spawn spawns[spawnsKept];
int spawnCount = 0;
uint64_t pictureDigest = 0;
int nextDraw = -1;

// FNV-1a over the back buffer's pixels, row by row.
uint64_t DigestBackBuffer() {
    uint64_t digest = 14695981039346656037ull;
    for (int y = 0; y < screenHeight; ++y) {
        for (int x = 0; x < screenWidth; ++x) {
            const uint32_t pixel = plat::ReadPixel(backBuffer, x, y);
            for (int byte = 0; byte < 4; ++byte) {
                digest ^= (pixel >> (8 * byte)) & 0xFFu;
                digest *= 1099511628211ull;
            }
        }
    }
    return digest;
}

void NoteSpawns() {
    for (int slot = 0; slot < enemySlotCount; ++slot) {
        const EnemyRecord& enemy = enemyTable[slot];
        if (enemy.active == 1 && activeBefore[slot] == 0 && spawnCount < spawnsKept) {
            spawns[spawnCount++] = Spawn{framesRun, slot, static_cast<int>(enemy.x), enemy.kind, static_cast<int>(enemy.vx),
                                         static_cast<int>(enemy.vy)};
        }
        activeBefore[slot] = enemy.active;
    }
}

void ObserveSeededRun(int frameRan) {
    // Bounded: a run that stops running frames fails instead of hanging.
    if (++idlePasses == 1000000 && !closePosted) {
        closePosted = true;
        plat::PostMessage(plat::msgClose, 0, 0);
    }
    if (frameRan != 1 || closePosted) return;
    ++framesRun;
    if (framesRun == 4) plat::PostMessage(plat::msgKeyDown, vkO, 0);
    if (framesRun == 6) plat::PostMessage(plat::msgKeyUp, vkO, 0);
    if (currentScene == 2) NoteSpawns();
    if (framesRun == lastFrame) {
        pictureDigest = DigestBackBuffer();
        // Where the sequence stands: the number the game would draw next.
        nextDraw = DrawRandom();
        closePosted = true;
        plat::PostMessage(plat::msgClose, 0, 0);
    }
}

TEST(SeededStageRun, StageOneFromTheTestSeedShowsThePinnedEvents) {
    StartHeadless();  // wall-clock seconds 1000000: every seed of the run
    SelectLayout(*FindLayout("360x600"));
    framesRun = 0;
    idlePasses = 0;
    closePosted = false;
    for (int& active : activeBefore) active = 0;
    spawnCount = 0;
    idleObserver = ObserveSeededRun;
    EXPECT_EQ(WinMain(), 0);
    idleObserver = nullptr;
    plat::ReleaseInstanceLock();

    ASSERT_EQ(framesRun, lastFrame);
    EXPECT_EQ(currentScene, 2);
    EXPECT_EQ(invincible, 1);
    const Spawn expected[spawnsKept] = {
        // frame, slot, x, kind, vx, vy
        {366, 9, 206, 2, 37, 110},
        {366, 10, 6, 3, 37, 76},
        {756, 0, 71, 3, 28, 115},
        {906, 1, 78, 0, 23, 102},
    };
    ASSERT_EQ(spawnCount, spawnsKept);
    for (int i = 0; i < spawnsKept; ++i) {
        EXPECT_EQ(spawns[i].frame, expected[i].frame) << "spawn " << i;
        EXPECT_EQ(spawns[i].slot, expected[i].slot) << "spawn " << i;
        EXPECT_EQ(spawns[i].x, expected[i].x) << "spawn " << i;
        EXPECT_EQ(spawns[i].kind, expected[i].kind) << "spawn " << i;
        EXPECT_EQ(spawns[i].vx, expected[i].vx) << "spawn " << i;
        EXPECT_EQ(spawns[i].vy, expected[i].vy) << "spawn " << i;
    }
    EXPECT_EQ(pictureDigest, 11076238165370450219ull);
    EXPECT_EQ(nextDraw, 1868864836);
}

}  // namespace
