#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "platform/Surfaces.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/FanShots.h"
#include "stages/StageFrame.h"
#include "tests/Headless.h"
#include "tests/ScreenCells.h"

namespace {

int launchCount = 0;
InstanceRef lastLaunch = {-1, -1};

void CountLaunch(InstanceRef ref) {
    ++launchCount;
    lastLaunch = ref;
}

constexpr double degree = 3.14159265358979323846 / 180.0;
constexpr double fullTurn = 2.0 * 3.14159265358979323846;

// The fields the family reads and writes, whichever array holds the record.
struct ShotView {
    int* animFrame;
    int* fireCounter;
    float* x;
    float* y;
    float* angle;
    float* speed;
    int* active;
};

ShotView ViewShot(int instance, int i) {
    if (FanShotRecord* fans = FanShotPool(instance)) {
        FanShotRecord& r = fans[i];
        return {&r.animFrame, &r.fireCounter, &r.x, &r.y, &r.angle, &r.speed, &r.active};
    }
    RingShotRecord& r = RingShotPool(instance)[i];
    return {&r.animFrame, &r.fireCounter, &r.x, &r.y, &r.angle, &r.speed, &r.active};
}

// A heading reduced to [0, 360) degrees.
double HeadingDegrees(float angle) {
    double turned = std::fmod(static_cast<double>(angle), fullTurn);
    if (turned < 0.0) turned += fullTurn;
    return turned / degree;
}

// The smallest difference between two headings, in degrees.
double HeadingGap(double a, double b) {
    const double gap = std::fmod(std::fabs(a - b), 360.0);
    return gap > 180.0 ? 360.0 - gap : gap;
}

class FanShotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SeedRandom(3);
        ResetAimedFanShots();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 0.0f;
        playerY = 0.0f;
        playerAlive = 1;
        stage1Boss.x = stage2Boss.x = stage3Boss.x = 100.0f;
        stage1Boss.y = stage2Boss.y = stage3Boss.y = 50.0f;
        launchCount = 0;
        lastLaunch = InstanceRef{-1, -1};
        launchObserver = CountLaunch;
    }
    void TearDown() override {
        launchObserver = nullptr;
        StageBossClocks(0).attackClock = 0;
    }

    static int ActiveCount(int instance) {
        int active = 0;
        for (int i = 0; i < FanShotPoolSize(instance); ++i) active += *ViewShot(instance, i).active;
        return active;
    }
};

TEST_F(FanShotsTest, EachGroupFiresOnTheCallItsFireValueNames) {
    struct Case {
        int instance;
        int cycle;
        int groupSize;
        int groups;
        int fireValues[6];
    };
    const Case cases[] = {
        {FAN1_01, 150, 7, 4, {30, 60, 90, 120}},
        {FAN1_02, 130, 7, 5, {20, 40, 60, 80, 100}},
        {FAN2_08, 200, 12, 6, {30, 50, 90, 110, 130, 150}},
        {FAN3_07, 260, 15, 5, {40, 80, 120, 160, 200}},
        {FAN3_23, 200, 3, 5, {20, 40, 90, 110, 160}},
    };
    // Aimed far below the screen-filling muzzles; nothing moves, so every
    // armed record stays armed.
    playerX = 300.0f;
    playerY = 5000.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ASSERT_EQ(FanShotPoolSize(c.instance), c.groups * c.groupSize);
        ASSERT_EQ(FanShotGroupSize(c.instance), c.groupSize);
        int armedOn[75] = {};
        for (int call = 1; call <= c.cycle; ++call) {
            EmitAimedFanShot(c.instance);
            for (int i = 0; i < FanShotPoolSize(c.instance); ++i) {
                if (*ViewShot(c.instance, i).active != 0 && armedOn[i] == 0) armedOn[i] = call;
            }
        }
        for (int i = 0; i < FanShotPoolSize(c.instance); ++i) {
            EXPECT_EQ(armedOn[i], c.fireValues[i / c.groupSize]) << "record " << i;
            EXPECT_EQ(*ViewShot(c.instance, i).fireCounter, 0) << "record " << i;  // a full cycle wraps to 0
        }
        EXPECT_EQ(lastLaunch.family, familyFan);
        EXPECT_EQ(lastLaunch.instance, c.instance);
    }
    // One launch note per armed record.
    EXPECT_EQ(launchCount, 28 + 35 + 72 + 75 + 15);
}

