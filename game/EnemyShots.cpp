#include "game/EnemyShots.h"

BulletRecord aimedShotTable[enemySlotCount];
BulletRecord burstTable[enemySlotCount][burstSize];

void FireAimedShot(int) {}
void FireBurst(int) {}
void MoveAimedShot(int) {}
void MoveBurst(int) {}
void DrawAimedShot(int, int) {}
void DrawBurst(int, int) {}
