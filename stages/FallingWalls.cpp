#include "stages/FallingWalls.h"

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

// Where a group starts: one column under a single muzzle (only the launched
// record takes the muzzle's x), or a short row with an x of its own for
// every place (the whole group is put back on the row).
enum Start { startColumn, startRow };

// How a record is drawn: the sheet's cell of its place in the group, one
// fixed cell, or the record's own animation frame.
enum Look { lookCellByPlace, lookSingleCell, lookAnimated };

constexpr int maxGroups = 10;
constexpr int maxGroupSize = 7;
constexpr int rowLength = 5;

struct WallConstants {
    int stage;   // 1 to 3, also the boss that fires it (stage - 1)
    int number;  // the two-digit number of its name
    int groups;
    int groupSize;
    int cycle;                   // calls of the emit routine per round
    int fireValues[maxGroups];   // by group, ascending
    int start;                   // Start
    float muzzleX;               // column walls: added to the boss's x
    float rowX[rowLength];       // row walls: by place, added to the boss's x
    float launchY[maxGroupSize];     // by place, added to the boss's y
    float sideSpeed[maxGroupSize];   // by place, pixels per second, + is right
    float fallSpeed;             // pixels per second
    float drift;                 // extra sideways speed while falling
    HitBox box;
    int image;  // asset id
    int look;   // Look
};

// Most walls share the five-place shape: the middle place lowest and
// fastest down the middle, the outer places spreading out.
#define WALL_SPREAD_FIVE {-100.0f, -50.0f, 0.0f, 50.0f, 100.0f}
#define WALL_STEP_10(step) {step, 2 * (step), 3 * (step), 4 * (step), 5 * (step), \
                            6 * (step), 7 * (step), 8 * (step), 9 * (step), 10 * (step)}

constexpr HitBox smallBox = {10.0f, 30.0f, 20.0f, 30.0f};
constexpr HitBox squareBox = {0.0f, 20.0f, 0.0f, 20.0f};
constexpr HitBox wideBox = {-10.0f, 30.0f, 0.0f, 30.0f};

