#include "game/PlayerWeapons.h"

PlayerShotRecord shotPoolA[156];
PlayerShotRecord shotPoolB[78];
PlayerShotRecord shotPoolC[78];
MissileRecord missileTable[200];
SideBeamRecord sideBeamTable[32];
