// The handle start-up stored for each file of the load list. Game code draws
// and plays a file through its entry: kvDraw::Put(x, y, assetHandle[AS_COIN1], ...).
#pragma once

#include "game/AssetList.h"

extern int assetHandle[assetCount];

// Loads every file of the list, in order: bitmaps as system-memory sprites,
// waves with one mix buffer each.
void LoadAssetTable();
