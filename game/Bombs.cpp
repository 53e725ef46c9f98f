#include "game/Bombs.h"

BombRecord bombTable[bombCount];
PowerUpItem powerUpItem;

void FireBombFan(int) {}
void SpawnBomb(int) {}
void DrawBombs(int) {}
void UpdateBombs(int) {}
void SpawnPowerUp() {}
void MovePowerUp() {}
void UpdatePowerUp() {}
void CollectPowerUp() {}
