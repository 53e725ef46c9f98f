#include "platform/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>

#include "platform/Files.h"
#include "platform/PlatformInternal.h"

namespace plat {
namespace {

constexpr int fileHeaderBytes = 14;
constexpr int maxInfoHeaderBytes = 124;
constexpr int64_t maxSide = 32767;
constexpr uint32_t bitmapRgb = 0;        // uncompressed
constexpr uint32_t bitmapBitFields = 3;  // uncompressed, with colour masks

uint32_t Word16(const uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

uint32_t Word32(const uint8_t* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// SDL's reader trusts the header; this one checks that what the header
// promises (palette, masks, every row of pixels) lies inside the file, with
// sides a picture can have, before SDL sees it.
bool HeaderIsSound(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(file);
    if (end < fileHeaderBytes + 12 || std::fseek(file, 0, SEEK_SET) != 0) return false;
    const int64_t fileSize = end;

    uint8_t header[fileHeaderBytes + maxInfoHeaderBytes] = {};
    const size_t got = std::fread(header, 1, sizeof header, file);
    if (got < fileHeaderBytes + 12 || header[0] != 'B' || header[1] != 'M') return false;
    const int64_t pixelOffset = Word32(header + 10);
    const int64_t infoBytes = Word32(header + 14);
    const uint8_t* info = header + fileHeaderBytes;

    int64_t width = 0;
    int64_t height = 0;
    uint32_t planes = 0;
    uint32_t bits = 0;
    uint32_t compression = bitmapRgb;
    int64_t colours = 0;
    int64_t paletteEntryBytes = 4;
    if (infoBytes == 12) {
        width = Word16(info + 4);
        height = Word16(info + 6);
        planes = Word16(info + 8);
        bits = Word16(info + 10);
        paletteEntryBytes = 3;
    } else if (infoBytes == 40 || infoBytes == 52 || infoBytes == 56 || infoBytes == 108 || infoBytes == 124) {
        if (static_cast<int64_t>(got) < fileHeaderBytes + infoBytes) return false;
        width = static_cast<int32_t>(Word32(info + 4));
        height = static_cast<int32_t>(Word32(info + 8));
        planes = Word16(info + 12);
        bits = Word16(info + 14);
        compression = Word32(info + 16);
        colours = Word32(info + 32);
    } else {
        return false;
    }
    if (height < 0) height = -height;  // rows stored top-down
    if (width < 1 || height < 1 || width > maxSide || height > maxSide || planes != 1) return false;

    const bool paletted = bits == 1 || bits == 4 || bits == 8;
    if (!paletted && bits != 16 && bits != 24 && bits != 32) return false;
    if (compression != bitmapRgb && !(compression == bitmapBitFields && (bits == 16 || bits == 32))) return false;

    int64_t tableEnd = fileHeaderBytes + infoBytes;
    // The three masks follow a 40-byte header; longer headers hold them.
    if (compression == bitmapBitFields && infoBytes == 40) tableEnd += 12;
    if (paletted) {
        const int64_t most = int64_t{1} << bits;
        if (colours == 0) colours = most;
        if (colours > most) return false;
        tableEnd += colours * paletteEntryBytes;
    }
    const int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return pixelOffset >= tableEnd && tableEnd <= fileSize && pixelOffset + rowBytes * height <= fileSize;
}

}  // namespace

Surface* LoadBmp(const char* path) {
    char resolved[1024];
    if (!ResolvePath(path, resolved, sizeof resolved)) return nullptr;
    FILE* file = std::fopen(resolved, "rb");
    if (file == nullptr) return nullptr;
    const bool sound = HeaderIsSound(file);
    std::fclose(file);
    if (!sound) return nullptr;

    SDL_Surface* decoded = SDL_LoadBMP(resolved);
    if (decoded == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return nullptr;
    // The converter may fill the unused byte; black must be exactly 0.
    for (int y = 0; y < converted->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(converted->pixels) + y * converted->pitch);
        for (int x = 0; x < converted->w; ++x) row[x] &= 0x00FFFFFFu;
    }
    return AdoptSdlSurface(converted);
}

bool SavePng(const Surface* surface, const char* path) {
    if (surface == nullptr) return false;
    return IMG_SavePNG(surface->pixels, path) == 0;
}

}  // namespace plat
