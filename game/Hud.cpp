#include "game/Hud.h"

#include "engine/ScreenLayout.h"
#include "engine/kvDraw.h"
#include "engine/kvSystem.h"
#include "game/AssetTable.h"
#include "game/GameState.h"
#include "game/PlayerWeapons.h"
#include "game/Records.h"

namespace {

// A row of digits: the number as text, each character drawn from its cell.
struct DigitRow {
    int sheet;  // asset
    int cellLeft;  // digit d: (cellLeft + cellPitch d, cellTop) .. (+cellWidth, +cellHeight)
    int cellPitch;
    int cellTop;
    int cellWidth;
    int cellHeight;
    int screenPitch;
};

constexpr DigitRow largeDigits = {AS_SUJI09_2, 0, 20, 0, 20, 25, 20};
constexpr DigitRow smallDigits = {AS_MYMY, 8, 7, 70, 7, 10, 10};

void DrawDigits(const DigitRow& row, const char* format, int value, int digitCount, int x, int y) {
    char text[formatBufferSize];
    kvSystem::Format(text, format, value);
    for (int j = 0; j < digitCount; ++j) {
        const int digit = text[j] - '0';
        const int left = row.cellLeft + row.cellPitch * digit;
        kvDraw::Put(x + row.screenPitch * j, y, assetHandle[row.sheet], left, row.cellTop, left + row.cellWidth,
                    row.cellTop + row.cellHeight);
    }
}

}  // namespace

void DrawHud() {
    // The score's first digit lies left of the playfield and is clipped away.
    DrawDigits(largeDigits, "%09d", score, 9, playfieldLeft - 20, 0);
    DrawDigits(smallDigits, "%09d", hiScore, 9, playfieldLeft + 160, 6);
    if (lives >= 0) DrawDigits(smallDigits, "%03d", lives, 3, playfieldLeft + 280, 6);
    kvDraw::Put(playfieldLeft + 255, 6, assetHandle[AS_MYMY], 200, 70, 224, 80);
}

void ContinuePrompt() {
    if (lives > 0 || continuePrompt != 0) return;
    kvDraw::Put(playfieldLeft + 80, 190, assetHandle[AS_CONTINU1], 0, 0, 200, 100);
    continuePrompt = 1;
    gameHeld = 1;
    playerAlive = 0;
    playerVX = 0.0f;
    playerVY = 0.0f;
    // Only the first 39 records of pool C are cleared away.
    for (int i = 0; i < 39; ++i) {
        shotPoolC[i].x = parkIntX;
        shotPoolC[i].y = parkIntY;
        shotPoolC[i].active = 0;
    }
}
