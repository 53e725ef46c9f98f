// The stage bosses' records: state, clocks, fly-over silhouettes and
// blasts. The collision pass, the bombs, the hit debris and the resets read
// and write them; the stages move and draw the bosses (stages/Bosses.h).
#pragma once

// The stage bosses by number: 0 stage 1's, 1 stage 2's, 2 stage 3's (the
// order of every per-boss table, the hit-debris pools among them).
constexpr int bossCount = 3;
constexpr int bossStage1 = 0;
constexpr int bossStage2 = 1;
constexpr int bossStage3 = 2;

struct BossState {
    float x;
    float y;
    float scriptTimer;
    float hp;
    float endTimer;
    int hitFlag;
};

struct BossClocks {
    int flameCell;
    int attackClock;
    int emitterClocks[6];  // stage 1: the spirals; stage 3: the curl streams
};

struct FlyoverSprite {
    float x;
    float y;
    float speed;
};

struct BlastRecord {
    int frame;
    float x;
    float y;
};

extern BossState stage1Boss;
extern BossState stage2Boss;
extern BossState stage3Boss;
extern BossClocks stage1Clocks;
extern BossClocks stage2Clocks;
extern BossClocks stage3Clocks;
extern FlyoverSprite stage1Flyover;
extern FlyoverSprite stage2Flyover;

constexpr int bigBlastCount = 8;
constexpr int smallBlastCount = 6;
extern BlastRecord bossBlasts[bigBlastCount];  // damage bands, and stage 1's clear
extern BlastRecord stage2BigBlasts[bigBlastCount];
extern BlastRecord stage3BigBlasts[bigBlastCount];
extern BlastRecord stage1SmallBlasts[smallBlastCount];
extern BlastRecord stage2SmallBlasts[smallBlastCount];
extern BlastRecord stage3SmallBlasts[smallBlastCount];
