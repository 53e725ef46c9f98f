#include "stages/FallingWalls.h"

void EmitFallingWall(int) {}
void MoveFallingWall(int) {}
void DrawFallingWall(int) {}
void ResetFallingWalls() {}
void IdentifyFallingWall(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
