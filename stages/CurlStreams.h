// Stage 3's curl streams, stepped by whole pixels on an emitter clock.
// Six streams of sprites leave fixed points under the boss, one every three
// calls of the emitter, sweep out sideways, bend down and curl back across
// until they drop below the screen. Three mirror pairs: one member of each
// sweeps out to the left, the other to the right. They never touch the ship.
#pragma once

#include "game/PlayerWeapons.h"

// The instances, in the order of the family's table.
enum CurlStreamInstance {
    CURL3_01, CURL3_02, CURL3_03, CURL3_04, CURL3_05, CURL3_06,
    curlInstanceCount,
};

// Each instance owns 50 records, one slice per instance in table order. The
// emitter arms records 1 to 49 in turn; record 0 is never armed.
inline constexpr int curlRecordsPerInstance = 50;
inline constexpr int curlRecordTotal = curlInstanceCount * curlRecordsPerInstance;
extern MissileRecord curlStreamRecords[curlRecordTotal];

// An instance's slice of curlStreamRecords, or nullptr for an unknown one.
MissileRecord* CurlStreamPool(int instance);

// One step of the instance's emitter clock (the stage-3 boss's clocks);
// arms at most one record.
void EmitCurlStream(int instance);
// Arms record `index` at the muzzle if it is free.
void SpawnCurlStream(int instance, int index);
// Phase timer, one whole-pixel step, release below the screen.
void MoveCurlStream(int instance);
// The active records only.
void DrawCurlStream(int instance);
void ResetCurlStreams();
void IdentifyCurlStream(int instance, int* stage, int* number);
