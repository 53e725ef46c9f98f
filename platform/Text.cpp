#include "platform/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>

#include "platform/FailureInjection.h"
#include "platform/PlatformInternal.h"
#include "platform/Surfaces.h"

namespace plat {

struct TextFont {
    TTF_Font* font;  // nullptr: the entry is free
    int face;
    int cellHeight;
    int style;
};

namespace {

constexpr const char* fontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",   // faceMincho
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",   // faceGothic
};

constexpr int fontCapacity = 8;
std::array<TextFont, fontCapacity> fonts{};
int nextEviction = 0;
bool ttfStarted = false;

TTF_Font* OpenFace(int face, int cellHeight) {
    if (FailsNow(failTextFonts)) return nullptr;
    TTF_Font* font = TTF_OpenFont(fontPaths[face], cellHeight);
    if (font == nullptr) font = TTF_OpenFont(fontPaths[1 - face], cellHeight);
    if (font == nullptr) return nullptr;
    // Point sizes at 72 dpi are about pixels; shrink until the cell fits.
    int size = cellHeight;
    while (size > 1 && TTF_FontHeight(font) > cellHeight) {
        if (TTF_SetFontSize(font, --size) != 0) break;
    }
    return font;
}

int TtfStyle(int style) {
    int ttfStyle = TTF_STYLE_NORMAL;
    if ((style & textBold) != 0) ttfStyle |= TTF_STYLE_BOLD;
    if ((style & textItalic) != 0) ttfStyle |= TTF_STYLE_ITALIC;
    if ((style & textUnderline) != 0) ttfStyle |= TTF_STYLE_UNDERLINE;
    return ttfStyle;
}

uint32_t Blend(uint32_t under, uint32_t over, uint32_t alpha) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t a = (under >> shift) & 0xFFu;
        const uint32_t b = (over >> shift) & 0xFFu;
        result |= ((a * (255u - alpha) + b * alpha + 127u) / 255u) << shift;
    }
    return result;
}

}  // namespace

TextFont* OpenTextFont(int face, int cellHeight, int style) {
    if (face != faceMincho) face = faceGothic;
    if (cellHeight < 1) cellHeight = 1;
    for (TextFont& entry : fonts) {
        if (entry.font != nullptr && entry.face == face && entry.cellHeight == cellHeight && entry.style == style) {
            return &entry;
        }
    }
    if (!ttfStarted) {
        if (TTF_Init() != 0) return nullptr;
        ttfStarted = true;
    }
    TTF_Font* font = OpenFace(face, cellHeight);
    if (font == nullptr) return nullptr;
    TTF_SetFontStyle(font, TtfStyle(style));
    TextFont* entry = nullptr;
    for (TextFont& candidate : fonts) {
        if (candidate.font == nullptr) {
            entry = &candidate;
            break;
        }
    }
    if (entry == nullptr) {
        entry = &fonts[nextEviction];
        nextEviction = (nextEviction + 1) % fontCapacity;
        TTF_CloseFont(entry->font);
    }
    *entry = TextFont{font, face, cellHeight, style};
    return entry;
}

int DrawText(Surface* surface, TextFont* font, int x, int y, const char* text, uint32_t textPixel,
             uint32_t backgroundPixel, bool transparent) {
    if (surface == nullptr || font == nullptr || font->font == nullptr || text == nullptr) return surfaceRejected;
    if (surface->lost) return surfaceLost;
    if (text[0] == '\0') return surfaceDone;
    const SDL_Color foreground{static_cast<Uint8>(textPixel >> 16), static_cast<Uint8>(textPixel >> 8),
                               static_cast<Uint8>(textPixel), 255};
    const SDL_Color background{static_cast<Uint8>(backgroundPixel >> 16), static_cast<Uint8>(backgroundPixel >> 8),
                               static_cast<Uint8>(backgroundPixel), 255};
    // An 8-bit picture whose index runs from the background (0) to the text
    // colour (255): the index is the glyph's coverage.
    SDL_Surface* line = TTF_RenderUTF8_Shaded(font->font, text, foreground, background);
    if (line == nullptr) return surfaceRejected;
    const SDL_Palette* palette = line->format->palette;
    SDL_Surface* target = surface->pixels;
    const int top = y < 0 ? -y : 0;
    const int left = x < 0 ? -x : 0;
    const int bottom = SDL_min(line->h, target->h - y);
    const int right = SDL_min(line->w, target->w - x);
    for (int row = top; row < bottom; ++row) {
        const Uint8* coverage = static_cast<const Uint8*>(line->pixels) + row * line->pitch + left;
        uint32_t* out = static_cast<uint32_t*>(target->pixels) + (y + row) * (target->pitch / 4) + x + left;
        for (int column = 0; column < right - left; ++column) {
            const Uint8 index = coverage[column];
            if (!transparent) {
                const SDL_Color& colour = palette->colors[index];
                out[column] = PixelOfRgb(colour.r, colour.g, colour.b);
            } else if (index != 0) {
                out[column] = Blend(out[column], textPixel & 0x00FFFFFFu, index);
            }
        }
    }
    SDL_FreeSurface(line);
    return surfaceDone;
}

void CloseTextFonts() {
    for (TextFont& entry : fonts) {
        if (entry.font != nullptr) TTF_CloseFont(entry.font);
        entry = TextFont{};
    }
    nextEviction = 0;
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
}

}  // namespace plat
