// Debris knocked off a boss by the missiles.
#pragma once

#include "game/BossRecords.h"

struct HitDebrisParticle {
    float x;
    float y;
    int alive;
};

constexpr int hitDebrisRows = 200;  // row m belongs to missile m
constexpr int hitDebrisPerRow = 3;
// One pool per stage boss: stage 1, stage 2, stage 3.
extern HitDebrisParticle hitDebrisPools[bossCount][hitDebrisRows][hitDebrisPerRow];

// Every missile's row of `boss`'s pool throws its free particles.
void EmitHitDebris(int boss);
// One frame of the stage's pool: shiver, sink, die below the boss.
void MoveHitDebris(int boss);
void DrawHitDebris(int boss);
