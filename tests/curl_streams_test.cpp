/*
 * Tests the stage-3 curl streams: six emitter instances, each owning a fifty-record slice of one
 * shared MissileRecord array. EmitCurlStream advances its instance's clock among the stage boss's
 * emitter clocks and arms a record at the muzzle every third call. MoveCurlStream advances each
 * active record's timer by rate times frameDelta, then steps it by the range the timer falls in,
 * releasing it only once it passes the bottom. DrawCurlStream blits active records. Each test sets
 * the clocks, boss position and frame delta it needs, and a launch observer counts every launch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Records.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/CurlStreams.h"
#include "stages/StageFrame.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

// Index handed to StageBossClocks; the emitterClocks it returns hold the six curl emitters' call
// counters.
constexpr int stage3BossNumber = 2;

// Filled by CountLaunch through launchObserver; SetUp zeroes both so each test counts only its own
// launches.
int launchCount = 0;
InstanceRef lastLaunch = {-1, -1};

void CountLaunch(InstanceRef ref) {
    ++launchCount;
    lastLaunch = ref;
}

// Clock k belongs to instance k; tests write it directly to put a stream one call before a chosen
// turn.
int* CurlClocks() { return StageBossClocks(stage3BossNumber).emitterClocks; }

// The mirror pairs: the left-sweeping member first.
struct MirrorPair {
    int left;
    int right;
};
// Entries 0, 1 and 2 are the rate 20, 30 and 40 pairs, matching the pair field of the stepping
// cases.
constexpr MirrorPair pairs[] = {{CURL3_01, CURL3_02}, {CURL3_03, CURL3_04}, {CURL3_05, CURL3_06}};

class CurlStreamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCurlStreams();
        for (int k = 0; k < 6; ++k) CurlClocks()[k] = 0;
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 0.0f;
        playerY = 0.0f;
        playerAlive = 1;
        // Fractional boss coordinates expose truncation toward zero: 100.9, 50.7 count as 100, 50
        // at the muzzle.
        stage3Boss.x = 100.9f;
        stage3Boss.y = 50.7f;
        launchCount = 0;
        lastLaunch = InstanceRef{-1, -1};
        launchObserver = CountLaunch;
    }
    // Cleared so launches in other fixtures don't call into these counters.
    void TearDown() override { launchObserver = nullptr; }

    // Counts the active records among the instance's curlRecordsPerInstance; an untouched slice
    // gives zero.
    static int ActiveCount(int instance) {
        int count = 0;
        for (int k = 0; k < curlRecordsPerInstance; ++k) count += CurlStreamPool(instance)[k].active != 0 ? 1 : 0;
        return count;
    }
};

// Record k is armed when the clock reaches 3k, so record 49 comes at call 147 and the 150th call
// wraps the clock to 0. Record 0 is never armed, giving 49 launches per cycle.
TEST_F(CurlStreamsTest, EmitterArmsRecordKOnCallThreeKAndRestartsAfterOneHundredFifty) {
    MissileRecord* stream = CurlStreamPool(CURL3_04);
    int armedOnCall[curlRecordsPerInstance] = {};
    for (int call = 1; call <= 150; ++call) {
        const int before = launchCount;
        EmitCurlStream(CURL3_04);
        for (int k = 0; k < curlRecordsPerInstance; ++k) {
            if (stream[k].active != 0 && armedOnCall[k] == 0) armedOnCall[k] = call;
        }
        // No single call arms more than one record.
        EXPECT_LE(launchCount - before, 1) << "call " << call;
    }
    struct Case {
        int record;
        int call;
    };
    const Case cases[] = {{1, 3}, {2, 6}, {3, 9}, {25, 75}, {48, 144}, {49, 147}};
    for (const Case& c : cases) EXPECT_EQ(armedOnCall[c.record], c.call) << "record " << c.record;
    EXPECT_EQ(armedOnCall[0], 0);  // never armed
    EXPECT_EQ(launchCount, 49);
    EXPECT_EQ(lastLaunch.family, familyCurl);
    EXPECT_EQ(lastLaunch.instance, CURL3_04);
    EXPECT_EQ(CurlClocks()[CURL3_04], 0);  // the 150th call starts the count again
    // Only the called instance's clock moves.
    for (int i = 0; i < 6; ++i) {
        if (i != CURL3_04) {
            EXPECT_EQ(CurlClocks()[i], 0) << i;
        }
    }
    EXPECT_EQ(ActiveCount(CURL3_03), 0);
    EXPECT_EQ(ActiveCount(CURL3_05), 0);

    // Record 1 is still flying when its turn comes again six calls after
    // record 49: the turn passes and the clock goes on. Record 2 has left
    // and is armed again on its own turn.
    stream[1].y = 222;
    stream[2].active = 0;
    launchCount = 0;
    // After the wrap the clock reaches 3 at call 153, record 1's turn. The record is still active,
    // so nothing launches and its y keeps the 222 set above.
    for (int call = 151; call <= 153; ++call) EmitCurlStream(CURL3_04);
    EXPECT_EQ(launchCount, 0);
    EXPECT_EQ(stream[1].y, 222);
    EXPECT_EQ(CurlClocks()[CURL3_04], 3);
    // Clock 6 at call 156 is record 2's turn; the record was freed above, so it is armed and
    // launched.
    for (int call = 154; call <= 156; ++call) EmitCurlStream(CURL3_04);
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(stream[2].active, 1);
    EXPECT_EQ(CurlClocks()[CURL3_04], 6);
}

// Each instance's muzzle is a fixed offset from the truncated boss position. For CURL3_01 with the
// boss at (100.9, 50.7), 100+135 = 235 and 50+135 = 185. With the boss at (-10.7, -3.9), -10+135 =
// 125 and -3+135 = 132.
TEST_F(CurlStreamsTest, EachStreamCountsOnItsOwnClockAndLeavesItsOwnMuzzle) {
    struct Case {
        int instance;
        float bossX;
        float bossY;
        int x;  // record 1's top-left at launch
        int y;
    };
    // Boss positions are cut towards zero before the muzzle is added.
    const Case cases[] = {
        {CURL3_01, 100.9f, 50.7f, 235, 185},  {CURL3_02, 100.9f, 50.7f, 375, 185},
        {CURL3_03, 100.9f, 50.7f, 230, 180},  {CURL3_04, 100.9f, 50.7f, 370, 180},
        {CURL3_05, 100.9f, 50.7f, 225, 155},  {CURL3_06, 100.9f, 50.7f, 365, 155},
        {CURL3_01, -10.7f, -3.9f, 125, 132},  {CURL3_06, -10.7f, -3.9f, 255, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " boss " << c.bossX << ", " << c.bossY);
        ResetCurlStreams();
        stage3Boss.x = c.bossX;
        stage3Boss.y = c.bossY;
        // Only this stream's clock is one call short of record 1's turn.
        for (int k = 0; k < 6; ++k) CurlClocks()[k] = k == c.instance ? 2 : 0;
        launchCount = 0;
        // Clock 2 becomes 3, record 1's turn, so this one call launches exactly record 1, with its
        // timer at 0.
        EmitCurlStream(c.instance);
        EXPECT_EQ(launchCount, 1);
        EXPECT_EQ(lastLaunch.family, familyCurl);
        EXPECT_EQ(lastLaunch.instance, c.instance);
        const MissileRecord& curl = CurlStreamPool(c.instance)[1];
        EXPECT_EQ(curl.active, 1);
        EXPECT_EQ(curl.x, c.x);
        EXPECT_EQ(curl.y, c.y);
        EXPECT_EQ(curl.timer, 0.0f);
        // No other instance's clock or records are touched.
        for (int i = 0; i < curlInstanceCount; ++i) {
            EXPECT_EQ(CurlClocks()[i], i == c.instance ? 3 : 0) << i;
            EXPECT_EQ(ActiveCount(i), i == c.instance ? 1 : 0) << i;
        }
    }
}

// With frameDelta zero the timer stays put, so each case applies once the step its timer range
// selects. Pair 0 at timer 0 moves the left member by (-6, 0) and the right by (+6, 0). At 12.5,
// pair 0 is in a gap and neither member moves. Rate 20's last row ends at 250 and rate 40's at
// 280.
TEST_F(CurlStreamsTest, StepsByTimerRangeWithGapsAndMirroredSideways) {
    struct Case {
        int pair;  // 0: rate 20, 1: rate 30, 2: rate 40
        float timer;
        int dx;  // for the left-sweeping member
        int dy;
        bool steps;
    };
    const Case cases[] = {
        // The common start.
        {0, 0.0f, -6, 0, true},     {1, 3.0f, -6, 0, true},     {2, 3.5f, 0, 0, false},
        {0, 4.0f, -6, 3, true},     {1, 6.0f, -6, 3, true},     {2, 6.5f, 0, 0, false},
        {0, 7.0f, -6, 6, true},     {1, 9.0f, -6, 6, true},     {2, 10.0f, -3, 6, true},
        {0, 12.5f, 0, 0, false},    {1, 13.0f, 0, 6, true},     {2, 15.0f, 0, 6, true},
        {0, 16.0f, 1, 6, true},     {1, 18.0f, 1, 6, true},     {2, 19.0f, 2, 6, true},
        {0, 21.0f, 2, 6, true},     {1, 21.5f, 0, 0, false},    {2, 21.5f, 0, 0, false},
        // Rate 20: one long last row.
        {0, 22.0f, 3, 6, true},     {0, 24.5f, 3, 6, true},     {0, 27.5f, 3, 6, true},
        {0, 250.0f, 3, 6, true},    {0, 250.5f, 0, 0, false},   {0, 300.0f, 0, 0, false},
        // Rate 30.
        {1, 22.0f, 3, 6, true},     {1, 24.5f, 0, 0, false},    {1, 25.0f, 4, 6, true},
        {1, 27.5f, 0, 0, false},    {1, 28.0f, 5, 6, true},     {1, 39.5f, 5, 6, true},
        {1, 250.0f, 5, 6, true},    {1, 251.0f, 0, 0, false},
        // Rate 40.
        {2, 24.0f, 3, 6, true},     {2, 27.0f, 4, 6, true},     {2, 28.0f, 5, 6, true},
        {2, 30.5f, 0, 0, false},    {2, 31.0f, 6, 6, true},     {2, 34.0f, 7, 6, true},
        {2, 37.0f, 8, 6, true},     {2, 39.5f, 0, 0, false},    {2, 40.0f, 10, 6, true},
        {2, 250.5f, 10, 6, true},   {2, 280.0f, 10, 6, true},   {2, 280.5f, 0, 0, false},
    };
    frameDelta = 0.0f;  // the timer stays where the case puts it
    for (const Case& c : cases) {
        const int members[2] = {pairs[c.pair].left, pairs[c.pair].right};
        const int mirror[2] = {1, -1};
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(::testing::Message() << "instance " << members[side] << " timer " << c.timer);
            MissileRecord& curl = CurlStreamPool(members[side])[7];
            // Record 7 at (300, 200) with the case's timer; for the right member the sideways step
            // is multiplied by -1.
            curl = MissileRecord{300, 200, 0, 0, c.timer, 1};
            MoveCurlStream(members[side]);
            EXPECT_EQ(curl.x, 300 + (c.steps ? mirror[side] * c.dx : 0));
            EXPECT_EQ(curl.y, 200 + c.dy);
            // Stepping leaves the timer and the active flag alone for a record this high on
            // screen.
            EXPECT_EQ(curl.timer, c.timer);
            EXPECT_EQ(curl.active, 1);
        }
    }
}

// Because rate x delta = 1, the timer equals the frame count, and the total displacement sums the
// steps for timers 1 through frames. Pair 0 over 21 frames gives (-54, 99); four more frames at +3
// each give (-42, 123).
TEST_F(CurlStreamsTest, CourseFromTheMuzzleOneTimerUnitAFrame) {
    struct Case {
        int pair;
        float delta;  // rate x delta is exactly one timer unit
        int frames;
        int dx;  // for the left-sweeping member
        int dy;
    };
    // The timer advances before the step, so the first frame already uses
    // timer 1; each three-unit row gives three steps.
    const Case cases[] = {
        {0, 0.05f, 21, -54, 99},    // through the row [19, 21]
        {0, 0.05f, 25, -42, 123},   // then three a frame to the right
        {1, 1.0f / 30.0f, 27, -33, 135},
        {2, 0.025f, 45, 105, 243},
    };
    const float rates[3] = {20.0f, 30.0f, 40.0f};
    for (const Case& c : cases) {
        // Each case only holds if the float product is exactly one timer unit.
        ASSERT_EQ(rates[c.pair] * c.delta, 1.0f);
        const int members[2] = {pairs[c.pair].left, pairs[c.pair].right};
        const int mirror[2] = {1, -1};
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(::testing::Message() << "instance " << members[side] << " frames " << c.frames);
            ResetCurlStreams();
            stage3Boss.x = 0.0f;
            stage3Boss.y = 0.0f;
            // Arms record 4 directly, bypassing the emitter clock; the course is measured from
            // wherever it starts.
            SpawnCurlStream(members[side], 4);
            MissileRecord& curl = CurlStreamPool(members[side])[4];
            const int startX = curl.x;
            const int startY = curl.y;
            frameDelta = c.delta;
            for (int frame = 0; frame < c.frames; ++frame) MoveCurlStream(members[side]);
            EXPECT_EQ(curl.timer, static_cast<float>(c.frames));
            EXPECT_EQ(curl.x - startX, mirror[side] * c.dx);
            EXPECT_EQ(curl.y - startY, c.dy);
            EXPECT_EQ(curl.active, 1);
        }
    }
}

// CURL3_03 runs at rate 30, and at timer 14 its step is (0, 6). From 594 the record lands on 600,
// which equals screenHeight, so it still flies. From 595 it reaches 601 and is released with its
// timer zeroed, left at 601 rather than parked. The ship in the path is never hit.
TEST_F(CurlStreamsTest, OnlyPassingTheBottomEndsAStreamWhichStaysWhereItFell) {
    struct Case {
        int startX;
        int startY;
        bool flies;
    };
    // Timer 14: straight down by 6.
    const Case cases[] = {
        {300, 594, true},     // lands exactly on the bottom edge
        {300, 595, false},    // one pixel below it
        {-3000, 100, true},   // far off the side: no test of x
        {5000, -900, true},   // far above the top
    };
    frameDelta = 0.0f;
    playerX = 290.0f;  // the ship sits on the streams' path
    playerY = 560.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start " << c.startX << ", " << c.startY);
        ResetCurlStreams();
        MissileRecord& curl = CurlStreamPool(CURL3_03)[9];
        curl = MissileRecord{c.startX, c.startY, 0, 0, 14.0f, 1};
        MoveCurlStream(CURL3_03);
        EXPECT_EQ(curl.active, c.flies ? 1 : 0);
        EXPECT_EQ(curl.timer, c.flies ? 14.0f : 0.0f);
        // Released without parking.
        EXPECT_EQ(curl.x, c.startX);
        EXPECT_EQ(curl.y, c.startY + 6);
        EXPECT_EQ(playerAlive, 1);  // never a hit
    }

    // A released record stands still and is armed again at the muzzle on
    // its next turn.
    MissileRecord& fallen = CurlStreamPool(CURL3_03)[9];
    fallen = MissileRecord{300, 595, 0, 0, 14.0f, 1};
    // The first move carries it to 601 and releases it.
    MoveCurlStream(CURL3_03);
    ASSERT_EQ(fallen.active, 0);
    // An inactive record is not moved, so y stays at 601.
    MoveCurlStream(CURL3_03);
    EXPECT_EQ(fallen.x, 300);
    EXPECT_EQ(fallen.y, 601);
    // Clock 26 makes the next call the 27th, which is 3 x 9, record 9's turn. The record is
    // rearmed at CURL3_03's muzzle, 100+130 and 50+130, from SetUp's boss position.
    CurlClocks()[CURL3_03] = 26;
    EmitCurlStream(CURL3_03);
    EXPECT_EQ(fallen.active, 1);
    EXPECT_EQ(fallen.x, 230);
    EXPECT_EQ(fallen.y, 180);
    EXPECT_EQ(fallen.timer, 0.0f);
}

// One 12.6 s frame at rate 20 drives the timer to 252, past the last row's end at 250, so no row
// matches again. The record never moves, never reaches the bottom and stays active. Over the next
// 150 emitter calls the clock runs from 4 to 150, wraps and reaches 3. That arms records 2 through
// 49 (48 launches), while record 1's turn passes.
TEST_F(CurlStreamsTest, AFrameLongEnoughToPassTheLastRowStrandsTheRecordUntilTheReset) {
    struct Case {
        int instance;
        float delta;
    };
    // Rate 20 x 12.6 s = 252 > 250; rate 40 x 7.1 s = 284 > 280.
    const Case cases[] = {{CURL3_02, 12.6f}, {CURL3_05, 7.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetCurlStreams();
        CurlClocks()[c.instance] = 2;
        EmitCurlStream(c.instance);
        MissileRecord& curl = CurlStreamPool(c.instance)[1];
        const int x = curl.x;
        const int y = curl.y;
        frameDelta = c.delta;
        MoveCurlStream(c.instance);
        frameDelta = 0.016f;
        for (int frame = 0; frame < 100; ++frame) MoveCurlStream(c.instance);
        EXPECT_EQ(curl.active, 1);
        EXPECT_EQ(curl.x, x);
        EXPECT_EQ(curl.y, y);
        // Its turns in the emitter pass without a sprite.
        launchCount = 0;
        for (int call = 0; call < 150; ++call) EmitCurlStream(c.instance);
        EXPECT_EQ(launchCount, 48);
        EXPECT_EQ(curl.x, x);

        // Only the reset frees the stranded record.
        ResetCurlStreams();
        EXPECT_EQ(curl.active, 0);
        EXPECT_EQ(curl.timer, 0.0f);
    }
}

// The six slices are consecutive 50-record runs of curlStreamRecords; indices outside 0 to
// curlInstanceCount-1 give nullptr.
TEST_F(CurlStreamsTest, ResetFreesAndParksAllThreeHundredRecords) {
    // The slices tile the one array in table order.
    for (int i = 0; i < curlInstanceCount; ++i) {
        EXPECT_EQ(CurlStreamPool(i), curlStreamRecords + i * 50) << i;
    }
    EXPECT_EQ(curlRecordTotal, 300);
    EXPECT_EQ(CurlStreamPool(curlInstanceCount), nullptr);
    EXPECT_EQ(CurlStreamPool(-1), nullptr);

    // Every record is dirtied first, so the reset's effect shows on each one: inactive, parked at
    // (-500, 500), timer 0.
    for (MissileRecord& curl : curlStreamRecords) curl = MissileRecord{77, 88, 0, 0, 123.0f, 1};
    ResetCurlStreams();
    for (int i = 0; i < curlRecordTotal; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(curlStreamRecords[i].active, 0);
        EXPECT_EQ(curlStreamRecords[i].x, -500);
        EXPECT_EQ(curlStreamRecords[i].y, 500);
        EXPECT_EQ(curlStreamRecords[i].timer, 0.0f);
    }

    // The game's pool reset also sets the six stage-3 emitter clocks back to
    // 0, so the first record comes on the third call again.
    for (MissileRecord& curl : curlStreamRecords) curl.active = 1;
    for (int k = 0; k < 6; ++k) CurlClocks()[k] = 40 + k;
    ResetAllPools();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(CurlClocks()[k], 0) << k;
    for (int i = 0; i < curlRecordTotal; ++i) EXPECT_EQ(curlStreamRecords[i].active, 0) << i;
    // Installs the counter again before counting the launches after the pool reset.
    launchObserver = CountLaunch;
    launchCount = 0;
    // From clock 0, calls 1 and 2 launch nothing; call 3 arms record 1.
    EmitCurlStream(CURL3_06);
    EmitCurlStream(CURL3_06);
    EXPECT_EQ(launchCount, 0);
    EmitCurlStream(CURL3_06);
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(CurlStreamPool(CURL3_06)[1].active, 1);
}

// Runs the draw calls against a headless 360x600 back buffer; SetUp frees every record, so only
// the records a test arms are drawn.
class CurlStreamsDraw : public HeadlessGame {
protected:
    CurlStreamsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetCurlStreams();
    }

    // The cell's visible pixels show at (x, y).
    static bool ShowsCell(int x, int y, int asset, int cell) {
        // Forwards to the shared helper with both sheet offsets zero and the cell value for both
        // remaining arguments.
        return ::ShowsCell(x, y, asset, 0, 0, cell, cell);
    }
    // True only when every pixel of the size x size square at (x, y) reads 0.
    static bool Blank(int x, int y, int size) {
        for (int row = 0; row < size; ++row) {
            for (int column = 0; column < size; ++column) {
                if (plat::ReadPixel(backBuffer, x + column, y + row) != 0) return false;
            }
        }
        return true;
    }
};

// Both members of a pair draw with the same sheet and cell: KYR4 30, KYR5 40 and KYR6 50. Active
// records at (40, 60) and (200, 450) show, whatever their timer. Inactive records 0 and 4 leave
// their 60-pixel squares blank.
TEST_F(CurlStreamsDraw, OnlyActiveRecordsAreDrawnWithTheirStreamsCell) {
    struct Case {
        int instance;
        int asset;
        int cell;
    };
    const Case cases[] = {
        {CURL3_01, AS_KYR4, 30}, {CURL3_02, AS_KYR4, 30}, {CURL3_03, AS_KYR5, 40},
        {CURL3_04, AS_KYR5, 40}, {CURL3_05, AS_KYR6, 50}, {CURL3_06, AS_KYR6, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetCurlStreams();
        MissileRecord* stream = CurlStreamPool(c.instance);
        stream[3] = MissileRecord{40, 60, 0, 0, 5.0f, 1};
        stream[49] = MissileRecord{200, 450, 0, 0, 0.0f, 1};
        stream[0] = MissileRecord{150, 250, 0, 0, 0.0f, 0};  // free records
        stream[4] = MissileRecord{100, 350, 0, 0, 0.0f, 0};  // stay unseen
        // Clears the buffer so the previous instance's sprites can neither satisfy nor spoil this
        // case.
        kvDraw::Clear();
        DrawCurlStream(c.instance);
        EXPECT_TRUE(ShowsCell(40, 60, c.asset, c.cell));
        EXPECT_TRUE(ShowsCell(200, 450, c.asset, c.cell));
        // Only the cell is cut from the sheet: nothing right of or below it.
        EXPECT_TRUE(Blank(40 + c.cell, 60, 10));
        EXPECT_TRUE(Blank(40, 60 + c.cell, 10));
        EXPECT_TRUE(Blank(150, 250, 60));
        EXPECT_TRUE(Blank(100, 350, 60));
    }
}

}  // namespace