TEST_F(FanShotsTest, CountersCountCallsAndHoldStillWhileNoWindowIsOpen) {
    playerX = 300.0f;
    playerY = 400.0f;
    // Two overlapping windows: two calls a frame, so call 30 is frame 15.
    for (int frame = 1; frame <= 15; ++frame) {
        EXPECT_EQ(ActiveCount(FAN1_01), 0) << "frame " << frame;
        EmitAimedFanShot(FAN1_01);
        EmitAimedFanShot(FAN1_01);
    }
    EXPECT_EQ(ActiveCount(FAN1_01), 7);
    EXPECT_EQ(*ViewShot(FAN1_01, 27).fireCounter, 30);

    // Windows closed for 400 frames and the attack clock wrapped: the fan
    // flies off, the counters stay.
    frameDelta = 0.05f;
    for (int frame = 0; frame < 400; ++frame) {
        MoveAimedFanShot(FAN1_01);
        StageBossClocks(0).attackClock = (frame * 7) % 200;
    }
    EXPECT_EQ(ActiveCount(FAN1_01), 0);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(*ViewShot(FAN1_01, i).fireCounter, 30);

    // Group 1 fires 30 calls later, not 60.
    launchCount = 0;
    for (int call = 1; call < 30; ++call) EmitAimedFanShot(FAN1_01);
    EXPECT_EQ(launchCount, 0);
    EmitAimedFanShot(FAN1_01);
    EXPECT_EQ(launchCount, 7);
    for (int i = 0; i < 28; ++i) EXPECT_EQ(*ViewShot(FAN1_01, i).active, i >= 7 && i < 14 ? 1 : 0) << i;
}

TEST_F(FanShotsTest, FirstFanLeavesTheMuzzleSpreadAroundTheAimAndStepsAlongIt) {
    // FAN2-01, boss at (100, 50): muzzle (330, 180), aim point playerX/Y + 10.
    // Towards (420, 340): dx 90, dy 160, aim atan(160 / 90) = 60.6422465
    // degrees; eleven bullets from -60 to +60 degrees of it.
    playerX = 410.0f;
    playerY = 330.0f;
    for (int call = 0; call < 40; ++call) EmitAimedFanShot(FAN2_01);
    ASSERT_EQ(ActiveCount(FAN2_01), 11);
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const ShotView shot = ViewShot(FAN2_01, k);
        EXPECT_EQ(*shot.x, 330.0f);
        EXPECT_EQ(*shot.y, 180.0f);
        EXPECT_EQ(*shot.speed, 220.0f);
        EXPECT_NEAR(*shot.angle, (0.6422465 + 12.0 * k) * degree, 1e-6);
    }
    EXPECT_EQ(FanShotPool(FAN2_01)[0].dx, 90.0f);  // the aim vector is kept
    EXPECT_EQ(FanShotPool(FAN2_01)[0].dy, 160.0f);

    // One step of 0.02 s is 4.4 pixels: first bullet almost right, the
    // middle one on the aim line, the last one down and to the left.
    frameDelta = 0.02f;
    MoveAimedFanShot(FAN2_01);
    const struct {
        int k;
        double x;
        double y;
    } steps[] = {{0, 334.3997236, 180.0493200}, {5, 332.1571495, 183.8349324}, {10, 327.7574259, 183.7856124}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.k);
        EXPECT_NEAR(*ViewShot(FAN2_01, step.k).x, step.x, 2e-4);
        EXPECT_NEAR(*ViewShot(FAN2_01, step.k).y, step.y, 2e-4);
    }
}

