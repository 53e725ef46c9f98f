// Scene 4: the ending after stage 3. A short free flight of the ship, the
// ranking board, the credits and two closing pictures over a falling star
// field; then, or at once on Space, a new game's resets and the way back to
// the start screen.
#pragma once

constexpr int rankingRowCount = 7;
// The board's rows, top to bottom, as the last DrawRankingBoard built them:
// the fixed values with the high score in the first row it reaches.
extern int rankingTable[rankingRowCount];

constexpr int creditLineCount = 7;
constexpr int creditLineLimit = 41;  // characters of one line

void EndingScene();
void DrawRankingBoard();
