#include "game/Bombs.h"

BombRecord bombTable[40];
PowerUpItem powerUpItem;
