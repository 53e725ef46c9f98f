#include "stages/SpiralShots.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "game/Trig.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"
#include "stages/StageFrame.h"

namespace {

// The stage-1 boss fires every stream.
constexpr int spiralBoss = 0;
constexpr int spiralStage = 1;

struct SpiralShotConstants {
    int number;     // the two-digit number of its name
    float muzzleX;  // added to the boss's top-left
    float muzzleY;
    int angleSign;  // the stored heading is angleSign x index x 10 degrees
    float stepSign; // +1 moves along the stored heading, -1 against it
};

// With both signs -1 a record's screen heading is 180 - 10k degrees (left,
// then turning down-left, anticlockwise); with both +1 it is 10k (right, then
// down-right, clockwise).
constexpr SpiralShotConstants spiralShots[] = {
    {1, 210.0f, 130.0f, -1, -1.0f},
    {2, 210.0f, 130.0f, 1, 1.0f},
    {3, 120.0f, 130.0f, -1, -1.0f},
    {4, 300.0f, 130.0f, 1, 1.0f},
    {5, 120.0f, 130.0f, 1, 1.0f},
    {6, 300.0f, 130.0f, -1, -1.0f},
};
static_assert(std::size(spiralShots) == spiralInstanceCount, "one row per instance");

constexpr int SliceOffset(int instance) { return instance * spiralRecordsPerInstance; }
static_assert(SliceOffset(spiralInstanceCount) == spiralRecordTotal, "the slices fill the record array exactly");

// The emitter clock counts 1 to 359 and then starts again at 10, so record k
// launches when the clock reads 10 (k + 1): records 0 to 34, one every ten
// calls, a period of 350 calls. The step of 350 degrees never comes, so once
// a period the stream turns by 20 degrees.
constexpr int emitterWrap = 360;
constexpr int emitterRestart = 10;
constexpr int emitterSpacing = 10;
constexpr int armedRecords = 35;

// Ten degrees. The heading is formed in double and only then stored as a
// float: this is how the streams were first computed, and the last bit of
// the stored angle moves the bullets' pixels.
constexpr double tenDegrees = 0.17453292519943295;

constexpr float spiralSpeed = 110.0f;
constexpr float leaveMargin = 20.0f;
constexpr HitBox spiralHitBox = {10.0f, 30.0f, 20.0f, 30.0f};

// The bullet image: a strip of 24 cells of 20 x 20.
constexpr int cellSize = 20;
constexpr int cellCount = 24;

// The reset draws the start cells with this modulus, as for every record of
// this type.
constexpr int resetFrameModulus = 7;

bool KnownInstance(int instance) { return instance >= 0 && instance < spiralInstanceCount; }

}  // namespace

FanShotRecord spiralShotRecords[spiralRecordTotal];

FanShotRecord* SpiralShotPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return spiralShotRecords + SliceOffset(instance);
}

void EmitSpiralShot(int instance) {
    if (!KnownInstance(instance)) return;
    int& clock = StageBossClocks(spiralBoss).emitterClocks[instance];
    clock += 1;
    if (clock >= emitterWrap) clock = emitterRestart;
    if (clock % emitterSpacing != 0) return;
    const int index = clock / emitterSpacing - 1;
    if (index >= 0 && index < armedRecords) SpawnSpiralShot(instance, index);
}

void SpawnSpiralShot(int instance, int index) {
    if (!KnownInstance(instance) || index < 0 || index >= spiralRecordsPerInstance) return;
    const SpiralShotConstants& constants = spiralShots[instance];
    FanShotRecord& shot = SpiralShotPool(instance)[index];
    if (shot.active != 0) return;
    const BossState& boss = StageBoss(spiralBoss);
    shot.active = 1;
    shot.x = boss.x + constants.muzzleX;
    shot.y = boss.y + constants.muzzleY;
    shot.angle = static_cast<float>(constants.angleSign * index * tenDegrees);
    shot.speed = spiralSpeed;
    NoteLaunch(familySpiral, instance);
}

void MoveSpiralShot(int instance) {
    if (!KnownInstance(instance)) return;
    const float sign = spiralShots[instance].stepSign;
    FanShotRecord* stream = SpiralShotPool(instance);
    for (int k = 0; k < spiralRecordsPerInstance; ++k) {
        FanShotRecord& shot = stream[k];
        if (shot.active == 0) continue;
        shot.y += sign * SineOf(shot.angle) * shot.speed * frameDelta;
        shot.x += sign * CosineOf(shot.angle) * shot.speed * frameDelta;
        if (OutOfBox(shot.x, shot.y, leaveMargin)) ParkBullet(shot);
        TestPlayerHit(shot.x, shot.y, spiralHitBox);
    }
}

void DrawSpiralShot(int instance) {
    if (!KnownInstance(instance)) return;
    FanShotRecord* stream = SpiralShotPool(instance);
    // Every record, flying or not: free ones sit at the park position, where
    // the blit clips them away, and animate all the same.
    for (int k = 0; k < spiralRecordsPerInstance; ++k) {
        FanShotRecord& shot = stream[k];
        const int left = shot.animFrame * cellSize;
        kvDraw::Put(static_cast<int>(shot.x), static_cast<int>(shot.y), assetHandle[AS_VAL20241], left, 0,
                    left + cellSize, cellSize);
        shot.animFrame += 1;
        if (shot.animFrame >= cellCount) shot.animFrame = 0;
    }
}

void ResetSpiralShots() {
    // The emitter clocks belong to the boss's clocks and are reset with them.
    for (int i = 0; i < spiralInstanceCount; ++i) {
        ResetFanShotRecords(SpiralShotPool(i), spiralRecordsPerInstance, resetFrameModulus);
    }
}

void IdentifySpiralShot(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? spiralStage : 0;
    *number = KnownInstance(instance) ? spiralShots[instance].number : 0;
}
