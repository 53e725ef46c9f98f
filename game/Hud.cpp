#include "game/Hud.h"

void DrawHud() {}
void ContinuePrompt() {}
