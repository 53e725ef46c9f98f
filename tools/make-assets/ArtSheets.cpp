/*
 * Draws animation sheets and small sprites into canvases from constant tables of looks, one table
 * row per variant. Most sheet routines pick their row and hand a per-frame drawer to ForEachCell,
 * which paints each frame on a fresh canvas and stamps it into a single row. Within a sheet, the
 * frame index becomes a fraction or phase that drives size, colour mix and opacity. Blasts and the
 * side beam reseed their random generator so that positions are repeatable. The caller supplies a
 * canvas wide and tall enough for the cells, and a variant inside the table.
 */
#include "ArtSheets.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Font.h"

namespace {

constexpr float pi = 3.14159265f;
constexpr Rgb white{255, 255, 255};

// Draws each cell on a canvas of its own, so nothing spills into a neighbour,
// then lays the cells left to right.
template <typename DrawCell>
void ForEachCell(Canvas& sheet, int cellWidth, int cellHeight, int cells, DrawCell draw)
{
    for (int i = 0; i < cells; ++i) {
        Canvas cell = MakeCanvas(cellWidth, cellHeight);
        draw(cell, i);
        // Cell i lands at x = i * cellWidth on the top row, so the sheet needs cells * cellWidth
        // columns. For example, BLAST_SMALL needs 10 * 60 = 600.
        Stamp(sheet, cell, i * cellWidth, 0);
    }
}

// Angles are in radians with y growing down the screen, so pi/2 points down and -pi/2 points up.
Pt Along(Pt from, float angle, float distance)
{
    return Pt{from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance};
}

// ---- Explosions ----

enum BlastStyle : int { STYLE_FIREBALL, STYLE_BREAKUP, STYLE_PUFF };

// cell is the side of a square frame in pixels, cells is the frame count, and seed restarts the
// random stream in every frame.
struct BlastLook {
    int cell;
    int cells;
    BlastStyle style;
    Rgb hot;   // the first flash
    Rgb warm;  // flame
    Rgb ash;   // what is left at the end
    uint32_t seed;
};

// Rows are read by BlastId, so their order must follow that enum.
constexpr BlastLook blastLooks[blastCount] = {
    {60, 10, STYLE_FIREBALL, {255, 250, 210}, {255, 150, 40}, {110, 50, 40}, 0x1B01},
    {80, 10, STYLE_BREAKUP, {255, 255, 230}, {255, 170, 50}, {120, 60, 50}, 0x2B02},
    {80, 10, STYLE_FIREBALL, {255, 240, 170}, {250, 110, 30}, {130, 40, 30}, 0x3B03},
    {40, 10, STYLE_PUFF, {255, 200, 120}, {200, 120, 70}, {120, 118, 116}, 0x6B06},
    {160, 4, STYLE_FIREBALL, {255, 255, 230}, {255, 160, 40}, {140, 50, 30}, 0xBB01},
};

// One frame: a cloud of glowing blobs that spreads, cools from white to ash and
// thins out (dithered) over the frames. The same seed in every frame keeps the
// blobs in place, so the cloud grows instead of jumping about.
void DrawBlastFrame(Canvas& cell, const BlastLook& look, int frame)
{
    // t runs from 0 on the first frame to 1 on the last; with 10 cells, frame 9 gives 9 / 9 = 1. A
    // single-cell sheet stays at 0 instead of dividing by zero.
    float t = look.cells > 1 ? static_cast<float>(frame) / (look.cells - 1) : 0.0f;
    float size = static_cast<float>(look.cell);
    Pt centre{size * 0.5f, size * 0.5f};
    // Growth follows sqrt(t), so the cloud swells fast and then slows. In a 60-pixel cell, reach
    // is 30 * 0.36 = 10.8 at t = 0 and 30 at t = 1.
    float reach = size * 0.5f * (0.36f + 0.64f * std::sqrt(t));
    // On the last frame a fireball drops to 2.8 * 0.22 = 0.616, while a puff keeps 2.8 * 0.4 =
    // 1.12, so smoke lingers.
    float opacity = 2.8f * (1.0f - (look.style == STYLE_PUFF ? 0.6f : 0.78f) * t);
    // The centre colour reaches full flame by t = 1 / 1.6 = 0.625 and stays there.
    Rgb inner = Mix(look.hot, look.warm, std::min(1.0f, t * 1.6f));
    Rgb outer = Mix(look.warm, look.ash, t);
    bool breakup = look.style == STYLE_BREAKUP;
    float spread = breakup ? 0.55f + 0.7f * t : 0.5f + 0.3f * t;
    // A new generator from the same seed gives the same angles, distances and radii in every
    // frame. Blob draws must therefore stay first and in this order, or the blobs would jump
    // between frames.
    Rng rng{look.seed};
    int blobs = look.style == STYLE_PUFF ? 6 : 8;
    for (int i = 0; i < blobs; ++i) {
        float angle = RandomRange(rng, 0.0f, 2.0f * pi);
        float distance = RandomRange(rng, 0.2f, 1.0f) * reach * spread;
        // Only breakup blobs shrink over time, to 55% of their size on the last frame.
        float radius = RandomRange(rng, 0.35f, 0.55f) * reach * (breakup ? 1.0f - 0.45f * t : 1.0f);
        Pt at = Along(centre, angle, distance);
        GlowEllipse(cell, at.x, at.y, radius, radius, 0.0f, inner, outer, opacity);
    }
    // The hot centre narrows with (1 - t) and is left out from t = 0.75 on.
    if (t < 0.75f)
        GlowEllipse(cell, centre.x, centre.y, reach * 0.45f * (1.0f - t), reach * 0.45f * (1.0f - t), 0.0f,
                    look.hot, inner, 3.0f);
    if (breakup) {
        for (int i = 0; i < 6; ++i) {
            // Six fixed spokes, 60 degrees apart and turned by 0.4 rad. They run from 0.7 of reach
            // out to 0.8 of reach at the start, and to 1.1 at the end.
            float angle = 2.0f * pi * i / 6.0f + 0.4f;
            GlowCapsule(cell, Along(centre, angle, reach * 0.7f), Along(centre, angle, reach * (0.8f + 0.3f * t)),
                        1.5f, look.hot, look.warm, opacity);
        }
        // Holes appear only after t passes 0.25. Their random positions come after the blob draws,
        // so they too sit still from frame to frame while their radius grows with t.
        for (int i = 0; i < 4 && t > 0.25f; ++i) {
            Pt at = Along(centre, RandomRange(rng, 0.0f, 2.0f * pi), RandomRange(rng, 0.0f, 0.6f) * reach);
            EraseEllipse(cell, at.x, at.y, reach * 0.4f * t, reach * 0.4f * t, 2.5f);
        }
    }
}

// ---- Bullets and shots ----

enum BulletShape : int { SHAPE_ORB, SHAPE_RING, SHAPE_STAR, SHAPE_NEEDLE, SHAPE_DROP, SHAPE_LINK, SHAPE_WAVE, SHAPE_SWIRL };

// Per-bullet drawing parameters. cellWidth and cellHeight size one frame, cells is the frame
// count, and core and rim are the inner and outer glow colours.
struct BulletLook {
    int cellWidth;
    int cellHeight;
    int cells;
    BulletShape shape;
    Rgb core;
    Rgb rim;
    float size;   // radius, or half-length of long shapes
    float width;  // half-width of long shapes
    // Heading of cell i: (driftFirst + i * driftStep, fall), screen y down.
    float driftFirst;
    float driftStep;
    float fall;
    // When set, the frame index becomes a phase that spins and pulses the shape; otherwise the
    // phase is 0.
    bool animated;  // cells turn and pulse
};

// Colour families: enemy bullets are pink, orange, yellow-green, blue, green,
// amber, violet, red, magenta, cyan and teal; the player's shots are yellow
// (pool A), cyan (pool C), green (pool B) and pink-white (missiles).
constexpr Rgb amberCore{255, 250, 200}, amberRim{240, 170, 30};
constexpr Rgb cyanCore{230, 255, 255}, cyanRim{40, 170, 255};
constexpr Rgb greenCore{230, 255, 220}, greenRim{60, 220, 90};
constexpr Rgb yellowCore{255, 255, 220}, yellowRim{255, 190, 40};
constexpr Rgb tealCore{220, 255, 240}, tealRim{30, 200, 170};
constexpr Rgb curlCore{230, 220, 255}, curlRim{140, 100, 255};

// Rows are read by BulletId in enum order. Worked heading for BULLET_WALL_FIVE: cell 0 gives
// atan2(120, -100) ≈ 2.27 rad (down and left), and cell 2 gives atan2(120, 0) = pi/2 (straight
// down). Player rows use a negative fall, so SHOT_C_UP points to -pi/2, straight up.
constexpr BulletLook bulletLooks[bulletCount] = {
    {16, 16, 24, SHAPE_ORB, {255, 230, 240}, {255, 60, 130}, 6.5f, 0, 0, 0, 1, true},
    {20, 20, 24, SHAPE_ORB, {255, 255, 200}, {255, 140, 20}, 8.0f, 0, 0, 0, 1, true},
    {16, 16, 16, SHAPE_STAR, {240, 255, 160}, {120, 200, 40}, 7.5f, 0, 0, 0, 1, true},
    {20, 20, 1, SHAPE_ORB, {220, 245, 255}, {60, 140, 255}, 8.0f, 0, 0, 0, 1, false},
    {40, 40, 5, SHAPE_NEEDLE, {230, 255, 210}, {40, 200, 90}, 14.0f, 5.0f, -100, 50, 120, false},
    {40, 40, 7, SHAPE_NEEDLE, amberCore, amberRim, 14.0f, 5.0f, -210, 70, 200, false},
    {40, 40, 5, SHAPE_NEEDLE, {250, 220, 255}, {170, 80, 255}, 14.0f, 5.0f, -360, 120, 250, false},
    {39, 39, 1, SHAPE_ORB, {255, 240, 220}, {230, 40, 40}, 17.0f, 0, 0, 0, 1, false},
    {39, 39, 1, SHAPE_ORB, {255, 220, 255}, {220, 40, 200}, 17.0f, 0, 0, 0, 1, false},
    {39, 39, 1, SHAPE_ORB, cyanCore, {30, 190, 230}, 17.0f, 0, 0, 0, 1, false},
    {30, 30, 1, SHAPE_RING, {255, 250, 220}, {255, 140, 40}, 12.5f, 0, 0, 0, 1, false},
    {30, 30, 1, SHAPE_RING, {245, 230, 255}, {160, 90, 255}, 12.5f, 0, 0, 0, 1, false},
    {30, 30, 1, SHAPE_STAR, white, {255, 90, 90}, 12.5f, 0, 0, 0, 1, false},
    {30, 30, 1, SHAPE_DROP, tealCore, tealRim, 12.0f, 6.5f, -0.81f, 0, 0.59f, false},
    {30, 30, 1, SHAPE_DROP, tealCore, tealRim, 12.0f, 6.5f, 0.81f, 0, 0.59f, false},
    {30, 30, 1, SHAPE_LINK, tealCore, tealRim, 9.0f, 5.5f, -0.81f, 0, 0.59f, false},
    {30, 30, 1, SHAPE_LINK, tealCore, tealRim, 9.0f, 5.5f, 0.81f, 0, 0.59f, false},
    {30, 30, 1, SHAPE_SWIRL, white, {255, 110, 200}, 11.0f, 0, 0, 0, -1, false},
    {20, 20, 1, SHAPE_SWIRL, white, {255, 150, 220}, 7.5f, 0, 0, 0, -1, false},
    {30, 30, 1, SHAPE_SWIRL, curlCore, curlRim, 11.0f, 0, 0, 0, 1, false},
    {40, 40, 1, SHAPE_SWIRL, curlCore, curlRim, 15.0f, 0, 0, 0, 1, false},
    {50, 50, 1, SHAPE_SWIRL, curlCore, curlRim, 19.0f, 0, 0, 0, 1, false},
    // Player shots; tilts are drawn twice as steep as the flight, to read at a glance.
    {60, 60, 3, SHAPE_NEEDLE, yellowCore, yellowRim, 20.0f, 5.5f, -4, 2, -10, false},
    {60, 60, 5, SHAPE_NEEDLE, yellowCore, yellowRim, 17.0f, 5.0f, -4, 2, 10, false},
    {60, 60, 1, SHAPE_NEEDLE, cyanCore, cyanRim, 18.0f, 4.0f, 0, 0, -10, false},
    {60, 60, 1, SHAPE_NEEDLE, cyanCore, cyanRim, 18.0f, 4.0f, -4, 0, -10, false},
    {60, 60, 1, SHAPE_NEEDLE, cyanCore, cyanRim, 18.0f, 4.0f, 4, 0, -10, false},
    {120, 60, 1, SHAPE_WAVE, greenCore, greenRim, 46.0f, 6.0f, 0, 0, -10, false},
    {60, 60, 1, SHAPE_WAVE, greenCore, greenRim, 20.0f, 5.0f, -6, 0, -10, false},
    {60, 60, 1, SHAPE_WAVE, greenCore, greenRim, 20.0f, 5.0f, 6, 0, -10, false},
};

void DrawOrb(Canvas& cell, Pt c, const BulletLook& look, float phase)
{
    // Animated orbs pulse by ±12% twice per turn of the phase. Two crossed bars spin with the
    // phase on top of the glow.
    float r = look.size * (look.animated ? 1.0f + 0.12f * std::sin(2.0f * phase) : 1.0f);
    GlowEllipse(cell, c.x, c.y, r, r, 0.0f, look.core, look.rim, 2.2f);
    if (look.animated)
        for (int k = 0; k < 2; ++k) {
            float angle = phase + k * pi * 0.5f;
            GlowCapsule(cell, Along(c, angle, -r * 0.75f), Along(c, angle, r * 0.75f), std::max(0.8f, r * 0.12f),
                        white, look.core, 3.0f);
        }
    // With phase 0, the highlight sits 2.3 rad round, up and to the left of the centre. Animated
    // orbs carry it round with the spin.
    Pt shine = Along(c, phase - 2.3f, r * 0.4f);
    GlowEllipse(cell, shine.x, shine.y, r * 0.3f, r * 0.3f, 0.0f, white, look.core, 3.0f);
}

void DrawRing(Canvas& cell, Pt c, const BulletLook& look)
{
    float r = look.size;
    GlowEllipse(cell, c.x, c.y, r, r, 0.0f, look.core, look.rim, 3.0f);
    // A darkened disc over the middle of the glow, topped by a smaller bright centre, leaves a lit
    // band that reads as a ring.
    FillEllipse(cell, c.x, c.y, r * 0.6f, r * 0.6f, Scale(look.rim, 0.45f));
    GlowEllipse(cell, c.x, c.y, r * 0.4f, r * 0.4f, 0.0f, white, look.core, 3.0f);
}

void DrawStar(Canvas& cell, Pt c, const BulletLook& look, float phase)
{
    float r = look.size * (look.animated ? 1.0f + 0.1f * std::sin(phase * 3.0f) : 1.0f);
    for (int layer = 0; layer < 2; ++layer) {
        float scale = layer == 0 ? 1.0f : 0.6f;
        Pt corners[10];
        for (int k = 0; k < 10; ++k)
            corners[k] = Along(c, phase - pi * 0.5f + k * pi / 5.0f, r * scale * (k % 2 == 0 ? 1.0f : 0.45f));
        // The second layer is 60% of the size in a lighter colour, painted over the first.
        FillPolygon(cell, corners, 10, layer == 0 ? look.rim : Mix(look.core, look.rim, 0.3f));
    }
    GlowEllipse(cell, c.x, c.y, r * 0.3f, r * 0.3f, 0.0f, white, look.core, 3.0f);
}

void DrawNeedle(Canvas& cell, Pt c, const BulletLook& look, float heading)
{
    // The ellipse's long axis, size, lies along the heading. The white head sits 0.55 of that
    // half-length forward.
    GlowEllipse(cell, c.x, c.y, look.size, look.width, heading, look.core, look.rim, 2.4f);
    Pt head = Along(c, heading, look.size * 0.55f);
    GlowEllipse(cell, head.x, head.y, look.width * 0.9f, look.width * 0.9f, 0.0f, white, look.core, 3.0f);
}

void DrawDrop(Canvas& cell, Pt c, const BulletLook& look, float heading)
{
    Pt head = Along(c, heading, look.size * 0.3f);
    // Tail beads are drawn from the farthest (k = 5) inwards so nearer beads cover them. For the
    // whip head, k = 5 sits 12 * 0.28 * 5 = 16.8 px behind the head with radius 6.5 * 0.25 ≈ 1.6.
    for (int k = 5; k >= 1; --k) {
        Pt tail = Along(head, heading, -look.size * 0.28f * k);
        float r = look.width * (1.0f - 0.15f * k);
        GlowEllipse(cell, tail.x, tail.y, r, r, 0.0f, look.rim, Scale(look.rim, 0.7f), 3.0f);
    }
    GlowEllipse(cell, head.x, head.y, look.width, look.width, 0.0f, look.core, look.rim, 3.0f);
    for (int side = -1; side <= 1; side += 2) {
        // The eyes sit a little ahead of the head centre, one on each side, at ±90 degrees from
        // the heading.
        Pt eye = Along(Along(head, heading, look.width * 0.35f), heading + side * pi * 0.5f, look.width * 0.45f);
        FillEllipse(cell, eye.x, eye.y, 1.2f, 1.2f, Rgb{20, 40, 40});
    }
}

void DrawLink(Canvas& cell, Pt c, const BulletLook& look, float heading)
{
    GlowEllipse(cell, c.x, c.y, look.size, look.width, heading, look.core, look.rim, 3.0f);
    // The inner ellipse has the same colour at both ends, the rim scaled by 0.3, so the link shows
    // a dark slot along its length.
    GlowEllipse(cell, c.x, c.y, look.size * 0.55f, look.width * 0.45f, heading, Scale(look.rim, 0.3f),
                Scale(look.rim, 0.3f), 1e9f);
}

void DrawWave(Canvas& cell, Pt c, const BulletLook& look, float heading)
{
    // A crescent across the flight, bulging forward, with a fainter echo behind.
    for (int echo = 1; echo >= 0; --echo) {
        Pt base = Along(c, heading, -look.width * 1.6f * echo);
        // The echo (echo = 1) is drawn first, 1.6 widths behind and fainter, so the main crescent
        // paints over it.
        float opacity = echo ? 0.9f : 3.0f;
        // s runs from -1 to 1 over 2 * steps + 1 dots; the wide shot's size of 46 gives 93 dots.
        // The forward offset is (0.2 - s²) * 0.35 * size: +3.2 px at the middle and -12.9 px at
        // the tips for size 46, so the middle bulges ahead.
        int steps = static_cast<int>(look.size);
        for (int i = -steps; i <= steps; ++i) {
            float s = static_cast<float>(i) / steps;
            Pt at = Along(Along(base, heading + pi * 0.5f, s * look.size), heading, (0.2f - s * s) * look.size * 0.35f);
            float r = look.width * (1.0f - 0.55f * s * s);
            GlowEllipse(cell, at.x, at.y, r, r, 0.0f, echo ? look.rim : look.core, look.rim, opacity);
        }
    }
}

void DrawSwirl(Canvas& cell, Pt c, const BulletLook& look)
{
    constexpr int dots = 24;
    // Twenty-five dots run from the outside (k = 24, at 0.92 of size) in to 0.3 of size, each 0.27
    // rad further round, just over one turn. Outer dots go first so inner ones lie on top. Dot
    // radii never drop below 1 px.
    for (int k = dots; k >= 0; --k) {
        float f = static_cast<float>(k) / dots;
        Pt at = Along(c, k * 0.27f, look.size * (0.3f + 0.62f * f));
        float r = std::max(1.0f, look.size * 0.2f * (1.0f - 0.6f * f));
        GlowEllipse(cell, at.x, at.y, r, r, 0.0f, Mix(look.core, look.rim, f), look.rim, 2.5f);
    }
    GlowEllipse(cell, c.x, c.y, look.size * 0.42f, look.size * 0.42f, 0.0f, look.core, look.rim, 3.0f);
}

void DrawBulletCell(Canvas& cell, const BulletLook& look, int i)
{
    Pt c{look.cellWidth * 0.5f, look.cellHeight * 0.5f};
    float heading = std::atan2(look.fall, look.driftFirst + i * look.driftStep);
    // One full turn is spread over the frames, so the last frame leads back into the first. With
    // 24 cells, each step is 15 degrees.
    float phase = look.animated ? 2.0f * pi * i / look.cells : 0.0f;
    switch (look.shape) {
    case SHAPE_ORB: DrawOrb(cell, c, look, phase); break;
    case SHAPE_RING: DrawRing(cell, c, look); break;
    case SHAPE_STAR: DrawStar(cell, c, look, phase); break;
    case SHAPE_NEEDLE: DrawNeedle(cell, c, look, heading); break;
    case SHAPE_DROP: DrawDrop(cell, c, look, heading); break;
    case SHAPE_LINK: DrawLink(cell, c, look, heading); break;
    case SHAPE_WAVE: DrawWave(cell, c, look, heading); break;
    case SHAPE_SWIRL: DrawSwirl(cell, c, look); break;
    }
}

// ---- Muzzle flashes: a fan of rays above the ship's nose ----

struct FlashLook {
    // centre is in the canvas's own coordinates, and reach is the length of the longest rays.
    Pt centre;
    float reach;
    float spread;  // radians the fan covers
    int rays;
    Rgb core;
    Rgb rim;
};

// Rows are read by FlashId order.
constexpr FlashLook flashLooks[flashCount] = {
    {{35, 16}, 30.0f, 1.3f, 5, cyanCore, cyanRim},
    {{35, 16}, 18.0f, 1.6f, 5, yellowCore, yellowRim},
    {{62, 38}, 34.0f, 2.6f, 7, {255, 255, 230}, {255, 130, 40}},
};

// ---- Engine exhaust of the enemies: 20 frames, nozzle at the bottom ----

struct ExhaustLook {
    Rgb core;
    Rgb flame;
    Rgb tip;
};

// Rows are read by ExhaustId order.
constexpr ExhaustLook exhaustLooks[exhaustCount] = {
    {{255, 255, 220}, {255, 170, 40}, {220, 60, 30}},
    {{235, 245, 255}, {110, 160, 255}, {120, 60, 220}},
};

// ---- Side beam ----

constexpr Pt beamEmitter{95, 32};  // on the panel, in the left half
constexpr Rgb beamCore{250, 255, 255};
constexpr Rgb beamRim{60, 170, 255};

// ---- Items ----

constexpr Rgb coinGold{250, 200, 60}, coinDark{180, 120, 20}, coinLight{255, 240, 150};

void DrawCoin(Canvas& canvas)
{
    // The coin is centred at (15,15) with an outer glow radius of 13.5, and the face is a second,
    // smaller disc on top.
    GlowEllipse(canvas, 15, 15, 13.5f, 13.5f, 0.0f, coinLight, coinDark, 4.0f);
    GlowEllipse(canvas, 15, 15, 9.5f, 9.5f, 0.0f, coinGold, coinDark, 1e9f);
    DrawText(canvas, 13, 11, "V", 1, coinLight, coinLight);
    GlowEllipse(canvas, 10, 9, 2.5f, 2.5f, 0.0f, white, coinLight, 3.0f);
}

void DrawBomb(Canvas& canvas)
{
    // A wide faint halo, eight rays 45 degrees apart from radius 18 to 30, then a bright core and
    // an off-centre highlight.
    GlowEllipse(canvas, 40, 40, 34, 34, 0.0f, Rgb{255, 160, 60}, Rgb{200, 40, 20}, 0.9f);
    for (int k = 0; k < 8; ++k) {
        float angle = k * pi / 4.0f;
        GlowCapsule(canvas, Along({40, 40}, angle, 18), Along({40, 40}, angle, 30), 2.0f, Rgb{255, 230, 160},
                    Rgb{255, 110, 30}, 2.5f);
    }
    GlowEllipse(canvas, 40, 40, 20, 20, 0.0f, Rgb{255, 250, 220}, Rgb{230, 70, 20}, 3.0f);
    GlowEllipse(canvas, 34, 34, 6, 6, 0.0f, white, Rgb{255, 230, 160}, 3.0f);
}

void DrawPowerCapsule(Canvas& canvas)
{
    GlowCapsule(canvas, {19, 30}, {41, 30}, 17.0f, Rgb{255, 220, 220}, Rgb{210, 40, 50}, 3.0f);
    GlowCapsule(canvas, {19, 24}, {41, 24}, 4.0f, white, Rgb{255, 200, 200}, 2.0f);
    DrawTextOutlined(canvas, 24, 20, "P", 3, white, Rgb{255, 240, 160}, Rgb{90, 10, 20});
}

void DrawShard(Canvas& canvas)
{
    // The stone face is a four-cornered polygon with a lighter triangle on it and a glowing edge
    // along one side.
    const Pt shard[4] = {{1, 4}, {13, 1}, {10, 13}, {4, 10}};
    FillPolygon(canvas, shard, 4, Rgb{150, 152, 164});
    const Pt face[3] = {{3, 5}, {11, 3}, {7, 8}};
    FillPolygon(canvas, face, 3, Rgb{200, 204, 214});
    GlowCapsule(canvas, {10, 13}, {13, 2}, 1.0f, Rgb{255, 200, 90}, Rgb{230, 100, 30}, 3.0f);
}

void DrawBeamPanel(Canvas& canvas)
{
    const Pt plate[6] = {{4, 6}, {56, 6}, {58, 14}, {58, 42}, {2, 42}, {2, 14}};
    FillPolygon(canvas, plate, 6, Rgb{96, 106, 130});
    FillRect(canvas, 4, 8, 52, 3, Rgb{150, 160, 186});
    FillRect(canvas, 2, 38, 56, 4, Rgb{60, 66, 84});
    // The centre lens and the two side lights use the beam colours, so the panel matches the side
    // beam.
    GlowEllipse(canvas, 30, 24, 13, 10, 0.0f, beamCore, beamRim, 3.0f);
    for (int side = 0; side < 2; ++side)
        GlowEllipse(canvas, side ? 55.0f : 5.0f, 24, 4, 6, 0.0f, beamCore, beamRim, 3.0f);
}

}  // namespace

