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
