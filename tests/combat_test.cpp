#include <gtest/gtest.h>

#include <string>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/PlayerWeapons.h"
#include "game/Random.h"
#include "stages/Bosses.h"
#include "tests/Headless.h"

namespace {

// A fresh stage: everything parked, the ship far from every target and
// dying (pick-ups do not care), no score.
class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartHeadless();
        ResetStage();
        ResetAllPools();
        playerX = 100.0f;
        playerY = 500.0f;
        playerAlive = 0;
        powerFlag1 = powerFlag2 = 0;
        score = 0;
        hiScore = 0;
        screenHeight = 600;
        frameDelta = 0.02f;
    }
};

enum Projectile { poolA, poolB, poolC, missile };

// Puts a projectile where one frame of its motion brings it to (x, y):
// stream 0 of a pool (10 pixels up a frame) or a group-2 missile on the
// first leg of its curl (6 pixels left).
void AimProjectile(Projectile kind, int record, int x, int y) {
    if (kind == missile) {
        missileTable[record] = MissileRecord{x + 6, y, 0, 20, 0.0f, 1};
        return;
    }
    PlayerShotRecord* pools[3] = {shotPoolA, shotPoolB, shotPoolC};
    pools[kind][record] = PlayerShotRecord{x, y + 10, 0, 10, 1};
}

constexpr int shotRecord = 1;      // stream 0
constexpr int missileRecord = 101;  // group 2

struct Where {
    int x;
    int y;
    int active;
};

Where ProjectileState(Projectile kind) {
    if (kind == missile) {
        const MissileRecord& m = missileTable[missileRecord];
        return {m.x, m.y, m.active};
    }
    PlayerShotRecord* pools[3] = {shotPoolA, shotPoolB, shotPoolC};
    const PlayerShotRecord& s = pools[kind][shotRecord];
    return {s.x, s.y, s.active};
}

int RecordOf(Projectile kind) { return kind == missile ? missileRecord : shotRecord; }

// ---- Bosses --------------------------------------------------------------------

struct BossCase {
    const char* name;
    Projectile kind;
    int boss;
    float bossY;
    float hp;
    int offsetX;  // where the projectile lands, from the boss's left
    int points;   // 0: no hit
    int consumed;
    float damagePerSecond;
};

