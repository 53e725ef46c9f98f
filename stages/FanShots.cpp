#include "stages/FanShots.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "game/Records.h"
#include "game/Trig.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"

namespace {

// Which array holds an instance's records.
enum RecordArray { fanArray, ringArray };

// A fan spreads a group 12 degrees apart around the aim line, its first
// record on the most negative side; a ring puts 30 degrees between
// neighbouring records of the whole pool, record 0 on the aim line.
enum Shape { shapeFan, shapeRing };
constexpr float fanSpacing = 12.0f;
constexpr float ringSpacing = 30.0f;

// The bullet sizes: how far beyond the top and left edges a bullet may fly,
// and where it meets the ship.
enum Kind { kindSmall, kindLarge, kindCount };
struct KindConstants {
    float margin;
    HitBox hitBox;
};
constexpr KindConstants kinds[kindCount] = {
    {20.0f, {10.0f, 30.0f, 20.0f, 30.0f}},   // 20-pixel bullets
    {40.0f, {-10.0f, 30.0f, 0.0f, 30.0f}},   // 39-pixel bullets
};

// The animated bullet is a strip of 24 cells of 20 x 20.
constexpr int stripCells = 24;

// The reset's start cells and angle; the two stage-3 ring-record fans rest
// at their own angle.
constexpr float ringResetAngle = -0.01624962f;

constexpr int maxGroups = 6;

struct FanShotConstants {
    int stage;   // 1 to 3, also the boss that fires it (stage - 1)
    int number;  // the two-digit number of its name
    int groups;
    int groupSize;
    int array;  // RecordArray
    int cycle;  // calls of the emit per round of the counters
    int fireValues[maxGroups];  // the counter value each group fires on
    float muzzleX;  // added to the boss's top-left
    float muzzleY;
    float aim;  // added to playerX and playerY alike
    int shape;  // Shape
    float speed;
    int kind;   // Kind
    int image;  // asset id
    int cellSize;  // the cell is cellSize x cellSize
    int cells;     // 1 for a still image, stripCells for the animated one
    int resetModulus;  // the reset's random start cell is DrawRandom() % this
    float resetAngle;
};

constexpr FanShotConstants fanShots[] = {
    {1, 1, 4, 7, fanArray, 150, {30, 60, 90, 120}, 210.0f, 130.0f, 20.0f, shapeFan, 200.0f, kindSmall, AS_VALL20, 20,
     1, 7, minusThreeDegrees},
    {1, 2, 5, 7, fanArray, 130, {20, 40, 60, 80, 100}, 210.0f, 130.0f, 20.0f, shapeFan, 200.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 7, minusThreeDegrees},
    {1, 3, 5, 5, fanArray, 260, {40, 80, 120, 160, 200}, 210.0f, 130.0f, 20.0f, shapeFan, 220.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 7, minusThreeDegrees},
    {1, 4, 5, 5, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L, 39, 1, 7, minusThreeDegrees},
    {2, 1, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 230.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 2, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 100.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 3, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 360.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 4, 5, 3, fanArray, 260, {40, 80, 120, 160, 200}, 130.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 5, 5, 3, fanArray, 260, {40, 80, 120, 160, 200}, 330.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 6, 5, 7, fanArray, 260, {40, 80, 120, 160, 200}, 110.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 7, 5, 7, fanArray, 260, {40, 80, 120, 160, 200}, 350.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L2, 39, 1, 7, minusThreeDegrees},
    {2, 8, 6, 12, ringArray, 200, {30, 50, 90, 110, 130, 150}, 140.0f, 130.0f, 20.0f, shapeRing, 140.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 10, minusThreeDegrees},
    {2, 9, 6, 12, ringArray, 200, {30, 50, 90, 110, 130, 150}, 340.0f, 130.0f, 20.0f, shapeRing, 140.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 10, minusThreeDegrees},
    {3, 1, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 2, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 70.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 3, 5, 11, fanArray, 260, {40, 80, 120, 160, 200}, 330.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 4, 5, 13, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 5, 5, 13, fanArray, 260, {40, 80, 120, 160, 200}, 60.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 6, 5, 13, fanArray, 260, {40, 80, 120, 160, 200}, 340.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 7, 5, 15, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 8, 5, 15, fanArray, 260, {40, 80, 120, 160, 200}, 50.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 9, 5, 15, fanArray, 260, {40, 80, 120, 160, 200}, 350.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 10, 5, 3, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 11, 5, 3, fanArray, 260, {40, 80, 120, 160, 200}, 100.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 12, 5, 3, fanArray, 260, {40, 80, 120, 160, 200}, 300.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 13, 5, 5, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 14, 5, 5, fanArray, 260, {40, 80, 120, 160, 200}, 80.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 15, 5, 5, fanArray, 260, {40, 80, 120, 160, 200}, 320.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 16, 5, 7, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 17, 5, 7, fanArray, 260, {40, 80, 120, 160, 200}, 80.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 18, 5, 7, fanArray, 260, {40, 80, 120, 160, 200}, 320.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 19, 5, 9, fanArray, 260, {40, 80, 120, 160, 200}, 200.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 20, 5, 9, fanArray, 260, {40, 80, 120, 160, 200}, 70.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 21, 5, 9, fanArray, 260, {40, 80, 120, 160, 200}, 330.0f, 130.0f, 10.0f, shapeFan, 220.0f, kindLarge,
     AS_VAL40L1, 39, 1, 7, minusThreeDegrees},
    {3, 22, 5, 3, ringArray, 200, {20, 40, 90, 110, 160}, 60.0f, 100.0f, 20.0f, shapeFan, 150.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 7, ringResetAngle},
    {3, 23, 5, 3, ringArray, 200, {20, 40, 90, 110, 160}, 360.0f, 100.0f, 20.0f, shapeFan, 150.0f, kindSmall,
     AS_VAL20241, 20, stripCells, 7, ringResetAngle},
};
static_assert(std::size(fanShots) == fanInstanceCount, "one row per instance");

// Where each instance's slice of its array begins.
struct FanSlices {
    int offset[fanInstanceCount];
    int total[2];  // per RecordArray
};

constexpr FanSlices SliceFanRecords() {
    FanSlices slices{};
    for (int i = 0; i < fanInstanceCount; ++i) {
        const FanShotConstants& fan = fanShots[i];
        slices.offset[i] = slices.total[fan.array];
        slices.total[fan.array] += fan.groups * fan.groupSize;
    }
    return slices;
}

constexpr bool EveryGroupFiresInOrderWithinItsCycle() {
    for (const FanShotConstants& fan : fanShots) {
        if (fan.groups < 1 || fan.groups > maxGroups) return false;
        for (int g = 0; g < fan.groups; ++g) {
            if (fan.fireValues[g] >= fan.cycle) return false;
            if (g > 0 && fan.fireValues[g] <= fan.fireValues[g - 1]) return false;
        }
        if (fan.shape == shapeRing && fan.groupSize * ringSpacing != 360.0f) return false;
    }
    return true;
}

constexpr FanSlices fanSlices = SliceFanRecords();
static_assert(fanSlices.total[fanArray] == fanRecordTotal, "the slices fill the fan records exactly");
static_assert(fanSlices.total[ringArray] == ringRecordTotal, "the slices fill the ring records exactly");
static_assert(EveryGroupFiresInOrderWithinItsCycle(), "every group fires once per cycle, rings close");

bool KnownInstance(int instance) { return instance >= 0 && instance < fanInstanceCount; }

int PoolSize(const FanShotConstants& fan) { return fan.groups * fan.groupSize; }

// The heading offset, in degrees, of record i of a group starting at first.
float OffsetDegrees(const FanShotConstants& fan, int i, int first) {
    if (fan.shape == shapeRing) return static_cast<float>(i) * ringSpacing;
    return static_cast<float>(i - first) * fanSpacing -
           static_cast<float>(fan.groupSize - 1) * (fanSpacing / 2.0f);
}

template <typename Record>
void SpawnRecord(int instance, Record* pool, int i, int first) {
    const FanShotConstants& fan = fanShots[instance];
    Record& shot = pool[i];
    if (shot.active != 0) return;
    const BossState& boss = StageBoss(fan.stage - 1);
    shot.x = boss.x + fan.muzzleX;
    shot.y = boss.y + fan.muzzleY;
    shot.active = 1;
    shot.speed = fan.speed;
    AimAtPlayer(shot, fan.aim, RadiansOf(OffsetDegrees(fan, i, first)));
    NoteLaunch(familyFan, instance);
}

template <typename Record>
void EmitRecords(int instance, Record* pool) {
    const FanShotConstants& fan = fanShots[instance];
    EmitByFireCounters(pool, PoolSize(fan), fan.groupSize, fan.cycle, fan.fireValues,
                       [instance, pool](int i, int first) { SpawnRecord(instance, pool, i, first); });
}

template <typename Record>
void MoveRecords(const FanShotConstants& fan, Record* pool) {
    const KindConstants& kind = kinds[fan.kind];
    for (int i = 0; i < PoolSize(fan); ++i) FlyAimedBullet(pool[i], kind.margin, kind.hitBox);
}

template <typename Record>
void DrawRecords(const FanShotConstants& fan, Record* pool) {
    const int size = fan.cellSize;
    // Every record, flying or not: free ones are parked off the playfield,
    // where the blit clips them away.
    for (int i = 0; i < PoolSize(fan); ++i) {
        Record& shot = pool[i];
        const int left = fan.cells > 1 ? size * shot.animFrame : 0;
        kvDraw::Put(static_cast<int>(shot.x), static_cast<int>(shot.y), assetHandle[fan.image], left, 0,
                    left + size, size);
        if (fan.cells > 1) {
            shot.animFrame += 1;
            if (shot.animFrame >= fan.cells) shot.animFrame = 0;
        }
    }
}

}  // namespace

