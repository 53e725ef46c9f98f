#include "game/PlayerWeapons.h"

#include <iterator>

#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Combat.h"
#include "game/Enemies.h"
#include "game/GameState.h"

PlayerShotRecord shotPoolA[156];
PlayerShotRecord shotPoolB[78];
PlayerShotRecord shotPoolC[78];
MissileRecord missileTable[200];
SideBeamRecord sideBeamTable[32];

namespace {

bool WithPower() { return powerFlag1 == 1; }

// Where a shot or missile that left the screen is put away.
constexpr int goneX = 5000;
constexpr int goneY = 5000;
// Above this a shot or missile has left by the top.
constexpr int topEdge = -60;

// ---- Cadences ----------------------------------------------------------

// Steps a cadence counter; returns k when this call fires group k (counter
// period x k), else 0. The counter starts over after the last group.
int StepCadence(int& counter, int period, int lastGroup) {
    counter += 1;
    if (counter % period != 0) return 0;
    const int group = counter / period;
    if (group == lastGroup) counter = 0;
    return group;
}

constexpr int shotPeriod = 4;
constexpr int lastShotGroup = 25;  // records 1..25 of a stream; record 0 is never armed
constexpr int missilePeriod = 3;
constexpr int lastMissileGroup = 49;

// ---- Spawn and motion tables -------------------------------------------

constexpr int unchangedDx = -1;  // the stream flies straight and keeps its record's dx

// One stream of a pool: where its shots start relative to the ship, how
// they step each frame and whether the bottom edge also removes them.
struct ShotStream {
    int needsPower;
    int startX;  // added to the ship's truncated position
    int startY;
    int dxWithout;  // sideways step without power, with power
    int dxWith;
    int stepX;  // sign applied to dx, to dy
    int stepY;
    int leavesByBottom;
    int* muzzleFlag;  // set when the stream arms a record; nullptr: none
    int playsShot;    // SHOT.WAV when the stream arms a record
};

const ShotStream streamsA[6] = {
    {0, 0, -38, unchangedDx, unchangedDx, 0, -1, 1, &muzzleFlagA, 1},
    {0, -15, 28, 2, 4, -1, 1, 1, nullptr, 0},
    {0, -15, 28, 1, 2, -1, 1, 1, nullptr, 0},
    {0, 0, 28, unchangedDx, unchangedDx, 0, 1, 1, &muzzleFlagC, 0},  // lights pool C's flash
    {0, 15, 28, 1, 2, 1, 1, 1, nullptr, 0},
    {0, 15, 28, 2, 4, 1, 1, 1, nullptr, 0},
};
const ShotStream streamsB[3] = {
    {0, 0, -38, unchangedDx, unchangedDx, 0, -1, 0, &muzzleFlagB, 1},
    {1, -30, -38, 6, 6, -1, -1, 0, nullptr, 0},
    {1, 30, -38, 6, 6, 1, -1, 0, nullptr, 0},
};
const ShotStream streamsC[3] = {
    {0, 0, -38, unchangedDx, unchangedDx, 0, -1, 0, &muzzleFlagC, 1},
    {1, -15, -38, 4, 4, -1, -1, 0, nullptr, 0},
    {1, 15, -38, 4, 4, 1, -1, 0, nullptr, 0},
};

struct ShotPoolInfo {
    PlayerShotRecord* shots;
    const ShotStream* streams;
};

// Indexed by ShotPool.
const ShotPoolInfo shotPools[3] = {
    {shotPoolA, streamsA},
    {shotPoolB, streamsB},
    {shotPoolC, streamsC},
};

constexpr int shotStepWithout = 10;  // vertical pixels per frame
constexpr int shotStepWith = 20;

// Arms record `record` of the pool's stream `stream` if it is free; a busy
// stream skips this group.
void ArmShot(int pool, int stream, int record, int px, int py) {
    const ShotStream& rule = shotPools[pool].streams[stream];
    const int power = WithPower() ? 1 : 0;
    if (rule.needsPower != 0 && power == 0) return;
    PlayerShotRecord& shot = shotPools[pool].shots[record];
    if (shot.active != 0) return;
    shot.x = px + rule.startX;
    shot.y = py + rule.startY;
    if (rule.dxWithout != unchangedDx) shot.dx = power != 0 ? rule.dxWith : rule.dxWithout;
    shot.dy = power != 0 ? shotStepWith : shotStepWithout;
    shot.active = 1;
    if (rule.muzzleFlag != nullptr) *rule.muzzleFlag = 1;
    if (rule.playsShot != 0) kvSound::Play(assetHandle[AS_SOUND_SHOT], -1);
}

void SpawnShots(int pool, const int* records, int streamCount) {
    const int px = static_cast<int>(playerX);
    const int py = static_cast<int>(playerY);
    for (int stream = 0; stream < streamCount; ++stream) ArmShot(pool, stream, records[stream], px, py);
}

// One leg of a missile's curl: while `timer` lies in [low, high] the
// missile steps (dx, dy) pixels a frame. Between two legs, and past the
// last, it stands still.
struct MissileLeg {
    float low;
    float high;
    int dx;  // for the groups that start out to the left; mirrored for the others
    int dy;
};

// Groups 0 and 1 (with power only): the full curl.
constexpr MissileLeg innerCurl[] = {
    {0.0f, 3.0f, -6, 0},    {4.0f, 6.0f, -6, -3},   {7.0f, 9.0f, -6, -6},   {10.0f, 12.0f, -3, -6},
    {13.0f, 15.0f, 0, -6},  {16.0f, 18.0f, 1, -6},  {19.0f, 21.0f, 2, -6},  {22.0f, 24.0f, 3, -6},
    {25.0f, 27.0f, 4, -6},  {28.0f, 200.0f, 5, -6},
};
// Groups 2 and 3: the same start, then a gentler lean held longer.
constexpr MissileLeg outerCurl[] = {
    {0.0f, 3.0f, -6, 0},   {4.0f, 6.0f, -6, -3},  {7.0f, 9.0f, -6, -6},  {10.0f, 12.0f, -3, -6},
    {13.0f, 15.0f, 0, -6}, {16.0f, 18.0f, 1, -6}, {19.0f, 21.0f, 2, -6}, {22.0f, 250.0f, 3, -6},
};

struct MissileGroup {
    const MissileLeg* legs;
    int legCount;
    int mirror;  // 1: curls out to the left, -1: to the right
    int startX;  // added to the ship's truncated position
    int startY;
    int needsPower;
};

constexpr int innerLegs = static_cast<int>(std::size(innerCurl));
constexpr int outerLegs = static_cast<int>(std::size(outerCurl));

constexpr MissileGroup missileGroups[4] = {
    {innerCurl, innerLegs, 1, 12, 10, 1},
    {innerCurl, innerLegs, -1, 28, 10, 1},
    {outerCurl, outerLegs, 1, 12, 10, 0},
    {outerCurl, outerLegs, -1, 28, 10, 0},
};

constexpr float missileTimerRate = 20.0f;  // curl phase per second
constexpr int missileSizeWithout = 20;
constexpr int missileSizeWith = 40;

// ---- Drawing -------------------------------------------------------------

struct Cell {
    int asset;
    int left;
    int top;
    int right;
    int bottom;
    int offsetX;  // drawn at the position plus this offset
    int offsetY;
};

// A muzzle flash, drawn at the ship's truncated position plus the offset.
struct Flash {
    int* flag;
    Cell normal;
    Cell powered;  // drawn after `normal` with power; asset -1: none
};

constexpr int noAsset = -1;

// The flash's place among the pool's records: before every record, or
// after the first one.
constexpr int flashBeforeRecords = -1;
constexpr int flashAfterFirstRecord = 0;

struct PoolLook {
    PlayerShotRecord* shots;
    int count;
    Cell streams[6];
    int flashAfter;
    Flash flash;
};

const PoolLook lookC = {
    shotPoolC,
    78,
    {{AS_SFLH6, 0, 0, 60, 60, 0, 0}, {AS_SFLH7, 0, 0, 60, 60, 0, 0}, {AS_SFLH8, 0, 0, 60, 60, 0, 0}},
    flashBeforeRecords,
    {&muzzleFlagC, {AS_FLHST12, 0, 0, 70, 50, -5, -15}, {noAsset, 0, 0, 0, 0, 0, 0}},
};
const PoolLook lookB = {
    shotPoolB,
    78,
    {{AS_FLW1_3, 0, 0, 120, 60, -30, 0}, {AS_FLW2_1, 0, 0, 60, 60, 0, 0}, {AS_FLW3_2, 0, 0, 60, 60, 0, 0}},
    flashAfterFirstRecord,
    {&muzzleFlagB, {AS_FLHST2, 0, 0, 70, 36, -5, -15}, {AS_FLHST22, 0, 0, 124, 70, -32, -40}},
};
const PoolLook lookA = {
    shotPoolA,
    156,
    {{AS_SFLHV1, 120, 0, 180, 60, 0, 0},
     {AS_SFLHV2, 0, 0, 60, 60, 0, 0},
     {AS_SFLHV2, 60, 0, 120, 60, 0, 0},
     {AS_SFLHV2, 120, 0, 180, 60, 0, 0},
     {AS_SFLHV2, 180, 0, 240, 60, 0, 0},
     {AS_SFLHV2, 240, 0, 300, 60, 0, 0}},
    flashAfterFirstRecord,
    {&muzzleFlagA, {AS_FLHST2, 0, 0, 70, 36, -5, -15}, {AS_FLHST22, 0, 0, 124, 70, -32, 5}},
};

void PutCell(const Cell& cell, int x, int y) {
    kvDraw::Put(x + cell.offsetX, y + cell.offsetY, assetHandle[cell.asset], cell.left, cell.top, cell.right,
                cell.bottom);
}

// Draws the flash if its flag is set, and clears the flag either way.
void DrawFlash(const Flash& flash) {
    if (*flash.flag != 0) {
        const int px = static_cast<int>(playerX);
        const int py = static_cast<int>(playerY);
        PutCell(flash.normal, px, py);
        if (flash.powered.asset != noAsset && WithPower()) PutCell(flash.powered, px, py);
    }
    *flash.flag = 0;
}

void DrawPool(const PoolLook& look) {
    if (look.flashAfter == flashBeforeRecords) DrawFlash(look.flash);
    for (int i = 0; i < look.count; ++i) {
        const PlayerShotRecord& shot = look.shots[i];
        if (shot.active != 0) PutCell(look.streams[i / shotStreamLength], shot.x, shot.y);
        if (i == look.flashAfter) DrawFlash(look.flash);
    }
}

constexpr Cell smallMissile = {AS_KYR2, 0, 0, 20, 20, 0, 0};  // groups 2 and 3
constexpr Cell largeMissile = {AS_KYR1, 0, 0, 30, 30, -5, -5};  // groups 0 and 1

void DrawMissiles(int first, int last, const Cell& cell) {
    for (int i = first; i <= last; ++i) {
        const MissileRecord& missile = missileTable[i];
        if (missile.active != 0) PutCell(cell, missile.x, missile.y);
    }
}

// ---- Side beam -------------------------------------------------------------

constexpr int beamPieces = 16;  // records per side; all of a side stand on one point
constexpr int beamImages = 16;
static_assert(AS_MYRCL66G == AS_MYRCL51G + beamImages - 1, "the beam's images follow each other in the list");
constexpr int leftBeamFirstFrame = 1;
constexpr int rightBeamFirstFrame = 41;
constexpr int beamCycle = 81;  // the frame value that starts the cycle again
// The frames in which the beam hits (both sides are tested in each).
constexpr int beamHitFrames[4] = {15, 16, 55, 56};
constexpr int beamWidth = 120;  // each image holds the left beam, then the right
constexpr int beamHeight = 280;
constexpr int beamPoints = 500;
constexpr int enemyBoxSize = 80;
constexpr int beamReachTop = -10;  // enemies above this are out of the beam's reach

struct BeamSide {
    int firstRecord;
    int firstFrame;
    int offsetX;  // records follow the ship at this offset
    int offsetY;
    int cellLeft;
};

constexpr BeamSide beamSides[2] = {
    {0, leftBeamFirstFrame, -90, -170, 0},
    {beamPieces, rightBeamFirstFrame, 30, -170, beamWidth},
};

bool IsBeamHitFrame(int frame) {
    for (const int hitFrame : beamHitFrames) {
        if (frame == hitFrame) return true;
    }
    return false;
}

void HitWithBeam() {
    for (const SideBeamRecord& piece : sideBeamTable) {
        const int bx = piece.x + 120;
        const int by = piece.y + 4;
        for (int slot = 0; slot < enemySlotCount; ++slot) {
            const int ex = static_cast<int>(enemyTable[slot].x);
            const int ey = static_cast<int>(enemyTable[slot].y);
            if (ey < beamReachTop) continue;
            if (bx < ex || bx > ex + enemyBoxSize || by < ey || by > ey + enemyBoxSize) continue;
            MarkEnemyHit(slot);
            AddScore(beamPoints);
        }
    }
}

}  // namespace

