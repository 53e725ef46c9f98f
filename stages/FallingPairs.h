// The falling pairs: bullets that drop from the boss two at a time, one
// from a left and one from a right muzzle, some of them splitting apart.
#pragma once

#include "game/BulletRecords.h"

// The instances, in the order of the family's table.
enum FallingPairInstance {
    PAIR1_01, PAIR1_02, PAIR1_03, PAIR1_04, PAIR2_01, PAIR2_02, PAIR3_01, PAIR3_02, PAIR3_03,
    pairInstanceCount,
};

// Every instance owns ten pairs: pair g is records 2g (left) and 2g + 1
// (right) of its slice of pairRecords, the slices in table order.
inline constexpr int pairsPerInstance = 10;
inline constexpr int pairRecordsPerInstance = 2 * pairsPerInstance;
inline constexpr int pairRecordTotal = pairInstanceCount * pairRecordsPerInstance;
extern SmallShotRecord pairRecords[pairRecordTotal];

// An instance's slice of pairRecords and its size.
SmallShotRecord* FallingPairPool(int instance);
int FallingPairPoolSize(int instance);

void EmitFallingPair(int instance);
// Launches record i of the pair whose left record is `first`; called by
// the emit routine only.
void SpawnFallingPair(int instance, int i, int first);
void MoveFallingPair(int instance);
void DrawFallingPair(int instance);
void ResetFallingPairs();
void IdentifyFallingPair(int instance, int* stage, int* number);