TEST_F(FanShotsTest, FanIsCentredOnTheAimWhateverSideOrStraightAboveOrBelow) {
    struct Case {
        int instance;
        float playerX;
        float playerY;
        double centre;  // degrees, 0 right, 90 down
    };
    // Boss at (100, 50). FAN3-05: muzzle (160, 180), aim 10, 13 bullets.
    // FAN1-03: muzzle (310, 180), aim 20, 5 bullets. FAN3-22: muzzle
    // (160, 150), aim 20, 3 bullets in ring records.
    const Case cases[] = {
        {FAN3_05, 0.0f, 300.0f, 139.0856168},  // dx -150, dy 130
        {FAN3_05, 150.0f, 400.0f, 90.0},       // straight below
        {FAN3_05, 150.0f, 170.0f, 270.0},      // level: up
        {FAN3_05, 150.0f, 20.0f, 270.0},       // above
        {FAN1_03, 290.0f, 160.0f, 270.0},      // the aim point on the muzzle
        {FAN1_03, 290.0f, 161.0f, 90.0},
        {FAN3_22, 140.0f, 500.0f, 90.0},
        {FAN3_22, 140.0f, 130.0f, 270.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " player " << c.playerX << ", "
                                          << c.playerY);
        ResetAimedFanShots();
        playerX = c.playerX;
        playerY = c.playerY;
        const int size = FanShotGroupSize(c.instance);
        for (int k = 0; k < size; ++k) SpawnAimedFanShot(c.instance, size + k, size);  // group 1
        const double spread = (size - 1) * 6.0;
        EXPECT_NEAR(HeadingGap(HeadingDegrees(*ViewShot(c.instance, size).angle), c.centre - spread), 0.0, 1e-4);
        EXPECT_NEAR(HeadingGap(HeadingDegrees(*ViewShot(c.instance, size + size / 2).angle), c.centre), 0.0, 1e-4);
        EXPECT_NEAR(HeadingGap(HeadingDegrees(*ViewShot(c.instance, 2 * size - 1).angle), c.centre + spread), 0.0,
                    1e-4);
        EXPECT_EQ(*ViewShot(c.instance, 0).active, 0);  // group 0 untouched
    }
}

TEST_F(FanShotsTest, RingPutsTwelveBulletsThirtyDegreesApartOneOnTheAim) {
    // FAN2-09, boss at (100, 50): muzzle (440, 180), aim 20. Towards
    // (580, 340): dx 140, dy 160, aim atan(160 / 140) = 48.8140748 degrees.
    playerX = 560.0f;
    playerY = 320.0f;
    for (int call = 0; call < 50; ++call) EmitAimedFanShot(FAN2_09);  // groups 0 and 1
    EXPECT_EQ(ActiveCount(FAN2_09), 24);
    EXPECT_EQ(FanShotPool(FAN2_09), nullptr);
    for (int i = 12; i < 24; ++i) {
        SCOPED_TRACE(i);
        const ShotView shot = ViewShot(FAN2_09, i);
        const double heading = 48.8140748 + 30.0 * (i - 12);
        EXPECT_NEAR(HeadingGap(HeadingDegrees(*shot.angle), heading), 0.0, 1e-4);
        // Turned by the record's place in the whole pool: one full turn on.
        EXPECT_NEAR(*shot.angle, (48.8140748 + 30.0 * i) * degree, 1e-5);
        EXPECT_EQ(*shot.x, 440.0f);
        EXPECT_EQ(*shot.y, 180.0f);
        EXPECT_EQ(*shot.speed, 140.0f);
    }
    EXPECT_EQ(RingShotPool(FAN2_09)[12].dx, 140.0f);
}

