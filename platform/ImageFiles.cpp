#include "platform/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/PlatformInternal.h"
#include "platform/Surfaces.h"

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

// Where a picture's pixel rows lie in its file.
struct PixelLayout {
    int64_t width;
    int64_t height;
    bool topDown;
    uint32_t bits;
    uint32_t compression;
    int64_t pixelOffset;
    int64_t rowBytes;
};

// SDL's reader trusts the header; this one checks that what the header
// promises (palette, masks, every row of pixels) lies inside the file, with
// sides a picture can have, before SDL sees it.
bool HeaderIsSound(FILE* file, PixelLayout* layout) {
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
    const bool topDown = height < 0;
    if (topDown) height = -height;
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
    *layout = PixelLayout{width, height, topDown, bits, compression, pixelOffset, rowBytes};
    return pixelOffset >= tableEnd && tableEnd <= fileSize && pixelOffset + rowBytes * height <= fileSize;
}

// Rows of the file read at once; a row of the widest picture fits.
constexpr int64_t chunkBytes = int64_t{1} << 18;
uint8_t chunk[chunkBytes];

// Blue, green, red bytes to 0x00RRGGBB pixels; four pixels are three
// little-endian words.
void ExpandRow(uint32_t* to, const uint8_t* from, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4, from += 12) {
        uint32_t words[3];
        std::memcpy(words, from, sizeof words);
        to[x] = words[0] & 0x00FFFFFFu;
        to[x + 1] = (words[0] >> 24) | ((words[1] & 0xFFFFu) << 8);
        to[x + 2] = (words[1] >> 16) | ((words[2] & 0xFFu) << 16);
        to[x + 3] = words[2] >> 8;
    }
    for (; x < width; ++x, from += 3) {
        to[x] = static_cast<uint32_t>(from[0]) | (static_cast<uint32_t>(from[1]) << 8) |
                (static_cast<uint32_t>(from[2]) << 16);
    }
}

// Uncompressed 24-bit pictures (all of the game's) are read straight into
// the surface, a chunk of rows at a time: no picture in between.
Surface* ReadTrueColour(FILE* file, const PixelLayout& layout, int memory) {
    if (std::fseek(file, static_cast<long>(layout.pixelOffset), SEEK_SET) != 0) return nullptr;
    const int width = static_cast<int>(layout.width);
    const int height = static_cast<int>(layout.height);
    Surface* surface = CreateSurfaceToFill(width, height, memory);
    if (surface == nullptr) return nullptr;
    uint32_t* pixels = SurfacePixels(surface);
    const ptrdiff_t pitch = SurfacePitch(surface);
    const int rowsPerChunk = static_cast<int>(chunkBytes / layout.rowBytes);
    for (int first = 0; first < height; first += rowsPerChunk) {
        const int rows = first + rowsPerChunk <= height ? rowsPerChunk : height - first;
        if (std::fread(chunk, static_cast<size_t>(layout.rowBytes), static_cast<size_t>(rows), file) !=
            static_cast<size_t>(rows)) {
            ReleaseSurface(surface);
            return nullptr;
        }
        for (int r = 0; r < rows; ++r) {
            const int fileRow = first + r;
            const int y = layout.topDown ? fileRow : height - 1 - fileRow;
            ExpandRow(pixels + y * pitch, chunk + r * layout.rowBytes, width);
        }
    }
    return surface;
}

// Every other kind through SDL's reader, converted into the surface's pixels.
Surface* ReadThroughSdl(const char* path, int memory) {
    SDL_Surface* decoded = SDL_LoadBMP(path);
    if (decoded == nullptr) return nullptr;
    // A plain copy, as a format conversion does it, whatever alpha the file has.
    Surface* surface = CreateSurfaceToFill(decoded->w, decoded->h, memory);
    if (surface != nullptr && (SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_NONE) != 0 ||
                               SDL_BlitSurface(decoded, nullptr, surface->pixels, nullptr) != 0)) {
        ReleaseSurface(surface);
        surface = nullptr;
    }
    SDL_FreeSurface(decoded);
    if (surface == nullptr) return nullptr;
    // The converter may fill the unused byte; black must be exactly 0.
    SDL_Surface* converted = surface->pixels;
    for (int y = 0; y < converted->h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(converted->pixels) + y * converted->pitch);
        for (int x = 0; x < converted->w; ++x) row[x] &= 0x00FFFFFFu;
    }
    return surface;
}

}  // namespace

Surface* LoadBmp(const char* path, int memory) {
    char resolved[1024];
    if (!ResolvePath(path, resolved, sizeof resolved)) return nullptr;
    FILE* file = std::fopen(resolved, "rb");
    if (file == nullptr) return nullptr;
    PixelLayout layout{};
    const bool sound = HeaderIsSound(file, &layout);
    const bool trueColour = sound && layout.bits == 24 && layout.compression == bitmapRgb;
    Surface* surface = trueColour ? ReadTrueColour(file, layout, memory) : nullptr;
    std::fclose(file);
    if (!sound || trueColour) return surface;
    return ReadThroughSdl(resolved, memory);
}

bool SavePng(const Surface* surface, const char* path) {
    if (surface == nullptr) return false;
    SDL_RWops* file = SDL_RWFromFile(path, "wb");
    if (file == nullptr) return false;
    // IMG_SavePNG closes the file itself and drops the close's result, yet
    // the last buffered bytes, and so a full disk, meet the file only there.
    const bool written = IMG_SavePNG_RW(surface->pixels, file, 0) == 0;
    const bool closed = SDL_RWclose(file) == 0;
    return written && closed;
}

}  // namespace plat
