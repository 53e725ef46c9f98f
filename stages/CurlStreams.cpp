#include "stages/CurlStreams.h"

void EmitCurlStream(int) {}
void MoveCurlStream(int) {}
void DrawCurlStream(int) {}
void ResetCurlStreams() {}
void IdentifyCurlStream(int, int* stage, int* number) {
    *stage = 0;
    *number = 0;
}
