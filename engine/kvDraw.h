// kvDraw: the display, the sprite table and everything drawn on the back
// buffer (blits, the screen transition, text) and shown by the present.
#pragma once
#include <cstdint>

namespace plat {
struct Surface;
}

using SpriteHandle = int;  // slot of spriteTable; 0 also names a failed load
using ColorRef = uint32_t;  // 0x00BBGGRR

struct DrawRect {
    int left;  // left and top inclusive, right and bottom exclusive
    int top;
    int right;
    int bottom;
};

// One image of the sprite table. A free slot has an empty name.
struct SpriteSlot {
    plat::Surface* surface;
    char name[32];      // file name, at most 30 characters
    int reloadKind;     // memory kind a reload asks for
    ColorRef colourKey; // colour drawn transparent by kvDraw::Put
    uint16_t width;
    uint16_t height;
};

constexpr int spriteSlotCount = 500;
constexpr int firstLoadedSlot = 4;  // 0 to 3 are the display's own work sprites
constexpr int spriteNameLimit = 30;

// The font description that kvDraw::BeginText fills and keeps between calls.
struct FontBlock {
    char faceName[32];
    int height;
    int escapement;  // tenths of a degree
    int orientation;
    int weight;
    int italic;
    int underline;
    int charSet;
};

extern int screenWidth;
extern int screenHeight;
extern DrawRect playfieldRect;
extern SpriteSlot spriteTable[spriteSlotCount];
extern plat::Surface* backBuffer;  // what every drawing operation draws into
extern FontBlock* fontBlock;       // allocated by kvDraw::Screen, freed by kvDraw::FreeFontBlock
extern int fontMissingShown;       // 1 once the box for missing fonts has been shown
// Blits asked for a source rectangle that does not lie inside their sprite:
// such a blit draws nothing. The end-to-end runs require none.
extern int outsideSourceBlits;

// The surfaces' pixel value of a colour.
uint32_t PixelOfColorRef(ColorRef rgb);

namespace kvDraw {

// Display set-up and release.
int Screen(int width, int height, int memoryType);
void SetPlayfield(int left, int top, int right, int bottom);
void Release();
void FreeFontBlock();
int DesktopBitsPerPixel();

// Sprite loading and surface restore.
SpriteHandle LoadObject(const char* name, int memoryType);
int SwapObject(const char* name, SpriteHandle slot, int memoryType);
void Restore();
void SetColourKey(ColorRef rgb);
plat::Surface* LoadBitmapSurface(const char* path, uint16_t* width, uint16_t* height, int memoryType);
int CopyBitmap(plat::Surface* surface, plat::Surface* bitmap, int x, int y, int width, int height);
uint32_t MatchColour(plat::Surface* surface, ColorRef rgb);
void SetSurfaceKey(plat::Surface* surface, ColorRef rgb);

// Blits and present.
void Put(int x, int y, SpriteHandle sprite, int srcLeft, int srcTop, int srcRight, int srcBottom);
void PutOpaque(int x, int y, SpriteHandle sprite, int srcLeft, int srcTop, int srcRight, int srcBottom);
void Grab(SpriteHandle sprite, int left, int top, int right, int bottom);
void Clear();
int Present();

// Text on the back buffer.
void BeginText(int face, int height, int angle, int weight, int italic, int underline);
void SetTextColors(ColorRef text, ColorRef background, int transparent);
void TextOut(int x, int y, const char* text);
void EndText();
void PutText(int x, int y, const char* text);

}  // namespace kvDraw