FanShotRecord fanShotRecords[fanRecordTotal];
RingShotRecord ringShotRecords[ringRecordTotal];

FanShotRecord* FanShotPool(int instance) {
    if (!KnownInstance(instance) || fanShots[instance].array != fanArray) return nullptr;
    return fanShotRecords + fanSlices.offset[instance];
}

RingShotRecord* RingShotPool(int instance) {
    if (!KnownInstance(instance) || fanShots[instance].array != ringArray) return nullptr;
    return ringShotRecords + fanSlices.offset[instance];
}

namespace {

// Calls use(pool) with the instance's slice of the record array of its own
// type: a known instance's pool is never null.
template <typename Use>
void UsePool(int instance, Use use) {
    if (fanShots[instance].array == ringArray) {
        use(RingShotPool(instance));
    } else {
        use(FanShotPool(instance));
    }
}

}  // namespace

int FanShotPoolSize(int instance) { return KnownInstance(instance) ? PoolSize(fanShots[instance]) : 0; }

int FanShotGroupSize(int instance) { return KnownInstance(instance) ? fanShots[instance].groupSize : 0; }

void SpawnAimedFanShot(int instance, int i, int first) {
    if (!KnownInstance(instance) || i < 0 || i >= PoolSize(fanShots[instance])) return;
    UsePool(instance, [instance, i, first](auto* pool) { SpawnRecord(instance, pool, i, first); });
}

void EmitAimedFanShot(int instance) {
    if (!KnownInstance(instance)) return;
    UsePool(instance, [instance](auto* pool) { EmitRecords(instance, pool); });
}

void MoveAimedFanShot(int instance) {
    if (!KnownInstance(instance)) return;
    UsePool(instance, [instance](auto* pool) { MoveRecords(fanShots[instance], pool); });
}

void DrawAimedFanShot(int instance) {
    if (!KnownInstance(instance)) return;
    UsePool(instance, [instance](auto* pool) { DrawRecords(fanShots[instance], pool); });
}

void ResetAimedFanShots() {
    // In table order, each slice over its own size: the start cells are
    // drawn from DrawRandom() in that order.
    for (int i = 0; i < fanInstanceCount; ++i) {
        const FanShotConstants& fan = fanShots[i];
        if (fan.array == ringArray) {
            ResetRingShotRecords(RingShotPool(i), PoolSize(fan), fan.resetModulus, fan.resetAngle);
        } else {
            ResetFanShotRecords(FanShotPool(i), PoolSize(fan), fan.resetModulus);
        }
    }
}

void IdentifyAimedFanShot(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? fanShots[instance].stage : 0;
    *number = KnownInstance(instance) ? fanShots[instance].number : 0;
}