void FireShotA() {
    const int k = StepCadence(fireCounterA, shotPeriod, lastShotGroup);
    if (k != 0) SpawnShotGroupA(k, 26 + k, 52 + k, 78 + k, 104 + k, 130 + k);
}

void FireShotB() {
    const int k = StepCadence(fireCounterB, shotPeriod, lastShotGroup);
    if (k != 0) SpawnShotGroupB(k, 26 + k, 52 + k);
}

void FireShotC() {
    const int k = StepCadence(fireCounterC, shotPeriod, lastShotGroup);
    if (k != 0) SpawnShotGroupC(k, 26 + k, 52 + k);
}

void FireMissileSalvo() {
    const int k = StepCadence(missileCounter, missilePeriod, lastMissileGroup);
    if (k != 0) SpawnMissileGroup(k, 50 + k, 100 + k, 150 + k);
}

void SpawnShotGroupA(int r0, int r1, int r2, int r3, int r4, int r5) {
    const int records[6] = {r0, r1, r2, r3, r4, r5};
    SpawnShots(shotPoolIdA, records, 6);
}

void SpawnShotGroupB(int r0, int r1, int r2) {
    const int records[3] = {r0, r1, r2};
    SpawnShots(shotPoolIdB, records, 3);
}

void SpawnShotGroupC(int r0, int r1, int r2) {
    const int records[3] = {r0, r1, r2};
    SpawnShots(shotPoolIdC, records, 3);
    // The first powered pool-C group arms the side beam for the stage.
    if (WithPower()) {
        for (SideBeamRecord& piece : sideBeamTable) piece.armed = 1;
    }
}

