// BMP files written by the tests themselves, into a folder of this process's
// own beside the test program, where kvDraw::LoadObject looks for names.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/kvSystem.h"

// What to write. Pixels are XRGB values (0x00RRGGBB) from `pixelAt`; the
// header fields can be set to anything, true or not.
struct BmpPicture {
    int width;
    int height;  // negative: rows stored top-down
    int bits;    // 8 (palette built from the pixels), 16 (5-5-5), 24 or 32
    uint32_t (*pixelAt)(int x, int y);
    uint32_t compression;
    uint32_t infoSize;
    int planes;
    uint32_t coloursUsed;  // 8 bits: 0 writes the palette's own count
};

constexpr int testBmpCapacity = 1 << 16;

struct BmpBytes {
    uint8_t data[testBmpCapacity];
    int size;
    int pixelOffsetAt;  // where the file header keeps the pixels' offset
};

inline void PutWord16(BmpBytes& bytes, int at, uint32_t value) {
    bytes.data[at] = static_cast<uint8_t>(value);
    bytes.data[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutWord32(BmpBytes& bytes, int at, uint32_t value) {
    PutWord16(bytes, at, value & 0xFFFFu);
    PutWord16(bytes, at + 2, value >> 16);
}

inline uint32_t GetWord32(const BmpBytes& bytes, int at) {
    return bytes.data[at] | (bytes.data[at + 1] << 8) | (bytes.data[at + 2] << 16) |
           (static_cast<uint32_t>(bytes.data[at + 3]) << 24);
}

// The picture as a file, with a 14-byte file header and an info header
// of picture.infoSize bytes (40 when 0).
inline void BuildBmp(const BmpPicture& picture, BmpBytes& bytes) {
    std::memset(bytes.data, 0, sizeof bytes.data);
    const uint32_t infoSize = picture.infoSize != 0 ? picture.infoSize : 40;
    const int rows = picture.height < 0 ? -picture.height : picture.height;
    uint32_t palette[256];
    int paletteSize = 0;
    if (picture.bits == 8) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const uint32_t colour = picture.pixelAt(x, y);
                int index = 0;
                while (index < paletteSize && palette[index] != colour) ++index;
                if (index == paletteSize && paletteSize < 256) palette[paletteSize++] = colour;
            }
        }
    }
    const int rowBytes = (picture.width * picture.bits + 31) / 32 * 4;
    const int paletteAt = 14 + static_cast<int>(infoSize < 124 ? infoSize : 124);
    const int pixelsAt = paletteAt + paletteSize * 4;
    bytes.size = pixelsAt + rowBytes * rows;
    bytes.pixelOffsetAt = 10;
    bytes.data[0] = 'B';
    bytes.data[1] = 'M';
    PutWord32(bytes, 2, static_cast<uint32_t>(bytes.size));
    PutWord32(bytes, 10, static_cast<uint32_t>(pixelsAt));
    PutWord32(bytes, 14, infoSize);
    PutWord32(bytes, 18, static_cast<uint32_t>(picture.width));
    PutWord32(bytes, 22, static_cast<uint32_t>(picture.height));
    PutWord16(bytes, 26, static_cast<uint32_t>(picture.planes));
    PutWord16(bytes, 28, static_cast<uint32_t>(picture.bits));
    PutWord32(bytes, 30, picture.compression);
    PutWord32(bytes, 34, static_cast<uint32_t>(rowBytes * rows));
    PutWord32(bytes, 46, picture.coloursUsed != 0 ? picture.coloursUsed : static_cast<uint32_t>(paletteSize));
    for (int i = 0; i < paletteSize; ++i) PutWord32(bytes, paletteAt + i * 4, palette[i]);  // blue, green, red, 0
    for (int y = 0; y < rows; ++y) {
        const int stored = picture.height < 0 ? y : rows - 1 - y;  // bottom-up unless the height is negative
        uint8_t* row = bytes.data + pixelsAt + stored * rowBytes;
        for (int x = 0; x < picture.width; ++x) {
            const uint32_t colour = picture.pixelAt(x, y);
            const uint32_t red = (colour >> 16) & 0xFF;
            const uint32_t green = (colour >> 8) & 0xFF;
            const uint32_t blue = colour & 0xFF;
            switch (picture.bits) {
            case 8: {
                int index = 0;
                while (palette[index] != colour) ++index;
                row[x] = static_cast<uint8_t>(index);
                break;
            }
            case 16: {
                const uint32_t packed = ((red >> 3) << 10) | ((green >> 3) << 5) | (blue >> 3);
                row[x * 2] = static_cast<uint8_t>(packed);
                row[x * 2 + 1] = static_cast<uint8_t>(packed >> 8);
                break;
            }
            case 24:
                row[x * 3] = static_cast<uint8_t>(blue);
                row[x * 3 + 1] = static_cast<uint8_t>(green);
                row[x * 3 + 2] = static_cast<uint8_t>(red);
                break;
            default:  // 32: the unused byte is not 0, and must not show
                row[x * 4] = static_cast<uint8_t>(blue);
                row[x * 4 + 1] = static_cast<uint8_t>(green);
                row[x * 4 + 2] = static_cast<uint8_t>(red);
                row[x * 4 + 3] = 0x7F;
                break;
            }
        }
    }
}

// The folder (relative to the program's directory) the test bitmaps go in,
// made on first use: "bmNNNNN" for this process.
inline const char* TestBitmapFolder() {
    static char folder[16];
    if (folder[0] == '\0') std::snprintf(folder, sizeof folder, "bm%d", static_cast<int>(getpid()) % 100000);
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), folder);
    mkdir(path, 0755);
    return folder;
}

// Writes the first `size` bytes as the named file of the test folder and
// returns the name to load it by ("bmNNNNN/NAME").
inline std::string WriteTestFile(const char* fileName, const uint8_t* data, int size) {
    const std::string name = std::string(TestBitmapFolder()) + "/" + fileName;
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), name.c_str());
    FILE* file = std::fopen(path, "wb");
    if (file != nullptr) {
        if (size > 0) std::fwrite(data, 1, static_cast<size_t>(size), file);
        std::fclose(file);
    }
    return name;
}

inline std::string WriteTestBmp(const char* fileName, const BmpPicture& picture) {
    static BmpBytes bytes;
    BuildBmp(picture, bytes);
    return WriteTestFile(fileName, bytes.data, bytes.size);
}

// Removes the test folder and everything in it.
inline void RemoveTestBitmapFolder() {
    char path[512];
    std::snprintf(path, sizeof path, "%s%s", kvSystem::ExeDirectory(), TestBitmapFolder());
    std::error_code error;
    std::filesystem::remove_all(path, error);
}
