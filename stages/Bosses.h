// The stage bosses: state, clocks, fly-over silhouettes and blasts; their
// movement scripts, their drawing and the clear sequence that ends a stage.
#pragma once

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

// The routines below take a boss number of game/HitDebris.h: 0 stage 1's,
// 1 stage 2's, 2 stage 3's.

// One frame of the boss's movement script: scriptTimer += 10 x frameDelta,
// then every window of the script that holds the new value, in order, then
// the loop back. Draws the fly-over silhouette where the script has one.
void MoveBoss(int boss);
// The damage-band blasts, the body, the low-HP flames, the flame clock, then
// the clear sequence.
void DrawBoss(int boss);
// The clear sequence; nothing while the boss's hp is above 0. Once its end
// timer passes 70 it resets the stage and the pools and switches to the next
// scene behind a transition.
void RunBossClear(int boss);

void MoveStage1Boss();
void MoveStage2Boss();
void MoveStage3Boss();
void DrawStage1Boss();
void DrawStage2Boss();
void DrawStage3Boss();
void Stage1Clear();
void Stage2Clear();
void Stage3Clear();
