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

// side 1 enters on the left, side 2 on the right.
void SpawnBigEnemy(int slot, int width, int height, int side);
// turn 1 circles one way, turn 2 the other; width and height are not used.
void MoveBigEnemy(int slot, int turn, int width, int height);
void DrawBigEnemy(int slot, int look);
void BigEnemyFireSchedule(int slot, int);
void FireBigEnemyShot(int slot, int shot, int firstOfGroup);
void MoveBigEnemyShots(int slot);
void DrawBigEnemyShots(int slot, int look);
void SpawnSmoke(int slot, int width, int height);
void MoveSmoke(int slot, int width, int height);
void DrawSmoke(int slot);
