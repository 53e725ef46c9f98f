// The score, high score and lives along the top of the playfield, and the
// continue prompt that holds the game when the lives run out.
#pragma once

void DrawHud();
void ContinuePrompt();
