#include <iterator>

#include "engine/ScreenLayout.h"
#include "game/Backgrounds.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/BossRecords.h"
#include "game/Enemies.h"
#include "game/EnemyShots.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/PlayerShip.h"
#include "game/PlayerWeapons.h"
#include "game/PoolResets.h"
#include "game/Random.h"
#include "game/Records.h"
#include "platform/Clock.h"

namespace {

void ParkPowerUpItem() {
    powerUpItem.x = parkX;
    powerUpItem.y = parkY;
    powerUpItem.speed = 0.0f;
    powerUpItem.active = 0;
    powerUpItem.picked = 0;
}

void LayOutStrip(PanelRecord (&strip)[panelsPerStrip]) {
    for (int i = 0; i < panelsPerStrip; ++i) {
        strip[i].x = static_cast<float>(playfieldLeft - 40);
        strip[i].y = static_cast<float>(screenDrop - 480 * i);
    }
}

void ParkPlayerShots(PlayerShotRecord* shots, int count) {
    for (int i = 0; i < count; ++i) {
        shots[i].x = parkIntX;
        shots[i].y = parkIntY;
        shots[i].active = 0;
    }
}

void ResetEnemies() {
    for (EnemyRecord& enemy : enemyTable) {
        enemy.kind = DrawRandom() % 4;
        enemy.x = parkX;
        enemy.y = parkY;
        enemy.explosionCycle = 0;
        enemy.explosionFrame = 0;
        enemy.flameStep = 0;
        enemy.vx = 0.0f;
        enemy.vy = 0.0f;
        enemy.timer = 0.0f;
        enemy.spare17 = 0;
        enemy.active = 0;
        enemy.hit = 0;
        // angle and speed keep their values
    }
}

void ResetBigEnemy(BigEnemyRecord& record) {
    const float angle = record.angle;  // the heading keeps its value
    record = BigEnemyRecord{};
    record.angle = angle;
    record.kind = DrawRandom() % 4;
    record.x = parkX;
    record.y = parkY;
    record.hitPoints = 2000.0f;
}

void ResetBigEnemies() {
    for (BigEnemyRecord& bigEnemy : bigEnemyTable) ResetBigEnemy(bigEnemy);
    for (auto& shots : bigEnemyShotTable) ResetFanShotRecords(shots, shotsPerBigEnemy, 7);
    for (auto& puffs : smokeTable) {
        for (SmokeRecord& puff : puffs) ResetBigEnemy(puff);
    }
}

void ScatterStars() {
    for (StarRecord& star : starTable) {
        star.type = DrawRandom() % 7;
        star.x = static_cast<float>(DrawRandom() % 1240 - 400);
        star.y = static_cast<float>(DrawRandom() % 480);
        star.vx = 0.0f;
        star.vy = static_cast<float>(100 + DrawRandom() % 100);
    }
}

void ResetBoss(BossState& boss, BossClocks& clocks, float hp) {
    boss = BossState{parkX, parkY, 0.0f, hp, 0.0f, 0};
    clocks = BossClocks{};
}

void ParkBlasts(BlastRecord* blasts, int count) {
    for (int i = 0; i < count; ++i) blasts[i] = BlastRecord{0, parkX, parkY};
}

}  // namespace

void (*familyPoolReset)() = nullptr;

void ResetGame() {
    launchBase = LaunchBase{static_cast<float>(playfieldLeft - 40), static_cast<float>(screenDrop + 120)};
    LayOutStrip(backStrip1);
    LayOutStrip(backStrip2);
    LayOutStrip(backStrip3);
    score = 0;
    lives = 999;
    playerX = static_cast<float>(playfieldLeft + 150);
    playerY = static_cast<float>(screenDrop + 400);
    ParkPowerUpItem();
    powerFlag1 = 0;
    powerFlag2 = 0;
    powerUpSpawnCount = 0;
}

void ResetStage() {
    // Seeded first: every random value below comes from this seed, in order.
    SeedRandom(static_cast<unsigned>(plat::WallSeconds()));
    ParkPowerUpItem();

    musicCounter = 0;
    playerVX = 0.0f;
    playerVY = 0.0f;
    sideBeamFrame = 0;
    fireCounterC = 0;
    missileCounter = 0;
    fireCounterB = 0;
    fireCounterA = 0;
    respawning = 0;
    respawnTimer = 0;
    bombFanCounter = 0;
    stageProgress = 0.0f;
    playerAlive = 1;
    flameFrame = 0;
    muzzleFlagC = 0;
    muzzleFlagB = 0;
    muzzleFlagA = 0;
    gameHeld = 0;
    continuePrompt = 0;

    for (SideBeamRecord& piece : sideBeamTable) {
        piece.x = parkIntX;
        piece.y = parkIntY;
        piece.armed = 0;
    }
    ClearDeathDebris();
    for (auto& pool : hitDebrisPools) {
        for (auto& row : pool) {
            for (HitDebrisParticle& particle : row) particle = HitDebrisParticle{1000.0f, 5000.0f, 0};
        }
    }
    for (BombRecord& bomb : bombTable) {
        bomb.x = parkIntX;
        bomb.y = parkIntY;
        bomb.active = 0;
        bomb.speed = 0;
        bomb.angle = minusThreeDegrees;
    }
    ParkPlayerShots(shotPoolA, static_cast<int>(std::size(shotPoolA)));
    ParkPlayerShots(shotPoolB, static_cast<int>(std::size(shotPoolB)));
    ParkPlayerShots(shotPoolC, static_cast<int>(std::size(shotPoolC)));
    ResetMissileRecords(missileTable, static_cast<int>(std::size(missileTable)));
    ResetEnemies();
    for (CoinRecord& coin : coinTable) {
        coin = CoinRecord{};
        coin.x = parkX;
        coin.y = parkY;
    }
    ResetBulletRecords(aimedShotTable, static_cast<int>(std::size(aimedShotTable)), 10);
    for (auto& burst : burstTable) ResetBulletRecords(burst, burstSize, 10);
    ResetBigEnemies();
    ScatterStars();
}

void ResetAllPools() {
    // Each family resets every array of its instances over its own size,
    // with the rule of its record type (PoolResets.h).
    if (familyPoolReset != nullptr) familyPoolReset();
    ResetBoss(stage1Boss, stage1Clocks, 1020.0f);
    ResetBoss(stage2Boss, stage2Clocks, 1000.0f);
    ResetBoss(stage3Boss, stage3Clocks, 1000.0f);
    stage1Flyover = FlyoverSprite{parkX, parkY, 0.0f};
    stage2Flyover = FlyoverSprite{parkX, parkY, 0.0f};
    ParkBlasts(bossBlasts, bigBlastCount);
    ParkBlasts(stage2BigBlasts, bigBlastCount);
    ParkBlasts(stage3BigBlasts, bigBlastCount);
    ParkBlasts(stage1SmallBlasts, smallBlastCount);
    ParkBlasts(stage2SmallBlasts, smallBlastCount);
    ParkBlasts(stage3SmallBlasts, smallBlastCount);
}
