// The keyed copy's inner loop, in one version per instruction set: the
// portable one (SSE2 where the compiler has it) and, on x86-64 processors
// that have them, AVX2 and AVX-512 versions that store only the pixels that
// are not the key. All of them leave the same pixels.
//
// The fastest version the processor has is chosen once, before the first
// copy; the environment variable VOLTERN_COPY_PATH ("sse2", "avx2" or
// "avx512") forces one, so that each can be run and measured.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

enum CopyPath : int {
    copyPathSse2,
    copyPathAvx2,
    copyPathAvx512,
    copyPathCount,
};

// "sse2", "avx2" or "avx512".
const char* CopyPathName(int path);
bool CopyPathSupported(int path);
// The path keyed copies take now.
int KeyedCopyPath();
// Switches the path; false, and nothing changes, when the processor lacks it.
bool UseKeyedCopyPath(int path);

// Copies a rectangle of width x height pixels, rows `fromPitch` and
// `toPitch` pixels apart, leaving the destination where the source equals
// the key. The rectangles must not overlap.
void CopyRowsKeyed(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from, ptrdiff_t fromPitch, int width,
                   int height, uint32_t key);

}  // namespace plat
