// The whip chains: seven segments on one heading that swings for the first
// part of their flight.
#pragma once

// The instances, in the order of the family's table.
enum WhipChainInstance {
    WHIP2_01, WHIP2_02, WHIP3_01, WHIP3_02, WHIP3_03, WHIP3_04,
    whipInstanceCount,
};

void SpawnWhipChain(int instance);
void MoveWhipChain(int instance);
void DrawWhipChain(int instance);
void ResetWhipChains();
void IdentifyWhipChain(int instance, int* stage, int* number);
