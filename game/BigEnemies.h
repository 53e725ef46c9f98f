// Big enemies, their fan shots and their smoke.
#pragma once

#include "game/EnemyShots.h"

struct BigEnemyRecord {
    int explosionCycle;
    int explosionFrame;
    int flameStep;
    int kind;
    float x;
    float y;
    float vx;
    float vy;
    int spare9;
    float angle;
    float timer;
    float hitPoints;
    int spare13;
    int active;
    int destroyed;
};

using SmokeRecord = BigEnemyRecord;

constexpr int bigEnemyCount = 4;
constexpr int smokePerBigEnemy = 8;
constexpr int shotsPerBigEnemy = 15;  // five groups of three
extern BigEnemyRecord bigEnemyTable[bigEnemyCount];
extern SmokeRecord smokeTable[bigEnemyCount][smokePerBigEnemy];
extern FanShotRecord bigEnemyShotTable[bigEnemyCount][shotsPerBigEnemy];

void MarkBigEnemyDestroyed(int slot);
