#include "engine/kvDraw.h"
#include "engine/kvSound.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/Enemies.h"
#include "game/Random.h"
#include "game/Records.h"

namespace {

constexpr int coinSize = 30;
constexpr int sparkleSize = 80;    // a cell of the sparkle sheet
constexpr int sparkleOffset = 25;  // the sparkle is centred on the coin
constexpr int sparkleCells = 10;
constexpr int sparkleCycles = 2;   // the sparkle runs its ten cells twice

void ParkCoin(CoinRecord& coin) {
    coin.active = 0;
    coin.x = parkX;
    coin.y = parkY;
}

}  // namespace

void DropCoin(int slot) {
    CoinRecord& coin = coinTable[slot];
    // A slot still busy with an earlier coin keeps it; the exploding enemy
    // calls again every frame and gets the slot once it is free.
    if (coin.active != 0) return;
    const EnemyRecord& enemy = enemyTable[slot];
    coin.x = enemy.x + 20.0f;
    coin.y = enemy.y + 20.0f;
    coin.vy = static_cast<float>(110 + DrawRandom() % 160);
    coin.active = 1;
    coin.collected = 0;
    coin.sparkleFrame = 0;
}

void MoveCoin(int slot) {
    CoinRecord& coin = coinTable[slot];
    if (coin.active != 0) coin.y += coin.vy * frameDelta;
    if (coin.y > static_cast<float>(screenHeight)) ParkCoin(coin);
}

void DrawCoin(int slot) {
    CoinRecord& coin = coinTable[slot];
    const int x = static_cast<int>(coin.x);
    const int y = static_cast<int>(coin.y);
    if (coin.collected == 0) {
        // A parked coin is drawn too, off the playfield.
        kvDraw::Put(x, y, assetHandle[AS_COIN1], 0, 0, coinSize, coinSize);
        return;
    }
    const int left = sparkleSize * coin.sparkleFrame;
    kvDraw::Put(x - sparkleOffset, y - sparkleOffset, assetHandle[AS_COINBK1], left, 0, left + sparkleSize,
                sparkleSize);
    if (AdvanceRounds(coin.sparkleFrame, coin.sparkleCycle, sparkleCells, sparkleCycles)) {
        coin.collected = 0;
        ParkCoin(coin);
    }
}

void CollectCoin(int slot) {
    coinTable[slot].collected = 1;
    kvSound::Play(assetHandle[AS_SOUND_BOM], -1);
}