class CombatBoss : public CombatTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(CombatBoss, PaysByProjectileAndBossAndTakesOnlyShots) {
    const BossCase& c = GetParam();
    BossState& boss = StageBoss(c.boss);
    boss.x = 100.0f;
    boss.y = c.bossY;
    boss.hp = c.hp;
    const int landY = static_cast<int>(c.bossY) + 50;
    AimProjectile(c.kind, RecordOf(c.kind), 100 + c.offsetX, landY);
    ResolveCombat();
    EXPECT_EQ(score, c.points);
    EXPECT_EQ(hiScore, c.points);
    EXPECT_EQ(boss.hitFlag, c.points != 0 ? 1 : 0);
    EXPECT_FLOAT_EQ(boss.hp, c.points != 0 ? c.hp - c.damagePerSecond * 0.02f : c.hp);
    const Where where = ProjectileState(c.kind);
    if (c.consumed != 0) {
        EXPECT_EQ(where.active, 0);
        EXPECT_EQ(where.x, 5000);
        EXPECT_EQ(where.y, 5000);
    } else {
        EXPECT_EQ(where.active, 1);
        EXPECT_EQ(where.x, 100 + c.offsetX);
        EXPECT_EQ(where.y, landY);
    }
    for (int other = 0; other < bossCount; ++other) {
        if (other != c.boss) {
            EXPECT_EQ(StageBoss(other).hitFlag, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CombatBoss,
    ::testing::Values(
        BossCase{"AOnStage2", poolA, bossStage2, 100.0f, 1000.0f, 200, 250, 1, 100.0f},
        BossCase{"BOnStage1", poolB, bossStage1, 100.0f, 1000.0f, 200, 100, 1, 100.0f},
        BossCase{"COnStage2", poolC, bossStage2, 100.0f, 1000.0f, 200, 60, 1, 100.0f},
        BossCase{"COnStage3", poolC, bossStage3, 100.0f, 1000.0f, 200, 50, 1, 100.0f},
        BossCase{"MissileOnStage1", missile, bossStage1, 100.0f, 1000.0f, 200, 50, 0, 3.0f},
        BossCase{"MissileOnStage2", missile, bossStage2, 100.0f, 1000.0f, 200, 60, 0, 3.0f},
        // The shot band is narrower than the missile band.
        BossCase{"AOnStage1PastShotBand", poolA, bossStage1, 100.0f, 1000.0f, 320, 0, 0, 0.0f},
        BossCase{"MissileOnStage1InMissileBand", missile, bossStage1, 100.0f, 1000.0f, 340, 50, 0, 3.0f},
        BossCase{"MissileOnStage1PastMissileBand", missile, bossStage1, 100.0f, 1000.0f, 341, 0, 0, 0.0f},
        BossCase{"AOnStage2BandEdge", poolA, bossStage2, 100.0f, 1000.0f, 390, 250, 1, 100.0f},
        BossCase{"AOnStage2LeftEdge", poolA, bossStage2, 100.0f, 1000.0f, 50, 250, 1, 100.0f},
        BossCase{"AOnStage2PastLeftEdge", poolA, bossStage2, 100.0f, 1000.0f, 49, 0, 0, 0.0f},
        BossCase{"MissileOnStage2PastMissileBand", missile, bossStage2, 100.0f, 1000.0f, 431, 0, 0, 0.0f},
        // Only a boss at y >= 0, truncated, is tested.
        BossCase{"BossAboveTheTop", poolA, bossStage1, -1.0f, 1000.0f, 200, 0, 0, 0.0f},
        BossCase{"BossJustBelowZeroTruncates", poolA, bossStage1, -0.5f, 1000.0f, 200, 100, 1, 100.0f},
        // A boss at or below 0 hit points keeps taking hits and paying.
        BossCase{"DefeatedBossStillPays", poolA, bossStage3, 100.0f, -10.0f, 200, 100, 1, 100.0f}),
    [](const ::testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

TEST_F(CombatTest, BossesAreTestedStage1ThenStage3ThenStage2AndTheFirstTakesTheShot) {
    for (int boss = 0; boss < bossCount; ++boss) StageBoss(boss) = BossState{100.0f, 100.0f, 0.0f, 500.0f, 0.0f, 0};
    const int takers[3] = {bossStage1, bossStage3, bossStage2};
    const int pays[3] = {100, 100, 250};
    for (int i = 0; i < 3; ++i) {
        score = 0;
        AimProjectile(poolA, 1, 300, 150);
        ResolveCombat();
        EXPECT_EQ(score, pays[i]) << "shot " << i;
        for (int boss = 0; boss < bossCount; ++boss) {
            EXPECT_EQ(StageBoss(boss).hitFlag, boss == takers[i] ? 1 : 0) << "shot " << i << " boss " << boss;
            StageBoss(boss).hitFlag = 0;
        }
        StageBoss(takers[i]).y = 2550.0f;  // parked: out of reach
    }
}

TEST_F(CombatTest, MissileOnABossThrowsDebrisFromEveryRowWithFreeParticles) {
    stage1Boss = BossState{100.0f, 100.0f, 0.0f, 1020.0f, 0.0f, 0};
    AimProjectile(missile, missileRecord, 300, 150);
    // Two more flying elsewhere: one before the touching missile in the
    // order, which has already stepped, and one after it, which has not.
    missileTable[60] = MissileRecord{50, 500, 0, 20, 0.0f, 1};
    missileTable[150] = MissileRecord{50, 500, 0, 20, 0.0f, 1};
    hitDebrisPools[bossStage1][7][1] = HitDebrisParticle{11.0f, 22.0f, 1};
    ResolveCombat();
    EXPECT_EQ(score, 50);
    const HitDebrisParticle (&pool)[hitDebrisRows][hitDebrisPerRow] = hitDebrisPools[bossStage1];
    for (const HitDebrisParticle& particle : pool[missileRecord]) {
        EXPECT_EQ(particle.alive, 1);
        EXPECT_EQ(particle.x, 300.0f + 23.0f);
        EXPECT_EQ(particle.y, 150.0f);
    }
    // The other flying missiles where they stood at the contact, and a parked one.
    EXPECT_EQ(pool[60][2].x, 56.0f + 23.0f);
    EXPECT_EQ(pool[150][2].x, 50.0f + 23.0f);
    EXPECT_EQ(pool[150][2].y, 500.0f);
    EXPECT_EQ(pool[7][0].alive, 1);
    EXPECT_EQ(pool[7][0].x, -477.0f);
    EXPECT_EQ(pool[7][0].y, 500.0f);
    EXPECT_EQ(pool[7][2].x, -477.0f);
    // A live particle keeps its place.
    EXPECT_EQ(pool[7][1].x, 11.0f);
    EXPECT_EQ(pool[7][1].y, 22.0f);
    for (const int other : {bossStage2, bossStage3}) {
        for (const auto& row : hitDebrisPools[other]) {
            for (const HitDebrisParticle& particle : row) ASSERT_EQ(particle.alive, 0);
        }
    }

    // The missile flies on through the boss, paying and hurting in every frame.
    ResolveCombat();
    ResolveCombat();
    EXPECT_EQ(score, 150);
    EXPECT_EQ(missileTable[missileRecord].active, 1);
    EXPECT_NEAR(stage1Boss.hp, 1020.0f - 3 * 3.0f * 0.02f, 1e-3f);
}

// ---- Enemies and big enemies ------------------------------------------------------

struct TargetCase {
    const char* name;
    int big;  // 0: enemyTable slot 20, 1: bigEnemyTable slot 3
    float targetY;
    int dx;  // where the projectile lands, from the target's truncated position
    int dy;
    int hit;
};

class CombatTarget : public CombatTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(CombatTarget, HitsInsideTheBoxBelowTheReachLine) {
    const TargetCase& c = GetParam();
    for (const Projectile kind : {poolB, missile}) {
        SCOPED_TRACE(kind == missile ? "missile" : "shot");
        score = 0;
        shotPoolB[shotRecord].active = 0;  // the previous round's projectile
        if (c.big != 0) {
            bigEnemyTable[3].x = 200.0f;
            bigEnemyTable[3].y = c.targetY;
            bigEnemyTable[3].hitPoints = 2000.0f;
        } else {
            enemyTable[20].x = 200.0f;
            enemyTable[20].y = c.targetY;
            enemyTable[20].hit = 0;
        }
        AimProjectile(kind, RecordOf(kind), 200 + c.dx, static_cast<int>(c.targetY) + c.dy);
        ResolveCombat();
        EXPECT_EQ(score, c.hit != 0 ? 100 : 0);
        if (c.big != 0) {
            EXPECT_FLOAT_EQ(bigEnemyTable[3].hitPoints, c.hit != 0 ? 2000.0f - 100.0f * 0.02f : 2000.0f);
        } else {
            EXPECT_EQ(enemyTable[20].hit, c.hit);
        }
        EXPECT_EQ(ProjectileState(kind).active, 1);  // targets never stop a projectile
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CombatTarget,
    ::testing::Values(TargetCase{"EnemyAtTen", 0, 10.0f, 0, 0, 1}, TargetCase{"EnemyAtNine", 0, 9.0f, 0, 0, 0},
                      TargetCase{"EnemyAtNinePointNine", 0, 9.9f, 0, 0, 0},
                      TargetCase{"EnemyLeftEdge", 0, 100.0f, -40, 0, 1},
                      TargetCase{"EnemyPastLeftEdge", 0, 100.0f, -41, 0, 0},
                      TargetCase{"EnemyRightEdge", 0, 100.0f, 50, 0, 1},
                      TargetCase{"EnemyPastRightEdge", 0, 100.0f, 51, 0, 0},
                      TargetCase{"EnemyTopEdge", 0, 100.0f, 0, -60, 1},
                      TargetCase{"EnemyPastTopEdge", 0, 100.0f, 0, -61, 0},
                      TargetCase{"EnemyBottomEdge", 0, 100.0f, 0, 50, 1},
                      TargetCase{"EnemyPastBottomEdge", 0, 100.0f, 0, 51, 0},
                      TargetCase{"BigAtTen", 1, 10.0f, 0, 0, 1}, TargetCase{"BigAtNine", 1, 9.0f, 0, 0, 0},
                      TargetCase{"BigLeftEdge", 1, 100.0f, -60, 0, 1},
                      TargetCase{"BigPastLeftEdge", 1, 100.0f, -61, 0, 0},
                      TargetCase{"BigRightEdge", 1, 100.0f, 60, 0, 1},
                      TargetCase{"BigPastRightEdge", 1, 100.0f, 61, 0, 0},
                      TargetCase{"BigTopEdge", 1, 100.0f, 0, -80, 1},
                      TargetCase{"BigPastTopEdge", 1, 100.0f, 0, -81, 0},
                      TargetCase{"BigBottomEdge", 1, 100.0f, 0, 50, 1},
                      TargetCase{"BigPastBottomEdge", 1, 100.0f, 0, 51, 0}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(CombatTest, ExplodingEnemyIsHitAndPaysInEveryFrameOfTheOverlap) {
    enemyTable[4].x = 200.0f;
    enemyTable[4].y = 100.0f;
    enemyTable[4].hit = 1;
    AimProjectile(poolC, shotRecord, 200, 150);
    for (int frame = 0; frame < 3; ++frame) ResolveCombat();
    EXPECT_EQ(score, 300);
    EXPECT_EQ(shotPoolC[shotRecord].active, 1);
    EXPECT_EQ(shotPoolC[shotRecord].y, 130);
}

TEST_F(CombatTest, BigEnemyIsDestroyedAtZeroHitPointsAndKeepsPaying) {
    frameDelta = 0.01f;  // one hit: 1 hit point
    bigEnemyTable[0].x = 200.0f;
    bigEnemyTable[0].y = 100.0f;
    bigEnemyTable[0].hitPoints = 2.0f;
    AimProjectile(poolA, shotRecord, 200, 150);
    ResolveCombat();
    EXPECT_EQ(bigEnemyTable[0].hitPoints, 1.0f);
    EXPECT_EQ(bigEnemyTable[0].destroyed, 0);
    ResolveCombat();
    EXPECT_EQ(bigEnemyTable[0].hitPoints, 0.0f);
    EXPECT_EQ(bigEnemyTable[0].destroyed, 1);
    ResolveCombat();
    EXPECT_EQ(score, 300);
    EXPECT_EQ(bigEnemyTable[0].hitPoints, -1.0f);
}

TEST_F(CombatTest, ShotsAndMissilesMoveOnlyWhileActive) {
    shotPoolA[40] = PlayerShotRecord{100, 100, 3, 10, 0};
    missileTable[60] = MissileRecord{100, 100, 0, 20, 5.0f, 0};
    shotPoolB[2] = PlayerShotRecord{100, 100, 3, 10, 1};
    ResolveCombat();
    EXPECT_EQ(shotPoolA[40].y, 100);
    EXPECT_EQ(missileTable[60].x, 100);
    EXPECT_EQ(missileTable[60].timer, 5.0f);
    EXPECT_EQ(shotPoolB[2].y, 90);
}

// ---- Pick-ups ---------------------------------------------------------------------

struct PickupCase {
    const char* name;
    float y;
    int dx;  // the ship's truncated position, from the item's or coin's
    int dy;
    int picked;
};

class CombatItem : public CombatTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(CombatItem, IsPickedUpBelowFiftyWithinSixtyOfTheShip) {
    const PickupCase& c = GetParam();
    powerUpItem.x = 200.0f;
    powerUpItem.y = c.y;
    powerUpItem.active = 1;
    playerX = static_cast<float>(200 + c.dx) + 0.5f;
    playerY = static_cast<float>(static_cast<int>(c.y) + c.dy) + 0.5f;
    ResolveCombat();
    EXPECT_EQ(powerUpItem.picked, c.picked);
    EXPECT_EQ(score, c.picked != 0 ? 2555 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CombatItem,
    ::testing::Values(PickupCase{"AtFifty", 50.0f, 0, 0, 0}, PickupCase{"AtFiftyPointNine", 50.9f, 0, 0, 0},
                      PickupCase{"AtFiftyOne", 51.0f, 0, 0, 1}, PickupCase{"LeftEdge", 100.0f, -60, 0, 1},
                      PickupCase{"PastLeftEdge", 100.0f, -61, 0, 0}, PickupCase{"RightEdge", 100.0f, 60, 0, 1},
                      PickupCase{"PastRightEdge", 100.0f, 61, 0, 0}, PickupCase{"TopEdge", 100.0f, 0, -60, 1},
                      PickupCase{"PastTopEdge", 100.0f, 0, -61, 0}, PickupCase{"BottomEdge", 100.0f, 0, 60, 1},
                      PickupCase{"PastBottomEdge", 100.0f, 0, 61, 0}),
    [](const ::testing::TestParamInfo<PickupCase>& info) { return std::string(info.param.name); });

TEST_F(CombatTest, InactiveItemIsNotPickedUp) {
    powerUpItem.x = 200.0f;
    powerUpItem.y = 300.0f;
    powerUpItem.active = 0;
    playerX = 200.0f;
    playerY = 300.0f;
    ResolveCombat();
    EXPECT_EQ(powerUpItem.picked, 0);
    EXPECT_EQ(score, 0);
}

class CombatCoin : public CombatTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(CombatCoin, IsCollectedFromMinusTenWithinItsBox) {
    const PickupCase& c = GetParam();
    coinTable[20].x = 200.0f;
    coinTable[20].y = c.y;
    playerX = static_cast<float>(200 + c.dx) + 0.5f;
    playerY = static_cast<float>(static_cast<int>(c.y) + c.dy) + 0.5f;
    ResolveCombat();
    EXPECT_EQ(coinTable[20].collected, c.picked);
    EXPECT_EQ(score, c.picked != 0 ? 558 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CombatCoin,
    ::testing::Values(PickupCase{"AtMinusEleven", -11.0f, 0, 0, 0}, PickupCase{"AtMinusTen", -10.0f, 0, 0, 1},
                      PickupCase{"AtMinusTenPointFive", -10.5f, 0, 0, 1},
                      PickupCase{"AtMinusElevenPointFive", -11.5f, 0, 0, 0},
                      PickupCase{"LeftEdge", 100.0f, -60, 0, 1}, PickupCase{"PastLeftEdge", 100.0f, -61, 0, 0},
                      PickupCase{"RightEdge", 100.0f, 60, 0, 1}, PickupCase{"PastRightEdge", 100.0f, 61, 0, 0},
                      PickupCase{"TopEdge", 100.0f, 0, -60, 1}, PickupCase{"PastTopEdge", 100.0f, 0, -61, 0},
                      PickupCase{"BottomEdge", 100.0f, 0, 40, 1}, PickupCase{"PastBottomEdge", 100.0f, 0, 41, 0}),
    [](const ::testing::TestParamInfo<PickupCase>& info) { return std::string(info.param.name); });

TEST_F(CombatTest, ASparklingCoinPaysInEveryFrameTheShipRestsOnIt) {
    coinTable[0].x = 200.0f;
    coinTable[0].y = 300.0f;
    coinTable[0].active = 0;
    coinTable[0].collected = 1;
    playerX = 200.0f;
    playerY = 300.0f;
    for (int frame = 0; frame < 3; ++frame) ResolveCombat();
    EXPECT_EQ(score, 3 * 558);
}

// ---- Hit debris ---------------------------------------------------------------------

class CombatHitDebris : public CombatTest, public ::testing::WithParamInterface<int> {};

void FillPool(int boss, float x, float y, int alive) {
    for (auto& row : hitDebrisPools[boss]) {
        for (HitDebrisParticle& particle : row) particle = HitDebrisParticle{x, y, alive};
    }
}

TEST_P(CombatHitDebris, ShiversSinksAndDiesBetween320And359BelowItsOwnBoss) {
    const int boss = GetParam();
    for (int other = 0; other < bossCount; ++other) StageBoss(other).y = 0.0f;
    StageBoss(boss).y = 1000.0f;  // only the pool's own boss counts
    SeedRandom(7);

    // Live particles: up to 4 pixels either side, 11 up to 19 down, 4 down on average.
    FillPool(boss, 100.0f, 1100.0f, 1);
    MoveHitDebris(boss);
    float sink = 0.0f;
    for (const auto& row : hitDebrisPools[boss]) {
        for (const HitDebrisParticle& particle : row) {
            ASSERT_EQ(particle.alive, 1);
            ASSERT_GE(particle.x, 96.0f);
            ASSERT_LE(particle.x, 104.0f);
            ASSERT_GE(particle.y, 1100.0f - 11.0f);
            ASSERT_LE(particle.y, 1100.0f + 19.0f);
            sink += particle.y - 1100.0f;
        }
    }
    EXPECT_NEAR(sink / (hitDebrisRows * hitDebrisPerRow), 4.0f, 1.0f);

    // Live particles that cannot reach 320 below stay; those that are past 359 die.
    for (int round = 0; round < 5; ++round) {
        FillPool(boss, 100.0f, 1000.0f + 300.0f, 1);
        MoveHitDebris(boss);
        for (const auto& row : hitDebrisPools[boss]) {
            for (const HitDebrisParticle& particle : row) ASSERT_EQ(particle.alive, 1);
        }
        FillPool(boss, 100.0f, 1000.0f + 371.0f, 1);
        MoveHitDebris(boss);
        for (const auto& row : hitDebrisPools[boss]) {
            for (const HitDebrisParticle& particle : row) {
                ASSERT_EQ(particle.alive, 0);
                ASSERT_EQ(particle.x, 1000.0f);
                ASSERT_EQ(particle.y, 5000.0f);
            }
        }
        // Dead ones do not move but are tested too.
        FillPool(boss, 123.0f, 1000.0f + 319.0f, 0);
        MoveHitDebris(boss);
        for (const auto& row : hitDebrisPools[boss]) {
            for (const HitDebrisParticle& particle : row) {
                ASSERT_EQ(particle.x, 123.0f);
                ASSERT_EQ(particle.y, 1319.0f);
            }
        }
        FillPool(boss, 123.0f, 1000.0f + 359.0f, 0);
        MoveHitDebris(boss);
        for (const auto& row : hitDebrisPools[boss]) {
            for (const HitDebrisParticle& particle : row) ASSERT_EQ(particle.x, 1000.0f);
        }
    }

    // Right at the spread, both outcomes occur.
    FillPool(boss, 123.0f, 1000.0f + 340.0f, 0);
    MoveHitDebris(boss);
    int died = 0;
    for (const auto& row : hitDebrisPools[boss]) {
        for (const HitDebrisParticle& particle : row) died += particle.y == 5000.0f ? 1 : 0;
    }
    EXPECT_GT(died, 100);
    EXPECT_LT(died, 500);
}

INSTANTIATE_TEST_SUITE_P(EachBoss, CombatHitDebris, ::testing::Values(bossStage1, bossStage2, bossStage3));

struct ScoreCase {
    const char* name;
    int score;
    int hiScore;
    int points;
    int wantScore;
    int wantHiScore;
};

class CombatScore : public CombatTest, public ::testing::WithParamInterface<ScoreCase> {};

// The score stops at nine nines, and the high score follows it there.
TEST_P(CombatScore, AddsUpToTheCapAndRaisesTheHighScore) {
    const ScoreCase& c = GetParam();
    score = c.score;
    hiScore = c.hiScore;
    AddScore(c.points);
    EXPECT_EQ(score, c.wantScore);
    EXPECT_EQ(hiScore, c.wantHiScore);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, CombatScore,
    ::testing::Values(ScoreCase{"BelowTheHighScore", 100, 5000, 558, 658, 5000},
                      ScoreCase{"PastTheHighScore", 4900, 5000, 250, 5150, 5150},
                      ScoreCase{"ExactlyToTheCap", 999999000, 0, 999, 999999999, 999999999},
                      ScoreCase{"PastTheCap", 999999900, 999999950, 2555, 999999999, 999999999},
                      ScoreCase{"AtTheCap", 999999999, 999999999, 100, 999999999, 999999999}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

}  // namespace
