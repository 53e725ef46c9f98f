// Uncompressed 24-bit Windows bitmaps: bottom-up rows of blue, green, red bytes,
// each row padded to a multiple of 4 bytes.
#pragma once

#include "ByteBuffer.h"
#include "Canvas.h"

constexpr int bmpHeaderBytes = 54;  // 14-byte file header + 40-byte info header

int BmpRowBytes(int width);
Bytes EncodeBmp(const Canvas& canvas);
