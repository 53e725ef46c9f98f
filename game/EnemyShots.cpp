#include "game/EnemyShots.h"

#include "engine/kvDraw.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Random.h"

BulletRecord aimedShotTable[enemySlotCount];
BulletRecord burstTable[enemySlotCount][burstSize];

namespace {

constexpr float aimOffset = 15.0f;  // both shots aim at the ship's top-left plus this
constexpr float leaveMargin = 30.0f;

constexpr float aimedShotMuzzleX = 25.0f;
constexpr float aimedShotMuzzleY = 50.0f;
constexpr HitBox aimedShotBox{10.0f, 30.0f, 20.0f, 30.0f};

constexpr float burstMuzzle = 25.0f;  // on both axes
constexpr HitBox burstBox{10.0f, 30.0f, 10.0f, 30.0f};
// Record 0 is the slowest, so it is the last of the burst on the screen and
// judges the whole group.
constexpr float burstSpeeds[burstSize] = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f};

// How a shot looks: one cell of a sheet at an offset from the shot's
// position; an animated look steps through `cells` cells, one per draw.
struct ShotLook {
    int asset;
    int cellWidth;
    int cellHeight;
    int cells;  // 0: a still image
    float offset;
};

constexpr int lookCount = 2;
constexpr int spinningCells = 24;
constexpr ShotLook aimedShotLooks[lookCount] = {
    {AS_VAL16241, 16, 16, spinningCells, 0.0f},
    {AS_VALL302, 30, 30, 0, -5.0f},
};
constexpr ShotLook burstLooks[lookCount] = {
    {AS_VAL16241, 16, 16, spinningCells, 2.0f},
    {AS_VALL301, 30, 30, 0, -5.0f},
};

void DrawShot(BulletRecord& shot, const ShotLook& look) {
    const int left = look.cells > 0 ? look.cellWidth * shot.animFrame : 0;
    kvDraw::Put(static_cast<int>(shot.x + look.offset), static_cast<int>(shot.y + look.offset),
                assetHandle[look.asset], left, 0, left + look.cellWidth, look.cellHeight);
    if (look.cells == 0) return;
    shot.animFrame += 1;
    if (shot.animFrame >= look.cells) shot.animFrame = 0;
}

}  // namespace

void FireAimedShot(int slot) {
    BulletRecord& shot = aimedShotTable[slot];
    if (shot.active != 0) return;
    const EnemyRecord& enemy = enemyTable[slot];
    shot.active = 1;
    shot.x = shot.x0 = enemy.x + aimedShotMuzzleX;
    shot.y = shot.y0 = enemy.y + aimedShotMuzzleY;
    // The first random number goes to a field nothing reads; it still has to
    // be drawn, or every later random number of the game shifts.
    shot.spare6 = static_cast<float>(100 + DrawRandom() % 80);
    shot.speed = static_cast<float>(130 + DrawRandom() % 50);
    AimAtPlayer(shot, aimOffset, 0.0f);
}

void FireBurst(int slot) {
    BulletRecord* burst = burstTable[slot];
    const EnemyRecord& enemy = enemyTable[slot];
    for (int k = 0; k < burstSize; ++k) {
        BulletRecord& shot = burst[k];
        if (shot.active != 0) continue;
        shot.active = 1;
        shot.x = shot.x0 = enemy.x + burstMuzzle;
        shot.y = shot.y0 = enemy.y + burstMuzzle;
        for (int j = 0; j < burstSize; ++j) burst[j].speed = burstSpeeds[j];
        AimAtPlayer(shot, aimOffset, 0.0f);
    }
}

void MoveAimedShot(int slot) {
    FlyAimedBullet(aimedShotTable[slot], leaveMargin, aimedShotBox);
}

void MoveBurst(int slot) {
    BulletRecord* burst = burstTable[slot];
    MoveBulletGroup(burst, burstSize, leaveMargin,
                    [](BulletRecord& shot, int) { StepAlongAngle(&shot.x, &shot.y, shot.angle, shot.speed); });
    // Freed records included: they stand beyond the screen edge, out of reach.
    for (int k = 0; k < burstSize; ++k) TestPlayerHit(burst[k].x, burst[k].y, burstBox);
}

void DrawAimedShot(int slot, int look) {
    if (look < 0 || look >= lookCount) return;
    BulletRecord& shot = aimedShotTable[slot];
    if (shot.active != 0) DrawShot(shot, aimedShotLooks[look]);
}

void DrawBurst(int slot, int look) {
    if (look < 0 || look >= lookCount) return;
    for (BulletRecord& shot : burstTable[slot]) {
        if (shot.active != 0) DrawShot(shot, burstLooks[look]);
    }
}
