#include "game/Enemies.h"

void DropCoin(int) {}
void MoveCoin(int) {}
void DrawCoin(int) {}
void CollectCoin(int) {}
