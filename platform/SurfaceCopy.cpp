// Rectangle copies and fills between surfaces. The keyed copy draws every
// sprite of every frame; its inner loop is in platform/KeyedCopy.
#include <SDL.h>

#include <cstring>

#include "platform/KeyedCopy.h"
#include "platform/PlatformInternal.h"
#include "platform/Surfaces.h"

namespace plat {
namespace {

bool Fits(const SDL_Surface* pixels, int left, int top, int right, int bottom) {
    return left >= 0 && top >= 0 && left < right && top < bottom && right <= pixels->w && bottom <= pixels->h;
}

uint32_t* Row(SDL_Surface* pixels, int x, int y) {
    return static_cast<uint32_t*>(pixels->pixels) + static_cast<ptrdiff_t>(y) * (pixels->pitch / 4) + x;
}

}  // namespace

int CopyRect(Surface* destination, int x, int y, Surface* source, int left, int top, int right, int bottom,
             bool keyed) {
    if (destination == nullptr || source == nullptr) return surfaceRejected;
    if (destination->lost || source->lost) return surfaceLost;
    SDL_Surface* to = destination->pixels;
    SDL_Surface* from = source->pixels;
    const int width = right - left;
    const int height = bottom - top;
    if (!Fits(from, left, top, right, bottom) || !Fits(to, x, y, x + width, y + height)) return surfaceRejected;

    const ptrdiff_t toPitch = to->pitch / 4;
    const ptrdiff_t fromPitch = from->pitch / 4;
    uint32_t* toRow = Row(to, x, y);
    const uint32_t* fromRow = Row(from, left, top);
    if (keyed && source->keyed) {
        CopyRowsKeyed(toRow, toPitch, fromRow, fromPitch, width, height, source->key);
    } else {
        // memmove: a surface may be copied onto itself.
        const size_t bytes = static_cast<size_t>(width) * 4;
        if (source == destination && y > top) {
            toRow += (height - 1) * toPitch;
            fromRow += (height - 1) * fromPitch;
            for (int row = 0; row < height; ++row, toRow -= toPitch, fromRow -= fromPitch) {
                std::memmove(toRow, fromRow, bytes);
            }
        } else {
            for (int row = 0; row < height; ++row, toRow += toPitch, fromRow += fromPitch) {
                std::memmove(toRow, fromRow, bytes);
            }
        }
    }
    return surfaceDone;
}

int StretchCopy(Surface* destination, Surface* source, int left, int top, int right, int bottom) {
    if (destination == nullptr || source == nullptr || destination == source) return surfaceRejected;
    if (destination->lost || source->lost) return surfaceLost;
    SDL_Surface* to = destination->pixels;
    SDL_Surface* from = source->pixels;
    if (!Fits(from, left, top, right, bottom)) return surfaceRejected;
    const int width = right - left;
    const int height = bottom - top;
    for (int y = 0; y < to->h; ++y) {
        const uint32_t* fromRow = Row(from, left, top + static_cast<int>(static_cast<int64_t>(y) * height / to->h));
        uint32_t* toRow = Row(to, 0, y);
        if (width == to->w) {
            std::memcpy(toRow, fromRow, static_cast<size_t>(width) * 4);
            continue;
        }
        for (int x = 0; x < to->w; ++x) toRow[x] = fromRow[static_cast<int64_t>(x) * width / to->w];
    }
    return surfaceDone;
}

int FillRect(Surface* surface, int left, int top, int right, int bottom, uint32_t pixel) {
    if (surface == nullptr) return surfaceRejected;
    if (surface->lost) return surfaceLost;
    if (!Fits(surface->pixels, left, top, right, bottom)) return surfaceRejected;
    pixel &= 0x00FFFFFFu;
    const ptrdiff_t pitch = surface->pixels->pitch / 4;
    uint32_t* row = Row(surface->pixels, left, top);
    const int width = right - left;
    for (int y = top; y < bottom; ++y, row += pitch) {
        if (pixel == 0) {
            std::memset(row, 0, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < width; ++x) row[x] = pixel;
        }
    }
    return surfaceDone;
}

}  // namespace plat
