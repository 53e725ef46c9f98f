// Reading back what a drawing routine put on the back buffer.
#pragma once

// Whether the back buffer at (x, y) shows the cell (left, top, width,
// height) of `asset`'s sprite: every pixel of the cell that is not the key
// colour and falls inside the playfield clip is on the screen, and at least
// one such pixel exists.
bool ShowsCell(int x, int y, int asset, int left, int top, int width, int height);
