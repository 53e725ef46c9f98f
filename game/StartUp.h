// The game's one-time initialisation, run by the frame before its loop.
#pragma once

// Display set-up, every asset loaded, a new game's state, the start screen.
// Returns 0 when the display could not be set up (its box has been shown).
int GameStartUp();
