/*
 * Serialises a Canvas as an uncompressed 24-bit BMP: a 54-byte header, then the pixel rows from
 * bottom to top, each zero-padded.
 */
#include "BmpWriter.h"

int BmpRowBytes(int width)
{
    // Three bytes per pixel, rounded up to a multiple of 4. For width 5: 15 bytes, then (15 + 3) &
    // ~3 = 16.
    return (width * 3 + 3) & ~3;
}

Bytes EncodeBmp(const Canvas& canvas)
{
    const uint32_t rowBytes = static_cast<uint32_t>(BmpRowBytes(canvas.width));
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(canvas.height);
    Bytes out;
    out.reserve(bmpHeaderBytes + imageBytes);

    out.push_back('B');
    out.push_back('M');
    AppendLe32(out, bmpHeaderBytes + imageBytes);  // file size
    AppendLe32(out, 0);                             // reserved
    AppendLe32(out, bmpHeaderBytes);                // offset of the pixels

    AppendLe32(out, 40);  // info header size
    AppendLe32(out, static_cast<uint32_t>(canvas.width));
    AppendLe32(out, static_cast<uint32_t>(canvas.height));  // positive: bottom-up
    AppendLe16(out, 1);                                     // planes
    AppendLe16(out, 24);                                    // bits per pixel
    AppendLe32(out, 0);                                     // no compression
    AppendLe32(out, imageBytes);
    AppendLe32(out, 2835);  // 72 dpi, in pixels per metre
    AppendLe32(out, 2835);
    AppendLe32(out, 0);  // no palette
    AppendLe32(out, 0);

    // The canvas stores its top row first, but a positive-height bitmap stores its bottom row
    // first, so rows are walked down from height - 1.
    for (int y = canvas.height - 1; y >= 0; --y) {
        size_t rowStart = out.size();
        for (int x = 0; x < canvas.width; ++x) {
            Rgb c = GetPixel(canvas, x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        // Pads the row with zero bytes up to rowBytes; width 5 gets one padding byte.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}
