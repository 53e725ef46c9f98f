// The falling pairs: bullets that drop from the boss in pairs and split.
#pragma once

// The instances, in the order of the family's table.
enum FallingPairInstance {
    PAIR1_01, PAIR1_02, PAIR1_03, PAIR1_04, PAIR2_01, PAIR2_02, PAIR3_01, PAIR3_02, PAIR3_03,
    pairInstanceCount,
};

void EmitFallingPair(int instance);
void MoveFallingPair(int instance);
void DrawFallingPair(int instance);
void ResetFallingPairs();
void IdentifyFallingPair(int instance, int* stage, int* number);
