#include "game/BigEnemies.h"

BigEnemyRecord bigEnemyTable[bigEnemyCount];
SmokeRecord smokeTable[bigEnemyCount][smokePerBigEnemy];
FanShotRecord bigEnemyShotTable[bigEnemyCount][shotsPerBigEnemy];

void MarkBigEnemyDestroyed(int slot) { bigEnemyTable[slot].destroyed = 1; }

void SpawnBigEnemy(int, int, int, int) {}
void MoveBigEnemy(int, int, int, int) {}
void DrawBigEnemy(int, int) {}
void BigEnemyFireSchedule(int, int) {}
void FireBigEnemyShot(int, int, int) {}
void MoveBigEnemyShots(int) {}
void DrawBigEnemyShots(int, int) {}
void SpawnSmoke(int, int, int) {}
void MoveSmoke(int, int, int) {}
void DrawSmoke(int) {}
