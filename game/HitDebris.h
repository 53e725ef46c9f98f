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
