// The bosses' aimed fans and rings: groups of bullets launched on fire
// counters, spread around the aim at the ship.
#pragma once

#include "game/BulletRecords.h"
#include "game/EnemyShots.h"

// The instances, in the order of the family's table.
enum AimedFanShotInstance {
    FAN1_01, FAN1_02, FAN1_03, FAN1_04, FAN2_01, FAN2_02, FAN2_03, FAN2_04, FAN2_05, FAN2_06, FAN2_07,
    FAN2_08, FAN2_09, FAN3_01, FAN3_02, FAN3_03, FAN3_04, FAN3_05, FAN3_06, FAN3_07, FAN3_08, FAN3_09,
    FAN3_10, FAN3_11, FAN3_12, FAN3_13, FAN3_14, FAN3_15, FAN3_16, FAN3_17, FAN3_18, FAN3_19, FAN3_20,
    FAN3_21, FAN3_22, FAN3_23,
    fanInstanceCount,
};

// The instances keep their records in one of two arrays, one slice each in
// table order: FAN2-08, FAN2-09, FAN3-22 and FAN3-23 in the ring records,
// every other instance in the fan records.
inline constexpr int fanRecordTotal = 1323;
inline constexpr int ringRecordTotal = 174;
extern FanShotRecord fanShotRecords[fanRecordTotal];
extern RingShotRecord ringShotRecords[ringRecordTotal];

// An instance's slice: FanShotPool is null for the four ring-record
// instances, RingShotPool null for the others.
FanShotRecord* FanShotPool(int instance);
RingShotRecord* RingShotPool(int instance);
int FanShotPoolSize(int instance);
int FanShotGroupSize(int instance);

// Launches record i of the instance's pool, a member of the group that
// begins at record `first` (the rings place a record by i alone). A record
// still in flight is left as it is.
void SpawnAimedFanShot(int instance, int i, int first);

void EmitAimedFanShot(int instance);
void MoveAimedFanShot(int instance);
void DrawAimedFanShot(int instance);
void ResetAimedFanShots();
void IdentifyAimedFanShot(int instance, int* stage, int* number);
