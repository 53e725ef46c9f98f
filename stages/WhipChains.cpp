#include "stages/WhipChains.h"

void SpawnWhipChain(int) {}
void MoveWhipChain(int) {}
void DrawWhipChain(int) {}
void ResetWhipChains() {}
void IdentifyWhipChain(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
