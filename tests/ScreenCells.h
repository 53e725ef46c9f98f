// Reading back what a drawing routine put on the back buffer.
#pragma once

// Whether the back buffer at (x, y) shows the cell (left, top, width,
// height) of `asset`'s sprite: every pixel of the cell that is not the key
// colour and falls inside the playfield clip is on the screen, and at least
// one such pixel exists.
bool ShowsCell(int x, int y, int asset, int left, int top, int width, int height);

// One cell drawn at (x, y): the cell (left, top, width, height) of `asset`'s
// sprite.
struct CellLayer {
    int asset;
    int left;
    int top;
    int width;
    int height;
    int x;
    int y;
};

// Whether the back buffer, cleared before the drawing, shows exactly the
// layers drawn in order over black: over the box that holds them all and
// inside the playfield clip, every pixel is that of the last layer whose
// cell is not the key colour there, or black where none is.
bool ShowsLayers(const CellLayer* layers, int count);

// Whether the back buffer is black over the box (x, y, width, height),
// inside the playfield clip.
bool ShowsNothing(int x, int y, int width, int height);
