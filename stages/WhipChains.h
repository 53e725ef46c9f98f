// The whip chains: seven segments on one heading that swings for the first
// part of their flight.
#pragma once

#include "game/BulletRecords.h"

// The instances, in the order of the family's table.
enum WhipChainInstance {
    WHIP2_01, WHIP2_02, WHIP3_01, WHIP3_02, WHIP3_03, WHIP3_04,
    whipInstanceCount,
};

// Six body segments, slowest first, then the head.
inline constexpr int whipSegmentCount = 7;
inline constexpr int whipHeadSegment = 6;
inline constexpr int whipRecordTotal = whipInstanceCount * whipSegmentCount;
// Every instance's segments, one slice of seven per instance in table order.
extern ChainSegmentRecord whipChainRecords[whipRecordTotal];

// An instance's seven segments (nullptr for an unknown instance).
ChainSegmentRecord* WhipChainPool(int instance);

void SpawnWhipChain(int instance);
void MoveWhipChain(int instance);
void DrawWhipChain(int instance);
void ResetWhipChains();
void IdentifyWhipChain(int instance, int* stage, int* number);
