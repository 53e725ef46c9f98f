// Text: one UTF-8 line drawn into a surface in a Gothic or Mincho face
// (IPAGothic and IPAMincho from the Debian font packages). When only one of
// the two fonts is installed it serves for both faces.
#pragma once
#include <cstdint>

namespace plat {

struct Surface;
struct TextFont;

enum TextFace : int {
    faceMincho = 0,
    faceGothic = 1,
};

enum TextStyle : int {
    textBold = 1,
    textItalic = 2,
    textUnderline = 4,
};

// The face at a cell height (ascent plus descent) of at most cellHeight
// pixels, with a style of TextStyle bits. Fonts stay open until
// CloseTextFonts. nullptr when neither font file can be opened.
TextFont* OpenTextFont(int face, int cellHeight, int style);

// Draws the text with the top-left corner of its cell at (x, y), clipped to
// the surface. Opaque: the cell is filled with the background and the glyphs
// drawn over it; transparent: only the glyphs, blended over what is there.
// Returns a plat::SurfaceResult.
int DrawText(Surface* surface, TextFont* font, int x, int y, const char* text, uint32_t textPixel,
             uint32_t backgroundPixel, bool transparent);

void CloseTextFonts();

}  // namespace plat
