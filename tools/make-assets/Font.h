// A 5x7 bitmap font for the words and numbers painted into the pictures.
#pragma once

#include "Canvas.h"

// Width in pixels of a line of text at the given scale (6 pixels a character, no
// trailing gap).
int TextWidth(const char* text, int scale);
constexpr int TextHeight(int scale) { return 7 * scale; }

// Letters a-z are drawn as capitals; characters without a glyph draw as blanks.
// Colour runs from top to bottom of the glyph rows.
void DrawText(Canvas& canvas, int x, int y, const char* text, int scale, Rgb top, Rgb bottom);
// The same, with a one-scale-unit outline around every stroke, drawn first.
void DrawTextOutlined(Canvas& canvas, int x, int y, const char* text, int scale, Rgb top,
                      Rgb bottom, Rgb outline);
// Horizontally centred on cx.
void DrawTextCentred(Canvas& canvas, int cx, int y, const char* text, int scale, Rgb top,
                     Rgb bottom, Rgb outline);
