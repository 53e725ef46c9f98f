// An RGB picture in memory and the drawing primitives the stand-in art is made of.
//
// Sprites are drawn with pure black as the transparent key, so the key can only
// be "on" or "off" per pixel: soft edges and fades are done by ordered dithering,
// and every painted pixel that would come out pure black is lifted to near-black.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

struct Pt {
    float x;
    float y;
};

struct Canvas {
    int width;
    int height;
    std::vector<Rgb> pixels;  // row-major, top row first
};

constexpr Rgb keyBlack{0, 0, 0};
constexpr Rgb nearBlack{8, 8, 8};

// Small deterministic generator: the art must come out the same on every run.
struct Rng {
    uint32_t state;
};
uint32_t NextRandom(Rng& rng);
float RandomRange(Rng& rng, float lo, float hi);

Canvas MakeCanvas(int width, int height);
bool InCanvas(const Canvas& canvas, int x, int y);
Rgb GetPixel(const Canvas& canvas, int x, int y);
bool IsKey(Rgb colour);
void PutPixel(Canvas& canvas, int x, int y, Rgb colour);  // clipped; black becomes near-black
void ErasePixel(Canvas& canvas, int x, int y);            // back to the transparent key

Rgb Mix(Rgb a, Rgb b, float t);   // t 0 gives a, 1 gives b
Rgb Scale(Rgb colour, float f);   // brightness, clamped
// Ordered 4x4 dither: whether a pixel of the given coverage (0..1) is painted.
bool DitherPass(int x, int y, float alpha);

void FillRect(Canvas& canvas, int x, int y, int w, int h, Rgb colour);
void FillPolygon(Canvas& canvas, const Pt* points, int count, Rgb colour);
void FillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgb colour);

// Soft shapes: colour runs from inner at the centre (or the spine) to outer at
// the rim; coverage is opacity * (1 - d^2) with d the normalised distance, so an
// opacity of 2 or more gives a solid body with a dithered rim.
void GlowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, float angle,
                 Rgb inner, Rgb outer, float opacity);
void GlowCapsule(Canvas& canvas, Pt a, Pt b, float radius, Rgb inner, Rgb outer, float opacity);
// Knocks dithered holes back to the key (fading, breaking up, wrecked hulls).
void EraseEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, float opacity);
// Pulls already painted pixels toward a colour; the key stays untouched.
void TintEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgb colour, float strength);

// Copies a block of columns mirrored left-right into another place of the canvas.
void MirrorColumns(Canvas& canvas, int srcX, int width, int dstX);
// Copies every painted pixel of a picture onto the canvas at (x, y).
void Stamp(Canvas& canvas, const Canvas& picture, int x, int y);
