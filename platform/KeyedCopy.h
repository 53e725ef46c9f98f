// The keyed copy's inner loop, in one version per way of doing it: the
// portable one (SSE2 where the compiler has it) and, on x86-64 processors
// that have the instructions, an AVX2 one that merges whole groups of pixels
// the way the portable one does, and AVX2 and AVX-512 ones that store only
// the pixels that are not the key. All of them leave the same pixels.
//
// The version is chosen once, before the first copy, by DefaultCopyPath from
// the processor's maker, family and instruction sets; the environment
// variable VOLTERN_COPY_PATH ("sse2", "avx2-blend", "avx2" or "avx512")
// forces one, so that each can be run and measured.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

enum CopyPath : int {
    copyPathSse2,
    copyPathAvx2Blend,
    copyPathAvx2,
    copyPathAvx512,
    copyPathCount,
};

enum ProcessorMaker : int {
    makerOther,
    makerIntel,
    makerAmd,
};

// "sse2", "avx2-blend", "avx2" or "avx512".
const char* CopyPathName(int path);
bool CopyPathSupported(int path);
// The path keyed copies take now.
int KeyedCopyPath();
// Switches the path; false, and nothing changes, when the processor lacks it.
bool UseKeyedCopyPath(int path);

// The path taken when none is forced, for a processor of this maker and
// family (CPUID's, extended family added) with or without AVX2 and AVX-512:
// masked stores only where they are known to be fast, whole-group merges
// otherwise.
int DefaultCopyPath(int maker, int family, bool hasAvx2, bool hasAvx512);

// Copies a rectangle of width x height pixels, rows `fromPitch` and
// `toPitch` pixels apart, leaving the destination where the source equals
// the key. The rectangles must not overlap.
void CopyRowsKeyed(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from, ptrdiff_t fromPitch, int width,
                   int height, uint32_t key);

}  // namespace plat
