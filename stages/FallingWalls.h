// The walls of small bullets that fall from the bosses, group by group on
// fire counters.
#pragma once

#include "game/BulletRecords.h"

// The instances, in the order of the family's table.
enum FallingWallInstance {
    WALL1_01, WALL1_02, WALL1_03, WALL2_01, WALL2_02, WALL2_03, WALL2_04, WALL2_05, WALL2_06, WALL2_07,
    WALL3_01, WALL3_02, WALL3_03, WALL3_04, WALL3_05,
    wallInstanceCount,
};

// Every instance's records, one slice per instance in table order: WALL1-01
// has 5 groups of 7, WALL1-02 and WALL1-03 10 groups of 3, the rest 10
// groups of 5.
inline constexpr int wallRecordTotal = 95 + 350 + 250;
extern SmallShotRecord wallRecords[wallRecordTotal];

// An instance's slice of wallRecords, its size and its group size.
SmallShotRecord* WallPool(int instance);
int WallPoolSize(int instance);
int WallGroupSize(int instance);

void EmitFallingWall(int instance);
// Launches record i of the group that begins at record `first`; called by
// the emit routine only.
void SpawnFallingWall(int instance, int i, int first);
void MoveFallingWall(int instance);
void DrawFallingWall(int instance);
void ResetFallingWalls();
void IdentifyFallingWall(int instance, int* stage, int* number);
