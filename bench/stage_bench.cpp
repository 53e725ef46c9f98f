// Whole stage frames at 800x600 at their heaviest: every pool full, the way
// a frame looks when the player holds every fire key for long enough. Each
// iteration restores the same full state and runs one frame of the stage,
// present to the dummy video driver included. Time per iteration is time per
// frame.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BenchScreen.h"
#include "engine/Frame.h"
#include "engine/ScreenLayout.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Backgrounds.h"
#include "game/BigEnemies.h"
#include "game/Combat.h"
#include "game/Bombs.h"
#include "game/Enemies.h"
#include "game/EnemyShots.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "game/Random.h"
#include "game/Trig.h"
#include "platform/Clock.h"
#include "platform/KeyedCopy.h"
#include "stages/Bosses.h"
#include "stages/CurlStreams.h"
#include "stages/FallingPairs.h"
#include "stages/FallingWalls.h"
#include "stages/FanShots.h"
#include "stages/LineShots.h"
#include "stages/PelletClusters.h"
#include "stages/SpiralShots.h"
#include "stages/StageFrame.h"
#include "stages/WhipChains.h"

namespace {

// What one frame changes, kept to be put back before the next.
struct FullState {
    PlayerShotRecord shotsA[156];
    PlayerShotRecord shotsB[78];
    PlayerShotRecord shotsC[78];
    MissileRecord missiles[200];
    SideBeamRecord beam[32];
    BombRecord bombs[bombCount];
    HitDebrisParticle debris[bossCount][hitDebrisRows][hitDebrisPerRow];
    EnemyRecord enemies[enemySlotCount];
    CoinRecord coins[enemySlotCount];
    BulletRecord aimedShots[enemySlotCount];
    BulletRecord bursts[enemySlotCount][burstSize];
    BigEnemyRecord bigEnemies[bigEnemyCount];
    SmokeRecord smoke[bigEnemyCount][smokePerBigEnemy];
    FanShotRecord bigEnemyShots[bigEnemyCount][shotsPerBigEnemy];
    BulletRecord lines[lineRecordTotal];
    FanShotRecord fans[fanRecordTotal];
    RingShotRecord rings[ringRecordTotal];
    FanShotRecord spirals[spiralRecordTotal];
    SmallShotRecord walls[wallRecordTotal];
    SmallShotRecord pairs[pairRecordTotal];
    SmallShotRecord pellets[pelletRecordTotal];
    ChainSegmentRecord whips[whipRecordTotal];
    MissileRecord curls[curlRecordTotal];
    StarRecord stars[starCount];
    BossState bosses[3];
    BossClocks clocks[3];
    float playerX;
    float playerY;
    int sideBeamFrame;
    float stageProgress;
};

FullState fullState;

constexpr long long benchWallSeconds = 1000000;

template <typename T>
void CopyArray(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof to);
}

void FillPlayerShots(PlayerShotRecord* shots, int count) {
    for (int i = 0; i < count; ++i) {
        shots[i] = PlayerShotRecord{playfieldLeft + DrawRandom() % 340, 40 + DrawRandom() % 520, 4, 20, 1};
    }
}

// Every pool live: shots, missiles at every curl phase, the armed beam one
// frame before a hitting frame, the bomb fan, all debris particles.
void FillPools(float progress) {
    // The resets seed the generator from the wall clock and draw stars,
    // enemy kinds and animation cells from it: a fixed wall clock makes them
    // the same in every run.
    plat::UseManualClock(benchWallSeconds);
    ResetGame();
    ResetStage();
    ResetAllPools();
    plat::UseRealClock();
    SeedRandom(7);
    stageProgress = progress;
    musicCounter = 5;  // the song has started
    powerFlag1 = powerFlag2 = 1;
    muzzleFlagA = muzzleFlagB = muzzleFlagC = 1;
    FillPlayerShots(shotPoolA, 156);
    FillPlayerShots(shotPoolB, 78);
    FillPlayerShots(shotPoolC, 78);
    for (int i = 0; i < 200; ++i) {
        missileTable[i] = MissileRecord{playfieldLeft + DrawRandom() % 340, 60 + DrawRandom() % 500, 0, 40,
                                        static_cast<float>(i % 29), 1};
    }
    for (SideBeamRecord& piece : sideBeamTable) piece.armed = 1;
    sideBeamFrame = 14;
    for (int i = 0; i < bombCount; ++i) {
        bombTable[i] = BombRecord{};
        bombTable[i].x = playfieldLeft + DrawRandom() % 300;
        bombTable[i].y = 100 + DrawRandom() % 400;
        bombTable[i].speed = -30;
        bombTable[i].active = 1;
        bombTable[i].angle = RadiansOf(static_cast<float>(200 + 10 * i));
    }
    for (auto& pool : hitDebrisPools) {
        for (auto& row : pool) {
            for (HitDebrisParticle& particle : row) {
                particle = HitDebrisParticle{static_cast<float>(playfieldLeft + DrawRandom() % 360),
                                             static_cast<float>(DrawRandom() % 300), 1};
            }
        }
    }
}