void DrawBlastSheet(Canvas& canvas, int variant)
{
    // The lambda captures look by reference; look names a row of the constant table.
    const BlastLook& look = blastLooks[variant];
    ForEachCell(canvas, look.cell, look.cell, look.cells,
                [&](Canvas& cell, int frame) { DrawBlastFrame(cell, look, frame); });
}

// Coin pickup: an eight-pointed star that turns, grows, then fades.
void DrawSparkleSheet(Canvas& canvas, int)
{
    ForEachCell(canvas, 80, 80, 10, [](Canvas& cell, int f) {
        Pt c{40, 40};
        // The ray length grows from 10 + 28 * 0.2 = 15.6 on frame 0 to 38 by frame 4, then holds.
        float length = 10.0f + 28.0f * std::min(1.0f, (f + 1) / 5.0f);
        // Full strength for frames 0 to 4, then fading: frame 9 gives 2.5 * (1 - 5 / 6.5) ≈ 0.58.
        float opacity = f < 5 ? 2.5f : 2.5f * (1.0f - (f - 4) / 6.5f);
        for (int k = 0; k < 8; ++k) {
            float angle = f * 0.16f + k * pi / 4.0f;
            float reach = k % 2 == 0 ? length : length * 0.5f;
            GlowCapsule(cell, c, Along(c, angle, reach), k % 2 == 0 ? 2.2f : 1.5f, white, coinGold, opacity);
        }
        // From frame 3, six dots orbit against the turn of the rays at 0.8 of their length.
        for (int k = 0; k < 6 && f >= 3; ++k) {
            Pt dot = Along(c, -f * 0.2f + k * pi / 3.0f, length * 0.8f);
            GlowEllipse(cell, dot.x, dot.y, 2.5f, 2.5f, 0.0f, white, coinLight, opacity);
        }
        GlowEllipse(cell, c.x, c.y, 6.0f, 6.0f, 0.0f, white, coinGold, opacity);
    });
}

