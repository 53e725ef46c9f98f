#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/WhipChains.h"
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
constexpr double speeds[7] = {163.0, 171.0, 178.0, 184.0, 188.0, 191.0, 193.0};

class WhipChainsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWhipChains();
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.05f;
        playerX = -1000.0f;  // far from every chain unless a test moves it
        playerY = -1000.0f;
        playerAlive = 1;
        stage1Boss.x = stage2Boss.x = stage3Boss.x = 100.0f;
        stage1Boss.y = stage2Boss.y = stage3Boss.y = 50.0f;
        launchCount = 0;
        lastLaunch = InstanceRef{-1, -1};
        launchObserver = CountLaunch;
    }
    void TearDown() override { launchObserver = nullptr; }

    static bool AllActive(int instance, int active) {
        const ChainSegmentRecord* chain = WhipChainPool(instance);
        for (int k = 0; k < whipSegmentCount; ++k) {
            if (chain[k].active != active) return false;
        }
        return true;
    }
};

TEST_F(WhipChainsTest, SegmentsSwingForSeventeenTwentiethsOfASecondAndDriftFromTheirSecondFrame) {
    struct Case {
        int instance;
        double side;  // -1 left chain, +1 right chain
        double muzzleX;
        double muzzleY;
        double turn;  // radians per frame, unsigned
        float delta;
        int frames;
        int turns;  // frames whose timer (20 per second) is still within 17
    };
    const double steep = 3.14159265358979323846 / 140.0;
    const double shallow = 3.14159265358979323846 / 160.0;
    // Boss at (100, 50). At 0.05 s the timer climbs by exactly 1, so frames
    // 1 to 17 turn; at 0.1 s by 2, so only frames 1 to 8 (timer 2 to 16) do.
    const Case cases[] = {
        {WHIP2_01, -1.0, 285.0, 80.0, steep, 0.05f, 1, 1},    {WHIP2_01, -1.0, 285.0, 80.0, steep, 0.05f, 2, 2},
        {WHIP2_02, 1.0, 385.0, 80.0, steep, 0.05f, 17, 17},   {WHIP2_01, -1.0, 285.0, 80.0, steep, 0.05f, 25, 17},
        {WHIP3_02, 1.0, 305.0, 80.0, steep, 0.05f, 25, 17},   {WHIP3_03, -1.0, 265.0, 70.0, shallow, 0.05f, 20, 17},
        {WHIP3_04, 1.0, 345.0, 70.0, shallow, 0.1f, 12, 8},   {WHIP3_01, -1.0, 305.0, 80.0, steep, 0.1f, 12, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "instance " << c.instance << " frames " << c.frames << " dt "
                                          << c.delta);
        ResetWhipChains();
        frameDelta = c.delta;
        SpawnWhipChain(c.instance);
        const ChainSegmentRecord* chain = WhipChainPool(c.instance);
        for (int k = 0; k < whipSegmentCount; ++k) {
            EXPECT_EQ(chain[k].active, 1);
            EXPECT_EQ(chain[k].speed, static_cast<float>(speeds[k]));
            EXPECT_NEAR(chain[k].heading, c.side * 36.0 * degree, 1e-6);
        }
        for (int frame = 0; frame < c.frames; ++frame) MoveWhipChain(c.instance);

        const double dt = c.delta;
        for (int k = 0; k < whipSegmentCount; ++k) {
            SCOPED_TRACE(k);
            // Frame n flies on the heading left by n - 1 turns; the drift of
            // 16 - 7k per second acts from the second frame on.
            double x = c.muzzleX;
            double y = c.muzzleY;
            for (int n = 1; n <= c.frames; ++n) {
                const double turned = (n - 1 < c.turns ? n - 1 : c.turns) * c.turn;
                const double heading = c.side * (36.0 * degree + turned);
                x += c.side * std::cos(heading) * speeds[k] * dt;
                y += c.side * std::sin(heading) * speeds[k] * dt;
            }
            const double drift = 16.0 - 7.0 * k;
            x += c.side * drift * dt * (c.frames - 1);
            y -= drift * dt * (c.frames - 1);
            EXPECT_EQ(chain[k].active, 1);
            EXPECT_NEAR(chain[k].x, x, 2e-3);
            EXPECT_NEAR(chain[k].y, y, 2e-3);
            EXPECT_NEAR(chain[k].heading, c.side * (36.0 * degree + c.turns * c.turn), 1e-5);
            EXPECT_FLOAT_EQ(chain[k].driftX, static_cast<float>(drift));
            EXPECT_FLOAT_EQ(chain[k].driftY, static_cast<float>(drift));
            EXPECT_EQ(chain[k].turnTimer, c.turns == c.frames && c.frames < 17 ? 20.0f * c.delta * c.frames : 18.0f);
        }
    }
}