TEST_F(FanShotsTest, BulletsOnTheBoundsFlyOnStrictlyBeyondAreParked) {
    struct Case {
        int instance;  // FAN1-01 20-pixel bullets, FAN1-04 39-pixel ones
        float x;
        float y;
        bool flies;
    };
    const Case cases[] = {
        {FAN1_01, 800.0f, 300.0f, true},  {FAN1_01, 800.5f, 300.0f, false}, {FAN1_01, -20.0f, 300.0f, true},
        {FAN1_01, -20.5f, 300.0f, false}, {FAN1_01, 300.0f, 600.0f, true},  {FAN1_01, 300.0f, 600.5f, false},
        {FAN1_01, 300.0f, -20.0f, true},  {FAN1_01, 300.0f, -20.5f, false}, {FAN1_04, -40.0f, 300.0f, true},
        {FAN1_04, -40.5f, 300.0f, false}, {FAN1_04, 300.0f, -40.0f, true},  {FAN1_04, 300.0f, -40.5f, false},
        {FAN1_04, 800.5f, 300.0f, false},
    };
    playerX = 100.0f;
    playerY = 100.0f;
    frameDelta = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " at " << c.x << ", " << c.y);
        ResetAimedFanShots();
        const ShotView shot = ViewShot(c.instance, 3);
        *shot.active = 1;
        *shot.x = c.x;
        *shot.y = c.y;
        *shot.speed = 200.0f;
        MoveAimedFanShot(c.instance);
        EXPECT_EQ(*shot.active, c.flies ? 1 : 0);
        EXPECT_EQ(*shot.x, c.flies ? c.x : parkX);
        EXPECT_EQ(*shot.y, c.flies ? c.y : parkY);
    }
    // A free record is not moved at all.
    const ShotView spare = ViewShot(FAN1_01, 5);
    *spare.x = 300.0f;
    *spare.speed = 200.0f;
    frameDelta = 0.1f;
    MoveAimedFanShot(FAN1_01);
    EXPECT_EQ(*spare.x, 300.0f);
}

TEST_F(FanShotsTest, HitBoxEndsCountAndTheBulletFliesOn) {
    struct Case {
        int instance;
        float dx;  // bullet minus player
        float dy;
        int active;
        int aliveBefore;
        int aliveAfter;
    };
    const Case cases[] = {
        // 20-pixel bullets: x 10 to 30, y 20 to 30.
        {FAN2_08, 10.0f, 20.0f, 1, 1, 0},
        {FAN2_08, 30.0f, 30.0f, 1, 1, 0},
        {FAN1_02, 9.5f, 25.0f, 1, 1, 1},
        {FAN1_02, 30.5f, 25.0f, 1, 1, 1},
        {FAN1_02, 20.0f, 19.5f, 1, 1, 1},
        {FAN1_02, 20.0f, 30.5f, 1, 1, 1},
        // 39-pixel bullets: x -10 to 30, y 0 to 30.
        {FAN3_09, -10.0f, 0.0f, 1, 1, 0},
        {FAN3_09, 30.0f, 30.0f, 1, 1, 0},
        {FAN3_09, -10.5f, 15.0f, 1, 1, 1},
        {FAN3_09, 15.0f, -0.5f, 1, 1, 1},
        {FAN2_04, 0.0f, 10.0f, 0, 1, 1},  // a free record never hits
        {FAN2_04, 0.0f, 10.0f, 1, 0, 0},
    };
    frameDelta = 0.0f;
    playerX = 200.0f;
    playerY = 300.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " offset " << c.dx << ", " << c.dy);
        ResetAimedFanShots();
        const ShotView shot = ViewShot(c.instance, 1);
        *shot.active = c.active;
        *shot.x = playerX + c.dx;
        *shot.y = playerY + c.dy;
        *shot.angle = 0.0f;
        *shot.speed = 100.0f;
        playerAlive = c.aliveBefore;
        MoveAimedFanShot(c.instance);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        EXPECT_EQ(*shot.active, c.active);
    }
    // After the hit the bullet keeps its flight.
    frameDelta = 0.1f;
    const ShotView shot = ViewShot(FAN3_09, 1);
    *shot.active = 1;
    *shot.x = playerX;
    *shot.y = playerY;
    *shot.angle = 0.0f;
    *shot.speed = 100.0f;
    playerAlive = 1;
    MoveAimedFanShot(FAN3_09);
    EXPECT_EQ(playerAlive, 0);
    EXPECT_EQ(*shot.active, 1);
    EXPECT_FLOAT_EQ(*shot.x, playerX + 10.0f);
    MoveAimedFanShot(FAN3_09);
    EXPECT_FLOAT_EQ(*shot.x, playerX + 20.0f);
}