// The fragments of the ship's death: a fireball with three flame tongues that
// turn 24 degrees a step through a 15-step cycle. The cycle is laid out as
// (0,0), (1,0)..(7,0), (1,1)..(7,1); cell (0,1) is never shown.
void DrawDebrisFireSheet(Canvas& canvas, int)
{
    constexpr Rgb core{255, 255, 220}, flame{255, 200, 90}, edge{220, 70, 20};
    for (int step = 0; step < 15; ++step) {
        // Step 0 goes to (0,0), steps 1 to 7 to columns 1 to 7 of row 0, and steps 8 to 14 to
        // columns 1 to 7 of row 1. For example, step 8 lands at column 1, row 1, so the sheet
        // spans 480 by 120.
        int column = step == 0 ? 0 : (step <= 7 ? step : step - 7);
        int row = step <= 7 ? 0 : 1;
        Canvas cell = MakeCanvas(60, 60);
        float phase = 2.0f * pi * step / 15.0f;
        // The fireball radius pulses between 7 and 15, twice per 15-step cycle.
        float r = 11.0f + 4.0f * std::sin(2.0f * phase);
        Pt c{30, 30};
        for (int k = 0; k < 3; ++k) {
            // The tongues turn by twice the phase, 48 degrees a step. Because they are 120 degrees
            // apart, the pattern after 15 steps matches step 0.
            float angle = phase * 2.0f + k * 2.0f * pi / 3.0f;
            Pt tongue = Along(c, angle, r * 0.8f);
            GlowEllipse(cell, tongue.x, tongue.y, r * 1.1f, r * 0.45f, angle, flame, edge, 2.2f);
        }
        GlowEllipse(cell, c.x, c.y, r, r, 0.0f, core, flame, 2.6f);
        Stamp(canvas, cell, 60 * column, 60 * row);
    }
}