constexpr WallConstants walls[] = {
    {1, 1, 5, 7, 140, {25, 50, 75, 100, 125}, startColumn, 200.0f, {},
     {154.0f, 183.0f, 194.0f, 200.0f, 194.0f, 183.0f, 154.0f},
     {-210.0f, -140.0f, -70.0f, 0.0f, 70.0f, 140.0f, 210.0f}, 200.0f, 0.0f, wideBox, AS_VAL404, lookCellByPlace},
    {1, 2, 10, 3, 800, WALL_STEP_10(60), startColumn, 90.0f, {}, {90.0f, 113.0f, 120.0f}, {30.0f, 60.0f, 90.0f},
     120.0f, 0.0f, smallBox, AS_VALL20, lookSingleCell},
    {1, 3, 10, 3, 800, WALL_STEP_10(60), startColumn, 330.0f, {}, {90.0f, 113.0f, 120.0f}, {-30.0f, -60.0f, -90.0f},
     120.0f, 0.0f, smallBox, AS_VALL20, lookSingleCell},
    {2, 1, 10, 5, 230, WALL_STEP_10(20), startColumn, 240.0f, {}, {110.0f, 133.0f, 140.0f, 133.0f, 110.0f},
     WALL_SPREAD_FIVE, 130.0f, 0.0f, smallBox, AS_VAL20241, lookAnimated},
    {2, 2, 10, 5, 860, WALL_STEP_10(80), startColumn, 200.0f, {}, {60.0f, 83.0f, 90.0f, 83.0f, 60.0f},
     WALL_SPREAD_FIVE, 120.0f, 0.0f, squareBox, AS_VAL402, lookCellByPlace},
    {2, 3, 10, 5, 860, WALL_STEP_10(80), startColumn, 260.0f, {}, {60.0f, 83.0f, 90.0f, 83.0f, 60.0f},
     WALL_SPREAD_FIVE, 120.0f, 0.0f, squareBox, AS_VAL402, lookCellByPlace},
    {2, 4, 10, 5, 260, {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}, startColumn, 110.0f, {},
     {60.0f, 83.0f, 90.0f, 83.0f, 60.0f}, WALL_SPREAD_FIVE, 120.0f, 0.0f, squareBox, AS_VAL402, lookCellByPlace},
    {2, 5, 10, 5, 260, {10, 20, 30, 40, 100, 110, 120, 180, 190, 200}, startColumn, 350.0f, {},
     {60.0f, 83.0f, 90.0f, 83.0f, 60.0f}, WALL_SPREAD_FIVE, 120.0f, 0.0f, squareBox, AS_VAL402, lookCellByPlace},
    {2, 6, 10, 5, 150, WALL_STEP_10(10), startRow, 0.0f, {76.0f, 98.0f, 120.0f, 142.0f, 164.0f},
     {50.0f, 73.0f, 80.0f, 73.0f, 50.0f}, {-100.0f, 0.0f, 0.0f, 0.0f, 100.0f}, 180.0f, 0.0f, smallBox, AS_VAL20241,
     lookAnimated},
    {2, 7, 10, 5, 150, WALL_STEP_10(10), startRow, 0.0f, {316.0f, 338.0f, 360.0f, 382.0f, 404.0f},
     {50.0f, 73.0f, 80.0f, 73.0f, 50.0f}, {-100.0f, 0.0f, 0.0f, 0.0f, 100.0f}, 180.0f, 0.0f, smallBox, AS_VAL20241,
     lookAnimated},
    {3, 1, 10, 5, 150, {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, startColumn, 210.0f, {},
     {60.0f, 83.0f, 90.0f, 83.0f, 60.0f}, WALL_SPREAD_FIVE, 210.0f, 0.0f, smallBox, AS_VALL20, lookSingleCell},
    {3, 2, 10, 5, 200, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, startColumn, 150.0f, {},
     {60.0f, 83.0f, 90.0f, 83.0f, 60.0f}, WALL_SPREAD_FIVE, 110.0f, 90.0f, smallBox, AS_VALL20, lookSingleCell},
    {3, 3, 10, 5, 200, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, startColumn, 270.0f, {},
     {60.0f, 83.0f, 90.0f, 83.0f, 60.0f}, WALL_SPREAD_FIVE, 110.0f, -90.0f, smallBox, AS_VALL20, lookSingleCell},
    {3, 4, 10, 5, 720, WALL_STEP_10(60), startColumn, 90.0f, {}, {30.0f, 53.0f, 60.0f, 53.0f, 30.0f},
     WALL_SPREAD_FIVE, 280.0f, 0.0f, smallBox, AS_VALL20, lookSingleCell},
    {3, 5, 10, 5, 720, WALL_STEP_10(60), startColumn, 330.0f, {}, {30.0f, 53.0f, 60.0f, 53.0f, 30.0f},
     WALL_SPREAD_FIVE, 280.0f, 0.0f, smallBox, AS_VALL20, lookSingleCell},
};
static_assert(std::size(walls) == wallInstanceCount, "one row per instance");

#undef WALL_SPREAD_FIVE
#undef WALL_STEP_10

// Cell sizes of the sheets: the by-place sheets hold one 40 x 40 cell per
// place, the small bullets are 20 x 20, the animated strip has 24 cells.
constexpr int placeCell = 40;
constexpr int smallCell = 20;
constexpr int animatedCells = 24;

// Every group fires once a round: the fire values rise and stay below the
// cycle, and a row wall has an x for every place.
constexpr bool EveryWallFitsItsTable() {
    for (const WallConstants& wall : walls) {
        if (wall.groups < 1 || wall.groups > maxGroups) return false;
        if (wall.groupSize < 1 || wall.groupSize > maxGroupSize) return false;
        if (wall.start == startRow && wall.groupSize > rowLength) return false;
        for (int g = 0; g < wall.groups; ++g) {
            if (wall.fireValues[g] < 1 || wall.fireValues[g] >= wall.cycle) return false;
            if (g > 0 && wall.fireValues[g] <= wall.fireValues[g - 1]) return false;
        }
    }
    return true;
}

// Where each instance's slice of wallRecords begins.
constexpr RecordSlices<wallInstanceCount> wallSlices =
    SliceRecords<wallInstanceCount>([](int i) { return walls[i].groups * walls[i].groupSize; });
static_assert(wallSlices.total == wallRecordTotal, "the slices fill the record array exactly");
static_assert(EveryWallFitsItsTable(), "fire values, group sizes and rows fit the table");

bool KnownInstance(int instance) { return instance >= 0 && instance < wallInstanceCount; }

}  // namespace

