// The two bullet records shared by the core's enemy shots and the stages'
// bullet families, and the core's shot tables.
#pragma once

#include "game/Enemies.h"

struct BulletRecord {
    int animFrame;
    int spare2;
    float x;
    float y;
    int spare5;
    float spare6;
    float dx;
    float dy;
    float x0;
    float y0;
    float angle;
    float speed;
    float kickTimer;
    int spare14;
    int active;
};

struct FanShotRecord {
    int animFrame;
    int spare2;
    int fireCounter;
    int spare4;
    float x;
    float y;
    int spare7;
    int spare8;
    float dx;
    float dy;
    float x0;
    float y0;
    float angle;
    float speed;
    int spare15;
    int active;
};

constexpr int burstSize = 5;
extern BulletRecord aimedShotTable[enemySlotCount];          // shot i belongs to enemy i
extern BulletRecord burstTable[enemySlotCount][burstSize];  // group i belongs to enemy i

void FireAimedShot(int slot);
void FireBurst(int slot);
void MoveAimedShot(int slot);
void MoveBurst(int slot);
void DrawAimedShot(int slot, int look);
void DrawBurst(int slot, int look);
