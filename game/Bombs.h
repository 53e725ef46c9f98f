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

extern BombRecord bombTable[40];  // eight groups of five
extern PowerUpItem powerUpItem;
