#include "platform/Surfaces.h"

#include <SDL.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <array>
#include <cstring>

#include "platform/FailureInjection.h"
#include "platform/PlatformInternal.h"

namespace plat {
namespace {

std::array<Surface, surfaceCapacity> surfaceTable{};
int liveSurfaces = 0;

// The pixels of the surfaces live side by side in one reserved stretch of
// address space, advised for huge pages: loading the game's images then costs
// a page fault per 2 MB instead of per 4 KB, and memory fresh from the system
// is already black, so nothing is cleared twice. Only what is used is ever
// backed by memory. A released surface's block stays with its record for the
// next surface it fits (a restore reloads each image into its own block);
// when the last surface of the store goes, the store is given back whole.
// Surfaces that do not fit fall back to memory of their own.
constexpr size_t storeReserve = size_t{1} << 30;
constexpr size_t hugePage = size_t{2} << 20;
constexpr size_t blockAlignment = 64;

uint8_t* store = nullptr;
size_t storeTop = 0;    // everything from here on is untouched, so black
int liveBlocks = 0;

struct PixelBlock {
    size_t offset;
    size_t bytes;  // 0: the record has no block
};
std::array<PixelBlock, surfaceCapacity> blocks{};

bool ReserveStore() {
    if (store != nullptr) return true;
    void* reserved = mmap(nullptr, storeReserve + hugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED) return false;
    // Huge pages need a start on a huge-page boundary.
    const uintptr_t start = (reinterpret_cast<uintptr_t>(reserved) + hugePage - 1) & ~(hugePage - 1);
    store = reinterpret_cast<uint8_t*>(start);
    madvise(store, storeReserve, MADV_HUGEPAGE);
    return true;
}

void EmptyStore() {
    if (store != nullptr && storeTop > 0) {
        madvise(store, storeTop, MADV_DONTNEED);
        ASAN_UNPOISON_MEMORY_REGION(store, storeTop);
    }
    storeTop = 0;
    blocks.fill(PixelBlock{0, 0});
}

int RecordIndex(const Surface* surface) { return static_cast<int>(surface - surfaceTable.data()); }

// A free record for a surface of `bytes` pixel bytes and where its pixels go:
// the smallest kept block it fits, else new room at the top of the store.
// `reused` tells whether the block held pixels before. nullptr pixels: the
// store cannot hold it.
Surface* TakeRecord(size_t bytes, uint8_t** pixels, bool* reused) {
    *pixels = nullptr;
    *reused = false;
    Surface* withoutBlock = nullptr;
    Surface* bestFit = nullptr;
    for (Surface& surface : surfaceTable) {
        if (surface.pixels != nullptr) continue;
        const PixelBlock& block = blocks[RecordIndex(&surface)];
        if (block.bytes == 0) {
            if (withoutBlock == nullptr) withoutBlock = &surface;
        } else if (block.bytes >= bytes && (bestFit == nullptr || block.bytes < blocks[RecordIndex(bestFit)].bytes)) {
            bestFit = &surface;
        }
    }
    if (bestFit != nullptr) {
        *pixels = store + blocks[RecordIndex(bestFit)].offset;
        *reused = true;
        return bestFit;
    }
    Surface* record = withoutBlock;
    if (record == nullptr) {
        // Every free record keeps a block too small: the first gives its up.
        for (Surface& surface : surfaceTable) {
            if (surface.pixels == nullptr) {
                record = &surface;
                break;
            }
        }
        if (record == nullptr) return nullptr;
        blocks[RecordIndex(record)] = PixelBlock{0, 0};
    }
    if (ReserveStore() && bytes <= storeReserve - storeTop) {
        *pixels = store + storeTop;
        blocks[RecordIndex(record)] = PixelBlock{storeTop, bytes};
        storeTop += bytes;
    }
    return record;
}

// A surface of the given size; its pixels are black when `black` is set,
// else whatever the caller is about to overwrite.
Surface* MakeSurface(int width, int height, int memory, bool black) {
    if (width <= 0 || height <= 0 || FailsNow(failSurface)) return nullptr;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t bytes = (rowBytes * static_cast<size_t>(height) + blockAlignment - 1) & ~(blockAlignment - 1);
    uint8_t* pixels = nullptr;
    bool reused = false;
    Surface* surface = TakeRecord(bytes, &pixels, &reused);
    if (surface == nullptr) return nullptr;
    SDL_Surface* picture = nullptr;
    if (pixels != nullptr) {
        ASAN_UNPOISON_MEMORY_REGION(pixels, bytes);
        picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, static_cast<int>(rowBytes),
                                                     SDL_PIXELFORMAT_XRGB8888);
        if (picture != nullptr && reused && black) std::memset(pixels, 0, rowBytes * static_cast<size_t>(height));
    } else {
        picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    }
    if (picture == nullptr) return nullptr;
    *surface = Surface{picture, memory, false, false, 0};
    ++liveSurfaces;
    if (pixels != nullptr) ++liveBlocks;
    return surface;
}

}  // namespace

Surface* CreateSurface(int width, int height, int memory) { return MakeSurface(width, height, memory, true); }

Surface* CreateSurfaceToFill(int width, int height, int memory) { return MakeSurface(width, height, memory, false); }

void ReleaseSurface(Surface* surface) {
    if (surface == nullptr || surface->pixels == nullptr) return;
    const PixelBlock block = blocks[RecordIndex(surface)];
    const bool inStore = block.bytes != 0;
    SDL_FreeSurface(surface->pixels);
    // A block kept for the next surface is out of bounds until then, so the
    // sanitizers still see a use of a released surface's pixels.
    if (inStore) ASAN_POISON_MEMORY_REGION(store + block.offset, block.bytes);
    *surface = Surface{};
    --liveSurfaces;
    if (inStore && --liveBlocks == 0) EmptyStore();
}

int LiveSurfaceCount() { return liveSurfaces; }

size_t SurfaceStoreBytes() { return storeTop; }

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
