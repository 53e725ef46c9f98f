// Debris knocked off a boss by the missiles.
#pragma once

struct HitDebrisParticle {
    float x;
    float y;
    int alive;
};

constexpr int bossCount = 3;
constexpr int hitDebrisRows = 200;  // row m belongs to missile m
constexpr int hitDebrisPerRow = 3;
// One pool per stage boss: stage 1, stage 2, stage 3.
extern HitDebrisParticle hitDebrisPools[bossCount][hitDebrisRows][hitDebrisPerRow];

// The stage bosses by number: 0 stage 1's, 1 stage 2's, 2 stage 3's (the
// order of hitDebrisPools).
constexpr int bossStage1 = 0;
constexpr int bossStage2 = 1;
constexpr int bossStage3 = 2;

// Every missile's row of `boss`'s pool throws its free particles.
void EmitHitDebris(int boss);
// One frame of the stage's pool: shiver, sink, die below the boss.
void MoveHitDebris(int boss);
void DrawHitDebris(int boss);
