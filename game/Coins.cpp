#include "engine/kvSound.h"
#include "game/AssetTable.h"
#include "game/Enemies.h"

void DropCoin(int) {}
void MoveCoin(int) {}
void DrawCoin(int) {}

void CollectCoin(int slot) {
    coinTable[slot].collected = 1;
    kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
}
