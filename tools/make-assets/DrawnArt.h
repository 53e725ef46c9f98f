// The table of every picture the game actually draws from: which routine paints
// it, and its size, which is at least as large as every cell the game cuts
// from it (a cell that does not fit is silently not drawn).
#pragma once

#include <array>

#include "Canvas.h"
#include "game/AssetList.h"

using ArtRoutine = void (*)(Canvas& canvas, int variant);

struct ArtEntry {
    AssetId asset;
    int width;
    int height;
    ArtRoutine draw;
    int variant;  // which row of the routine's own table
};

constexpr int drawnArtCount = 96;
extern const std::array<ArtEntry, drawnArtCount> drawnArt;

// The entry for a load-list path, or null for a file the game never draws.
const ArtEntry* FindArt(const char* path);
Canvas DrawArt(const ArtEntry& entry);
