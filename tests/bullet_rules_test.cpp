#include <gtest/gtest.h>

#include <cmath>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/BulletRecords.h"
#include "game/BulletRules.h"
#include "game/GameState.h"
#include "game/Trig.h"

namespace {

class BulletRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        screenWidth = 800;
        screenHeight = 600;
        frameDelta = 0.016f;
        playerX = 100.0f;
        playerY = 200.0f;
        playerAlive = 1;
    }
};

struct AimCase {
    float dx;
    float dy;
    float offsetDegrees;
    float degrees;  // the expected heading
};

class BulletAimRule : public BulletRulesTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(BulletAimRule, GivesTheHeadingTowardsThePoint) {
    const AimCase& c = GetParam();
    const float angle = AimAngle(c.dx, c.dy, RadiansOf(c.offsetDegrees));
    EXPECT_NEAR(angle * 180.0 / 3.14159265358979, c.degrees, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BulletAimRule,
    ::testing::Values(AimCase{0.0f, 25.0f, 0.0f, 90.0f},      // straight below: down
                      AimCase{0.0f, -25.0f, 0.0f, 270.0f},    // straight above: up
                      AimCase{0.0f, 0.0f, 0.0f, 270.0f},      // on the point itself: up
                      AimCase{-0.0f, 0.0f, 0.0f, 270.0f},     // a negative zero is still zero
                      AimCase{10.0f, 10.0f, 0.0f, 45.0f},     //
                      AimCase{10.0f, -10.0f, 0.0f, -45.0f},   // right and up: below 0, not wrapped
                      AimCase{-10.0f, 10.0f, 0.0f, 135.0f},   // left: arctan + 180
                      AimCase{-10.0f, -10.0f, 0.0f, 225.0f},  //
                      AimCase{-10.0f, 0.0f, 0.0f, 180.0f},    //
                      AimCase{0.0f, 25.0f, 18.0f, 108.0f},    // the offset turns clockwise
                      AimCase{0.0f, -25.0f, 18.0f, 288.0f},   //
                      AimCase{-10.0f, 10.0f, -36.0f, 99.0f}));

TEST_F(BulletRulesTest, AimRuleAddsTheOffsetBeforeTheHalfTurnInSinglePrecision) {
    // These values round differently in each order of the three sums.
    const float turned = ArctangentOf(3.0f / -10.0f) + 1.1f;
    EXPECT_EQ(AimAngle(-10.0f, 3.0f, 1.1f), turned + pi);
    const float turnedUp = RadiansOf(90.0f) + 0.3f;
    EXPECT_EQ(AimAngle(0.0f, -3.0f, 0.3f), turnedUp + pi);
}

TEST_F(BulletRulesTest, FallingRuleLetsABulletGoOnlyBelowTheBottomEdge) {
    EXPECT_FALSE(FellOut(600.0f));
    EXPECT_TRUE(FellOut(600.01f));
    EXPECT_FALSE(FellOut(-5000.0f));  // far above: still falling in
    screenHeight = 480;
    EXPECT_TRUE(FellOut(480.5f));
}

// The group rule on the whip chains' record type: the rule must not depend
// on BulletRecord. Each record moves 2 pixels left per call, record k
// recording the call in `heading`.
class BulletGroupRule : public BulletRulesTest {
protected:
    ChainSegmentRecord group[4]{};

    void SetUp() override {
        BulletRulesTest::SetUp();
        for (int k = 0; k < 4; ++k) {
            group[k].active = 1;
            group[k].x = 100.0f - 200.0f * static_cast<float>(k);  // the faster ones further out
            group[k].y = 300.0f;
        }
    }

    bool MoveOnce() {
        return MoveBulletGroup(group, 4, 30.0f, [](ChainSegmentRecord& segment, int k) {
            segment.x -= 2.0f;
            segment.heading += static_cast<float>(k + 1);
        });
    }
};

TEST_F(BulletGroupRule, RecordZeroAloneDecidesAndTheOthersFlyOnBeyondTheEdge) {
    EXPECT_FALSE(MoveOnce());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(group[k].active, 1) << k;
        EXPECT_EQ(group[k].x, 98.0f - 200.0f * static_cast<float>(k)) << k;  // -502 still flying
        EXPECT_EQ(group[k].heading, static_cast<float>(k + 1)) << k;
    }
}

TEST_F(BulletGroupRule, RecordZeroLeavingFreesEveryRecordWhereItStands) {
    group[0].x = -29.0f;  // inside; out after this call's own move
    group[2].active = 0;  // an idle record is not moved, but freed all the same
    EXPECT_TRUE(MoveOnce());
    const float expectedX[4] = {-31.0f, -102.0f, -300.0f, -502.0f};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(group[k].active, 0) << k;
        EXPECT_EQ(group[k].x, expectedX[k]) << k;  // moved this call, then left in place: no park
        EXPECT_EQ(group[k].y, 300.0f) << k;
    }
    EXPECT_EQ(group[2].heading, 0.0f);
    // A freed group stays freed and still reports it.
    EXPECT_TRUE(MoveOnce());
    EXPECT_EQ(group[1].x, -102.0f);
}

TEST_F(BulletGroupRule, RecordZeroExactlyOnTheMarginKeepsTheGroup) {
    group[0].x = -28.0f;
    EXPECT_FALSE(MoveOnce());  // now exactly at -30
    EXPECT_EQ(group[3].active, 1);
}

struct HitCase {
    float offsetX;  // bullet minus ship
    float offsetY;
    bool hits;
};

class BulletHitRule : public BulletRulesTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BulletHitRule, HitsInsideTheBoxWithBothEndsIncluded) {
    const HitCase& c = GetParam();
    TestPlayerHit(playerX + c.offsetX, playerY + c.offsetY, HitBox{10.0f, 30.0f, 20.0f, 30.0f});
    EXPECT_EQ(playerAlive, c.hits ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, BulletHitRule,
                         ::testing::Values(HitCase{10.0f, 20.0f, true}, HitCase{30.0f, 30.0f, true},
                                           HitCase{20.0f, 25.0f, true}, HitCase{9.9f, 25.0f, false},
                                           HitCase{30.1f, 25.0f, false}, HitCase{20.0f, 19.9f, false},
                                           HitCase{20.0f, 30.1f, false}, HitCase{-20.0f, -25.0f, false}));

TEST_F(BulletRulesTest, HitRuleOnlyEverClearsTheShipsFlag) {
    const HitBox box{0.0f, 30.0f, 0.0f, 30.0f};
    // Two bullets on the ship in one frame: the flag is cleared, not counted down.
    TestPlayerHit(playerX + 5.0f, playerY + 5.0f, box);
    TestPlayerHit(playerX + 6.0f, playerY + 6.0f, box);
    EXPECT_EQ(playerAlive, 0);
    TestPlayerHit(playerX + 5.0f, playerY + 5.0f, box);  // dying or untouchable: nothing
    EXPECT_EQ(playerAlive, 0);
}

}  // namespace
