#include "stages/PelletClusters.h"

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

constexpr int maxGroupSize = 4;

struct PelletClusterConstants {
    int stage;      // 1 to 3, also the boss that fires it (stage - 1)
    int number;     // the two-digit number of its name
    int records;    // the group: every pellet of the instance
    float muzzleX;  // added to the boss's top-left
    float muzzleY;
    float fallSpeed;                // pixels per second, the same for the whole group
    float drift[maxGroupSize];      // sideways, per record slot; negative to the left
};

// The triples' middle pellet falls straight; 01, 04 and 09 share one muzzle
// and separate by their drifts and fall speeds; the rest come in pairs
// mirrored about the boss's x + 242.
constexpr PelletClusterConstants pelletClusters[] = {
    {2, 1, 2, 242.0f, 200.0f, 140.0f, {-30.0f, 30.0f}},
    {2, 2, 2, 212.0f, 110.0f, 140.0f, {-30.0f, 30.0f}},
    {2, 3, 2, 272.0f, 110.0f, 140.0f, {-30.0f, 30.0f}},
    {2, 4, 3, 242.0f, 200.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
    {2, 5, 3, 192.0f, 150.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
    {2, 6, 3, 292.0f, 150.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
    {2, 7, 3, 162.0f, 110.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
    {2, 8, 3, 322.0f, 110.0f, 120.0f, {-39.0f, 0.0f, 39.0f}},
    {2, 9, 4, 242.0f, 200.0f, 110.0f, {-28.0f, 28.0f, -80.0f, 80.0f}},
};
static_assert(std::size(pelletClusters) == pelletInstanceCount, "one row per instance");

constexpr bool EveryGroupFitsItsDrifts() {
    for (const PelletClusterConstants& cluster : pelletClusters) {
        if (cluster.records < 1 || cluster.records > maxGroupSize) return false;
    }
    return true;
}

// Where each instance's slice of pelletClusterRecords begins.
constexpr RecordSlices<pelletInstanceCount> pelletSlices =
    SliceRecords<pelletInstanceCount>([](int i) { return pelletClusters[i].records; });
static_assert(pelletSlices.total == pelletRecordTotal, "the slices fill the record array exactly");
static_assert(EveryGroupFitsItsDrifts(), "each record slot has a drift speed");

// The pellet's 16 x 16 cell against the ship, offsets from its top-left.
constexpr HitBox pelletHitBox = {14.0f, 30.0f, 24.0f, 30.0f};

// The pellet image is a strip of 16 cells of 16 x 16 pixels.
constexpr int pelletSize = 16;
constexpr int pelletCells = 16;

bool KnownInstance(int instance) { return instance >= 0 && instance < pelletInstanceCount; }

}  // namespace

SmallShotRecord pelletClusterRecords[pelletRecordTotal];

SmallShotRecord* PelletClusterPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return pelletClusterRecords + pelletSlices.offset[instance];
}

int PelletClusterPoolSize(int instance) { return KnownInstance(instance) ? pelletClusters[instance].records : 0; }

void SpawnPelletCluster(int instance) {
    if (!KnownInstance(instance)) return;
    const PelletClusterConstants& constants = pelletClusters[instance];
    SmallShotRecord* group = PelletClusterPool(instance);
    // Only the free records; a pellet still falling is left where it is.
    LaunchFreeRecords(group, constants.records, StageBoss(constants.stage - 1), constants.muzzleX, constants.muzzleY,
                      familyPellet, instance, [](SmallShotRecord&) {});
}

void MovePelletCluster(int instance) {
    if (!KnownInstance(instance)) return;
    const PelletClusterConstants& constants = pelletClusters[instance];
    SmallShotRecord* group = PelletClusterPool(instance);
    // The drift belongs to the slot, not to the pellet: free records drift
    // too, out of sight at the park position, and a relaunch starts over
    // from the muzzle.
    for (int k = 0; k < constants.records; ++k) group[k].x += constants.drift[k] * frameDelta;
    MoveFallingShots(group, constants.records, constants.fallSpeed, 0.0f, pelletHitBox);
}

void DrawPelletCluster(int instance) {
    if (!KnownInstance(instance)) return;
    const PelletClusterConstants& constants = pelletClusters[instance];
    SmallShotRecord* group = PelletClusterPool(instance);
    // Every record, flying or not: free ones lie off the playfield, where
    // the blit clips them away.
    for (int k = 0; k < constants.records; ++k) {
        SmallShotRecord& pellet = group[k];
        const int left = pelletSize * pellet.animFrame;
        kvDraw::Put(static_cast<int>(pellet.x), static_cast<int>(pellet.y), assetHandle[AS_VAL1], left, 0,
                    left + pelletSize, pelletSize);
        pellet.animFrame += 1;
        if (pellet.animFrame >= pelletCells) pellet.animFrame = 0;
    }
}

void ResetPelletClusters() {
    for (int i = 0; i < pelletInstanceCount; ++i) {
        ResetSmallShotRecords(PelletClusterPool(i), pelletClusters[i].records, 10);
    }
}

void IdentifyPelletCluster(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? pelletClusters[instance].stage : 0;
    *number = KnownInstance(instance) ? pelletClusters[instance].number : 0;
}
