#include "game/Enemies.h"

EnemyRecord enemyTable[enemySlotCount];
CoinRecord coinTable[enemySlotCount];

void MarkEnemyHit(int slot) { enemyTable[slot].hit = 1; }
