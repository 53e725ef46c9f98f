// Image files: BMP pictures read into surfaces, and surfaces written as PNG.
#pragma once

namespace plat {

struct Surface;

// Reads a Windows bitmap (uncompressed or bit-field pixels of 1, 4, 8, 16,
// 24 or 32 bits) into a new surface of the picture's size, recorded with the
// given memory kind (plat::SurfaceMemory), with the top byte of every pixel 0,
// so black is exactly 0. The path is matched as plat::ResolvePath does.
// nullptr for a missing file, for any file whose header does not describe
// pixels that lie wholly inside it, and when no surface can be made.
Surface* LoadBmp(const char* path, int memory);

// Writes the surface as a PNG file; false when it cannot, up to the file's
// close (a full disk shows only there).
bool SavePng(const Surface* surface, const char* path);

}  // namespace plat
