// The player's bombs and the power-up item.
#pragma once

struct BombRecord {
    int x;
    int y;
    int spare3;
    int spare4;
    int speed;  // pixels per frame along angle
    int spare6;
    int spare7;
    int active;
    float spare9;
    float spare10;
    int spare11;
    int spare12;
    float angle;
};

struct PowerUpItem {
    float x;
    float y;
    int spare3;
    float speed;
    int spare5;
    int active;
    int picked;
};

constexpr int bombCount = 40;
extern BombRecord bombTable[bombCount];  // eight groups of five
extern PowerUpItem powerUpItem;

void FireBombFan(int);
void SpawnBomb(int i);
void DrawBombs(int);
// Moves the bombs and applies their hits on enemies, big enemies and bosses.
void UpdateBombs(int);

// The power-up item.
void SpawnPowerUp();
void MovePowerUp();
// Gives the power of a picked item, or draws the item.
void UpdatePowerUp();
// The ship touched the item (the test is the collision pass's).
void CollectPowerUp();
