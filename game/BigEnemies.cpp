#include "game/BigEnemies.h"

BigEnemyRecord bigEnemyTable[bigEnemyCount];
SmokeRecord smokeTable[bigEnemyCount][smokePerBigEnemy];
FanShotRecord bigEnemyShotTable[bigEnemyCount][shotsPerBigEnemy];

void MarkBigEnemyDestroyed(int slot) { bigEnemyTable[slot].destroyed = 1; }
