#include "stages/FallingPairs.h"

void EmitFallingPair(int) {}
void MoveFallingPair(int) {}
void DrawFallingPair(int) {}
void ResetFallingPairs() {}
void IdentifyFallingPair(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
