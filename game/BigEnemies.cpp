#include "game/BigEnemies.h"

#include <iterator>

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Enemies.h"
#include "game/GameState.h"
#include "game/Random.h"
#include "game/Records.h"
#include "game/Trig.h"

BigEnemyRecord bigEnemyTable[bigEnemyCount];
SmokeRecord smokeTable[bigEnemyCount][smokePerBigEnemy];
FanShotRecord bigEnemyShotTable[bigEnemyCount][shotsPerBigEnemy];

void MarkBigEnemyDestroyed(int slot) { bigEnemyTable[slot].destroyed = 1; }

namespace {

constexpr float cruiseSpeed = 120.0f;  // pixels per second, both axes

// Movement phases on the timer (10 units a second): the descent, the circle,
// and the point at which the circle's timer starts over.
constexpr float descentEnd = 30.0f;
constexpr float circleEnd = 200.0f;
constexpr float circleWrap = 181.0f;
constexpr float circleRestart = 31.0f;

constexpr int flameCells = 20;
constexpr int explosionCells = 10;
constexpr int explosionCycles = 2;  // 20 frames, BOM.WAV twice

// The body picture of look 1 and look 2.
constexpr int bodyAsset[] = {AS_ZAKU_SZAK4, AS_ZAKU_SZAK5};
constexpr int lookCount = static_cast<int>(std::size(bodyAsset));

// The fan schedule: the shared counter runs 0..259, group g fires when it
// reaches 40 (g + 1).
constexpr int fanCycle = 260;
constexpr int fanGroupStep = 40;
constexpr int fanSize = 3;
constexpr int fanGroupCount = shotsPerBigEnemy / fanSize;
constexpr int fanSpreadDegrees = 12;
constexpr float fanShotSpeed = 220.0f;
constexpr float fanMuzzle = 20.0f;  // from the big enemy's top-left, both axes
constexpr float fanAimOffset = 10.0f;
constexpr float fanShotMargin = 40.0f;
constexpr HitBox fanShotHitBox{-10.0f, 30.0f, 0.0f, 30.0f};
constexpr float fanShotDrawOffset = 12.0f;
constexpr int fanShotCells = 24;
constexpr int fanShotCellSize = 16;

constexpr int smokeSize = 40;
constexpr int smokeCells = 7;
constexpr float smokeStartHitPoints = 1200.0f;
constexpr float smokeSideMargin = 40.0f;
// Spent puffs wait far above the playfield, not below it like the bullets.
constexpr float smokeParkY = -2550.0f;

void ParkSmoke(SmokeRecord& puff) {
    puff.active = 0;
    puff.x = parkX;
    puff.y = smokeParkY;
}

void DrawFlamesAndBody(BigEnemyRecord& bigEnemy, int x, int y, int look) {
    const int left = 20 * bigEnemy.flameStep;
    kvDraw::Put(x + 12, y - 42, assetHandle[AS_ZFIRE2], left, 0, left + 20, 70);
    kvDraw::Put(x + 48, y - 42, assetHandle[AS_ZFIRE2], left, 0, left + 20, 70);
    bigEnemy.flameStep += 1;
    if (bigEnemy.flameStep >= flameCells) bigEnemy.flameStep = 0;
    if (look >= 1 && look <= lookCount) kvDraw::Put(x, y, assetHandle[bodyAsset[look - 1]], 0, 0, 80, 80);
}

void DrawExplosionStep(BigEnemyRecord& bigEnemy, int x, int y) {
    DrawExplosion(bigEnemy.kind, x, y, bigEnemy.explosionFrame);
    bigEnemy.vx = 0.0f;
    bigEnemy.vy = 0.0f;
    if (bigEnemy.explosionFrame == 0) kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
    if (AdvanceRounds(bigEnemy.explosionFrame, bigEnemy.explosionCycle, explosionCells, explosionCycles)) {
        // Spent: parked for the rest of the stage. The slot stays active so
        // the stage's spawn calls bring no second enemy.
        bigEnemy.destroyed = 0;
        bigEnemy.x = parkX;
        bigEnemy.y = parkY;
    }
}

}  // namespace

void SpawnBigEnemy(int slot, int width, int height, int side) {
    BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    if (bigEnemy.active != 0) return;
    if (side != 1 && side != 2) return;
    bigEnemy.x = static_cast<float>(side == 1 ? playfieldLeft + 40 : playfieldLeft + 320 - width);
    bigEnemy.y = static_cast<float>(-height);
    bigEnemy.kind = DrawRandom() % 4;
    bigEnemy.angle = RadiansOf(90.0f);
    bigEnemy.timer = 0.0f;
    bigEnemy.flameStep = 0;
    bigEnemy.explosionFrame = 0;
    bigEnemy.destroyed = 0;
    bigEnemy.vx = cruiseSpeed;
    bigEnemy.vy = cruiseSpeed;
    bigEnemy.active = 1;
    // hitPoints are the stage's: only a stage reset restores them.
}

void MoveBigEnemy(int slot, int turn, int, int) {
    BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    if (bigEnemy.active == 0) return;
    const float dt = frameDelta;
    bigEnemy.timer += 10.0f * dt;
    // Both windows are closed, so a frame that lands on 30 exactly both
    // descends and takes the first step of the circle.
    if (bigEnemy.timer >= 0.0f && bigEnemy.timer <= descentEnd) bigEnemy.y += bigEnemy.vy * dt;
    if (bigEnemy.timer >= descentEnd && bigEnemy.timer <= circleEnd) {
        bigEnemy.x += CosineOf(bigEnemy.angle) * bigEnemy.vx * dt;
        bigEnemy.y += SineOf(bigEnemy.angle) * bigEnemy.vy * dt;
        if (turn == 1) bigEnemy.angle -= RadiansOf(1.0f);
        if (turn == 2) bigEnemy.angle += RadiansOf(1.0f);
    }
    if (bigEnemy.timer >= circleWrap) bigEnemy.timer = circleRestart;
}

