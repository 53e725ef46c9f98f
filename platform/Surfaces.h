// Surfaces: pixel buffers of 32-bit XRGB pixels (0x00RRGGBB; the top byte is
// always 0, so black is exactly 0), each with an optional source colour key,
// the memory kind it was asked for, and a lost flag.
//
// All surfaces live in main memory; the memory kind is only recorded. A
// surface is lost when the renderer reports that its device or its targets
// were reset (tests mark surfaces lost themselves); copies and fills that
// touch a lost surface do nothing and say so, until it is restored.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

struct Surface;

enum SurfaceMemory : int {
    memoryDriverChoice = 1,  // video memory where the driver can
    memorySystem = 2,
};

enum SurfaceResult : int {
    surfaceDone = 0,
    surfaceLost = 1,      // a surface involved is lost; nothing was done
    surfaceRejected = 2,  // a rectangle does not fit its surface, or is empty; nothing was done
};

// At most this many surfaces exist at once.
constexpr int surfaceCapacity = 1024;

// A black surface; nullptr when it cannot be allocated.
Surface* CreateSurface(int width, int height, int memory);
void ReleaseSurface(Surface* surface);
int LiveSurfaceCount();
// Bytes of the one store that holds the surfaces' pixels side by side, kept
// blocks of released surfaces included; 0 once every surface has gone.
size_t SurfaceStoreBytes();

int SurfaceWidth(const Surface* surface);
int SurfaceHeight(const Surface* surface);
// Distance between rows, in pixels.
int SurfacePitch(const Surface* surface);
int SurfaceMemoryKind(const Surface* surface);
// Bits per pixel of the surface's format; 0 when it cannot be read.
int SurfaceBitsPerPixel(const Surface* surface);

// The pixel value of a colour in the surfaces' format.
constexpr uint32_t PixelOfRgb(int red, int green, int blue) {
    return (static_cast<uint32_t>(red & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           static_cast<uint32_t>(blue & 0xFF);
}

// Pixel access; reads outside the surface give 0, writes there do nothing.
uint32_t* SurfacePixels(Surface* surface);
uint32_t ReadPixel(const Surface* surface, int x, int y);
void WritePixel(Surface* surface, int x, int y, uint32_t pixel);

// Keyed copies leave the destination unchanged where the source pixel equals
// the key; a surface without a key copies whole.
void SetSourceKey(Surface* surface, uint32_t key);
bool HasSourceKey(const Surface* surface);
uint32_t SourceKey(const Surface* surface);

bool IsSurfaceLost(const Surface* surface);
void MarkSurfaceLost(Surface* surface);
// Clears the lost flag; the pixels are whatever they were.
void RestoreSurface(Surface* surface);

// Copies the source rectangle (left, top)-(right, bottom), right and bottom
// exclusive, to (x, y) of the destination. Both rectangles must lie inside
// their surfaces.
int CopyRect(Surface* destination, int x, int y, Surface* source, int left, int top, int right, int bottom,
             bool keyed);
// Stretches the source rectangle over the whole destination (nearest pixel).
int StretchCopy(Surface* destination, Surface* source, int left, int top, int right, int bottom);
int FillRect(Surface* surface, int left, int top, int right, int bottom, uint32_t pixel);

}  // namespace plat