TEST_F(WhipChainsTest, TheFirstFrameFliesDownAndOutwardsWithoutDrift) {
    // Segment 0 steps 163 x 0.05 = 8.15 pixels at 36 degrees below the
    // horizontal: 6.5935 sideways, 4.7905 down; the head 193 x 0.05 = 9.65.
    SpawnWhipChain(WHIP2_01);
    SpawnWhipChain(WHIP2_02);
    MoveWhipChain(WHIP2_01);
    MoveWhipChain(WHIP2_02);
    EXPECT_NEAR(WhipChainPool(WHIP2_01)[0].x, 285.0 - 6.5935, 1e-3);
    EXPECT_NEAR(WhipChainPool(WHIP2_01)[0].y, 80.0 + 4.7905, 1e-3);
    EXPECT_NEAR(WhipChainPool(WHIP2_02)[0].x, 385.0 + 6.5935, 1e-3);
    EXPECT_NEAR(WhipChainPool(WHIP2_02)[0].y, 80.0 + 4.7905, 1e-3);
    EXPECT_NEAR(WhipChainPool(WHIP2_01)[6].x, 285.0 - 7.8070, 1e-3);
    EXPECT_NEAR(WhipChainPool(WHIP2_02)[6].y, 80.0 + 5.6721, 1e-3);
}

TEST_F(WhipChainsTest, ALaterLaunchOfOneSegmentRewritesEverySpeedButLeavesFlyingSegmentsAlone) {
    SpawnWhipChain(WHIP3_01);
    MoveWhipChain(WHIP3_01);
    ChainSegmentRecord* chain = WhipChainPool(WHIP3_01);
    for (int k = 0; k < whipSegmentCount; ++k) chain[k].speed = 1.0f;
    chain[3].active = 0;
    ChainSegmentRecord before[whipSegmentCount];
    std::memcpy(before, chain, sizeof(before));
    launchCount = 0;
    SpawnWhipChain(WHIP3_01);
    EXPECT_EQ(launchCount, 1);
    EXPECT_EQ(lastLaunch.family, familyWhip);
    EXPECT_EQ(lastLaunch.instance, WHIP3_01);
    for (int k = 0; k < whipSegmentCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chain[k].active, 1);
        EXPECT_EQ(chain[k].speed, static_cast<float>(speeds[k]));
        if (k == 3) {
            EXPECT_EQ(chain[k].x, 305.0f);
            EXPECT_EQ(chain[k].y, 80.0f);
            EXPECT_EQ(chain[k].driftX, 0.0f);
        } else {
            EXPECT_EQ(chain[k].x, before[k].x);
            EXPECT_EQ(chain[k].heading, before[k].heading);
            EXPECT_EQ(chain[k].turnTimer, before[k].turnTimer);
        }
    }
    // A chain all in flight is not relaunched and reports nothing.
    SpawnWhipChain(WHIP3_01);
    EXPECT_EQ(launchCount, 1);
}

TEST_F(WhipChainsTest, SegmentZeroLeavingFreesAllSevenWhereTheyStandReadyToSwingAgain) {
    // WHIP2-02 from (385, 80) on 800 x 600: the head falls out of the bottom
    // some twenty frames before the slowest segment leaves by the right
    // edge, and flies on off the screen until then.
    SpawnWhipChain(WHIP2_02);
    const ChainSegmentRecord* chain = WhipChainPool(WHIP2_02);
    bool sawHeadOut = false;
    int frames = 0;
    while (frames < 200) {
        const float headX = chain[6].x;
        const float headY = chain[6].y;
        ++frames;
        MoveWhipChain(WHIP2_02);
        if (chain[0].active == 0) break;
        ASSERT_TRUE(AllActive(WHIP2_02, 1)) << "frame " << frames;
        EXPECT_TRUE(chain[6].x != headX || chain[6].y != headY);
        if (chain[6].y > 600.0f) sawHeadOut = true;
    }
    EXPECT_TRUE(sawHeadOut);
    EXPECT_LT(frames, 200);
    EXPECT_TRUE(AllActive(WHIP2_02, 0));
    EXPECT_GT(chain[0].x, 800.0f);
    EXPECT_LE(chain[0].x, 800.0f + 163.0f * 0.05f + 16.0f * 0.05f);  // one frame's step past the edge
    for (int k = 0; k < whipSegmentCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NE(chain[k].x, parkX);
        EXPECT_NEAR(chain[k].heading, 36.0 * degree, 1e-6);
        EXPECT_EQ(chain[k].turnTimer, 0.0f);
        EXPECT_EQ(chain[k].driftX, 0.0f);
        EXPECT_EQ(chain[k].driftY, 0.0f);
    }
    // The freed chain stands still.
    ChainSegmentRecord before[whipSegmentCount];
    std::memcpy(before, chain, sizeof(before));
    MoveWhipChain(WHIP2_02);
    EXPECT_EQ(std::memcmp(before, chain, sizeof(before)), 0);
}

