/*
 * Draws the game's screen art onto canvases: the tiling background strips, the title, the launch
 * base, the banners, the digit and HUD sheets, and the two closing pictures. Each public routine
 * takes a Canvas and a variant, and picks its look by a switch, a table row or an if. Shared
 * helpers in the anonymous namespace supply sky gradients, seeded star fields, rippled ground and
 * the Wrapped repeat. The strips must join top to bottom, so their waves run whole cycles per
 * panel height and their scattered shapes are drawn at three vertical offsets. Random placement
 * always starts from fixed seeds.
 */
#include "ArtScreens.h"

#include <cmath>
#include <cstring>

#include "ArtCraft.h"
#include "Font.h"

namespace {

constexpr float pi = 3.14159265f;
constexpr Rgb white{255, 255, 255};

// A wave that repeats exactly `cycles` times over `period` pixels.
float Wave(float at, float period, int cycles, float phase)
{
    // At at = period the argument has grown by exactly 2π·cycles, so the value there equals the
    // value at 0. For example, with period 480 and cycles 2, at = 120 adds π to the phase.
    return std::sin(2.0f * pi * cycles * at / period + phase);
}

// Draws a shape once in place and once a panel-height above and below, so what
// crosses the top edge comes back at the bottom and stacked panels join.
template <typename Draw>
void Wrapped(const Canvas& canvas, Draw draw)
{
    // The offsets are -height, 0 and +height. With height 480, a tree at y = 478 spills past the
    // bottom edge, and its copy at y = -2 shows the spilled part at the top. Shapes taller than
    // one panel are not fully covered.
    for (int k = -1; k <= 1; ++k)
        draw(static_cast<float>(k * canvas.height));
}

template <typename Shade>
void FillEveryPixel(Canvas& canvas, Shade shade)
{
    // shade receives the pixel's corner coordinates as floats, not its centre, and its result is
    // written straight to the pixel.
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            PutPixel(canvas, x, y, shade(static_cast<float>(x), static_cast<float>(y)));
}

void DrawSky(Canvas& canvas, Rgb top, Rgb bottom)
{
    // The blend factor runs from 0 on the top row to (height-1)/height on the last row.
    FillEveryPixel(canvas, [&](float, float y) { return Mix(top, bottom, y / canvas.height); });
}

void DrawStars(Canvas& canvas, uint32_t seed, int count, int maxY)
{
    // Each star uses its random draws in a fixed order (x, y, tint, brightness, size), so adding
    // or reordering a draw moves every later star.
    constexpr Rgb tints[3] = {{255, 255, 255}, {180, 210, 255}, {255, 230, 180}};
    Rng rng{seed};
    for (int i = 0; i < count; ++i) {
        int x = static_cast<int>(RandomRange(rng, 0.0f, static_cast<float>(canvas.width)));
        // maxY keeps the stars in a band at the top, so a horizon lower down stays clear.
        int y = static_cast<int>(RandomRange(rng, 0.0f, static_cast<float>(maxY)));
        Rgb colour = Scale(tints[NextRandom(rng) % 3], RandomRange(rng, 0.45f, 1.0f));
        // About one star in six becomes a 2x2 square.
        int size = NextRandom(rng) % 6 == 0 ? 2 : 1;
        FillRect(canvas, x, y, size, size, colour);
    }
}

// The player's ship with its engines lit, at any scale (title and ending).
void DrawShipInFlight(Canvas& canvas, float x, float y, float scale)
{
    // The flames are drawn before the hull, so DrawCraft paints over whatever part of each glow
    // overlaps the ship. The offsets are in design units and are scaled along with the ship.
    for (float nozzle : {23.5f, 36.5f})
        GlowEllipse(canvas, x + nozzle * scale, y + (63.0f + 8.0f) * scale, 3.0f * scale, 9.0f * scale, 0.0f,
                    Rgb{255, 250, 220}, Rgb{255, 120, 30}, 2.2f);
    DrawCraft(canvas, CRAFT_PLAYER, x, y, scale, scale, nullptr);
}

// A planet with a tilted ring whose far side passes behind it.
void DrawRingedPlanet(Canvas& canvas, Pt centre, float radius)
{
    // The ring is an ellipse rotated by tilt. u and v are the pixel's position in the ring's own
    // axes, divided by the semi-axes 1.75r and 0.3r.
    constexpr float tilt = -0.25f;
    const float c = std::cos(tilt);
    const float s = std::sin(tilt);
    GlowEllipse(canvas, centre.x, centre.y, radius, radius, 0.0f, Rgb{230, 180, 120}, Rgb{140, 80, 60}, 1e9f);
    // The scan covers a fixed ±60 rows. For radius 70 the tilted ring reaches only about 37 rows
    // from the centre, so it fits with room to spare.
    for (int y = static_cast<int>(centre.y - 60); y <= static_cast<int>(centre.y + 60); ++y)
        for (int x = static_cast<int>(centre.x - 2.2f * radius); x <= static_cast<int>(centre.x + 2.2f * radius); ++x) {
            float dx = x + 0.5f - centre.x;
            float dy = y + 0.5f - centre.y;
            float u = (dx * c + dy * s) / (1.75f * radius);
            float v = (-dx * s + dy * c) / (0.3f * radius);
            float d = std::sqrt(u * u + v * v);
            // Ring pixels on the v < 0 half that fall inside the planet's disc are skipped, so the
            // planet hides that part of the ring.
            bool behind = v < 0.0f && dx * dx + dy * dy < radius * radius;
            // The band 0.75..1.0 of elliptical radius is the ring. (d - 0.75)·4 maps it to 0..1,
            // from the light inner edge to the dark outer edge.
            if (d >= 0.75f && d <= 1.0f && !behind)
                PutPixel(canvas, x, y, Mix(Rgb{230, 210, 170}, Rgb{150, 120, 90}, (d - 0.75f) * 4.0f));
        }
}

// ---- Background panels (360x480, tiling top to bottom) ----

// The ground of a panel: two slanted ripples between a dark and a light colour,
// each repeating a whole number of times down the panel.
struct Ripple {
    // amount is the ripple's amplitude in blend units.
    float amount;
    int cycles;      // down the panel
    float xStretch;  // pixels across per radian of phase; the sign sets the slant
};

struct GroundRipple {
    Rgb low;
    Rgb high;
    // v = 0.5 plus both ripples. With amounts 0.22 and 0.18, v stays between 0.1 and 0.9, so
    // neither end colour is reached.
    Ripple ripples[2];
};

void FillGround(Canvas& canvas, const GroundRipple& ground)
{
    const float h = static_cast<float>(canvas.height);
    FillEveryPixel(canvas, [&](float x, float y) {
        float v = 0.5f;
        for (const Ripple& ripple : ground.ripples)
            v += ripple.amount * Wave(y, h, ripple.cycles, x / ripple.xStretch);
        return Mix(ground.low, ground.high, v);
    });
}

void DrawCountryside(Canvas& canvas)
{
    const float h = static_cast<float>(canvas.height);
    const float w = static_cast<float>(canvas.width);
    FillGround(canvas, GroundRipple{{26, 52, 30}, {50, 84, 42}, {{0.22f, 2, 19.0f}, {0.18f, 3, 37.0f}}});
    constexpr Rgb fieldColours[3] = {{92, 84, 46}, {70, 96, 44}, {104, 76, 52}};
    // A single generator feeds the fields, trees and houses in that order, so changing any count
    // moves everything drawn after it.
    Rng rng{0xF1E1Du};
    for (int i = 0; i < 16; ++i) {
        // A field can start anywhere down the panel and be up to 60 tall, so each one is drawn
        // through Wrapped.
        float fx = RandomRange(rng, 0.0f, w - 40.0f);
        float fy = RandomRange(rng, 0.0f, h);
        int fw = static_cast<int>(RandomRange(rng, 30.0f, 80.0f));
        int fh = static_cast<int>(RandomRange(rng, 24.0f, 60.0f));
        Rgb colour = fieldColours[i % 3];
        Wrapped(canvas, [&](float dy) {
            FillRect(canvas, static_cast<int>(fx), static_cast<int>(fy + dy), fw, fh, colour);
            // Every fifth row from row 2 is darkened to 80%.
            for (int row = 2; row < fh; row += 5)
                FillRect(canvas, static_cast<int>(fx), static_cast<int>(fy + dy) + row, fw, 1, Scale(colour, 0.8f));
        });
    }
    // River and road: their x follows waves that repeat every panel height.
    for (int y = 0; y < canvas.height; ++y) {
        float fy = static_cast<float>(y);
        // The river's centre wanders about 215 ± 82, and its half-width varies from 8 to 16. All
        // three waves use whole cycle counts, so the river meets itself across panels.
        float river = 215.0f + 60.0f * Wave(fy, h, 1, 0.0f) + 22.0f * Wave(fy, h, 2, 1.0f);
        float half = 12.0f + 4.0f * Wave(fy, h, 3, 0.0f);
        for (int x = static_cast<int>(river - half); x <= static_cast<int>(river + half); ++x)
            PutPixel(canvas, x, y, Mix(Rgb{30, 56, 100}, Rgb{74, 110, 150}, std::fabs(x - river) / half));
        float road = 70.0f + 16.0f * Wave(fy, h, 1, 2.0f);
        FillRect(canvas, static_cast<int>(road) - 2, y, 5, 1, Rgb{96, 94, 86});
    }
    // The cross roads are drawn after the river, so they bridge it. The trees come later still and
    // overlap both.
    for (int roadY : {120, 360}) {
        FillRect(canvas, 0, roadY, canvas.width, 5, Rgb{96, 94, 86});
        FillRect(canvas, 0, roadY + 2, canvas.width, 1, Rgb{150, 146, 120});
    }
    for (int i = 0; i < 240; ++i) {
        float tx = RandomRange(rng, 0.0f, w);
        float ty = RandomRange(rng, 0.0f, h);
        float r = RandomRange(rng, 2.5f, 5.0f);
        Wrapped(canvas, [&](float dy) {
            GlowEllipse(canvas, tx, ty + dy, r, r, 0.0f, Rgb{40, 96, 40}, Rgb{16, 44, 20}, 2.5f);
        });
    }
    for (int i = 0; i < 14; ++i) {
        float hx = RandomRange(rng, 20.0f, w - 20.0f);
        // Even houses cluster around the road at 120 and odd ones around 360. At most ±14 away,
        // they stay far enough from the panel edges to need no wrapping.
        float hy = (i % 2 == 0 ? 110.0f : 350.0f) + RandomRange(rng, -14.0f, 14.0f);
        FillRect(canvas, static_cast<int>(hx), static_cast<int>(hy), 8, 6, Rgb{170, 70, 56});
        // The lower three rows of each 8x6 block are repainted pale, leaving a red roof strip on
        // top.
        FillRect(canvas, static_cast<int>(hx), static_cast<int>(hy) + 3, 8, 3, Rgb{190, 186, 176});
    }
}

void DrawSea(Canvas& canvas)
{
    const float h = static_cast<float>(canvas.height);
    const float w = static_cast<float>(canvas.width);
    FillGround(canvas, GroundRipple{{14, 34, 76}, {28, 62, 118}, {{0.25f, 2, 50.0f}, {0.15f, 5, -23.0f}}});
    Rng rng{0x5EA5u};
    for (int i = 0; i < 280; ++i) {
        float gx = RandomRange(rng, 0.0f, w);
        float gy = RandomRange(rng, 0.0f, h);
        int length = static_cast<int>(RandomRange(rng, 3.0f, 9.0f));
        FillRect(canvas, static_cast<int>(gx), static_cast<int>(gy), length, 1, Rgb{84, 130, 190});
    }
    for (int i = 0; i < 3; ++i) {
        float ix = 60.0f + 120.0f * i + RandomRange(rng, -20.0f, 20.0f);
        float iy = 80.0f + 160.0f * i;
        float r = RandomRange(rng, 36.0f, 52.0f);
        // Each island has its own generator for its bumps. Copying it into local at the start of
        // every Wrapped call gives all three copies the same bumps. Drawing from bumps directly
        // would make the copies differ and break the join.
        Rng bumps{0x1517u + static_cast<uint32_t>(i)};
        Wrapped(canvas, [&](float dy) {
            Rng local = bumps;
            // A pale shallow-water halo goes first. Each bump is then a sand disc 3 px larger with
            // a green disc on top.
            GlowEllipse(canvas, ix, iy + dy, r + 6.0f, r * 0.8f + 6.0f, 0.0f, Rgb{60, 110, 150}, Rgb{40, 80, 130}, 1.2f);
            for (int k = 0; k < 9; ++k) {
                float bx = ix + RandomRange(local, -r * 0.5f, r * 0.5f);
                float by = iy + dy + RandomRange(local, -r * 0.4f, r * 0.4f);
                float br = r * RandomRange(local, 0.45f, 0.7f);
                GlowEllipse(canvas, bx, by, br + 3.0f, br * 0.8f + 3.0f, 0.0f, Rgb{214, 196, 140}, Rgb{190, 170, 120}, 1e9f);
                GlowEllipse(canvas, bx, by, br, br * 0.8f, 0.0f, Rgb{70, 120, 56}, Rgb{50, 96, 46}, 1e9f);
            }
        });
    }
    for (int i = 0; i < 5; ++i) {
        float cx = RandomRange(rng, 0.0f, w);
        // Clouds sit 96 apart down the panel, five to 480. Their puffs use the same copy-per-call
        // generator as the islands.
        float cy = 48.0f + 96.0f * i;
        Rng puffs{0xC10Du + static_cast<uint32_t>(i)};
        Wrapped(canvas, [&](float dy) {
            Rng local = puffs;
            for (int k = 0; k < 6; ++k) {
                float px = cx + RandomRange(local, -40.0f, 40.0f);
                float py = cy + dy + RandomRange(local, -12.0f, 12.0f);
                float pr = RandomRange(local, 14.0f, 26.0f);
                GlowEllipse(canvas, px, py, pr * 1.4f, pr, 0.0f, Rgb{230, 236, 244}, Rgb{170, 186, 206}, 0.85f);
            }
        });
    }
}

void DrawFortress(Canvas& canvas)
{
    constexpr int plateHeight = 96;  // 5 rows a panel
    constexpr int plateWidth = 72;
    constexpr Rgb plateA{54, 60, 76}, plateB{44, 50, 64};
    constexpr Rgb bevelLight{96, 104, 124}, bevelDark{26, 28, 36};
    // Plates alternate in a checkerboard by (row + col) parity. Light top-left and dark
    // bottom-right bevels make each plate look raised.
    for (int row = 0; row * plateHeight < canvas.height; ++row)
        for (int col = 0; col * plateWidth < canvas.width; ++col) {
            int x = col * plateWidth;
            int y = row * plateHeight;
            FillRect(canvas, x, y, plateWidth, plateHeight, (row + col) % 2 ? plateA : plateB);
            FillRect(canvas, x, y, plateWidth, 2, bevelLight);
            FillRect(canvas, x, y, 2, plateHeight, bevelLight);
            FillRect(canvas, x, y + plateHeight - 2, plateWidth, 2, bevelDark);
            FillRect(canvas, x + plateWidth - 2, y, 2, plateHeight, bevelDark);
            // corner % 2 picks the right side and corner / 2 picks the bottom, giving four rivets
            // inset 6 px.
            for (int corner = 0; corner < 4; ++corner)
                FillRect(canvas, x + (corner % 2 ? plateWidth - 8 : 6), y + (corner / 2 ? plateHeight - 8 : 6), 2, 2,
                         bevelLight);
            // Vent slots land where (row·3 + col) % 4 == 1, for example row 0 col 1 and row 1 col
            // 2. Each vent is five 3-px bars, 8 apart.
            if ((row * 3 + col) % 4 == 1)
                for (int slot = 0; slot < 5; ++slot)
                    FillRect(canvas, x + 16, y + 30 + slot * 8, 40, 3, bevelDark);
        }
    // The trench down the middle, with guide lights every 40 pixels.
    FillRect(canvas, 150, 0, 60, canvas.height, Rgb{20, 22, 30});
    FillRect(canvas, 150, 0, 4, canvas.height, Rgb{80, 86, 104});
    FillRect(canvas, 206, 0, 4, canvas.height, Rgb{34, 36, 46});
    // The lights sit at 10, 50, …, 470. With a 480 panel, the next panel's light at 10 falls 40
    // below the last one, so the spacing holds across the join.
    for (int y = 10; y < canvas.height; y += 40)
        for (int x : {158, 202})
            GlowEllipse(canvas, static_cast<float>(x), static_cast<float>(y), 3, 3, 0.0f, Rgb{255, 230, 150},
                        Rgb{230, 120, 30}, 3.0f);
    // Pipes along both sides.
    for (int pipeX : {22, 320})
        for (int i = 0; i < 14; ++i) {
            // Across the 14 columns the cosine runs from about 0.11 at the edges to about 0.99 in
            // the middle. The scale then runs from about 0.43 to about 1.1, shading each pipe as a
            // round tube.
            float shade = std::cos((i - 6.5f) / 7.0f * pi * 0.5f);
            FillRect(canvas, pipeX + i, 0, 1, canvas.height, Scale(Rgb{120, 136, 160}, 0.35f + 0.75f * shade));
        }
    // Hazard stripes across, broken by the trench.
    for (int y = 228; y < 244; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (x < 150 || x >= 210)
                PutPixel(canvas, x, y, ((x + y) / 8) % 2 ? Rgb{206, 170, 40} : Rgb{30, 30, 30});
}

// ---- Banners ----

struct BannerLine {
    const char* text;
    int scale;
    int y;
    Rgb top;
    Rgb bottom;
};

struct BannerLook {
    bool panel;  // a framed plate behind the words
    int panelInset;
    Rgb ground;
    Rgb border;
    Rgb outline;
    int ruleY;  // a bar under the words, 0 for none
    BannerLine lines[2];
};

// Rows are indexed by variant, so their order must follow the banner numbering, and variant must
// be below bannerCount. A line with empty text is skipped when drawn.
constexpr BannerLook bannerLooks[bannerCount] = {
    {true, 6, {16, 24, 70}, {220, 180, 70}, {10, 10, 30}, 0,
     {{"CONGRATULATIONS", 3, 24, {255, 255, 220}, {255, 190, 60}},
      {"ALL STAGES CLEAR", 2, 62, {220, 240, 255}, {140, 200, 255}}}},
    {false, 0, {0, 0, 0}, {0, 0, 0}, {20, 40, 90}, 78,
     {{"RANKING", 6, 18, {255, 255, 255}, {120, 200, 255}}, {"", 1, 0, {}, {}}}},
    {true, 0, {70, 14, 24}, {255, 120, 120}, {30, 0, 8}, 0,
     {{"CONTINUE?", 3, 20, {255, 255, 255}, {255, 200, 200}},
      {"PRESS Y", 2, 64, {255, 240, 160}, {255, 190, 80}}}},
};

}  // namespace

// The variant is ignored. Each digit gets a 20-px cell in order 0 to 9, drawn as a one-character
// string.
void DrawDigitSheet(Canvas& canvas, int)
{
    for (int d = 0; d < 10; ++d) {
        const char digit[2] = {static_cast<char>('0' + d), '\0'};
        DrawTextOutlined(canvas, 20 * d + 3, 2, digit, 3, white, Rgb{255, 200, 80}, Rgb{60, 30, 10});
    }
}

// Only the bottom row is used: small digits, star dots, the lives icon.
void DrawHudSheet(Canvas& canvas, int)
{
    for (int d = 0; d < 10; ++d) {
        const char digit[2] = {static_cast<char>('0' + d), '\0'};
        DrawTextOutlined(canvas, 7 * d + 9, 72, digit, 1, white, Rgb{200, 220, 255}, Rgb{20, 30, 60});
    }
    struct StarDot {
        int length;
        Rgb colour;
    };
    constexpr StarDot stars[7] = {
        {10, {255, 255, 255}}, {8, {180, 210, 255}}, {6, {255, 240, 160}}, {9, {255, 170, 120}},
        {4, {150, 150, 170}},  {7, {150, 255, 240}}, {5, {255, 170, 220}},
    };
    for (int t = 0; t < 7; ++t) {
        // Each star bar is centred in the 10 rows from y = 70. A length of 6 gives top 72 and
        // spans 72..77.
        int top = 70 + (10 - stars[t].length) / 2;
        FillRect(canvas, 140 + 3 * t, top, 1, stars[t].length, stars[t].colour);
        // Bars longer than 5 get a dimmer 3-wide cross through their middle. For length 6 it
        // covers rows 74..75.
        if (stars[t].length > 5)
            FillRect(canvas, 139 + 3 * t, top + 2, 3, stars[t].length - 4, Scale(stars[t].colour, 0.6f));
    }
    // Separate x and y scales squeeze the player's ship into the 10-pixel row. The "x" that
    // follows marks the lives count.
    DrawCraft(canvas, CRAFT_PLAYER, 201.0f, 70.0f, 0.15f, 10.0f / 70.0f, nullptr);
    DrawText(canvas, 215, 72, "x", 1, white, Rgb{200, 220, 255});
}

void DrawTitle(Canvas& canvas, int)
{
    DrawSky(canvas, Rgb{8, 10, 36}, Rgb{40, 20, 62});
    DrawStars(canvas, 0x717Eu, 150, canvas.height);
    // The disc is centred far below the canvas, so only its top arc shows, from y = 430 down, as a
    // horizon.
    GlowEllipse(canvas, 180, 800, 370, 370, 0.0f, Rgb{10, 20, 50}, Rgb{60, 110, 190}, 1e9f);
    DrawTextCentred(canvas, 180, 56, "VOLTERN", 8, Rgb{255, 250, 210}, Rgb{255, 110, 30}, Rgb{70, 20, 10});
    DrawTextCentred(canvas, 180, 124, "VERTICAL SHOOTER", 1, Rgb{200, 210, 255}, Rgb{200, 210, 255},
                    Rgb{10, 10, 40});
    DrawShipInFlight(canvas, 135.0f, 150.0f, 1.5f);
    constexpr Rgb keyTop{255, 255, 255}, keyBottom{170, 215, 255}, keyEdge{10, 20, 60};
    // The inner rectangle is 1 px smaller on each side, leaving a one-pixel frame.
    FillRect(canvas, 24, 288, 312, 136, Rgb{90, 110, 200});
    FillRect(canvas, 25, 289, 310, 134, Rgb{14, 16, 44});
    DrawTextCentred(canvas, 180, 300, "ENTER / P / O : START", 2, keyTop, keyBottom, keyEdge);
    DrawTextCentred(canvas, 180, 330, "M : MOUSE", 2, keyTop, keyBottom, keyEdge);
    DrawTextCentred(canvas, 180, 360, "K : KEYS", 2, keyTop, keyBottom, keyEdge);
    DrawTextCentred(canvas, 180, 400, "ARROWS MOVE", 1, keyBottom, keyBottom, keyEdge);
    DrawTextCentred(canvas, 180, 412, "SHIFT CTRL C V B N M FIRE", 1, keyBottom, keyBottom, keyEdge);
}

void DrawStrip(Canvas& canvas, int variant)
{
    switch (variant) {
    case STRIP_COUNTRYSIDE: DrawCountryside(canvas); break;
    case STRIP_SEA: DrawSea(canvas); break;
    case STRIP_FORTRESS: DrawFortress(canvas); break;
    // Any other variant leaves the canvas untouched.
    default: break;
    }
}

// The launch base: runway, taxiway, hangars and tower; the ground between is
// left as key, so the scrolling strip shows through.
void DrawLaunchBase(Canvas& canvas, int)
{
    constexpr Rgb concrete{118, 118, 110}, apron{96, 96, 92}, paint{214, 214, 200};
    constexpr Rgb roof{120, 126, 140}, roofRib{90, 94, 108};
    // The runway spans x 135..224, centred on 180, with edge lines near both sides. Centre dashes
    // run 20 on and 20 off from y = 60.
    FillRect(canvas, 135, 0, 90, canvas.height, concrete);
    FillRect(canvas, 138, 0, 2, canvas.height, paint);
    FillRect(canvas, 220, 0, 2, canvas.height, paint);
    for (int y = 60; y < canvas.height; y += 40)
        FillRect(canvas, 179, y, 3, 20, paint);
    for (int bar = 0; bar < 6; ++bar)
        FillRect(canvas, 146 + bar * 12, 12, 6, 30, paint);
    // Edge lights sit just outside the runway at x 132 and 228, every 30 px.
    for (int y = 15; y < canvas.height; y += 30)
        for (int x : {132, 228})
            GlowEllipse(canvas, static_cast<float>(x), static_cast<float>(y), 2.5f, 2.5f, 0.0f, Rgb{255, 255, 200},
                        Rgb{255, 170, 40}, 3.0f);
    FillRect(canvas, 60, 160, 240, 24, apron);
    for (int side = 0; side < 2; ++side) {
        int x = side == 0 ? 18 : 248;
        FillRect(canvas, x, 36, 96, 106, apron);
        FillRect(canvas, x, 206, 96, 124, apron);
    }
    for (int hangar = 0; hangar < 2; ++hangar) {
        int y = hangar == 0 ? 50 : 220;
        FillRect(canvas, 28, y, 76, 70, roof);
        for (int rib = y + 6; rib < y + 70; rib += 8)
            FillRect(canvas, 28, rib, 76, 2, roofRib);
        FillRect(canvas, 100, y + 10, 4, 50, Rgb{60, 64, 74});
    }
    FillRect(canvas, 268, 54, 56, 56, Rgb{140, 140, 150});
    GlowEllipse(canvas, 296, 82, 18, 18, 0.0f, Rgb{170, 240, 255}, Rgb{40, 110, 160}, 1e9f);
    // Three stacked discs make the helipad: a grey pad, then yellow, then apron, leaving a 4-px
    // yellow ring (radius 28 to 24) around the H.
    GlowEllipse(canvas, 296, 268, 34, 34, 0.0f, Rgb{110, 110, 104}, Rgb{90, 90, 86}, 1e9f);
    GlowEllipse(canvas, 296, 268, 28, 28, 0.0f, Rgb{230, 200, 60}, Rgb{230, 200, 60}, 1e9f);
    GlowEllipse(canvas, 296, 268, 24, 24, 0.0f, apron, apron, 1e9f);
    DrawText(canvas, 286, 254, "H", 4, paint, paint);
}

void DrawBanner(Canvas& canvas, int variant)
{
    const BannerLook& look = bannerLooks[variant];
    if (look.panel) {
        int inset = look.panelInset;
        // The ground is inset 3 more px than the border, so the border shows as a 3-px frame.
        FillRect(canvas, inset, inset, canvas.width - 2 * inset, canvas.height - 2 * inset, look.border);
        FillRect(canvas, inset + 3, inset + 3, canvas.width - 2 * inset - 6, canvas.height - 2 * inset - 6,
                 look.ground);
    }
    for (const BannerLine& line : look.lines)
        if (line.text[0] != '\0')
            DrawTextCentred(canvas, canvas.width / 2, line.y, line.text, line.scale, line.top, line.bottom,
                            look.outline);
    // The rule takes the first line's colours. The factor is 1 at the centre (its top colour), 0.5
    // at 70 px out, and 0 at 140 px out (its bottom colour).
    if (look.ruleY > 0)
        for (int x = 60; x < canvas.width - 60; ++x)
            FillRect(canvas, x, look.ruleY, 1, 5,
                     Mix(look.lines[0].bottom, look.lines[0].top, 1.0f - std::fabs(x - canvas.width * 0.5f) / 140.0f));
}

void DrawClosingPicture(Canvas& canvas, int variant)
{
    constexpr Rgb textTop{255, 255, 230}, textBottom{255, 190, 90}, textEdge{30, 10, 30};
    if (variant == CLOSING_HOMEWARD) {
        FillEveryPixel(canvas, [&](float, float y) {
            float t = y / canvas.height;
            // The sky blends in two pieces that meet at 60% of the height: deep blue to mauve,
            // then mauve to orange.
            return t < 0.6f ? Mix(Rgb{20, 24, 70}, Rgb{130, 70, 120}, t / 0.6f)
                            : Mix(Rgb{130, 70, 120}, Rgb{250, 160, 90}, (t - 0.6f) / 0.4f);
        });
        // Stars are kept to the top 180 rows, above the glow of the setting sun.
        DrawStars(canvas, 0x40E1u, 60, 180);
        GlowEllipse(canvas, 250, 360, 60, 60, 0.0f, Rgb{255, 250, 220}, Rgb{255, 170, 80}, 1.4f);
        // The huge ellipse's top edge lies at y = 380, forming the horizon behind the cloud
        // streaks. The ship is drawn after the streaks, so it flies in front of everything.
        GlowEllipse(canvas, 180, 980, 640, 600, 0.0f, Rgb{30, 60, 50}, Rgb{110, 170, 150}, 1e9f);
        for (int i = 0; i < 5; ++i)
            GlowEllipse(canvas, 40.0f + 70.0f * i, 405.0f + (i % 2) * 12.0f, 46, 9, 0.0f, Rgb{255, 220, 200},
                        Rgb{220, 150, 150}, 0.9f);
        DrawShipInFlight(canvas, 120.0f, 150.0f, 1.0f);
        DrawTextCentred(canvas, 180, 40, "MISSION COMPLETE", 2, textTop, textBottom, textEdge);
        DrawTextCentred(canvas, 180, 64, "RETURNING HOME", 1, textTop, textTop, textEdge);
    } else {
        DrawSky(canvas, Rgb{6, 8, 30}, Rgb{26, 14, 46});
        DrawStars(canvas, 0x7E4Du, 200, canvas.height);
        DrawRingedPlanet(canvas, Pt{250, 380}, 70.0f);
        DrawTextCentred(canvas, 180, 150, "THE END", 6, textTop, textBottom, textEdge);
        DrawTextCentred(canvas, 180, 220, "THANK YOU FOR PLAYING", 2, textTop, textTop, textEdge);
        DrawTextCentred(canvas, 180, 260, "VOLTERN", 3, Rgb{180, 220, 255}, Rgb{120, 160, 255}, textEdge);
    }
}
