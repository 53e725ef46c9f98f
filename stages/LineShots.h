// The bosses' aimed lines: volleys of five (or eight) bullets on one line
// from a muzzle, each bullet at its own speed, freed together.
#pragma once

#include "game/EnemyShots.h"

// The instances, in the order of the family's table.
enum LineInstance {
    LINE1_02, LINE1_03, LINE1_04, LINE1_05, LINE1_06, LINE1_07, LINE1_08, LINE1_10,
    LINE2_01, LINE2_02, LINE2_03, LINE2_04, LINE2_05, LINE2_06, LINE2_07, LINE2_08, LINE2_09, LINE2_10,
    LINE2_11, LINE2_12,
    LINE3_01, LINE3_02, LINE3_03, LINE3_04, LINE3_05, LINE3_06, LINE3_07, LINE3_08, LINE3_09, LINE3_10,
    LINE3_11, LINE3_12, LINE3_13, LINE3_14, LINE3_15, LINE3_16, LINE3_17, LINE3_18, LINE3_19, LINE3_20,
    lineInstanceCount,
};

// Every instance's records, one slice per instance in table order: 38
// volleys of five and the two kicking volleys of eight.
inline constexpr int lineRecordTotal = 206;
extern BulletRecord lineShotRecords[lineRecordTotal];

// An instance's slice of lineShotRecords and its size; record 0 is the
// volley's slowest bullet.
BulletRecord* LineShotPool(int instance);
int LineShotPoolSize(int instance);

void SpawnAimedLineShot(int instance);
void MoveAimedLineShot(int instance);
void DrawAimedLineShot(int instance);
void ResetAimedLineShots();
void IdentifyAimedLineShot(int instance, int* stage, int* number);
