#include "ArtCraft.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

enum PartShape : uint8_t { PART_POLYGON, PART_ELLIPSE, PART_GLOW, PART_LINE };

struct CraftPart {
    PartShape shape;
    bool mirrored;  // drawn a second time, mirrored about the craft's axis
    Rgb colour;     // fill, or the centre of a glow
    Rgb rim;        // the rim of a glow
    int count;      // polygon corners
    Pt points[12];  // polygon: corners; ellipse, glow: centre then radii; line: ends then (width, 0)
};

struct CraftDesign {
    float axis;  // x of the line the mirrored parts are mirrored about
    const CraftPart* parts;
    int count;
};

constexpr CraftPart Poly(Rgb colour, bool mirrored, std::initializer_list<Pt> corners)
{
    CraftPart part{PART_POLYGON, mirrored, colour, colour, 0, {}};
    for (Pt p : corners)
        part.points[part.count++] = p;
    return part;
}

constexpr CraftPart Box(Rgb colour, bool mirrored, float x0, float y0, float x1, float y1)
{
    return Poly(colour, mirrored, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

constexpr CraftPart Oval(Rgb colour, bool mirrored, float cx, float cy, float rx, float ry)
{
    return CraftPart{PART_ELLIPSE, mirrored, colour, colour, 2, {{cx, cy}, {rx, ry}}};
}

constexpr CraftPart Glow(Rgb centre, Rgb rim, bool mirrored, float cx, float cy, float rx, float ry)
{
    return CraftPart{PART_GLOW, mirrored, centre, rim, 2, {{cx, cy}, {rx, ry}}};
}

constexpr CraftPart Line(Rgb colour, bool mirrored, float x0, float y0, float x1, float y1, float width)
{
    return CraftPart{PART_LINE, mirrored, colour, colour, 3, {{x0, y0}, {x1, y1}, {width, 0}}};
}

// Palette.
constexpr Rgb hullPale{196, 204, 218}, hullPaleShade{150, 160, 182};
constexpr Rgb wingBlue{52, 84, 176}, stripeRed{226, 64, 52}, engineGrey{92, 96, 112}, nozzleDark{52, 52, 62};
constexpr Rgb canopyCore{210, 248, 255}, canopyRim{40, 120, 210};
constexpr Rgb lampCore{255, 250, 190}, lampRim{236, 120, 24};
constexpr Rgb eyeCore{255, 255, 255}, eyeRim{255, 56, 84};
constexpr Rgb panelLine{60, 64, 72}, gunGrey{84, 84, 96}, hotTip{236, 130, 40};
constexpr Rgb dartRed{184, 50, 44}, dartDark{96, 26, 30}, bone{204, 200, 188}, boneShade{152, 148, 140};
constexpr Rgb olive{104, 132, 56}, oliveLight{150, 170, 92}, oliveShade{112, 130, 66};
constexpr Rgb purple{128, 68, 160}, purpleDark{86, 44, 112}, lilac{194, 172, 214};
constexpr Rgb teal{68, 110, 124}, tealDark{48, 80, 94}, tealLight{150, 182, 190};
constexpr Rgb crimson{172, 44, 56}, gold{240, 200, 64};
constexpr Rgb saucerDark{112, 112, 140}, saucerLight{172, 172, 198}, saucerMid{88, 88, 114};
constexpr Rgb domeCore{220, 255, 200}, domeRim{56, 160, 80};
constexpr Rgb sand{150, 130, 84}, sandDark{110, 94, 60}, sandLight{192, 176, 132}, sandShade{150, 136, 100};
constexpr Rgb blue{60, 80, 150}, blueLight{122, 142, 202}, blueShade{90, 106, 160}, edgeWhite{206, 206, 224};
constexpr Rgb rust{132, 62, 50}, rustDark{92, 42, 36}, rustLight{168, 100, 82}, rustShade{128, 76, 62};
constexpr Rgb steel{96, 118, 98}, steelDark{70, 86, 74}, steelLight{150, 168, 150}, steelShade{112, 128, 112};
constexpr Rgb navy{58, 68, 128}, navyBand{82, 94, 162}, navyLight{114, 126, 190}, navyShade{84, 94, 150};
constexpr Rgb violet{118, 56, 132}, violetLight{204, 124, 214}, carapace{150, 78, 160}, carapaceDark{104, 48, 120};
constexpr Rgb pelletCore{240, 255, 160}, pelletRim{120, 200, 40};

constexpr CraftPart playerParts[] = {
    Poly(wingBlue, true, {{24, 28}, {3, 47}, {3, 56}, {10, 58}, {24, 51}}),
    Poly(stripeRed, true, {{15, 38}, {4, 48}, {4, 53}, {15, 45}}),
    Poly(wingBlue, true, {{24, 50}, {16, 62}, {19, 64}, {26, 57}}),
    Box(engineGrey, true, 20, 46, 27, 64),
    Box(nozzleDark, true, 21, 62, 26, 66),
    Poly(hullPale, false, {{30, 1}, {35, 12}, {37, 30}, {37, 56}, {33, 62}, {27, 62}, {23, 56}, {23, 30}, {25, 12}}),
    Poly(hullPaleShade, false, {{30, 1}, {35, 12}, {37, 30}, {37, 56}, {33, 62}, {30, 62}}),
    Line(panelLine, true, 26, 34, 26, 54, 0.6f),
    Glow(canopyCore, canopyRim, false, 30, 24, 3.5f, 8),
    Poly(stripeRed, false, {{30, 1}, {32.5f, 7}, {27.5f, 7}}),
};

constexpr CraftPart dartParts[] = {
    Poly(dartRed, true, {{26, 16}, {4, 4}, {1, 12}, {12, 30}, {27, 40}}),
    Poly(dartDark, true, {{4, 4}, {1, 12}, {7, 20}, {10, 10}}),
    Poly(bone, false, {{30, 58}, {24, 40}, {22, 16}, {26, 4}, {34, 4}, {38, 16}, {36, 40}}),
    Poly(boneShade, false, {{30, 58}, {30, 4}, {34, 4}, {38, 16}, {36, 40}}),
    Box(gunGrey, false, 27, 3, 33, 10),
    Line(dartDark, true, 14, 14, 24, 26, 0.6f),
    Glow(lampCore, lampRim, false, 30, 34, 3, 6),
};

constexpr CraftPart fighterParts[] = {
    Poly(olive, true, {{28, 32}, {3, 22}, {2, 34}, {10, 50}, {30, 58}}),
    Box(gunGrey, true, 5, 28, 9, 56),
    Box(hotTip, true, 5, 56, 9, 60),
    Poly(oliveLight, false, {{35, 79}, {27, 60}, {25, 30}, {29, 20}, {41, 20}, {45, 30}, {43, 60}}),
    Poly(oliveShade, false, {{35, 79}, {35, 20}, {41, 20}, {45, 30}, {43, 60}}),
    Box(engineGrey, false, 29, 22, 41, 36),
    Box(nozzleDark, false, 31, 22, 39, 26),
    Glow(lampCore, lampRim, false, 35, 56, 4, 8),
};

constexpr CraftPart wingParts[] = {
    Poly(purple, true, {{40, 16}, {4, 20}, {8, 34}, {30, 64}, {40, 78}}),
    Poly(purpleDark, true, {{8, 34}, {30, 64}, {32, 56}, {14, 32}}),
    Box(engineGrey, true, 9, 6, 21, 32),
    Box(nozzleDark, true, 10, 6, 20, 10),
    Poly(lilac, false, {{36, 14}, {44, 14}, {44, 60}, {40, 72}, {36, 60}}),
    Glow(eyeCore, eyeRim, false, 40, 48, 5, 5),
};

constexpr CraftPart gunshipParts[] = {
    Poly(teal, true, {{40, 79}, {24, 68}, {12, 44}, {12, 26}, {40, 22}}),
    Poly(tealDark, true, {{12, 44}, {24, 68}, {30, 66}, {20, 42}}),
    Box(gunGrey, true, 4, 30, 10, 62),
    Box(hotTip, true, 5, 62, 9, 70),
    Box(engineGrey, true, 16, 18, 28, 42),
    Box(nozzleDark, true, 17, 18, 27, 22),
    Box(tealLight, false, 34, 28, 46, 56),
    Glow(lampCore, lampRim, false, 40, 64, 6, 4),
    Glow(eyeCore, lampRim, true, 22, 56, 2, 2),
};

constexpr CraftPart raiderParts[] = {
    Poly(crimson, true, {{34, 30}, {2, 40}, {4, 50}, {30, 56}}),
    Poly(gold, true, {{2, 40}, {4, 50}, {10, 52}, {8, 40}}),
    Box(engineGrey, true, 16, 18, 28, 40),
    Box(nozzleDark, true, 17, 18, 27, 22),
    Poly(bone, true, {{40, 79}, {32, 64}, {30, 24}, {40, 14}}),
    Poly(boneShade, false, {{40, 79}, {40, 14}, {50, 24}, {48, 64}}),
    Glow(canopyCore, canopyRim, false, 40, 58, 4, 7),
};

constexpr CraftPart saucerParts[] = {
    Oval(saucerDark, false, 40, 40, 37, 37),
    Oval(saucerLight, false, 40, 40, 31, 31),
    Oval(saucerMid, false, 40, 40, 23, 23),
    Glow(domeCore, domeRim, false, 40, 40, 15, 15),
    Glow(lampCore, lampRim, false, 40, 7, 3, 3),
    Glow(lampCore, lampRim, true, 16.7f, 16.7f, 3, 3),
    Glow(eyeCore, eyeRim, true, 7, 40, 3, 3),
    Glow(lampCore, lampRim, true, 16.7f, 63.3f, 3, 3),
    Poly(stripeRed, false, {{33, 70}, {47, 70}, {40, 79}}),
};

constexpr CraftPart carrierParts[] = {
    Poly(sand, true, {{100, 60}, {8, 120}, {6, 170}, {40, 180}, {104, 150}}),
    Poly(sandDark, true, {{40, 130}, {12, 150}, {14, 165}, {44, 160}}),
    Box(gunGrey, true, 30, 100, 50, 200),
    Poly(hotTip, true, {{30, 200}, {50, 200}, {40, 222}}),
    Poly(sand, true, {{96, 30}, {70, 8}, {74, 40}, {92, 62}}),
    Poly(sandLight, true, {{120, 296}, {96, 250}, {88, 120}, {96, 30}, {112, 8}, {120, 6}}),
    Poly(sandShade, false, {{120, 296}, {120, 6}, {128, 8}, {144, 30}, {152, 120}, {144, 250}}),
    Line(sandDark, true, 104, 60, 100, 240, 1.2f),
    Box(gunGrey, false, 108, 90, 132, 140),
    Glow(lampCore, lampRim, false, 120, 130, 8, 5),
    Oval(engineGrey, true, 100, 190, 9, 9),
    Box(nozzleDark, true, 98, 190, 102, 214),
    Glow(eyeCore, eyeRim, false, 120, 272, 6, 10),
};

constexpr CraftPart cruiserParts[] = {
    Poly(blue, true, {{100, 100}, {4, 160}, {10, 196}, {104, 186}}),
    Poly(edgeWhite, true, {{4, 160}, {10, 196}, {22, 194}, {18, 158}}),
    Box(gunGrey, true, 40, 176, 46, 214),
    Box(engineGrey, true, 80, 56, 100, 122),
    Box(nozzleDark, true, 82, 56, 98, 62),
    Poly(blueLight, true, {{120, 296}, {98, 240}, {92, 120}, {104, 66}, {120, 60}}),
    Poly(blueShade, false, {{120, 296}, {120, 60}, {136, 66}, {148, 120}, {142, 240}}),
    Line(blue, true, 108, 90, 104, 230, 1.2f),
    Glow(canopyCore, canopyRim, false, 120, 250, 7, 14),
    Glow(lampCore, lampRim, true, 60, 180, 3, 3),
};

constexpr CraftPart dreadnoughtParts[] = {
    Poly(rust, true, {{84, 150}, {6, 230}, {8, 290}, {84, 272}}),
    Poly(rustDark, true, {{40, 230}, {10, 250}, {10, 270}, {44, 262}}),
    Poly(rust, true, {{86, 330}, {40, 362}, {44, 382}, {88, 374}}),
    Box(engineGrey, true, 70, 58, 90, 140),
    Box(nozzleDark, true, 72, 58, 88, 64),
    Poly(rustLight, true, {{120, 436}, {92, 380}, {80, 150}, {96, 66}, {120, 56}}),
    Poly(rustShade, false, {{120, 436}, {120, 56}, {144, 66}, {160, 150}, {148, 380}}),
    Line(rustDark, true, 104, 200, 100, 370, 1.2f),
    Box(gunGrey, false, 108, 120, 132, 180),
    Glow(lampCore, lampRim, false, 120, 170, 8, 4),
    Oval(engineGrey, true, 60, 250, 10, 10),
    Box(nozzleDark, true, 58, 250, 62, 276),
    Glow(eyeCore, eyeRim, false, 120, 410, 6, 12),
};

// Stage-1 boss: a bomber; its gun ports sit where its bullets leave it.
constexpr CraftPart bossOneParts[] = {
    Poly(steel, true, {{185, 110}, {14, 40}, {6, 60}, {8, 110}, {185, 255}}),
    Poly(steelDark, true, {{150, 140}, {44, 90}, {44, 130}, {150, 210}}),
    Box(engineGrey, true, 14, 36, 34, 140),
    Poly(hotTip, true, {{14, 140}, {34, 140}, {24, 156}}),
    Box(engineGrey, true, 48, 60, 70, 170),
    Box(nozzleDark, true, 50, 60, 68, 68),
    Box(steelDark, true, 86, 96, 144, 156),
    Poly(steel, true, {{196, 40}, {150, 4}, {160, 30}, {190, 72}}),
    Poly(steelLight, true, {{220, 356}, {190, 320}, {176, 250}, {172, 90}, {182, 30}, {200, 8}, {220, 4}}),
    Poly(steelShade, false, {{220, 356}, {220, 4}, {240, 8}, {258, 30}, {268, 90}, {264, 250}, {250, 320}}),
    Poly(steel, true, {{182, 250}, {112, 272}, {106, 294}, {186, 292}}),
    Poly(steelLight, true, {{186, 236}, {8, 104}, {8, 114}, {186, 252}}),
    Line(steelDark, true, 196, 60, 192, 300, 1.2f),
    Line(steelDark, true, 60, 120, 170, 190, 1.0f),
    Box(steelDark, true, 200, 236, 214, 300),
    Box(engineGrey, true, 120, 196, 140, 236),
    Box(hotTip, true, 122, 236, 138, 240),
    Box(gunGrey, false, 198, 150, 242, 212),
    Glow(canopyCore, canopyRim, false, 220, 198, 14, 6),
    Oval(nozzleDark, true, 100, 115, 9, 9),
    Glow(lampCore, lampRim, true, 100, 115, 5, 5),
    Oval(nozzleDark, true, 120, 115, 9, 9),
    Glow(lampCore, lampRim, true, 120, 115, 5, 5),
    Oval(nozzleDark, true, 130, 140, 8, 8),
    Glow(lampCore, lampRim, true, 130, 140, 4, 4),
    Oval(nozzleDark, false, 220, 140, 9, 9),
    Glow(lampCore, lampRim, false, 220, 140, 5, 5),
    Glow(eyeCore, eyeRim, false, 220, 334, 8, 14),
};

// Stage-2 boss: a wide battleship with turrets and pellet vents.
constexpr CraftPart bossTwoParts[] = {
    Poly(navy, true, {{210, 120}, {20, 60}, {8, 90}, {10, 170}, {60, 230}, {210, 300}}),
    Poly(navyBand, true, {{180, 140}, {40, 100}, {40, 130}, {180, 190}}),
    Box(engineGrey, true, 20, 50, 50, 220),
    Glow(eyeCore, eyeRim, true, 35, 226, 6, 6),
    Box(engineGrey, true, 150, 20, 180, 90),
    Box(nozzleDark, true, 152, 20, 178, 28),
    Poly(navyLight, true, {{250, 396}, {214, 340}, {196, 240}, {190, 90}, {206, 30}, {228, 8}, {250, 4}}),
    Poly(navyShade, false, {{250, 396}, {250, 4}, {272, 8}, {294, 30}, {310, 90}, {304, 240}, {286, 340}}),
    Line(navy, true, 222, 40, 214, 330, 1.4f),
    Line(navyShade, true, 70, 180, 190, 250, 1.2f),
    Oval(gunGrey, true, 130, 115, 26, 26),
    Oval(nozzleDark, true, 130, 115, 12, 12),
    Glow(lampCore, lampRim, true, 130, 115, 6, 6),
    Box(gunGrey, false, 226, 54, 274, 100),
    Glow(canopyCore, canopyRim, false, 250, 86, 18, 6),
    Glow(pelletCore, pelletRim, false, 250, 208, 6, 6),
    Glow(pelletCore, pelletRim, true, 220, 118, 5, 5),
    Glow(pelletCore, pelletRim, true, 200, 158, 5, 5),
    Glow(pelletCore, pelletRim, true, 170, 118, 5, 5),
    Glow(eyeCore, eyeRim, false, 250, 370, 8, 14),
};

// Stage-3 boss: an armoured creature-like craft around a glowing core.
constexpr CraftPart bossThreeParts[] = {
    Poly(violet, true, {{170, 90}, {60, 40}, {14, 110}, {12, 220}, {50, 330}, {84, 372}, {90, 300}, {70, 220}, {96, 150}}),
    Poly(violetLight, true, {{84, 372}, {90, 300}, {70, 220}, {80, 220}, {100, 300}}),
    Poly(violet, true, {{180, 40}, {150, 2}, {172, 12}, {204, 52}}),
    Oval(carapace, false, 220, 180, 122, 150),
    Oval(carapaceDark, false, 220, 170, 96, 116),
    Line(carapace, false, 220, 60, 220, 110, 2.0f),
    Line(carapace, true, 160, 90, 190, 140, 2.0f),
    Poly(violetLight, false, {{200, 318}, {220, 378}, {240, 318}}),
    Oval(nozzleDark, false, 220, 200, 56, 56),
    Glow(lampCore, eyeRim, false, 220, 200, 44, 44),
    Oval(nozzleDark, true, 100, 115, 9, 9),
    Glow(eyeCore, eyeRim, true, 100, 115, 5, 5),
    Oval(nozzleDark, true, 120, 115, 9, 9),
    Glow(eyeCore, eyeRim, true, 120, 115, 5, 5),
    Oval(nozzleDark, true, 90, 155, 9, 9),
    Glow(eyeCore, eyeRim, true, 90, 155, 5, 5),
    Glow(lampCore, lampRim, true, 150, 148, 6, 6),
};

constexpr CraftDesign designs[] = {
    {30, playerParts, static_cast<int>(std::size(playerParts))},
    {30, dartParts, static_cast<int>(std::size(dartParts))},
    {35, fighterParts, static_cast<int>(std::size(fighterParts))},
    {40, wingParts, static_cast<int>(std::size(wingParts))},
    {40, gunshipParts, static_cast<int>(std::size(gunshipParts))},
    {40, raiderParts, static_cast<int>(std::size(raiderParts))},
    {40, saucerParts, static_cast<int>(std::size(saucerParts))},
    {120, carrierParts, static_cast<int>(std::size(carrierParts))},
    {120, cruiserParts, static_cast<int>(std::size(cruiserParts))},
    {120, dreadnoughtParts, static_cast<int>(std::size(dreadnoughtParts))},
    {220, bossOneParts, static_cast<int>(std::size(bossOneParts))},
    {250, bossTwoParts, static_cast<int>(std::size(bossTwoParts))},
    {220, bossThreeParts, static_cast<int>(std::size(bossThreeParts))},
};
static_assert(std::size(designs) == craftCount, "one design per craft");

struct Placement {
    float x, y, scaleX, scaleY;
    float axis;
    bool mirror;
    Pt Map(Pt p) const
    {
        float px = mirror ? 2.0f * axis - p.x : p.x;
        return Pt{x + px * scaleX, y + p.y * scaleY};
    }
};

void DrawPart(Canvas& canvas, const CraftPart& part, const Placement& at, const Rgb* flat)
{
    Rgb colour = flat ? *flat : part.colour;
    Rgb rim = flat ? *flat : part.rim;
    switch (part.shape) {
    case PART_POLYGON: {
        Pt corners[12];
        for (int i = 0; i < part.count; ++i)
            corners[i] = at.Map(part.points[i]);
        FillPolygon(canvas, corners, part.count, colour);
        break;
    }
    case PART_ELLIPSE:
    case PART_GLOW: {
        Pt centre = at.Map(part.points[0]);
        float rx = part.points[1].x * at.scaleX;
        float ry = part.points[1].y * at.scaleY;
        if (part.shape == PART_ELLIPSE || flat)
            FillEllipse(canvas, centre.x, centre.y, rx, ry, colour);
        else
            GlowEllipse(canvas, centre.x, centre.y, rx, ry, 0.0f, colour, rim, 2.5f);
        break;
    }
    case PART_LINE:
        GlowCapsule(canvas, at.Map(part.points[0]), at.Map(part.points[1]),
                    part.points[2].x * at.scaleX, colour, colour, 1e9f);
        break;
    }
}

// ---- Per-routine tables ----

// The ship sheet: four 60x70 poses; the game draws the last, the others bank.
constexpr float shipPoseWidths[4] = {0.72f, 0.84f, 0.93f, 1.0f};

// Engine flame under the ship: 3 frames of two jets below the nozzles.
struct JetFrame {
    float length;
    float width;
};
constexpr JetFrame shipJets[3] = {{15, 3.2f}, {10, 2.5f}, {13, 3.6f}};
constexpr float shipNozzleX[2] = {23.5f, 36.5f};
constexpr float shipNozzleY = 63.0f;

struct BossLook {
    CraftId craft;
    int damage;  // 0 intact .. 3 wrecked
    uint32_t seed;
};
constexpr BossLook bossLooks[] = {
    {CRAFT_BOSS_ONE, 0, 0},
    {CRAFT_BOSS_TWO, 0, 0}, {CRAFT_BOSS_TWO, 1, 0x7101}, {CRAFT_BOSS_TWO, 2, 0x7102}, {CRAFT_BOSS_TWO, 3, 0x7103},
    {CRAFT_BOSS_THREE, 0, 0}, {CRAFT_BOSS_THREE, 1, 0x4101}, {CRAFT_BOSS_THREE, 2, 0x4102}, {CRAFT_BOSS_THREE, 3, 0x4103},
};

// The fly-over: the boss's outline a little larger, in a 50% dither so the
// strip below shows through like under a passing shadow.
struct ShadowLook {
    CraftId craft;
    float scale;
    float x, y;
    Rgb colour;
};
constexpr ShadowLook shadowLooks[] = {
    {CRAFT_BOSS_ONE, 480.0f / 440.0f, 0.0f, 44.0f, {22, 26, 34}},
};

}  // namespace

void DrawCraft(Canvas& canvas, CraftId craft, float x, float y, float scaleX, float scaleY, const Rgb* flat)
{
    const CraftDesign& design = designs[craft];
    for (int i = 0; i < design.count; ++i) {
        const CraftPart& part = design.parts[i];
        DrawPart(canvas, part, Placement{x, y, scaleX, scaleY, design.axis, false}, flat);
        if (part.mirrored)
            DrawPart(canvas, part, Placement{x, y, scaleX, scaleY, design.axis, true}, flat);
    }
}

// Picks a painted pixel at random; false when a few tries find only the key.
static bool PickOnHull(const Canvas& canvas, Rng& rng, Pt& at)
{
    for (int tries = 0; tries < 40; ++tries) {
        at = Pt{RandomRange(rng, 0.0f, static_cast<float>(canvas.width)),
                RandomRange(rng, 0.0f, static_cast<float>(canvas.height))};
        if (!IsKey(GetPixel(canvas, static_cast<int>(at.x), static_cast<int>(at.y))))
            return true;
    }
    return false;
}

void ApplyDamage(Canvas& canvas, int level, uint32_t seed)
{
    constexpr Rgb scorch{46, 36, 32};
    constexpr Rgb crack{30, 24, 24};
    constexpr Rgb fireCore{255, 236, 150};
    constexpr Rgb fireRim{214, 70, 20};
    Rng rng{seed};
    Pt at{};
    for (int i = 0; i < 10 * level; ++i)
        if (PickOnHull(canvas, rng, at)) {
            float r = RandomRange(rng, 8.0f, 22.0f);
            TintEllipse(canvas, at.x, at.y, r, r * 0.8f, scorch, 0.85f);
        }
    for (int i = 0; i < 3 * level; ++i) {
        if (!PickOnHull(canvas, rng, at))
            continue;
        // A crack running out of a breach, then the breach glowing inside.
        Pt p = at;
        float heading = RandomRange(rng, 0.0f, 6.2832f);
        for (int step = 0; step < 6 * level; ++step) {
            heading += RandomRange(rng, -0.7f, 0.7f);
            p.x += std::cos(heading) * 4.0f;
            p.y += std::sin(heading) * 4.0f;
            TintEllipse(canvas, p.x, p.y, 1.6f, 1.6f, crack, 1.0f);
        }
        float r = RandomRange(rng, 4.0f, 7.0f + 2.0f * level);
        TintEllipse(canvas, at.x, at.y, r + 3.0f, r + 3.0f, crack, 1.0f);
        GlowEllipse(canvas, at.x, at.y, r, r * 0.8f, 0.0f, fireCore, fireRim, 1.6f);
    }
    if (level >= 3) {
        // Wrecked: bites out of the outline.
        for (int i = 0; i < 14; ++i)
            if (PickOnHull(canvas, rng, at)) {
                float r = RandomRange(rng, 6.0f, 16.0f);
                EraseEllipse(canvas, at.x, at.y, r, r, 3.0f);
            }
    }
}

void DrawShipSheet(Canvas& canvas, int)
{
    for (int pose = 0; pose < 4; ++pose) {
        float sx = shipPoseWidths[pose];
        DrawCraft(canvas, CRAFT_PLAYER, 60.0f * pose + 30.0f * (1.0f - sx), 0.0f, sx, 1.0f, nullptr);
    }
}

void DrawShipFlames(Canvas& canvas, int)
{
    constexpr Rgb core{255, 250, 220};
    constexpr Rgb rim{255, 120, 30};
    for (int f = 0; f < 3; ++f) {
        const JetFrame& jet = shipJets[f];
        for (float nozzle : shipNozzleX) {
            float cx = 60.0f * f + nozzle;
            GlowEllipse(canvas, cx, shipNozzleY + jet.length * 0.5f, jet.width, jet.length * 0.5f + 1.0f, 0.0f,
                        core, rim, 2.2f);
        }
    }
}

void DrawEnemyCraft(Canvas& canvas, int variant)
{
    DrawCraft(canvas, static_cast<CraftId>(variant), 0.0f, 0.0f, 1.0f, 1.0f, nullptr);
}

void DrawBossBody(Canvas& canvas, int variant)
{
    const BossLook& look = bossLooks[variant];
    DrawCraft(canvas, look.craft, 0.0f, 0.0f, 1.0f, 1.0f, nullptr);
    ApplyDamage(canvas, look.damage, look.seed);
}

void DrawBossShadow(Canvas& canvas, int variant)
{
    const ShadowLook& look = shadowLooks[variant];
    Canvas solid = MakeCanvas(canvas.width, canvas.height);
    DrawCraft(solid, look.craft, look.x, look.y, look.scale, look.scale, &look.colour);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (((x + y) & 1) == 0 && !IsKey(GetPixel(solid, x, y)))
                PutPixel(canvas, x, y, look.colour);
}
