#include "game/EnemyShots.h"

BulletRecord aimedShotTable[enemySlotCount];
BulletRecord burstTable[enemySlotCount][burstSize];
