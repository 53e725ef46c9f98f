#include "stages/SpiralShots.h"

void EmitSpiralShot(int) {}
void MoveSpiralShot(int) {}
void DrawSpiralShot(int) {}
void ResetSpiralShots() {}
void IdentifySpiralShot(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