float RandomX(int width) { return static_cast<float>(playfieldLeft + DrawRandom() % (360 - width)); }
float RandomY(int height) { return static_cast<float>(DrawRandom() % (480 - height)); }

// Every enemy of the stage on the screen with its coin, its aimed shot and
// its burst in flight, and the big enemies circling, smoking and firing.
void FillEnemies() {
    for (int slot = 0; slot < enemySlotCount; ++slot) {
        EnemyRecord& enemy = enemyTable[slot];
        enemy.x = RandomX(80);
        enemy.y = RandomY(80);
        enemy.vx = 30.0f;
        enemy.vy = 100.0f;
        enemy.active = 1;
        enemy.hit = slot % 4 == 0 ? 1 : 0;  // some of them exploding
        coinTable[slot] = CoinRecord{RandomX(30), RandomY(30), 0, 150.0f, 0, 1, slot % 2, 0, 0, 0, 0, 0, 0};
        BulletRecord& shot = aimedShotTable[slot];
        shot.x = RandomX(30);
        shot.y = RandomY(30);
        shot.angle = 1.2f;
        shot.speed = 150.0f;
        shot.active = 1;
        for (int k = 0; k < burstSize; ++k) {
            BulletRecord& bullet = burstTable[slot][k];
            bullet.x = shot.x;
            bullet.y = 20.0f + 10.0f * k;
            bullet.angle = 1.4f;
            bullet.speed = 260.0f + 20.0f * k;
            bullet.active = 1;
        }
    }
    for (int slot = 0; slot < bigEnemyCount; ++slot) {
        BigEnemyRecord& big = bigEnemyTable[slot];
        big.x = RandomX(80);
        big.y = RandomY(80);
        big.vx = big.vy = 120.0f;
        big.angle = 1.0f;
        big.timer = 100.0f;
        big.hitPoints = 1000.0f;  // smoking
        big.active = 1;
        for (SmokeRecord& puff : smokeTable[slot]) {
            puff.x = big.x + 20.0f;
            puff.y = big.y + 20.0f;
            puff.vy = -150.0f;
            puff.active = 1;
        }
        for (FanShotRecord& shot : bigEnemyShotTable[slot]) {
            shot.x = RandomX(30);
            shot.y = RandomY(30);
            shot.angle = 1.5f;
            shot.speed = 220.0f;
            shot.active = 1;
        }
    }
}

// Every record of every family instance in flight somewhere on the screen.
template <typename Record, int N>
void Scatter(Record (&records)[N]) {
    for (Record& record : records) {
        record.x = RandomX(30);
        record.y = RandomY(30);
        record.active = 1;
    }
}

void FillFamilies(int boss) {
    Scatter(lineShotRecords);
    Scatter(fanShotRecords);
    Scatter(ringShotRecords);
    Scatter(spiralShotRecords);
    Scatter(wallRecords);
    Scatter(pairRecords);
    Scatter(pelletClusterRecords);
    Scatter(whipChainRecords);
    Scatter(curlStreamRecords);
    // The boss holds at the top, damaged below its attack gate, its attack
    // clock in the middle of its cycle.
    BossState& state = StageBoss(boss);
    state.x = static_cast<float>(playfieldLeft - 40);
    state.y = 0.0f;
    state.scriptTimer = 150.0f;
    state.hp = 400.0f;
    StageBossClocks(boss).attackClock = boss == 2 ? 1600 : 250;
}

void KeepFullState() {
    CopyArray(fullState.shotsA, shotPoolA);
    CopyArray(fullState.shotsB, shotPoolB);
    CopyArray(fullState.shotsC, shotPoolC);
    CopyArray(fullState.missiles, missileTable);
    CopyArray(fullState.beam, sideBeamTable);
    CopyArray(fullState.bombs, bombTable);
    CopyArray(fullState.debris, hitDebrisPools);
    fullState.playerX = playerX;
    fullState.playerY = playerY;
    fullState.sideBeamFrame = sideBeamFrame;
    CopyArray(fullState.enemies, enemyTable);
    CopyArray(fullState.coins, coinTable);
    CopyArray(fullState.aimedShots, aimedShotTable);
    CopyArray(fullState.bursts, burstTable);
    CopyArray(fullState.bigEnemies, bigEnemyTable);
    CopyArray(fullState.smoke, smokeTable);
    CopyArray(fullState.bigEnemyShots, bigEnemyShotTable);
    fullState.stageProgress = stageProgress;
    CopyArray(fullState.lines, lineShotRecords);
    CopyArray(fullState.fans, fanShotRecords);
    CopyArray(fullState.rings, ringShotRecords);
    CopyArray(fullState.spirals, spiralShotRecords);
    CopyArray(fullState.walls, wallRecords);
    CopyArray(fullState.pairs, pairRecords);
    CopyArray(fullState.pellets, pelletClusterRecords);
    CopyArray(fullState.whips, whipChainRecords);
    CopyArray(fullState.curls, curlStreamRecords);
    CopyArray(fullState.stars, starTable);
    for (int boss = 0; boss < 3; ++boss) {
        fullState.bosses[boss] = StageBoss(boss);
        fullState.clocks[boss] = StageBossClocks(boss);
    }
}

