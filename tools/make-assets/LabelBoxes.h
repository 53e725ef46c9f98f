// Stand-ins for the files the game loads but never draws: a box with the file's
// name on a coloured ground. They only need to exist (a missing one stops
// start-up with an error box); each is given the size its family's drawn
// pictures have, so it would still fit if the game ever drew from it.
#pragma once

#include "Canvas.h"
#include "game/AssetList.h"

void SuggestedLabelSize(AssetId asset, int& width, int& height);
// The box grows beyond the given size where the name needs more room.
Canvas DrawLabelBox(const char* path, int width, int height);
