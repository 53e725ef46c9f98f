/*
 * Makes placeholder pictures for load-list files without drawn art: a framed, coloured box showing
 * the file name. SuggestedLabelSize picks a size from ranges of asset ids. DrawLabelBox paints the
 * box, enlarging it when the name does not fit.
 */
#include "LabelBoxes.h"

#include <algorithm>
#include <cstring>

#include "Font.h"

namespace {

// Runs of the load list that share a size; the first matching row wins, and
// anything not listed is a 30x30 bullet-sized box.
struct SizeRun {
    // Inclusive id range, so it relies on the order of ids in the load list.
    AssetId first;
    AssetId last;
    int width;
    int height;
};

constexpr SizeRun sizeRuns[] = {
    {AS_ZBAK4B, AS_ZBAK5B, 800, 80},
    {AS_MYRCL51, AS_MYRCL66, 240, 280},
    {AS_MYRCL51TH, AS_MYRCL71TH, 240, 280},
    {AS_MYME1L1, AS_MYME1L20, 240, 70},
    {AS_OPMY1, AS_OPMY1, 60, 70},
    {AS_MYEND, AS_MYEND, 240, 70},
    {AS_MYENDF, AS_MYENDF, 180, 80},
    {AS_SUJI09, AS_SUJI09, 200, 25},
    {AS_HAHEN, AS_HAHEN, 14, 14},
    {AS_MYME1B, AS_MYME1B, 240, 70},
    {AS_SFLH1, AS_SFLH5, 60, 60},
    {AS_SFLH11, AS_SFLH33, 60, 60},
    {AS_FLHST11, AS_FLHST11, 70, 50},
    {AS_FLHST3, AS_FLHST3, 70, 36},
    {AS_FLHST33, AS_FLHST33, 124, 70},
    {AS_FLW11, AS_FLW11, 120, 60},
    {AS_FLW22, AS_FLW33, 60, 60},
    {AS_KYR22, AS_KYR22, 20, 20},
    {AS_FBAK1, AS_FBAK1, 80, 80},
    {AS_ZAKU_SZAK8, AS_ZAKU_SZAK8, 240, 300},
    {AS_VAL11, AS_VAL13, 256, 16},
    {AS_VAL2, AS_VAL3, 256, 16},
    {AS_RPANEL2R, AS_RPANEL2R, 60, 50},
    {AS_BOSS_BOSS11_1, AS_BOSS_BOSS11_3, 440, 360},
    {AS_BOSS_BOSS31, AS_BOSS_BOSS31, 440, 380},
    {AS_BOSS_BOSS51, AS_BOSS_BOSS51, 440, 380},
    {AS_BOSS_BOS511, AS_BOSS_BOS511, 480, 480},
    {AS_VAL201, AS_VAL201, 20, 20},
    {AS_VAL401, AS_VAL401, 200, 40},
    {AS_ZAL20, AS_ZAL20, 20, 20},
    {AS_VAL15L, AS_VAL151L, 15, 15},
    {AS_VAL20, AS_VAL20, 20, 20},
    {AS_VAL20W, AS_VAL21W, 20, 20},
    {AS_BACK_BBACK4S, AS_BACK_BBACK8S, 360, 480},
    {AS_LEVEL0, AS_LEVEL1, 360, 480},
};

// Side length used for any id that no run covers.
constexpr int defaultSize = 30;

constexpr Rgb grounds[6] = {
    {70, 40, 110}, {30, 90, 100}, {110, 60, 30}, {40, 100, 50}, {100, 40, 60}, {50, 60, 120},
};

// FNV-1a: a stable colour choice per name.
uint32_t NameHash(const char* text)
{
    // The 32-bit FNV offset basis and prime; unsigned multiplication wraps modulo 2^32.
    uint32_t hash = 2166136261u;
    for (; *text != '\0'; ++text)
        hash = (hash ^ static_cast<uint8_t>(*text)) * 16777619u;
    return hash;
}

}  // namespace

void SuggestedLabelSize(AssetId asset, int& width, int& height)
{
    for (const SizeRun& run : sizeRuns)
        if (asset >= run.first && asset <= run.last) {
            width = run.width;
            height = run.height;
            return;
        }
    width = defaultSize;
    height = defaultSize;
}

Canvas DrawLabelBox(const char* path, int width, int height)
{
    const char* slash = std::strrchr(path, '/');
    const char* name = slash ? slash + 1 : path;
    int textWidth = TextWidth(name, 1);
    // Keeps at least two pixels of margin around the text. A 17-character name is 101 pixels wide
    // (six per character, no trailing gap), so a 30x30 request becomes 105x30; the height stays
    // 30, since 7 + 4 = 11 is smaller.
    Canvas canvas = MakeCanvas(std::max(width, textWidth + 4), std::max(height, TextHeight(1) + 4));
    // Hashes the full path rather than just the name, so files with the same name in different
    // folders can get different colours.
    Rgb ground = grounds[NameHash(path) % 6];
    // Fills everything in the brighter ground, then refills the interior one pixel in, leaving a
    // one-pixel border.
    FillRect(canvas, 0, 0, canvas.width, canvas.height, Scale(ground, 1.6f));
    FillRect(canvas, 1, 1, canvas.width - 2, canvas.height - 2, ground);
    // Integer centring: 101-pixel text in a 105-wide box starts at x = 2.
    DrawText(canvas, (canvas.width - textWidth) / 2, (canvas.height - TextHeight(1)) / 2, name, 1,
             Rgb{255, 255, 255}, Rgb{220, 220, 220});
    return canvas;
}
