#include "game/Bombs.h"

#include "engine/kvSound.h"
#include "game/AssetTable.h"

BombRecord bombTable[bombCount];
PowerUpItem powerUpItem;

void FireBombFan(int) {}
void SpawnBomb(int) {}
void DrawBombs(int) {}
void UpdateBombs(int) {}
void SpawnPowerUp() {}
void MovePowerUp() {}
void UpdatePowerUp() {}
void CollectPowerUp() {
    powerUpItem.picked = 1;
    kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
}
