// Stage 1's spiral streams: six muzzles under the boss, each letting go one
// bullet every ten calls of its emitter, each bullet turned ten degrees on
// from the one before. Three mirror pairs, one member of each turning
// clockwise on the screen and the other anticlockwise.
#pragma once

#include "game/EnemyShots.h"

// The instances, in the order of the family's table.
enum SpiralShotInstance {
    SPIRAL1_01, SPIRAL1_02, SPIRAL1_03, SPIRAL1_04, SPIRAL1_05, SPIRAL1_06,
    spiralInstanceCount,
};

// Each instance owns 36 records, one slice per instance in table order. The
// emitter arms records 0 to 34 in turn; the last one is never armed.
inline constexpr int spiralRecordsPerInstance = 36;
inline constexpr int spiralRecordTotal = spiralInstanceCount * spiralRecordsPerInstance;
extern FanShotRecord spiralShotRecords[spiralRecordTotal];

// An instance's slice of spiralShotRecords, or nullptr for an unknown one.
FanShotRecord* SpiralShotPool(int instance);

// One step of the instance's emitter clock (the stage-1 boss's clocks);
// arms at most one record.
void EmitSpiralShot(int instance);
// Arms record `index` if it is free; its index fixes its heading.
void SpawnSpiralShot(int instance, int index);
void MoveSpiralShot(int instance);
void DrawSpiralShot(int instance);
void ResetSpiralShots();
void IdentifySpiralShot(int instance, int* stage, int* number);