TEST_F(FanShotsTest, AGroupFiresWithoutItsBulletsStillInFlight) {
    // FAN1-03, boss at (100, 50): muzzle (310, 180), aim 20, straight down.
    playerX = 290.0f;
    playerY = 500.0f;
    for (int call = 0; call < 40; ++call) EmitAimedFanShot(FAN1_03);
    ASSERT_EQ(ActiveCount(FAN1_03), 5);
    // Record 2 still flies somewhere else; the others came down.
    for (int k = 0; k < 5; ++k) {
        const ShotView shot = ViewShot(FAN1_03, k);
        if (k == 2) {
            *shot.x = 123.0f;
            *shot.y = 45.0f;
            *shot.angle = 1.0f;
        } else {
            *shot.active = 0;
            *shot.x = parkX;
            *shot.y = parkY;
        }
    }
    stage1Boss.x = 150.0f;  // the boss moved: a new muzzle at (360, 180)
    playerX = 340.0f;
    for (int call = 0; call < 259; ++call) EmitAimedFanShot(FAN1_03);
    launchCount = 0;
    EmitAimedFanShot(FAN1_03);  // call 300: group 0 again
    EXPECT_EQ(launchCount, 4);
    const double offsets[5] = {-24.0, -12.0, 0.0, 12.0, 24.0};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const ShotView shot = ViewShot(FAN1_03, k);
        EXPECT_EQ(*shot.active, 1);
        if (k == 2) {
            EXPECT_EQ(*shot.x, 123.0f);
            EXPECT_EQ(*shot.angle, 1.0f);
        } else {
            EXPECT_EQ(*shot.x, 360.0f);
            EXPECT_NEAR(*shot.angle, (90.0 + offsets[k]) * degree, 1e-6);
        }
    }

    // All five in flight: the next turn launches none and changes nothing.
    FanShotRecord before[5];
    std::memcpy(before, FanShotPool(FAN1_03), sizeof(before));
    for (int call = 0; call < 259; ++call) EmitAimedFanShot(FAN1_03);
    launchCount = 0;
    EmitAimedFanShot(FAN1_03);
    EXPECT_EQ(launchCount, 0);
    for (int k = 0; k < 5; ++k) before[k].fireCounter = 40;
    EXPECT_EQ(std::memcmp(before, FanShotPool(FAN1_03), sizeof(before)), 0);
}