void SpawnMissileGroup(int r0, int r1, int r2, int r3) {
    const int records[4] = {r0, r1, r2, r3};
    const int px = static_cast<int>(playerX);
    const int py = static_cast<int>(playerY);
    const bool power = WithPower();
    for (int group = 0; group < 4; ++group) {
        const MissileGroup& info = missileGroups[group];
        if (info.needsPower != 0 && !power) continue;
        MissileRecord& missile = missileTable[records[group]];
        if (missile.active != 0) continue;
        // The timer is already 0: a free missile never keeps its phase.
        missile.x = px + info.startX;
        missile.y = py + info.startY;
        missile.size = power ? missileSizeWith : missileSizeWithout;
        missile.active = 1;
    }
}

void MovePlayerShot(int pool, int record) {
    PlayerShotRecord& shot = shotPools[pool].shots[record];
    const ShotStream& stream = shotPools[pool].streams[record / shotStreamLength];
    shot.y += stream.stepY * shot.dy;
    shot.x += stream.stepX * shot.dx;
    if (shot.y < topEdge || (stream.leavesByBottom != 0 && shot.y > screenHeight)) {
        shot.active = 0;
        shot.x = goneX;
        shot.y = goneY;
    }
}

void MoveMissile(int record) {
    MissileRecord& missile = missileTable[record];
    const MissileGroup& group = missileGroups[record / missileGroupLength];
    missile.timer += missileTimerRate * frameDelta;
    for (int i = 0; i < group.legCount; ++i) {
        const MissileLeg& leg = group.legs[i];
        if (missile.timer >= leg.low && missile.timer <= leg.high) {
            missile.x += group.mirror * leg.dx;
            missile.y += leg.dy;
            break;
        }
    }
    // Only the top removes a missile; one that curls off the side flies on.
    if (missile.y < topEdge) {
        missile.active = 0;
        missile.x = goneX;
        missile.y = goneY;
        missile.timer = 0.0f;
    }
}