TEST_F(WhipChainsTest, SegmentZeroOnTheBoundsKeepsTheChainStrictlyBeyondFreesIt) {
    struct Case {
        float x;
        float y;
        bool flies;
    };
    const Case cases[] = {
        {-30.0f, 300.0f, true},  {800.0f, 300.0f, true},  {300.0f, -30.0f, true},  {300.0f, 600.0f, true},
        {-30.5f, 300.0f, false}, {800.5f, 300.0f, false}, {300.0f, -30.5f, false}, {300.0f, 600.5f, false},
    };
    frameDelta = 0.0f;  // nothing moves
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "segment 0 at " << c.x << ", " << c.y);
        ResetWhipChains();
        SpawnWhipChain(WHIP3_03);
        ChainSegmentRecord* chain = WhipChainPool(WHIP3_03);
        chain[0].x = c.x;
        chain[0].y = c.y;
        MoveWhipChain(WHIP3_03);
        EXPECT_TRUE(AllActive(WHIP3_03, c.flies ? 1 : 0));
        EXPECT_EQ(chain[0].x, c.x);
        EXPECT_EQ(chain[6].x, 265.0f);
    }
}

TEST_F(WhipChainsTest, OnlyFlyingSegmentsDestroyTheShip) {
    // A 360-wide layout: segment 0 has just left by the left edge, and the
    // freed head sits on the ship, on the screen but no longer drawn.
    struct Case {
        float segmentZeroX;
        int aliveAfter;
        float headDx;  // head's offset from the ship
        float headDy;
    };
    const Case cases[] = {
        {-30.5f, 1, 15.0f, 20.0f},  // freed in this frame: harmless
        {-29.5f, 0, 15.0f, 20.0f},  // still flying
        {-29.5f, 0, 0.0f, 10.0f},   {-29.5f, 0, 30.0f, 30.0f},  // box corners count
        {-29.5f, 1, -0.5f, 20.0f},  {-29.5f, 1, 15.0f, 30.5f}, {-29.5f, 1, 15.0f, 9.5f},
    };
    screenWidth = 360;
    frameDelta = 0.0f;
    playerX = 150.0f;
    playerY = 400.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "segment 0 x " << c.segmentZeroX << " head offset " << c.headDx << ", "
                                          << c.headDy);
        ResetWhipChains();
        playerAlive = 1;
        SpawnWhipChain(WHIP2_01);
        ChainSegmentRecord* chain = WhipChainPool(WHIP2_01);
        chain[0].x = c.segmentZeroX;
        chain[0].y = 300.0f;
        chain[6].x = playerX + c.headDx;
        chain[6].y = playerY + c.headDy;
        MoveWhipChain(WHIP2_01);
        EXPECT_EQ(playerAlive, c.aliveAfter);
        // The freed head stays on the ship, and stays harmless.
        playerAlive = 1;
        MoveWhipChain(WHIP2_01);
        EXPECT_EQ(playerAlive, c.aliveAfter);
    }
}

TEST_F(WhipChainsTest, AnOpenWindowRelaunchesTheChainOnTheFrameAfterItWasFreed) {
    // The timeline's spawn on every frame, then the stage's move.
    screenHeight = 400;
    int launchFrames[4] = {0, 0, 0, 0};
    int launches = 0;
    int freedFrame = 0;
    for (int frame = 1; frame <= 200 && launches < 3; ++frame) {
        const int before = launchCount;
        SpawnWhipChain(WHIP3_04);
        if (launchCount != before) {
            ASSERT_EQ(launchCount, before + 1);  // one report for seven segments
            ASSERT_TRUE(AllActive(WHIP3_04, 1));
            EXPECT_EQ(WhipChainPool(WHIP3_04)[6].x, 345.0f);
            EXPECT_EQ(WhipChainPool(WHIP3_04)[6].y, 70.0f);
            launchFrames[launches++] = frame;
            if (freedFrame != 0) {
                EXPECT_EQ(frame, freedFrame + 1);
            }
        }
        MoveWhipChain(WHIP3_04);
        if (AllActive(WHIP3_04, 0)) freedFrame = frame;
    }
    ASSERT_EQ(launches, 3);
    EXPECT_EQ(launchFrames[0], 1);
    // Every chain flies the same path, so they last equally long.
    EXPECT_GT(launchFrames[1], 2);
    EXPECT_EQ(launchFrames[2] - launchFrames[1], launchFrames[1] - launchFrames[0]);
}

