// Stage 1's spiral streams, launched record by record on an emitter clock.
#pragma once

// The instances, in the order of the family's table.
enum SpiralShotInstance {
    SPIRAL1_01, SPIRAL1_02, SPIRAL1_03, SPIRAL1_04, SPIRAL1_05, SPIRAL1_06,
    spiralInstanceCount,
};

void EmitSpiralShot(int instance);
void MoveSpiralShot(int instance);
void DrawSpiralShot(int instance);
void ResetSpiralShots();
void IdentifySpiralShot(int instance, int* stage, int* number);
