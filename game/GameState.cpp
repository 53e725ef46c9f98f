#include "game/GameState.h"

int gameHeld = 0;
int continuePrompt = 0;
int invincible = 0;
int mouseControl = 0;
int keyboardControl = 0;
