// The wave reader: a RIFF "WAVE" form with a "fmt " and a "data" chunk.
// The file is read whole and every chunk is checked against its container
// before a byte of it is touched, so a damaged file fails cleanly.
#include <cstdlib>
#include <cstring>

#include "engine/WaveFile.h"
#include "engine/kvSound.h"
#include "platform/Files.h"

namespace {

constexpr size_t maximumWaveBytes = 256u * 1024 * 1024;
constexpr uint32_t formatFieldsSize = 16;  // tag, channels, rate, bytes a second, block align, bits
constexpr uint32_t formatBlockHeadSize = 18;  // the 16 bytes and the extra size
constexpr uint16_t formatTagPcm = 1;

struct Chunk {
    const uint8_t* body;
    uint32_t size;
};

uint32_t Little32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

uint16_t Little16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

// The first chunk called `id` among the chunks from `at` to `end`. A chunk
// that runs past `end` ends the search unfound.
bool FindChunk(const uint8_t* at, const uint8_t* end, const char* id, Chunk* found) {
    while (end - at >= 8) {
        const uint32_t size = Little32(at + 4);
        if (size > static_cast<size_t>(end - at - 8)) return false;
        if (std::memcmp(at, id, 4) == 0) {
            *found = Chunk{at + 8, size};
            return true;
        }
        const size_t step = 8 + static_cast<size_t>(size) + (size & 1u);  // chunks are padded to even
        if (step > static_cast<size_t>(end - at)) return false;
        at += step;
    }
    return false;
}

// The format and sample blocks of a whole file held in memory.
bool ParseWave(const uint8_t* file, size_t size, uint8_t** format, uint32_t* formatSize, uint8_t** data,
               uint32_t* dataSize) {
    if (size < 12 || std::memcmp(file, "RIFF", 4) != 0) return false;
    const uint32_t riffSize = Little32(file + 4);
    if (riffSize < 4 || riffSize > size - 8 || std::memcmp(file + 8, "WAVE", 4) != 0) return false;
    const uint8_t* formStart = file + 12;
    const uint8_t* formEnd = file + 8 + riffSize;

    Chunk fmt;
    if (!FindChunk(formStart, formEnd, "fmt ", &fmt) || fmt.size < formatFieldsSize) return false;
    uint16_t extraSize = 0;
    if (Little16(fmt.body) != formatTagPcm) {
        if (fmt.size < formatBlockHeadSize) return false;
        extraSize = Little16(fmt.body + formatFieldsSize);
        if (formatBlockHeadSize + extraSize > fmt.size) return false;
    }

    Chunk samples;
    if (!FindChunk(formStart, formEnd, "data", &samples) || samples.size == 0) return false;

    const uint32_t blockSize = formatBlockHeadSize + extraSize;
    uint8_t* block = static_cast<uint8_t*>(std::malloc(blockSize));
    uint8_t* sampleBlock = static_cast<uint8_t*>(std::malloc(samples.size));
    if (block == nullptr || sampleBlock == nullptr) {
        std::free(block);
        std::free(sampleBlock);
        return false;
    }
    std::memcpy(block, fmt.body, formatFieldsSize);
    block[16] = static_cast<uint8_t>(extraSize & 0xFF);
    block[17] = static_cast<uint8_t>(extraSize >> 8);
    if (extraSize > 0) std::memcpy(block + formatBlockHeadSize, fmt.body + formatBlockHeadSize, extraSize);
    std::memcpy(sampleBlock, samples.body, samples.size);
    *format = block;
    *formatSize = blockSize;
    *data = sampleBlock;
    *dataSize = samples.size;
    return true;
}

}  // namespace

plat::WaveFormat DecodeWaveFormat(const uint8_t* formatBlock) {
    return plat::WaveFormat{Little16(formatBlock), Little16(formatBlock + 2), static_cast<int>(Little32(formatBlock + 4)),
                            Little16(formatBlock + 12), Little16(formatBlock + 14)};
}

int kvSound::ReadWaveFile(const char* path, uint8_t** format, uint32_t* formatSize, uint8_t** data,
                          uint32_t* dataSize) {
    *format = nullptr;
    *data = nullptr;
    *formatSize = 0;
    *dataSize = 0;
    size_t size = 0;
    uint8_t* file = plat::ReadWholeFile(path, maximumWaveBytes, &size);
    if (file == nullptr) return 1;
    const bool read = ParseWave(file, size, format, formatSize, data, dataSize);
    std::free(file);
    return read ? 0 : 1;
}