void DrawBigEnemy(int slot, int look) {
    BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    const int x = static_cast<int>(bigEnemy.x);
    const int y = static_cast<int>(bigEnemy.y);
    if (bigEnemy.destroyed != 0) {
        DrawExplosionStep(bigEnemy, x, y);
    } else {
        DrawFlamesAndBody(bigEnemy, x, y, look);
    }
}

void BigEnemyFireSchedule(int slot, int) {
    FanShotRecord* shots = bigEnemyShotTable[slot];
    for (int i = 0; i < shotsPerBigEnemy; ++i) {
        shots[i].fireCounter += 1;
        if (shots[i].fireCounter >= fanCycle) shots[i].fireCounter = 0;
    }
    for (int group = 0; group < fanGroupCount; ++group) {
        const int first = fanSize * group;
        for (int shot = first; shot < first + fanSize; ++shot) {
            if (shots[shot].fireCounter == fanGroupStep * (group + 1)) FireBigEnemyShot(slot, shot, first);
        }
    }
}

void FireBigEnemyShot(int slot, int shot, int firstOfGroup) {
    FanShotRecord& record = bigEnemyShotTable[slot][shot];
    if (record.active != 0) return;
    const BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    record.active = 1;
    record.x = bigEnemy.x + fanMuzzle;
    record.y = bigEnemy.y + fanMuzzle;
    record.x0 = record.x;
    record.y0 = record.y;
    record.speed = fanShotSpeed;
    record.dx = playerX + fanAimOffset - record.x;
    record.dy = playerY + fanAimOffset - record.y;
    // The middle shot of a group flies at the ship, the outer two 12 degrees
    // to either side.
    const int offsetDegrees = (shot - firstOfGroup) * fanSpreadDegrees - fanSpreadDegrees;
    record.angle = AimAngle(record.dx, record.dy, RadiansOf(static_cast<float>(offsetDegrees)));
}

void MoveBigEnemyShots(int slot) {
    for (FanShotRecord& shot : bigEnemyShotTable[slot]) FlyAimedBullet(shot, fanShotMargin, fanShotHitBox);
}

void DrawBigEnemyShots(int slot, int) {
    // Free shots too: they sit parked off the playfield, where clipping hides them.
    for (FanShotRecord& shot : bigEnemyShotTable[slot]) {
        const int left = fanShotCellSize * shot.animFrame;
        kvDraw::Put(static_cast<int>(shot.x + fanShotDrawOffset), static_cast<int>(shot.y + fanShotDrawOffset),
                    assetHandle[AS_VAL16241], left, 0, left + fanShotCellSize, fanShotCellSize);
        shot.animFrame += 1;
        if (shot.animFrame >= fanShotCells) shot.animFrame = 0;
    }
}

void SpawnSmoke(int slot, int width, int height) {
    const BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    if (bigEnemy.hitPoints > smokeStartHitPoints) return;
    const int spread = width - smokeSize;
    for (SmokeRecord& puff : smokeTable[slot]) {
        if (puff.active != 0) continue;
        puff = SmokeRecord{};
        // The random numbers in this order: column, kind, rise, drift. A
        // body no wider than a puff has no column to choose: the number is
        // still drawn so the sequence stays the same.
        const int column = DrawRandom();
        puff.x = bigEnemy.x + static_cast<float>(spread != 0 ? column % spread : 0);
        puff.y = bigEnemy.y + static_cast<float>((height - smokeSize) / 2);
        puff.kind = DrawRandom() % 4;
        puff.vy = static_cast<float>(-(100 + DrawRandom() % 100));
        puff.vx = static_cast<float>(DrawRandom() % 100 - 50);
        puff.angle = RadiansOf(90.0f);
        puff.active = 1;
    }
}

void MoveSmoke(int slot, int width, int height) {
    const BigEnemyRecord& bigEnemy = bigEnemyTable[slot];
    const float dt = frameDelta;
    for (SmokeRecord& puff : smokeTable[slot]) {
        if (puff.active != 0) {
            puff.x += puff.vx * dt;
            puff.y += puff.vy * dt;
        }
        // Drawn for every puff, free or not, so the sequence does not depend
        // on how many puffs are out.
        const int reach = DrawRandom() % 100;
        const float top = bigEnemy.y - static_cast<float>(height) - static_cast<float>(reach);
        const float left = bigEnemy.x - smokeSideMargin;
        const float right = bigEnemy.x + static_cast<float>(width) + smokeSideMargin;
        if (puff.y < top || puff.x < left || puff.x > right) ParkSmoke(puff);
    }
}

void DrawSmoke(int slot) {
    for (SmokeRecord& puff : smokeTable[slot]) {
        if (puff.active == 0) continue;
        const int left = smokeSize * puff.explosionFrame;
        kvDraw::Put(static_cast<int>(puff.x), static_cast<int>(puff.y), assetHandle[AS_ZBAK6B], left, 0,
                    left + smokeSize, smokeSize);
        puff.explosionFrame += 1;
        if (puff.explosionFrame >= smokeCells) puff.explosionFrame = 0;
    }
}
