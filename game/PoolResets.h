// The reset rule of each record type, applied to whole arrays. The resets
// and the stages' bullet families share them, so every array is reset over
// its own real size.
#pragma once

#include "game/BulletRecords.h"
#include "game/EnemyShots.h"
#include "game/PlayerWeapons.h"

// animFrame = DrawRandom() % frameModulus, parked, -3 degrees, the rest 0 except
// the kick timer, which keeps its value.
void ResetBulletRecords(BulletRecord* records, int count, int frameModulus);
// animFrame = DrawRandom() % frameModulus, parked, -3 degrees, the rest 0.
void ResetFanShotRecords(FanShotRecord* records, int count, int frameModulus);
void ResetSmallShotRecords(SmallShotRecord* records, int count, int frameModulus);
void ResetRingShotRecords(RingShotRecord* records, int count, int frameModulus, float angle);
void ResetChainSegmentRecords(ChainSegmentRecord* records, int count, int frameModulus);
// Parked at (-500, 500), timer 0, not active.
void ResetMissileRecords(MissileRecord* records, int count);

// Resets every record of every bullet family's instances, each array over
// its own size with the rule of its record type, the families in the order
// of their table. The families belong to the stages, above the core: the
// stages set this hook before the program starts, and ResetAllPools runs it.
extern void (*familyPoolReset)();