void RestorePools() {
    CopyArray(shotPoolA, fullState.shotsA);
    CopyArray(shotPoolB, fullState.shotsB);
    CopyArray(shotPoolC, fullState.shotsC);
    CopyArray(missileTable, fullState.missiles);
    CopyArray(sideBeamTable, fullState.beam);
    CopyArray(bombTable, fullState.bombs);
    CopyArray(hitDebrisPools, fullState.debris);
    playerX = fullState.playerX;
    playerY = fullState.playerY;
    sideBeamFrame = fullState.sideBeamFrame;
    CopyArray(enemyTable, fullState.enemies);
    CopyArray(coinTable, fullState.coins);
    CopyArray(aimedShotTable, fullState.aimedShots);
    CopyArray(burstTable, fullState.bursts);
    CopyArray(bigEnemyTable, fullState.bigEnemies);
    CopyArray(smokeTable, fullState.smoke);
    CopyArray(bigEnemyShotTable, fullState.bigEnemyShots);
    stageProgress = fullState.stageProgress;
    CopyArray(lineShotRecords, fullState.lines);
    CopyArray(fanShotRecords, fullState.fans);
    CopyArray(ringShotRecords, fullState.rings);
    CopyArray(spiralShotRecords, fullState.spirals);
    CopyArray(wallRecords, fullState.walls);
    CopyArray(pairRecords, fullState.pairs);
    CopyArray(pelletClusterRecords, fullState.pellets);
    CopyArray(whipChainRecords, fullState.whips);
    CopyArray(curlStreamRecords, fullState.curls);
    CopyArray(starTable, fullState.stars);
    for (int boss = 0; boss < 3; ++boss) {
        StageBoss(boss) = fullState.bosses[boss];
        StageBossClocks(boss) = fullState.clocks[boss];
    }
    powerFlag1 = powerFlag2 = 1;
    muzzleFlagA = muzzleFlagB = muzzleFlagC = 1;
}

bool SetUpStage() {
    static int state = 0;
    if (state == 0) {
        state = -1;
        if (!OpenBenchScreen()) return false;
        LoadAssetTable();
        state = 1;
    }
    return state == 1;
}

// One heavy moment of a stage: the pools it fills, then its frames.
struct HeavyMoment {
    void (*scene)();
    float progress;
    int enemies;       // 1: every enemy, coin, enemy shot and big enemy live
    int familiesBoss;  // boss number whose instances are all full; -1: none
};

void RunHeavyMoment(benchmark::State& state, const HeavyMoment& moment) {
    if (!SetUpStage()) {
        state.SkipWithError("no display");
        return;
    }
    FillPools(moment.progress);
    if (moment.enemies == 1) FillEnemies();
    if (moment.familiesBoss >= 0) FillFamilies(moment.familiesBoss);
    KeepFullState();
    frameDelta = 0.016f;
    sceneChanged = 0;
    invincible = 1;  // a hit would start the death sequence and change the load
    for (auto _ : state) {
        state.PauseTiming();
        RestorePools();
        // The frame's own random draws start alike in every iteration.
        SeedRandom(11);
        state.ResumeTiming();
        moment.scene();
    }
    state.SetLabel(plat::CopyPathName(plat::KeyedCopyPath()));
}

// Stage 1 with the player's pools full and no enemy.
void Stage1FullPools(benchmark::State& state) { RunHeavyMoment(state, {Stage1Scene, 2000.0f, 0, -1}); }

// Stage 2 before its boss, in the thick of its waves: every enemy, coin,
// enemy shot and big enemy live, over the full player pools.
void Stage2FullEnemies(benchmark::State& state) { RunHeavyMoment(state, {Stage2Scene, 300.0f, 1, -1}); }

// A boss at its heaviest: every family instance full, the player's pools
// full, the attack clock running.
void Stage1FullBoss(benchmark::State& state) { RunHeavyMoment(state, {Stage1Scene, 2000.0f, 0, 0}); }

// The heaviest frame of the game: stage 3's boss with every instance full,
// its big enemies, enemies and their shots live.
void Stage3FullBoss(benchmark::State& state) { RunHeavyMoment(state, {Stage3Scene, 700.0f, 1, 2}); }

}  // namespace

BENCHMARK(Stage1FullPools)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stage1FullBoss)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stage3FullBoss)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stage2FullEnemies)->Unit(benchmark::kMicrosecond);
