#include "game/Enemies.h"

EnemyRecord enemyTable[enemySlotCount];
CoinRecord coinTable[enemySlotCount];

void MarkEnemyHit(int slot) { enemyTable[slot].hit = 1; }

void SpawnEnemy(int, int, int) {}
void MoveEnemy(int, int, int, int) {}
void DrawEnemy(int, int) {}
void DrawExplosion(int, int, int, int) {}