TEST_F(FanShotsTest, ResetFreesEveryRecordOfEveryInstanceOverItsOwnSize) {
    const int sizes[fanInstanceCount] = {28, 35, 25, 25, 55, 55, 55, 15, 15, 35, 35, 72, 72, 55, 55, 55, 65, 65,
                                         65, 75, 75, 75, 15, 15, 15, 25, 25, 25, 35, 35, 35, 45, 45, 45, 15, 15};
    auto ringRecords = [](int instance) {
        return instance == FAN2_08 || instance == FAN2_09 || instance == FAN3_22 || instance == FAN3_23;
    };
    // The slices tile the two arrays in table order.
    int nextFan = 0;
    int nextRing = 0;
    for (int i = 0; i < fanInstanceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FanShotPoolSize(i), sizes[i]);
        if (ringRecords(i)) {
            EXPECT_EQ(RingShotPool(i), ringShotRecords + nextRing);
            EXPECT_EQ(FanShotPool(i), nullptr);
            nextRing += sizes[i];
        } else {
            EXPECT_EQ(FanShotPool(i), fanShotRecords + nextFan);
            EXPECT_EQ(RingShotPool(i), nullptr);
            nextFan += sizes[i];
        }
    }
    EXPECT_EQ(nextFan, fanRecordTotal);
    EXPECT_EQ(nextRing, ringRecordTotal);

    std::memset(fanShotRecords, 0x5a, sizeof(fanShotRecords));
    std::memset(ringShotRecords, 0x5a, sizeof(ringShotRecords));
    // The start cells come from DrawRandom() instance by instance, record by record:
    // stage 2's rings draw from 10 cells, every other instance from 7.
    SeedRandom(11);
    int cells[fanInstanceCount][75];
    for (int i = 0; i < fanInstanceCount; ++i) {
        for (int r = 0; r < sizes[i]; ++r) cells[i][r] = DrawRandom() % (i == FAN2_08 || i == FAN2_09 ? 10 : 7);
    }
    SeedRandom(11);
    ResetAimedFanShots();
    for (int i = 0; i < fanInstanceCount; ++i) {
        const float angle = i == FAN3_22 || i == FAN3_23 ? -0.01624962f : minusThreeDegrees;
        for (int r = 0; r < sizes[i]; ++r) {
            SCOPED_TRACE(::testing::Message() << "instance " << i << " record " << r);
            const ShotView shot = ViewShot(i, r);
            EXPECT_EQ(*shot.animFrame, cells[i][r]);
            EXPECT_EQ(*shot.fireCounter, 0);
            EXPECT_EQ(*shot.x, parkX);
            EXPECT_EQ(*shot.y, parkY);
            EXPECT_EQ(*shot.angle, angle);
            EXPECT_EQ(*shot.speed, 0.0f);
            EXPECT_EQ(*shot.active, 0);
        }
    }
}

class FanShotsDraw : public HeadlessGame {
protected:
    FanShotsDraw() : HeadlessGame("360x600") {}
    void SetUp() override {
        HeadlessGame::SetUp();
        ResetAimedFanShots();
    }

    // The cell of `asset` at (cellLeft, 0), size x size, shown at (x, y).
    static bool ShowsCell(int x, int y, int asset, int cellLeft, int size) {
        return ::ShowsCell(x, y, asset, cellLeft, 0, size, size);
    }
};

TEST_F(FanShotsDraw, EveryRecordIsDrawnAndTheAnimatedCellWrapsAfterItsBlit) {
    struct Case {
        int instance;
        int asset;
        int size;
        bool animated;
    };
    const Case cases[] = {
        {FAN1_01, AS_VALL20, 20, false},   {FAN1_02, AS_VAL20241, 20, true}, {FAN1_04, AS_VAL40L, 39, false},
        {FAN2_01, AS_VAL40L2, 39, false},  {FAN2_08, AS_VAL20241, 20, true}, {FAN3_07, AS_VAL40L1, 39, false},
        {FAN3_22, AS_VAL20241, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetAimedFanShots();
        const ShotView flying = ViewShot(c.instance, 0);
        *flying.active = 1;
        *flying.x = 40.9f;
        *flying.y = 60.5f;
        *flying.animFrame = 23;
        const ShotView idle = ViewShot(c.instance, 1);  // free, yet drawn where it stands
        *idle.x = 150.2f;
        *idle.y = 300.7f;
        *idle.animFrame = 5;
        kvDraw::Clear();
        DrawAimedFanShot(c.instance);
        EXPECT_TRUE(ShowsCell(40, 60, c.asset, c.animated ? 20 * 23 : 0, c.size));
        EXPECT_TRUE(ShowsCell(150, 300, c.asset, c.animated ? 20 * 5 : 0, c.size));
        EXPECT_EQ(*flying.animFrame, c.animated ? 0 : 23);
        EXPECT_EQ(*idle.animFrame, c.animated ? 6 : 5);
    }
}

}  // namespace
