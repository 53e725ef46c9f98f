#include "stages/LineShots.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/BulletRules.h"
#include "game/Combat.h"
#include "game/PoolResets.h"
#include "game/Trig.h"
#include "stages/BulletFamilies.h"
#include "stages/Bosses.h"

namespace {

// The speed lists, record 0 first. Every list rises, so record 0 is the
// slowest bullet of its volley and the last one on the screen.
enum SpeedList { speedsA, speedsB, speedsC, speedListCount };
constexpr int speedListLength[speedListCount] = {5, 5, 8};
constexpr float speedLists[speedListCount][8] = {
    {260.0f, 280.0f, 300.0f, 320.0f, 340.0f},
    {170.0f, 200.0f, 230.0f, 250.0f, 270.0f},
    {260.0f, 280.0f, 300.0f, 320.0f, 340.0f, 360.0f, 380.0f, 400.0f},
};

// The sideways kick of two stage-3 volleys: the sign added to x.
enum Kick { kickLeft = -1, kickNone = 0, kickRight = 1 };

struct LineShotConstants {
    int stage;        // 1 to 3, also the boss that fires it (stage - 1)
    int number;       // the two-digit number of its name
    int records;
    float muzzleX;    // added to the boss's top-left
    float muzzleY;
    float aim;        // added to playerX and playerY alike
    float turnDegrees;  // clockwise on the screen
    int speeds;       // SpeedList
    int image;        // asset id
    int kick;         // Kick
};

constexpr LineShotConstants lineShots[] = {
    {1, 2, 5, 105.0f, 100.0f, 15.0f, 0.0f, speedsA, AS_VALL301, kickNone},
    {1, 3, 5, 85.0f, 100.0f, 15.0f, 18.0f, speedsA, AS_VALL301, kickNone},
    {1, 4, 5, 85.0f, 100.0f, 9.0f, 0.0f, speedsA, AS_VALL301, kickNone},
    {1, 5, 5, 85.0f, 100.0f, 9.0f, -18.0f, speedsA, AS_VALL301, kickNone},
    {1, 6, 5, 325.0f, 100.0f, 15.0f, 18.0f, speedsA, AS_VALL301, kickNone},
    {1, 7, 5, 325.0f, 100.0f, 15.0f, 0.0f, speedsA, AS_VALL301, kickNone},
    {1, 8, 5, 325.0f, 100.0f, 15.0f, -18.0f, speedsA, AS_VALL301, kickNone},
    {1, 10, 5, 305.0f, 100.0f, 15.0f, 0.0f, speedsA, AS_VALL301, kickNone},
    {2, 1, 5, 355.0f, 100.0f, 15.0f, 0.0f, speedsB, AS_VALL302, kickNone},
    {2, 2, 5, 355.0f, 100.0f, 15.0f, 18.0f, speedsB, AS_VALL301, kickNone},
    {2, 3, 5, 355.0f, 100.0f, 15.0f, 36.0f, speedsB, AS_VALL301, kickNone},
    {2, 4, 5, 115.0f, 100.0f, 15.0f, 54.0f, speedsB, AS_VALL301, kickNone},
    {2, 5, 5, 115.0f, 100.0f, 15.0f, 36.0f, speedsB, AS_VALL301, kickNone},
    {2, 6, 5, 115.0f, 100.0f, 15.0f, 18.0f, speedsB, AS_VALL301, kickNone},
    {2, 7, 5, 115.0f, 100.0f, 15.0f, 0.0f, speedsB, AS_VALL302, kickNone},
    {2, 8, 5, 115.0f, 100.0f, 15.0f, -18.0f, speedsB, AS_VALL301, kickNone},
    {2, 9, 5, 115.0f, 100.0f, 15.0f, -36.0f, speedsB, AS_VALL301, kickNone},
    {2, 10, 5, 355.0f, 100.0f, 15.0f, -54.0f, speedsB, AS_VALL301, kickNone},
    {2, 11, 5, 355.0f, 100.0f, 15.0f, -36.0f, speedsB, AS_VALL301, kickNone},
    {2, 12, 5, 355.0f, 100.0f, 15.0f, -18.0f, speedsB, AS_VALL301, kickNone},
    {3, 1, 5, 105.0f, 100.0f, 15.0f, 0.0f, speedsA, AS_VALL3011, kickNone},
    {3, 2, 5, 325.0f, 100.0f, 15.0f, -90.0f, speedsB, AS_VALL3011, kickNone},
    {3, 3, 5, 325.0f, 100.0f, 15.0f, -60.0f, speedsB, AS_VALL3011, kickNone},
    {3, 4, 5, 325.0f, 100.0f, 15.0f, -30.0f, speedsB, AS_VALL3011, kickNone},
    {3, 5, 5, 325.0f, 100.0f, 15.0f, 0.0f, speedsB, AS_VALL3011, kickNone},
    {3, 6, 5, 325.0f, 100.0f, 15.0f, 30.0f, speedsB, AS_VALL3011, kickNone},
    {3, 7, 5, 325.0f, 100.0f, 15.0f, 60.0f, speedsB, AS_VALL3011, kickNone},
    {3, 8, 5, 325.0f, 100.0f, 15.0f, 90.0f, speedsB, AS_VALL3011, kickNone},
    {3, 9, 5, 85.0f, 100.0f, 15.0f, 90.0f, speedsB, AS_VALL3011, kickNone},
    {3, 10, 5, 85.0f, 100.0f, 15.0f, 60.0f, speedsB, AS_VALL3011, kickNone},
    {3, 11, 5, 85.0f, 100.0f, 15.0f, 30.0f, speedsB, AS_VALL3011, kickNone},
    {3, 12, 5, 85.0f, 100.0f, 15.0f, 0.0f, speedsB, AS_VALL3011, kickNone},
    {3, 13, 5, 85.0f, 100.0f, 15.0f, -30.0f, speedsB, AS_VALL3011, kickNone},
    {3, 14, 5, 85.0f, 100.0f, 15.0f, -60.0f, speedsB, AS_VALL3011, kickNone},
    {3, 15, 5, 85.0f, 100.0f, 15.0f, -90.0f, speedsB, AS_VALL3011, kickNone},
    {3, 16, 8, 105.0f, 100.0f, 15.0f, 0.0f, speedsC, AS_VALL3011, kickLeft},
    {3, 17, 5, 305.0f, 100.0f, 15.0f, 0.0f, speedsA, AS_VALL3011, kickNone},
    {3, 18, 8, 305.0f, 100.0f, 15.0f, 0.0f, speedsC, AS_VALL3011, kickRight},
    {3, 19, 5, 75.0f, 140.0f, 15.0f, 0.0f, speedsA, AS_VALL3011, kickNone},
    {3, 20, 5, 335.0f, 140.0f, 15.0f, 0.0f, speedsA, AS_VALL3011, kickNone},
};
static_assert(std::size(lineShots) == lineInstanceCount, "one row per instance");

constexpr bool EveryVolleyHasOneSpeedPerRecord() {
    for (const LineShotConstants& shot : lineShots) {
        if (shot.records != speedListLength[shot.speeds]) return false;
    }
    return true;
}

// Where each instance's slice of lineShotRecords begins.
constexpr RecordSlices<lineInstanceCount> lineSlices =
    SliceRecords<lineInstanceCount>([](int i) { return lineShots[i].records; });
static_assert(lineSlices.total == lineRecordTotal, "the slices fill the record array exactly");
static_assert(EveryVolleyHasOneSpeedPerRecord(), "each record flies at its own list speed");

// A volley flies while record 0 stays within 30 pixels beyond the top and
// left edges (the image's size) and on or inside the right and bottom ones.
constexpr float leaveMargin = 30.0f;
constexpr HitBox lineHitBox = {0.0f, 30.0f, 10.0f, 30.0f};

// The kick runs until 260 x (time since launch) passes 300, about 1.15 s,
// drifting each bullet sideways at half and down at a tenth of its speed.
constexpr float kickRate = 260.0f;
constexpr float kickLength = 300.0f;
constexpr float kickSideways = 2.0f;  // divides the bullet's step
constexpr float kickDown = 10.0f;

bool KnownInstance(int instance) { return instance >= 0 && instance < lineInstanceCount; }

void KickSideways(BulletRecord& shot, int kick) {
    shot.kickTimer += kickRate * frameDelta;
    if (shot.kickTimer <= kickLength) {
        const float step = shot.speed * frameDelta;
        shot.x += static_cast<float>(kick) * (step / kickSideways);
        shot.y += step / kickDown;
    }
    if (shot.kickTimer > kickLength) shot.kickTimer = kickLength;
}

}  // namespace

