#include "game/BigEnemies.h"

BigEnemyRecord bigEnemyTable[bigEnemyCount];
SmokeRecord smokeTable[bigEnemyCount][smokePerBigEnemy];
FanShotRecord bigEnemyShotTable[bigEnemyCount][shotsPerBigEnemy];
