#include "game/HitDebris.h"

HitDebrisParticle hitDebrisPools[bossCount][hitDebrisRows][hitDebrisPerRow];

void EmitHitDebris(int) {}
void MoveHitDebris(int) {}
void DrawHitDebris(int) {}
