// Common enemies and the coins they drop.
#pragma once

struct EnemyRecord {
    int explosionCycle;
    int explosionFrame;
    int flameStep;
    int kind;  // 0..3, picks the explosion picture
    float x;
    float y;
    float vx;
    float vy;
    float timer;
    int spare10[4];
    float angle;
    float speed;
    int spare16;
    int spare17;
    int active;
    int hit;
};

struct CoinRecord {
    float x;
    float y;
    int spare3;
    float vy;
    int spare5;
    int active;
    int collected;
    int spare8;
    int spare9;
    int sparkleCycle;
    int spare11;
    int sparkleFrame;
    int spare13;
};

constexpr int enemySlotCount = 21;
extern EnemyRecord enemyTable[enemySlotCount];
extern CoinRecord coinTable[enemySlotCount];  // coin i belongs to enemy i

// Marks the slot's enemy as hit; its draw then runs the explosion.
void MarkEnemyHit(int slot);

// Coins: coin slot i belongs to enemy slot i.
void DropCoin(int slot);
void MoveCoin(int slot);
void DrawCoin(int slot);
// The ship touched the coin (the test is the collision pass's).
void CollectCoin(int slot);

// Starts an enemy in a free slot (width is not used).
void SpawnEnemy(int slot, int width, int height);
// One step of movement pattern 0..10, then the off-screen test for an
// enemy of that size.
void MoveEnemy(int slot, int pattern, int width, int height);
// The enemy in its look, or its explosion once hit.
void DrawEnemy(int slot, int look);
// The explosion pictures of an enemy of `kind` in explosion frame `frame`
// around (x, y); the big enemies explode the same way.
void DrawExplosion(int kind, int x, int y, int frame);
