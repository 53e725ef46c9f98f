#include "game/PlayerWeapons.h"

PlayerShotRecord shotPoolA[156];
PlayerShotRecord shotPoolB[78];
PlayerShotRecord shotPoolC[78];
MissileRecord missileTable[200];
SideBeamRecord sideBeamTable[32];

void FireShotA() {}
void FireShotB() {}
void FireShotC() {}
void FireMissileSalvo() {}
void SpawnShotGroupA(int, int, int, int, int, int) {}
void SpawnShotGroupB(int, int, int) {}
void SpawnShotGroupC(int, int, int) {}
void SpawnMissileGroup(int, int, int, int) {}
void MovePlayerShot(int, int) {}
void MoveMissile(int) {}
void DrawPlayerShots() {}
void UpdateSideBeam() {}