void DrawBulletSheet(Canvas& canvas, int variant)
{
    const BulletLook& look = bulletLooks[variant];
    ForEachCell(canvas, look.cellWidth, look.cellHeight, look.cells,
                [&](Canvas& cell, int i) { DrawBulletCell(cell, look, i); });
}

void DrawMuzzleFlash(Canvas& canvas, int variant)
{
    const FlashLook& look = flashLooks[variant];
    for (int k = 0; k < look.rays; ++k) {
        // Rays spread evenly across the fan, centred on straight up. For FLASH_C, ray 0 is at
        // -pi/2 - 0.65 and ray 4 at -pi/2 + 0.65. The division by rays - 1 needs at least two
        // rays.
        float angle = -pi * 0.5f - look.spread * 0.5f + look.spread * k / (look.rays - 1);
        float reach = look.reach * (k % 2 == 0 ? 1.0f : 0.6f);
        GlowCapsule(canvas, look.centre, Along(look.centre, angle, reach), 2.5f, look.core, look.rim, 2.0f);
    }
    GlowEllipse(canvas, look.centre.x, look.centre.y, look.reach * 0.5f, look.reach * 0.32f, 0.0f, white,
                look.rim, 2.4f);
}

// The flame points up from a nozzle at the bottom of each 20x70 cell; its
// length steps through a shuffled order so that no two neighbouring frames match.
void DrawExhaustSheet(Canvas& canvas, int variant)
{
    const ExhaustLook& look = exhaustLooks[variant];
    ForEachCell(canvas, 20, 70, 20, [&](Canvas& cell, int s) {
        // Because 7 and 20 share no factor, (s * 7) % 20 visits each of 0 to 19 once. Each frame
        // therefore gets its own length, and neighbours differ by 7 or 13 steps. Frame 0 is 34 px
        // and frame 1 is 34 + 30 * 7 / 19 ≈ 45 px.
        float length = 34.0f + 30.0f * ((s * 7) % 20) / 19.0f;
        float width = 4.0f + 1.5f * ((s * 3) % 4) / 3.0f;
        float nozzle = 67.0f;
        // The flame's lower end rests on the nozzle at y = 67 and its top is at 67 - length. The
        // longest, 64, reaches y = 3 of the 70-pixel cell.
        GlowEllipse(cell, 10, nozzle - length * 0.5f, width, length * 0.5f, 0.0f, look.flame, look.tip, 2.0f);
        GlowEllipse(cell, 10, nozzle - length * 0.22f, width * 0.6f, length * 0.22f, 0.0f, look.core, look.flame, 3.0f);
        float flicker = nozzle - length - 4.0f - (s % 3) * 2.0f;
        // A spark floats above the tip, shifted sideways by (s * 5 % 7 - 3) * 0.8, between -2.4
        // and 2.4 px.
        GlowEllipse(cell, 10.0f + ((s * 5) % 7 - 3) * 0.8f, flicker, 2.0f, 3.0f, 0.0f, look.flame, look.tip, 1.5f);
    });
}