SmallShotRecord wallRecords[wallRecordTotal];

SmallShotRecord* WallPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return wallRecords + wallSlices.offset[instance];
}

int WallPoolSize(int instance) {
    return KnownInstance(instance) ? walls[instance].groups * walls[instance].groupSize : 0;
}

int WallGroupSize(int instance) { return KnownInstance(instance) ? walls[instance].groupSize : 0; }

void EmitFallingWall(int instance) {
    if (!KnownInstance(instance)) return;
    const WallConstants& wall = walls[instance];
    EmitByFireCounters(WallPool(instance), WallPoolSize(instance), wall.groupSize, wall.cycle, wall.fireValues,
                       [instance](int i, int first) { SpawnFallingWall(instance, i, first); });
}

void SpawnFallingWall(int instance, int i, int first) {
    if (!KnownInstance(instance)) return;
    const WallConstants& wall = walls[instance];
    const int count = WallPoolSize(instance);
    if (first < 0 || first % wall.groupSize != 0 || first + wall.groupSize > count) return;
    if (i < first || i >= first + wall.groupSize) return;
    SmallShotRecord* pool = WallPool(instance);
    SmallShotRecord& shot = pool[i];
    if (shot.active != 0) return;
    const BossState& boss = StageBoss(wall.stage - 1);
    shot.active = 1;
    // The whole group is put back to its launch heights (a row wall to its
    // launch positions), falling records included: a partly launched group
    // starts again as one wall.
    for (int p = 0; p < wall.groupSize; ++p) {
        SmallShotRecord& member = pool[first + p];
        if (wall.start == startRow) member.x = boss.x + wall.rowX[p];
        member.y = boss.y + wall.launchY[p];
    }
    if (wall.start == startColumn) shot.x = boss.x + wall.muzzleX;
    NoteLaunch(familyWall, instance);
}

void MoveFallingWall(int instance) {
    if (!KnownInstance(instance)) return;
    const WallConstants& wall = walls[instance];
    SmallShotRecord* pool = WallPool(instance);
    const int count = WallPoolSize(instance);
    // The spread runs over free records too; they drift at the park height.
    for (int i = 0; i < count; ++i) pool[i].x += wall.sideSpeed[i % wall.groupSize] * frameDelta;
    MoveFallingShots(pool, count, wall.fallSpeed, wall.drift, wall.box);
}

void DrawFallingWall(int instance) {
    if (!KnownInstance(instance)) return;
    const WallConstants& wall = walls[instance];
    SmallShotRecord* pool = WallPool(instance);
    const int count = WallPoolSize(instance);
    const SpriteHandle sprite = assetHandle[wall.image];
    // Every record, falling or not: the parked ones lie far below the
    // playfield, where the blit clips them away.
    for (int i = 0; i < count; ++i) {
        SmallShotRecord& shot = pool[i];
        const int x = static_cast<int>(shot.x);
        const int y = static_cast<int>(shot.y);
        if (wall.look == lookCellByPlace) {
            const int left = placeCell * (i % wall.groupSize);
            kvDraw::Put(x, y, sprite, left, 0, left + placeCell, placeCell);
        } else if (wall.look == lookSingleCell) {
            kvDraw::Put(x, y, sprite, 0, 0, smallCell, smallCell);
        } else {
            const int left = smallCell * shot.animFrame;
            kvDraw::Put(x, y, sprite, left, 0, left + smallCell, smallCell);
            shot.animFrame += 1;
            if (shot.animFrame >= animatedCells) shot.animFrame = 0;
        }
    }
}

void ResetFallingWalls() {
    for (int i = 0; i < wallInstanceCount; ++i) ResetSmallShotRecords(WallPool(i), WallPoolSize(i), 10);
}

void IdentifyFallingWall(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? walls[instance].stage : 0;
    *number = KnownInstance(instance) ? walls[instance].number : 0;
}
