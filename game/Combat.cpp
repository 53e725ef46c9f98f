#include "game/Combat.h"

#include <iterator>

#include "engine/kvSystem.h"
#include "game/BigEnemies.h"
#include "game/Bombs.h"
#include "game/BossRecords.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/HitDebris.h"
#include "game/PlayerWeapons.h"

namespace {

// What a projectile does to a boss.
enum Projectile { heavyShot, lightShot, missile };

struct ProjectileRule {
    int heavy;          // which of the boss's two payments
    float bossDamage;   // hit points per second of contact
    int consumed;       // 1: the boss takes the shot
    int throwsDebris;   // 1: the boss's debris pool is filled first
};

constexpr ProjectileRule projectileRules[3] = {
    {1, 100.0f, 1, 0},  // pools A and B
    {0, 100.0f, 1, 0},  // pool C
    {0, 3.0f, 0, 1},    // missiles
};

constexpr int goneX = 5000;  // where a shot taken by a boss is put away
constexpr int goneY = 5000;

constexpr int itemPoints = 2555;
constexpr int coinPoints = 558;
constexpr int enemyPoints = 100;
constexpr int bigEnemyPoints = 100;
constexpr float bigEnemyDamage = 100.0f;  // hit points per second of contact
constexpr int targetTop = 10;             // enemies and big enemies above this are out of reach
constexpr int itemTop = 50;               // the item is out of reach until it is below this
constexpr int coinTop = -10;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

void PickUpItem(int px, int py) {
    if (powerUpItem.active == 0) return;
    const int ix = static_cast<int>(powerUpItem.x);
    const int iy = static_cast<int>(powerUpItem.y);
    if (iy <= itemTop) return;
    if (!InRange(px, ix - 60, ix + 60) || !InRange(py, iy - 60, iy + 60)) return;
    CollectPowerUp();
    AddScore(itemPoints);
}

// A coin pays while the ship overlaps it, sparkling or not.
void PickUpCoins(int px, int py) {
    for (int slot = 0; slot < enemySlotCount; ++slot) {
        const int cx = static_cast<int>(coinTable[slot].x);
        const int cy = static_cast<int>(coinTable[slot].y);
        if (cy < coinTop) continue;
        if (!InRange(px, cx - 60, cx + 60) || !InRange(py, cy - 60, cy + 40)) continue;
        CollectCoin(slot);
        AddScore(coinPoints);
    }
}

// Enemies and big enemies never stop a projectile, and an exploding one is
// hit again in every frame of the overlap.
void HitEnemies(int sx, int sy) {
    for (int slot = 0; slot < enemySlotCount; ++slot) {
        const int ex = static_cast<int>(enemyTable[slot].x);
        const int ey = static_cast<int>(enemyTable[slot].y);
        if (ey < targetTop) continue;
        if (!InRange(sx, ex - 40, ex + 50) || !InRange(sy, ey - 60, ey + 50)) continue;
        MarkEnemyHit(slot);
        AddScore(enemyPoints);
    }
}

void HitBigEnemies(int sx, int sy) {
    for (int slot = 0; slot < bigEnemyCount; ++slot) {
        BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
        const int bx = static_cast<int>(bigEnemy.x);
        const int by = static_cast<int>(bigEnemy.y);
        if (by < targetTop) continue;
        if (!InRange(sx, bx - 60, bx + 60) || !InRange(sy, by - 80, by + 50)) continue;
        AddScore(bigEnemyPoints);
        bigEnemy.hitPoints -= bigEnemyDamage * frameDelta;
        if (bigEnemy.hitPoints <= 0.0f) MarkBigEnemyDestroyed(slot);
    }
}

// Bosses keep taking hits, and paying, at or below 0 hit points, while
// their clear sequence runs. A shot taken by a boss is put away, so the
// bosses after it test it where it was put.
void HitBosses(int& x, int& y, int& active, Projectile kind) {
    const ProjectileRule& rule = projectileRules[kind];
    for (const int boss : bossTestOrder) {
        BossState& state = StageBoss(boss);
        if (static_cast<int>(state.y) < 0) continue;
        if (InBossBox(boss, x, y, kind == missile ? 1 : 0) == 0) continue;
        if (rule.throwsDebris != 0) EmitHitDebris(boss);
        MarkBossHit(boss);
        AddScore(BossHitPoints(boss, rule.heavy));
        state.hp -= rule.bossDamage * frameDelta;
        if (rule.consumed != 0) {
            active = 0;
            x = goneX;
            y = goneY;
        }
    }
}

void HitTargets(int& x, int& y, int& active, Projectile kind) {
    HitEnemies(x, y);
    HitBigEnemies(x, y);
    HitBosses(x, y, active, kind);
}

void ResolvePool(int pool, PlayerShotRecord* shots, int count, Projectile kind) {
    for (int i = 0; i < count; ++i) {
        PlayerShotRecord& shot = shots[i];
        if (shot.active == 0) continue;
        // A shot that has just left is tested where it was put away, out of
        // everything's reach.
        MovePlayerShot(pool, i);
        HitTargets(shot.x, shot.y, shot.active, kind);
    }
}

}  // namespace

void ResolveCombat() {
    const int px = static_cast<int>(playerX);
    const int py = static_cast<int>(playerY);
    // Pick-ups go on while the ship is dying.
    PickUpItem(px, py);
    PickUpCoins(px, py);

    ResolvePool(shotPoolIdA, shotPoolA, static_cast<int>(std::size(shotPoolA)), heavyShot);
    ResolvePool(shotPoolIdB, shotPoolB, static_cast<int>(std::size(shotPoolB)), heavyShot);
    ResolvePool(shotPoolIdC, shotPoolC, static_cast<int>(std::size(shotPoolC)), lightShot);
    for (int i = 0; i < static_cast<int>(std::size(missileTable)); ++i) {
        MissileRecord& record = missileTable[i];
        if (record.active == 0) continue;
        MoveMissile(i);
        HitTargets(record.x, record.y, record.active, missile);
    }
}
