// The player's shots, missiles and side beam.
#pragma once

struct PlayerShotRecord {
    int x;
    int y;
    int dx;
    int dy;
    int active;
};

struct MissileRecord {
    int x;
    int y;
    int spare;
    int size;
    float timer;
    int active;
};

struct SideBeamRecord {
    int x;
    int y;
    int spare3;
    int armed;
    int spare5;
};

extern PlayerShotRecord shotPoolA[156];  // six streams of 26
extern PlayerShotRecord shotPoolB[78];
extern PlayerShotRecord shotPoolC[78];
extern MissileRecord missileTable[200];  // four groups of 50
extern SideBeamRecord sideBeamTable[32];

constexpr int shotStreamLength = 26;  // a pool's stream s: records 26s .. 26s + 25
constexpr int missileGroupLength = 50;

// Which shot pool a record belongs to.
enum ShotPool { shotPoolIdA, shotPoolIdB, shotPoolIdC };

// Cadences: one step per call, from ReadPlayerInput.
void FireShotA();
void FireShotB();
void FireShotC();
void FireMissileSalvo();
// Arm record r_s of stream (or group) s where it is free.
void SpawnShotGroupA(int r0, int r1, int r2, int r3, int r4, int r5);
void SpawnShotGroupB(int r0, int r1, int r2);
void SpawnShotGroupC(int r0, int r1, int r2);
void SpawnMissileGroup(int r0, int r1, int r2, int r3);

// One frame of motion of an active shot of `pool` (its stream's step), then
// its leaving test: a shot that leaves is parked at (5000, 5000), inactive.
// Called by the collision pass.
void MovePlayerShot(int pool, int record);
// One frame of an active missile: timer, curl step, leaving test.
void MoveMissile(int record);

// Missiles, pools C, B, A and the muzzle flashes; clears the muzzle flags.
void DrawPlayerShots();
// The armed ship's side beam: panel, beam frames and the beam's hits.
void UpdateSideBeam();