void DrawPlayerShots() {
    DrawMissiles(100, 199, smallMissile);
    DrawMissiles(0, 99, largeMissile);
    DrawPool(lookC);
    DrawPool(lookB);
    DrawPool(lookA);
}

void UpdateSideBeam() {
    if (powerFlag1 != 1) return;
    const int px = static_cast<int>(playerX);
    const int py = static_cast<int>(playerY);
    kvDraw::Put(px, py - 160, assetHandle[AS_RPANEL3R], 0, 0, 60, 50);

    sideBeamFrame += 1;
    const int frame = sideBeamFrame;
    for (const BeamSide& side : beamSides) {
        for (int i = side.firstRecord; i < side.firstRecord + beamPieces; ++i) {
            SideBeamRecord& piece = sideBeamTable[i];
            if (piece.armed == 0) continue;
            piece.x = px + side.offsetX;
            piece.y = py + side.offsetY;
        }
    }
    for (const BeamSide& side : beamSides) {
        const int image = frame - side.firstFrame;  // 0..15 while the side shows
        if (image < 0 || image >= beamImages) continue;
        const SideBeamRecord& piece = sideBeamTable[side.firstRecord + image];
        kvDraw::Put(piece.x, piece.y, assetHandle[AS_MYRCL51G + image], side.cellLeft, 0, side.cellLeft + beamWidth,
                    beamHeight);
    }
    if (frame == beamCycle) sideBeamFrame = 0;

    if (IsBeamHitFrame(sideBeamFrame)) HitWithBeam();
}
