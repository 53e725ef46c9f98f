#include "stages/FallingPairs.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "stages/Bosses.h"
#include "stages/BulletFamilies.h"

namespace {

// A source rectangle on the bullet's sheet.
struct Cell {
    int left;
    int top;
    int right;
    int bottom;
};

struct PairConstants {
    int stage;   // 1 to 3, also the boss that fires it (stage - 1)
    int number;  // the two-digit number of its name
    int cycle;   // calls of the emit routine per round
    int fireValues[pairsPerInstance];  // by pair
    float muzzleLeftX;   // added to the boss's x
    float muzzleRightX;
    float muzzleY;       // added to the boss's y
    float fallSpeed;     // pixels per second
    float splitSpeed;    // each bullet away from the other, pixels per second
    HitBox box;
    int image;  // asset id
    Cell leftCell;
    Cell rightCell;
};

// A fire value the counters never reach: the pair stays parked for good.
constexpr int neverFires = 1000;

constexpr HitBox squareBox = {0.0f, 20.0f, 0.0f, 20.0f};
constexpr HitBox smallBox = {10.0f, 30.0f, 20.0f, 30.0f};
constexpr HitBox wideBox = {-10.0f, 30.0f, 0.0f, 30.0f};

constexpr Cell splitLeftCell = {80, 0, 120, 40};
constexpr Cell splitRightCell = {160, 0, 200, 40};
constexpr Cell straightCell = {120, 0, 160, 40};
constexpr Cell smallCell = {0, 0, 20, 20};

// The two-window rounds: three pairs, a pause, three, a pause, two.
#define PAIR_ROUND_EIGHT {10, 20, 30, 70, 80, 90, 130, 140, neverFires, neverFires}
// The steady rounds: five pairs, a pause, five more.
#define PAIR_ROUND_TEN {10, 20, 30, 40, 50, 80, 90, 100, 110, 120}

constexpr PairConstants pairs[] = {
    {1, 1, 150, PAIR_ROUND_EIGHT, 120.0f, 280.0f, 130.0f, 250.0f, 120.0f, squareBox, AS_VAL405, splitLeftCell,
     splitRightCell},
    {1, 2, 150, PAIR_ROUND_EIGHT, 120.0f, 280.0f, 130.0f, 280.0f, 0.0f, squareBox, AS_VAL405, straightCell,
     straightCell},
    {1, 3, 140, PAIR_ROUND_TEN, 110.0f, 310.0f, 170.0f, 200.0f, 0.0f, smallBox, AS_VALL20, smallCell, smallCell},
    {1, 4, 140, PAIR_ROUND_TEN, 75.0f, 345.0f, 150.0f, 200.0f, 0.0f, smallBox, AS_VALL20, smallCell, smallCell},
    {2, 1, 150, PAIR_ROUND_EIGHT, 150.0f, 310.0f, 130.0f, 250.0f, 120.0f, squareBox, AS_VAL405, splitLeftCell,
     splitRightCell},
    {2, 2, 150, PAIR_ROUND_EIGHT, 150.0f, 310.0f, 130.0f, 280.0f, 0.0f, squareBox, AS_VAL405, straightCell,
     straightCell},
    {3, 1, 140, PAIR_ROUND_TEN, 120.0f, 280.0f, 200.0f, 200.0f, 0.0f, wideBox, AS_VAL405, straightCell,
     straightCell},
    {3, 2, 140, PAIR_ROUND_TEN, 100.0f, 300.0f, 180.0f, 200.0f, 0.0f, wideBox, AS_VAL405, straightCell,
     straightCell},
    {3, 3, 140, PAIR_ROUND_TEN, 80.0f, 320.0f, 180.0f, 200.0f, 20.0f, wideBox, AS_VAL405, straightCell,
     straightCell},
};
static_assert(std::size(pairs) == pairInstanceCount, "one row per instance");

#undef PAIR_ROUND_EIGHT
#undef PAIR_ROUND_TEN

constexpr bool NeverFiresIsBeyondEveryCycle() {
    for (const PairConstants& pair : pairs) {
        if (neverFires < pair.cycle) return false;
    }
    return true;
}
static_assert(NeverFiresIsBeyondEveryCycle(), "a parked pair must never reach its fire value");

// Where each instance's slice of pairRecords begins.
constexpr RecordSlices<pairInstanceCount> pairSlices =
    SliceRecords<pairInstanceCount>([](int) { return pairRecordsPerInstance; });
static_assert(pairSlices.total == pairRecordTotal, "the slices fill the record array exactly");

constexpr int pairSize = 2;  // the left record, then the right one

bool KnownInstance(int instance) { return instance >= 0 && instance < pairInstanceCount; }

}  // namespace

