#include "game/Bombs.h"

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BigEnemies.h"
#include "game/BossRecords.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"

BombRecord bombTable[bombCount];
PowerUpItem powerUpItem;

namespace {

constexpr int bombsPerGroup = 5;
constexpr int bombSize = 80;
constexpr int bombSpeed = -30;  // pixels per frame; negative, so a bomb flies against its angle
constexpr int fanStep = 3;      // a group leaves every third frame
constexpr int fanCycle = 48;    // the counter value that starts the sequence again

// The group armed at counter values 3, 6, .., 45: groups 1..7, then 0, then
// 1..7 again. 48 arms nothing and restarts the cadence, a pause of six frames.
constexpr int fanGroupOrder[] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};

constexpr int consumedX = 5000;  // where a bomb spent on a boss is left
constexpr int consumedY = 5000;

// A bomb's damage per second on big enemies and bosses.
constexpr float bombDamage = 100.0f;
constexpr int bombPoints = 100;

// Targets above y 10 are not yet in reach.
constexpr int targetTop = 10;

// 1 when a bomb at (bx, by) touches an enemy or a big enemy at the target's
// position, both on whole pixels.
int TouchesTarget(int bx, int by, float targetX, float targetY) {
    const int ex = static_cast<int>(targetX);
    const int ey = static_cast<int>(targetY);
    return bx >= ex - 40 && bx <= ex + 50 && by >= ey - 60 && by <= ey + 50 ? 1 : 0;
}

void ParkBomb(BombRecord& bomb, int x, int y) {
    bomb.active = 0;
    bomb.x = x;
    bomb.y = y;
}

void HitEnemies(const BombRecord& bomb) {
    for (int slot = 0; slot < enemySlotCount; ++slot) {
        const EnemyRecord& enemy = enemyTable[slot];
        if (static_cast<int>(enemy.y) < targetTop) continue;
        if (TouchesTarget(bomb.x, bomb.y, enemy.x, enemy.y) == 0) continue;
        MarkEnemyHit(slot);
        AddScore(bombPoints);
    }
}

void HitBigEnemies(const BombRecord& bomb) {
    for (int slot = 0; slot < bigEnemyCount; ++slot) {
        BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
        if (static_cast<int>(bigEnemy.y) < targetTop) continue;
        if (TouchesTarget(bomb.x, bomb.y, bigEnemy.x, bigEnemy.y) == 0) continue;
        AddScore(bombPoints);
        bigEnemy.hitPoints -= bombDamage * frameDelta;
        if (bigEnemy.hitPoints <= 0.0f) MarkBigEnemyDestroyed(slot);
    }
}

// The first boss the bomb touches takes it.
void HitBosses(BombRecord& bomb) {
    for (const int boss : bossTestOrder) {
        BossState& state = StageBoss(boss);
        if (static_cast<int>(state.y) < 0) continue;
        if (InBossBox(boss, bomb.x, bomb.y, 0) == 0) continue;
        MarkBossHit(boss);
        AddScore(BossHitPoints(boss, 1));
        state.hp -= bombDamage * frameDelta;
        ParkBomb(bomb, consumedX, consumedY);
        return;
    }
}

// Where a new item enters, and its picture's size.
constexpr float itemStartY = -60.0f;
constexpr int itemSize = 60;

void ParkItem() {
    powerUpItem.active = 0;
    powerUpItem.picked = 0;
    powerUpItem.x = parkX;
    powerUpItem.y = parkY;
}

}  // namespace

void FireBombFan(int) {
    bombFanCounter += 1;
    if (bombFanCounter >= fanCycle) {
        bombFanCounter = 0;
        return;
    }
    if (bombFanCounter % fanStep != 0) return;
    const int group = fanGroupOrder[bombFanCounter / fanStep - 1];
    for (int k = 0; k < bombsPerGroup; ++k) SpawnBomb(group * bombsPerGroup + k);
}

void SpawnBomb(int i) {
    BombRecord& bomb = bombTable[i];
    if (bomb.active != 0) return;
    bomb.active = 1;
    bomb.x = static_cast<int>(playerX - 10.0f);
    bomb.y = static_cast<int>(playerY - 10.0f);
    bomb.speed = bombSpeed;
    bomb.spare9 = 0.0f;
    bomb.spare10 = 0.0f;
    // Bomb i heads 200 + 10i degrees; with its negative speed it flies the
    // opposite way, 20 + 10i degrees on the screen, so the 40 bombs sweep a
    // full turn and 40 degrees more.
    bomb.angle = RadiansOf(static_cast<float>(200 + 10 * i));
}

void DrawBombs(int) {
    // Parked bombs too: they sit off the playfield and are clipped away.
    for (const BombRecord& bomb : bombTable) {
        kvDraw::Put(bomb.x, bomb.y, assetHandle[AS_FBOM1], 0, 0, bombSize, bombSize);
    }
}

void UpdateBombs(int) {
    for (BombRecord& bomb : bombTable) {
        if (bomb.active == 0) continue;
        // Whole pixels per frame: the float product truncated toward zero.
        const float speed = static_cast<float>(bomb.speed);
        bomb.y += static_cast<int>(SineOf(bomb.angle) * speed);
        bomb.x += static_cast<int>(CosineOf(bomb.angle) * speed);
        if (bomb.x < -bombSize || bomb.x > screenWidth || bomb.y > screenHeight || bomb.y < -bombSize) {
            ParkBomb(bomb, parkIntX, parkIntY);
            continue;
        }
        // Enemies and big enemies do not stop a bomb: it hits them in every
        // frame of the overlap.
        HitEnemies(bomb);
        HitBigEnemies(bomb);
        HitBosses(bomb);
    }
}

void SpawnPowerUp() {
    if (powerUpItem.active != 0) return;
    // Two draws in this order: the column, then the speed.
    powerUpItem.x = static_cast<float>(playfieldLeft - 10 + DrawRandom() % 320);
    powerUpItem.y = itemStartY;
    powerUpItem.speed = static_cast<float>(100 + DrawRandom() % 130);
    powerUpItem.active = 1;
    powerUpItem.picked = 0;
}

void MovePowerUp() {
    if (powerUpItem.active != 0) powerUpItem.y += powerUpItem.speed * frameDelta;
    if (powerUpItem.y > static_cast<float>(screenHeight)) ParkItem();
}

void UpdatePowerUp() {
    if (powerUpItem.picked != 0) {
        powerFlag1 = 1;
        powerFlag2 = 1;
        ParkItem();
        return;
    }
    // A parked item is drawn too, off the playfield.
    kvDraw::Put(static_cast<int>(powerUpItem.x), static_cast<int>(powerUpItem.y), assetHandle[AS_SPOWER1], 0, 0,
                itemSize, itemSize);
}

void CollectPowerUp() {
    powerUpItem.picked = 1;
    kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
}