// Picture k of the side beam: a lightning bolt from the panel that sweeps out
// and down (left half), mirrored for the right beam (right half). It grows over
// the first pictures and fades over the last.
void DrawSideBeam(Canvas& canvas, int variant)
{
    int k = variant + 1;
    // The angle starts at 195 degrees (left, a little up on screen) and turns 6 degrees a picture,
    // down to 105 degrees (down, a little left) at picture 16.
    float angle = (195.0f - (k - 1) * 6.0f) * pi / 180.0f;
    // Length grows to its full 150 by picture 5. Opacity holds to picture 11, then falls to 2.5 /
    // 6 ≈ 0.42 at picture 16.
    float length = 150.0f * std::min(1.0f, k / 5.0f);
    float opacity = k <= 11 ? 2.5f : 2.5f * (1.0f - (k - 11) / 6.0f);
    // The left half is drawn on a canvas of its own, 120 columns wide, so nothing spills over
    // before MirrorColumns fills the right half.
    Canvas half = MakeCanvas(120, canvas.height);
    // Seeding by picture number gives each picture its own zigzag, the same on every run.
    Rng rng{0xBEA0u + static_cast<uint32_t>(k)};
    Pt from = beamEmitter;
    constexpr int segments = 10;
    for (int i = 1; i <= segments; ++i) {
        Pt to = Along(beamEmitter, angle, length * i / segments);
        // Each joint is pushed up to 7 px across the bolt. The last joint is not pushed, so the
        // end glow sits on the straight line at full length.
        to = Along(to, angle + pi * 0.5f, i < segments ? RandomRange(rng, -7.0f, 7.0f) : 0.0f);
        // A wide, faint pass goes first, then a narrow, bright one over it.
        GlowCapsule(half, from, to, 8.0f, beamRim, Scale(beamRim, 0.6f), opacity * 0.5f);
        GlowCapsule(half, from, to, 3.2f, beamCore, beamRim, opacity);
        from = to;
    }
    GlowEllipse(half, from.x, from.y, 7.0f, 7.0f, 0.0f, beamCore, beamRim, opacity);
    GlowEllipse(half, beamEmitter.x, beamEmitter.y, 9.0f, 9.0f, 0.0f, beamCore, beamRim, 2.5f);
    Stamp(canvas, half, 0, 0);
    MirrorColumns(canvas, 0, 120, 120);
}

void DrawItem(Canvas& canvas, int variant)
{
    switch (variant) {
    case ITEM_COIN: DrawCoin(canvas); break;
    case ITEM_BOMB: DrawBomb(canvas); break;
    case ITEM_POWER: DrawPowerCapsule(canvas); break;
    case ITEM_SHARD: DrawShard(canvas); break;
    case ITEM_BEAM_PANEL: DrawBeamPanel(canvas); break;
    // Any other variant leaves the canvas as it was.
    default: break;
    }
}
