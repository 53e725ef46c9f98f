#include "game/Enemies.h"

EnemyRecord enemyTable[enemySlotCount];
CoinRecord coinTable[enemySlotCount];
