#include "stages/FanShots.h"

void EmitAimedFanShot(int) {}
void MoveAimedFanShot(int) {}
void DrawAimedFanShot(int) {}
void ResetAimedFanShots() {}
void IdentifyAimedFanShot(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