TEST_F(WhipChainsTest, ResetFreesAndParksEverySegmentOfEverySlice) {
    for (int i = 0; i < whipInstanceCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(WhipChainPool(i), whipChainRecords + whipSegmentCount * i);
    }
    EXPECT_EQ(WhipChainPool(whipInstanceCount), nullptr);
    EXPECT_EQ(WhipChainPool(-1), nullptr);

    for (ChainSegmentRecord& segment : whipChainRecords) {
        segment.animFrame = 99;
        segment.x = segment.y = segment.driftX = segment.driftY = 123.0f;
        segment.heading = 1.0f;
        segment.speed = 9.0f;
        segment.turnTimer = 18.0f;
        segment.active = 1;
    }
    SeedRandom(7);
    int cells[whipRecordTotal];
    for (int& cell : cells) cell = DrawRandom() % 10;
    SeedRandom(7);
    ResetWhipChains();
    for (int i = 0; i < whipRecordTotal; ++i) {
        SCOPED_TRACE(i);
        const ChainSegmentRecord& segment = whipChainRecords[i];
        EXPECT_EQ(segment.animFrame, cells[i]);
        EXPECT_EQ(segment.x, parkX);
        EXPECT_EQ(segment.y, parkY);
        EXPECT_EQ(segment.driftX, 0.0f);
        EXPECT_EQ(segment.driftY, 0.0f);
        EXPECT_EQ(segment.heading, minusThreeDegrees);
        EXPECT_EQ(segment.speed, 0.0f);
        EXPECT_EQ(segment.turnTimer, 0.0f);
        EXPECT_EQ(segment.active, 0);
    }
    // The first spawn after a reset launches all seven.
    SpawnWhipChain(WHIP3_04);
    EXPECT_TRUE(AllActive(WHIP3_04, 1));
    EXPECT_TRUE(AllActive(WHIP3_03, 0));
}

class WhipChainsDraw : public HeadlessGame {
protected:
    WhipChainsDraw() : HeadlessGame("360x600") {}
};

// Flying body segments show the instance's body image, the flying head its
// head image, each at its position truncated; free segments show nothing.
TEST_F(WhipChainsDraw, FlyingSegmentsShowTheirBodyOrHeadImageAndFreeOnesNothing) {
    struct Case {
        int instance;
        int body;
        int head;
    };
    const Case cases[] = {
        {WHIP2_01, AS_VAL3017A, AS_VAL3015A}, {WHIP2_02, AS_VAL3018A, AS_VAL3016A},
        {WHIP3_01, AS_VAL3017A, AS_VAL3015A}, {WHIP3_02, AS_VAL3018A, AS_VAL3016A},
        {WHIP3_03, AS_VAL3017A, AS_VAL3015A}, {WHIP3_04, AS_VAL3018A, AS_VAL3016A},
    };
    const bool flying[whipSegmentCount] = {true, true, false, true, false, true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance);
        ResetWhipChains();
        ChainSegmentRecord* chain = WhipChainPool(c.instance);
        for (int k = 0; k < whipSegmentCount; ++k) {
            chain[k].x = playfieldLeft + 10.0f + 45.0f * k + 0.75f;
            chain[k].y = 100.0f + 40.0f * k + 0.5f;
            chain[k].active = flying[k] ? 1 : 0;
        }
        kvDraw::Clear();
        DrawWhipChain(c.instance);
        for (int k = 0; k < whipSegmentCount; ++k) {
            SCOPED_TRACE("segment " + std::to_string(k));
            const int x = playfieldLeft + 10 + 45 * k;
            const int y = 100 + 40 * k;
            if (!flying[k]) {
                EXPECT_TRUE(ShowsNothing(x, y, 30, 30));
                continue;
            }
            const CellLayer segment{k == whipHeadSegment ? c.head : c.body, 0, 0, 30, 30, x, y};
            EXPECT_TRUE(ShowsLayers(&segment, 1));
        }
    }
}

}  // namespace
