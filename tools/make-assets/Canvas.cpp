/*
 * Pixel storage and drawing primitives for the generated pictures. Every painted pixel goes
 * through PutPixel, which clips to the canvas and turns pure black into nearBlack. As a result,
 * only MakeCanvas and the erase calls leave the transparent key. The soft shapes share
 * ForEachInBox, which visits a clipped bounding box, and PaintSoftPixel, which turns a normalised
 * distance into a dithered on/off choice and a colour between inner and outer. The Rng helpers
 * give a repeatable sequence from a seed.
 */
#include "Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

uint32_t NextRandom(Rng& rng)
{
    // A linear congruential step whose modulo 2^32 comes from unsigned wrap-around; the returned
    // value drops the low 8 bits of state.
    rng.state = rng.state * 1664525u + 1013904223u;
    return rng.state >> 8;
}

float RandomRange(Rng& rng, float lo, float hi)
{
    // Takes 16 bits of output and maps them onto 0..1 inclusive, so hi itself can be returned.
    float unit = static_cast<float>(NextRandom(rng) & 0xFFFFu) / 65535.0f;
    return lo + (hi - lo) * unit;
}

Canvas MakeCanvas(int width, int height)
{
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    // The canvas starts fully transparent: every pixel is the key.
    canvas.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), keyBlack);
    return canvas;
}

bool InCanvas(const Canvas& canvas, int x, int y)
{
    return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height;
}

Rgb GetPixel(const Canvas& canvas, int x, int y)
{
    // Reads outside the canvas return the key, so off-canvas counts as transparent.
    if (!InCanvas(canvas, x, y))
        return keyBlack;
    return canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
}

bool IsKey(Rgb colour)
{
    return colour.r == 0 && colour.g == 0 && colour.b == 0;
}

void PutPixel(Canvas& canvas, int x, int y, Rgb colour)
{
    if (!InCanvas(canvas, x, y))
        return;
    // Keeps painted pixels distinct from the key. For example, Scale by 0 or Mix toward black
    // lands as {8, 8, 8}.
    if (IsKey(colour))
        colour = nearBlack;
    canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = colour;
}

void ErasePixel(Canvas& canvas, int x, int y)
{
    if (InCanvas(canvas, x, y))
        canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = keyBlack;
}

static uint8_t ClampByte(float v)
{
    if (v <= 0.0f)
        return 0;
    if (v >= 255.0f)
        return 255;
    // Rounds to nearest, so 127.5 becomes 128.
    return static_cast<uint8_t>(v + 0.5f);
}

Rgb Mix(Rgb a, Rgb b, float t)
{
    // t is clamped, so values outside 0..1 give exactly a or b.
    t = std::clamp(t, 0.0f, 1.0f);
    return Rgb{ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
               ClampByte(a.b + (b.b - a.b) * t)};
}

Rgb Scale(Rgb colour, float f)
{
    return Rgb{ClampByte(colour.r * f), ClampByte(colour.g * f), ClampByte(colour.b * f)};
}

bool DitherPass(int x, int y, float alpha)
{
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    if (alpha >= 1.0f)
        return true;
    if (alpha <= 0.0f)
        return false;
    // A pixel is painted when alpha * 16 exceeds its cell value plus one half. For alpha 0.5 that
    // is 8, which passes the eight cells numbered 0 to 7: half of every 4x4 block.
    return alpha * 16.0f > static_cast<float>(bayer[y & 3][x & 3]) + 0.5f;
}

void FillRect(Canvas& canvas, int x, int y, int w, int h, Rgb colour)
{
    // There is no clipping here; PutPixel drops pixels outside the canvas.
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            PutPixel(canvas, px, py, colour);
}

void FillPolygon(Canvas& canvas, const Pt* points, int count, Rgb colour)
{
    if (count < 3)
        return;
    float minY = points[0].y;
    float maxY = points[0].y;
    for (int i = 1; i < count; ++i) {
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    // Scanline fill, limited to rows inside the canvas; each row is sampled at its pixel centre, y
    // + 0.5.
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(maxY)));
    // At most 64 edge crossings per row are kept; collection stops once the array is full.
    std::array<float, 64> crossings{};
    for (int y = y0; y <= y1; ++y) {
        float sy = static_cast<float>(y) + 0.5f;
        int n = 0;
        for (int i = 0; i < count && n < static_cast<int>(crossings.size()); ++i) {
            Pt a = points[i];
            Pt b = points[(i + 1) % count];
            // The half-open test counts a vertex shared by two edges once and skips horizontal
            // edges, which avoids dividing by zero.
            if ((a.y <= sy && sy < b.y) || (b.y <= sy && sy < a.y))
                crossings[n++] = a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y);
        }
        // Sorted crossings pair up as entry and exit (even-odd fill).
        std::sort(crossings.begin(), crossings.begin() + n);
        for (int k = 0; k + 1 < n; k += 2) {
            // A pixel is filled when its centre x + 0.5 lies between the pair. Crossings 2.3 and
            // 5.9 give xa = ceil(1.8) = 2 and xb = floor(5.4) = 5.
            int xa = static_cast<int>(std::ceil(crossings[k] - 0.5f));
            int xb = static_cast<int>(std::floor(crossings[k + 1] - 0.5f));
            for (int x = xa; x <= xb; ++x)
                PutPixel(canvas, x, y, colour);
        }
    }
}

void FillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgb colour)
{
    // With inner equal to outer and opacity 1e9, coverage reaches 1 for nearly every d below 1,
    // giving a solid, unrotated ellipse.
    GlowEllipse(canvas, cx, cy, rx, ry, 0.0f, colour, colour, 1e9f);
}

// Walks the pixels of a bounding box and hands each one's normalised distance
// (0 at the centre, 1 at the rim) to the painter.
template <typename Paint>
static void ForEachInBox(const Canvas& canvas, float cx, float cy, float reach, Paint paint)
{
    // The box is a square reaching reach on each side of the centre, clipped to the canvas. The
    // painter receives the offset of each pixel centre from (cx, cy), and each caller turns that
    // offset into its own distance.
    int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
    int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(cx + reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
    int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(cy + reach)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            paint(x, y, static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
}

// One pixel of a soft shape at normalised distance d from its centre or spine.
static void PaintSoftPixel(Canvas& canvas, int x, int y, float d, Rgb inner, Rgb outer, float opacity)
{
    // Coverage falls from opacity at the centre to 0 at the rim; opacity 1 at d 0.5 gives 0.75.
    // The colour moves from inner toward outer in step with d.
    if (d <= 1.0f && DitherPass(x, y, opacity * (1.0f - d * d)))
        PutPixel(canvas, x, y, Mix(inner, outer, d));
}

static float EllipseDistance(float dx, float dy, float rx, float ry, float c, float s)
{
    // Rotates the offset by -angle into the ellipse's own axes and divides by the radii, so a
    // result of 1 marks the rim.
    float u = (dx * c + dy * s) / rx;
    float v = (-dx * s + dy * c) / ry;
    return std::sqrt(u * u + v * v);
}

void GlowEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, float angle,
                 Rgb inner, Rgb outer, float opacity)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    float c = std::cos(angle);
    float s = std::sin(angle);
    // max(rx, ry) + 1 covers the ellipse at any rotation.
    ForEachInBox(canvas, cx, cy, std::max(rx, ry) + 1.0f, [&](int x, int y, float dx, float dy) {
        PaintSoftPixel(canvas, x, y, EllipseDistance(dx, dy, rx, ry, c, s), inner, outer, opacity);
    });
}

void GlowCapsule(Canvas& canvas, Pt a, Pt b, float radius, Rgb inner, Rgb outer, float opacity)
{
    if (radius <= 0.0f)
        return;
    float vx = b.x - a.x;
    float vy = b.y - a.y;
    float len2 = vx * vx + vy * vy;
    float midX = (a.x + b.x) * 0.5f;
    float midY = (a.y + b.y) * 0.5f;
    // Half the segment length, plus the radius, plus one pixel covers the whole capsule around its
    // midpoint.
    float reach = std::sqrt(len2) * 0.5f + radius + 1.0f;
    ForEachInBox(canvas, midX, midY, reach, [&](int x, int y, float dx, float dy) {
        // Converts the midpoint-relative offset into an offset from a.
        float px = midX + dx - a.x;
        float py = midY + dy - a.y;
        // Projects onto the segment and clamps to its ends; a zero-length segment uses a alone and
        // draws a circle.
        float t = len2 > 0.0f ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
        float ex = px - vx * t;
        float ey = py - vy * t;
        PaintSoftPixel(canvas, x, y, std::sqrt(ex * ex + ey * ey) / radius, inner, outer, opacity);
    });
}

void EraseEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, float opacity)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    ForEachInBox(canvas, cx, cy, std::max(rx, ry) + 1.0f, [&](int x, int y, float dx, float dy) {
        // Unrotated: cos 1, sin 0.
        float d = EllipseDistance(dx, dy, rx, ry, 1.0f, 0.0f);
        if (d <= 1.0f && DitherPass(x, y, opacity * (1.0f - d * d)))
            ErasePixel(canvas, x, y);
    });
}

void TintEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, Rgb colour, float strength)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    ForEachInBox(canvas, cx, cy, std::max(rx, ry) + 1.0f, [&](int x, int y, float dx, float dy) {
        float d = EllipseDistance(dx, dy, rx, ry, 1.0f, 0.0f);
        Rgb old = GetPixel(canvas, x, y);
        // Key pixels are skipped, so a tint never fills transparent areas. Its strength falls off
        // as 1 - d^2 toward the rim.
        if (d <= 1.0f && !IsKey(old))
            PutPixel(canvas, x, y, Mix(old, colour, strength * (1.0f - d * d)));
    });
}

void MirrorColumns(Canvas& canvas, int srcX, int width, int dstX)
{
    for (int y = 0; y < canvas.height; ++y)
        for (int i = 0; i < width; ++i) {
            int from = srcX + i;
            // Reverses column order: with width 3, columns srcX, srcX + 1 and srcX + 2 land on
            // dstX + 2, dstX + 1 and dstX. The direct copy bypasses PutPixel, so key pixels arrive
            // as key.
            int to = dstX + width - 1 - i;
            if (InCanvas(canvas, from, y) && InCanvas(canvas, to, y))
                canvas.pixels[static_cast<size_t>(y) * canvas.width + to] =
                    canvas.pixels[static_cast<size_t>(y) * canvas.width + from];
        }
}

void Stamp(Canvas& canvas, const Canvas& picture, int x, int y)
{
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            Rgb c = GetPixel(picture, px, py);
            // Key pixels of the picture are skipped, so it overlays with its transparency kept.
            if (!IsKey(c))
                PutPixel(canvas, x + px, y + py, c);
        }
}
