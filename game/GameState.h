// Game-wide values shared by the scenes, the player, the stages and the
// frame's key handler. Plain globals, zero until the first reset.
#pragma once

extern int gameHeld;         // 1: the stage is frozen (pause or continue prompt)
extern int continuePrompt;   // 1 while the continue prompt is up
extern int invincible;       // 1: hits have no effect on the ship
extern int mouseControl;     // ship steered by the mouse; always the opposite of keyboardControl
extern int keyboardControl;  // ship steered by the keys