SmallShotRecord pairRecords[pairRecordTotal];

SmallShotRecord* FallingPairPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return pairRecords + pairSlices.offset[instance];
}

int FallingPairPoolSize(int instance) { return KnownInstance(instance) ? pairRecordsPerInstance : 0; }

void EmitFallingPair(int instance) {
    if (!KnownInstance(instance)) return;
    const PairConstants& pair = pairs[instance];
    EmitByFireCounters(FallingPairPool(instance), pairRecordsPerInstance, pairSize, pair.cycle, pair.fireValues,
                       [instance](int i, int first) { SpawnFallingPair(instance, i, first); });
}

void SpawnFallingPair(int instance, int i, int first) {
    if (!KnownInstance(instance)) return;
    if (first < 0 || first % pairSize != 0 || first + 1 >= pairRecordsPerInstance) return;
    if (i != first && i != first + 1) return;
    const PairConstants& pair = pairs[instance];
    SmallShotRecord* pool = FallingPairPool(instance);
    SmallShotRecord& shot = pool[i];
    if (shot.active != 0) return;
    const BossState& boss = StageBoss(pair.stage - 1);
    shot.active = 1;
    // Both bullets of the pair go back to their muzzles' x, the partner too:
    // one still falling when the other relaunches jumps back sideways at
    // its own height.
    pool[first].x = boss.x + pair.muzzleLeftX;
    pool[first + 1].x = boss.x + pair.muzzleRightX;
    shot.y = boss.y + pair.muzzleY;
    NoteLaunch(familyPair, instance);
}

void MoveFallingPair(int instance) {
    if (!KnownInstance(instance)) return;
    const PairConstants& pair = pairs[instance];
    SmallShotRecord* pool = FallingPairPool(instance);
    // The split runs over free records too; they drift at the park height.
    const float split = pair.splitSpeed * frameDelta;
    for (int i = 0; i < pairRecordsPerInstance; i += pairSize) {
        pool[i].x -= split;
        pool[i + 1].x += split;
    }
    // A bullet split out at a side falls on, unseen, until it passes the bottom.
    MoveFallingShots(pool, pairRecordsPerInstance, pair.fallSpeed, 0.0f, pair.box);
}

void DrawFallingPair(int instance) {
    if (!KnownInstance(instance)) return;
    const PairConstants& pair = pairs[instance];
    const SmallShotRecord* pool = FallingPairPool(instance);
    const SpriteHandle sprite = assetHandle[pair.image];
    // Every record, falling or not: the parked ones lie far below the
    // playfield, where the blit clips them away.
    for (int i = 0; i < pairRecordsPerInstance; ++i) {
        const Cell& cell = (i % pairSize == 0) ? pair.leftCell : pair.rightCell;
        kvDraw::Put(static_cast<int>(pool[i].x), static_cast<int>(pool[i].y), sprite, cell.left, cell.top,
                    cell.right, cell.bottom);
    }
}

void ResetFallingPairs() {
    for (int i = 0; i < pairInstanceCount; ++i) ResetSmallShotRecords(FallingPairPool(i), FallingPairPoolSize(i), 10);
}

void IdentifyFallingPair(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? pairs[instance].stage : 0;
    *number = KnownInstance(instance) ? pairs[instance].number : 0;
}
