// The walls of small bullets that fall from the bosses, group by group on
// fire counters.
#pragma once

// The instances, in the order of the family's table.
enum FallingWallInstance {
    WALL1_01, WALL1_02, WALL1_03, WALL2_01, WALL2_02, WALL2_03, WALL2_04, WALL2_05, WALL2_06, WALL2_07,
    WALL3_01, WALL3_02, WALL3_03, WALL3_04, WALL3_05,
    wallInstanceCount,
};

void EmitFallingWall(int instance);
void MoveFallingWall(int instance);
void DrawFallingWall(int instance);
void ResetFallingWalls();
void IdentifyFallingWall(int instance, int* stage, int* number);