BulletRecord lineShotRecords[lineRecordTotal];

BulletRecord* LineShotPool(int instance) {
    if (!KnownInstance(instance)) return nullptr;
    return lineShotRecords + lineSlices.offset[instance];
}

int LineShotPoolSize(int instance) { return KnownInstance(instance) ? lineShots[instance].records : 0; }

void SpawnAimedLineShot(int instance) {
    if (!KnownInstance(instance)) return;
    const LineShotConstants& constants = lineShots[instance];
    BulletRecord* volley = LineShotPool(instance);
    LaunchFreeRecords(volley, constants.records, StageBoss(constants.stage - 1), constants.muzzleX, constants.muzzleY,
                      familyLine, instance, [&constants, volley](BulletRecord& shot) {
                          for (int j = 0; j < constants.records; ++j) volley[j].speed = speedLists[constants.speeds][j];
                          if (constants.kick != kickNone) shot.kickTimer = 0.0f;
                          const float dx = playerX + constants.aim - shot.x;
                          const float dy = playerY + constants.aim - shot.y;
                          shot.angle = AimAngle(dx, dy, RadiansOf(constants.turnDegrees));
                      });
}

void MoveAimedLineShot(int instance) {
    if (!KnownInstance(instance)) return;
    const LineShotConstants& constants = lineShots[instance];
    BulletRecord* volley = LineShotPool(instance);
    const int kick = constants.kick;
    MoveBulletGroup(volley, constants.records, leaveMargin, [kick](BulletRecord& shot, int) {
        if (kick != kickNone) KickSideways(shot, kick);
        StepAlongAngle(&shot.x, &shot.y, shot.angle, shot.speed);
    });
    // Freed records included: they were freed beyond the screen bounds and
    // stay there, out of the ship's reach.
    for (int k = 0; k < constants.records; ++k) TestPlayerHit(volley[k].x, volley[k].y, lineHitBox);
}

void DrawAimedLineShot(int instance) {
    if (!KnownInstance(instance)) return;
    const LineShotConstants& constants = lineShots[instance];
    const BulletRecord* volley = LineShotPool(instance);
    // Every record, flying or not: free ones lie off the playfield, where
    // the blit clips them away.
    for (int k = 0; k < constants.records; ++k) {
        kvDraw::Put(static_cast<int>(volley[k].x), static_cast<int>(volley[k].y), assetHandle[constants.image], 0, 0,
                    30, 30);
    }
}

void ResetAimedLineShots() {
    // The kick timers keep their values; a launch starts them again.
    for (int i = 0; i < lineInstanceCount; ++i) ResetBulletRecords(LineShotPool(i), lineShots[i].records, 10);
}

void IdentifyAimedLineShot(int instance, int* stage, int* number) {
    *stage = KnownInstance(instance) ? lineShots[instance].stage : 0;
    *number = KnownInstance(instance) ? lineShots[instance].number : 0;
}
