#include "platform/Surfaces.h"

#include <SDL.h>

#include <array>

#include "platform/FailureInjection.h"
#include "platform/PlatformInternal.h"

namespace plat {
namespace {

std::array<Surface, surfaceCapacity> surfaceTable{};
int liveSurfaces = 0;

Surface* FreeRecord() {
    for (Surface& surface : surfaceTable) {
        if (surface.pixels == nullptr) return &surface;
    }
    return nullptr;
}

}  // namespace

Surface* AdoptSdlSurface(SDL_Surface* pixels) {
    Surface* surface = FreeRecord();
    if (surface == nullptr) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    *surface = Surface{pixels, memorySystem, false, false, 0};
    ++liveSurfaces;
    return surface;
}

Surface* CreateSurface(int width, int height, int memory) {
    if (width <= 0 || height <= 0 || FailsNow(failSurface)) return nullptr;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (pixels == nullptr) return nullptr;
    Surface* surface = AdoptSdlSurface(pixels);
    if (surface != nullptr) surface->memory = memory;
    return surface;
}

void ReleaseSurface(Surface* surface) {
    if (surface == nullptr || surface->pixels == nullptr) return;
    SDL_FreeSurface(surface->pixels);
    *surface = Surface{};
    --liveSurfaces;
}

int LiveSurfaceCount() { return liveSurfaces; }

void MarkAllSurfacesLost() {
    for (Surface& surface : surfaceTable) {
        if (surface.pixels != nullptr) surface.lost = true;
    }
}

int SurfaceWidth(const Surface* surface) { return surface != nullptr ? surface->pixels->w : 0; }

int SurfaceHeight(const Surface* surface) { return surface != nullptr ? surface->pixels->h : 0; }

int SurfacePitch(const Surface* surface) { return surface != nullptr ? surface->pixels->pitch / 4 : 0; }

int SurfaceMemoryKind(const Surface* surface) { return surface != nullptr ? surface->memory : 0; }

int SurfaceBitsPerPixel(const Surface* surface) {
    if (surface == nullptr || FailsNow(failPixelFormat)) return 0;
    return SDL_BYTESPERPIXEL(surface->pixels->format->format) * 8;
}

uint32_t* SurfacePixels(Surface* surface) {
    return surface != nullptr ? static_cast<uint32_t*>(surface->pixels->pixels) : nullptr;
}

uint32_t ReadPixel(const Surface* surface, int x, int y) {
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->pixels->w || y >= surface->pixels->h) return 0;
    return static_cast<const uint32_t*>(surface->pixels->pixels)[y * (surface->pixels->pitch / 4) + x];
}

void WritePixel(Surface* surface, int x, int y, uint32_t pixel) {
    if (surface == nullptr || x < 0 || y < 0 || x >= surface->pixels->w || y >= surface->pixels->h) return;
    static_cast<uint32_t*>(surface->pixels->pixels)[y * (surface->pixels->pitch / 4) + x] = pixel & 0x00FFFFFFu;
}

void SetSourceKey(Surface* surface, uint32_t key) {
    if (surface == nullptr) return;
    surface->keyed = true;
    surface->key = key;
}

bool HasSourceKey(const Surface* surface) { return surface != nullptr && surface->keyed; }

uint32_t SourceKey(const Surface* surface) { return surface != nullptr ? surface->key : 0; }

bool IsSurfaceLost(const Surface* surface) { return surface != nullptr && surface->lost; }

void MarkSurfaceLost(Surface* surface) {
    if (surface != nullptr) surface->lost = true;
}

void RestoreSurface(Surface* surface) {
    if (surface != nullptr) surface->lost = false;
}

}  // namespace plat
