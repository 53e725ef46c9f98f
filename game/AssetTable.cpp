#include "game/AssetTable.h"

#include "engine/kvDraw.h"
#include "engine/kvSound.h"

int assetHandle[assetCount];

void LoadAssetTable() {
    for (int i = 0; i < assetCount; ++i) {
        const AssetEntry& entry = assetList[i];
        assetHandle[i] = entry.isSound ? kvSound::LoadObject(entry.path, 1) : kvDraw::LoadObject(entry.path, 1);
    }
}
