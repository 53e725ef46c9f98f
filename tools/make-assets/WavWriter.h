// RIFF wave files: 16-bit signed PCM, one channel, with the canonical 44-byte header.
#pragma once

#include "ByteBuffer.h"

constexpr int wavHeaderBytes = 44;

Bytes EncodeWav(const std::vector<int16_t>& samples, int sampleRate);
