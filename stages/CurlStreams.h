// Stage 3's curl streams, stepped by whole pixels on an emitter clock.
#pragma once

// The instances, in the order of the family's table.
enum CurlStreamInstance {
    CURL3_01, CURL3_02, CURL3_03, CURL3_04, CURL3_05, CURL3_06,
    curlInstanceCount,
};

void EmitCurlStream(int instance);
void MoveCurlStream(int instance);
void DrawCurlStream(int instance);
void ResetCurlStreams();
void IdentifyCurlStream(int instance, int* stage, int* number);
