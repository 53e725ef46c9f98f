// The game's one-time initialisation, run by the frame before its loop.
#pragma once

void GameStartUp();
