// Each version is compiled for its own instruction set by a target attribute
// on the function, so the program as a whole still runs on any x86-64
// processor; a version is only called once the processor is known to have it.
#include "platform/KeyedCopy.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#define VOLTERN_WIDE_COPIES 1
#endif

namespace plat {
namespace {

using RowsCopy = void (*)(uint32_t*, ptrdiff_t, const uint32_t*, ptrdiff_t, int, int, uint32_t);

// Reads source and destination four pixels at a time and writes every pixel
// back, merged.
void CopyRowsSse2(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from, ptrdiff_t fromPitch, int width,
                  int height, uint32_t key) {
    for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
        int x = 0;
#if defined(__SSE2__)
        const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
        for (; x + 4 <= width; x += 4) {
            const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
            const __m128i keep = _mm_cmpeq_epi32(source, keys);
            const __m128i merged =
                _mm_or_si128(_mm_and_si128(keep, destination), _mm_andnot_si128(keep, source));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), merged);
        }
#endif
        for (; x < width; ++x) {
            const uint32_t pixel = from[x];
            if (pixel != key) to[x] = pixel;
        }
    }
}

#if defined(VOLTERN_WIDE_COPIES)

// The SSE2 loop's merge, eight and four pixels wide: each pixel of the group
// from the source, or from the destination where the source is the key.
__attribute__((target("avx2"))) inline __m256i Merge8(const uint32_t* from, const uint32_t* to, __m256i keys) {
    const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    return _mm256_blendv_epi8(source, destination, _mm256_cmpeq_epi32(source, keys));
}

__attribute__((target("avx2"))) inline __m128i Merge4(const uint32_t* from, const uint32_t* to, __m128i keys) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    return _mm_blendv_epi8(source, destination, _mm_cmpeq_epi32(source, keys));
}

// Whole groups merged and stored unmasked, for processors whose masked
// stores are slow. A pixel under the key is written back with the value it
// had, which is exact only because nothing else writes the destination
// meanwhile; a group that is all key is left alone. A row that is not a
// whole number of groups ends with a group that overlaps the one before:
// merged from what source and destination held before the row was touched,
// and stored last, it writes the overlapped pixels with the values they
// already got, and nothing before the row's start or past its end is read
// or written. Rows under four pixels go one pixel at a time.
__attribute__((target("avx2"))) void CopyRowsAvx2Blend(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from,
                                                       ptrdiff_t fromPitch, int width, int height, uint32_t key) {
    const __m256i keys = _mm256_set1_epi32(static_cast<int>(key));
    const __m128i keys4 = _mm_set1_epi32(static_cast<int>(key));
    if (width >= 8) {
        const int last = width - 8;
        for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
            const __m256i lastGroup = Merge8(from + last, to + last, keys);
            for (int x = 0; x < last; x += 8) {
                const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
                const __m256i keep = _mm256_cmpeq_epi32(source, keys);
                if (_mm256_movemask_epi8(keep) == -1) continue;
                const __m256i destination = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), _mm256_blendv_epi8(source, destination, keep));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + last), lastGroup);
        }
        return;
    }
    if (width >= 4) {
        const int last = width - 4;
        for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
            const __m128i lastGroup = Merge4(from + last, to + last, keys4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), Merge4(from, to, keys4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + last), lastGroup);
        }
        return;
    }
    for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = from[x];
            if (pixel != key) to[x] = pixel;
        }
    }
}

// Eight pixels at a time: the destination is never read, and only the
// pixels that are not the key are stored. The last, partial group is read
// and stored under a mask of the lanes inside the row, so nothing outside the
// rectangle is touched.
__attribute__((target("avx2"))) void CopyRowsAvx2(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from,
                                                  ptrdiff_t fromPitch, int width, int height, uint32_t key) {
    const __m256i keys = _mm256_set1_epi32(static_cast<int>(key));
    const __m256i all = _mm256_set1_epi32(-1);
    const __m256i inTail =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(width % 8), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const int whole = width - width % 8;
    for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
        for (int x = 0; x < whole; x += 8) {
            const __m256i source = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
            const __m256i drawn = _mm256_xor_si256(_mm256_cmpeq_epi32(source, keys), all);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + x), drawn, source);
        }
        if (whole < width) {
            const __m256i source = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + whole), inTail);
            const __m256i drawn = _mm256_andnot_si256(_mm256_cmpeq_epi32(source, keys), inTail);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + whole), drawn, source);
        }
    }
}

// Sixteen pixels at a time, the same way, with the masks in mask registers.
// Most cells the game draws are at most 32 pixels wide; their rows are done
// without an inner loop, and a row with nothing to draw (above and below a
// round bullet) stores nothing: even an empty masked store takes the store
// port.
__attribute__((target("avx512f"))) void CopyRowsAvx512(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from,
                                                      ptrdiff_t fromPitch, int width, int height, uint32_t key) {
    const __m512i keys = _mm512_set1_epi32(static_cast<int>(key));
    if (width <= 16) {
        const __mmask16 lanes = static_cast<__mmask16>((1u << width) - 1u);
        for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
            const __m512i source = _mm512_maskz_loadu_epi32(lanes, from);
            const __mmask16 drawn = _mm512_mask_cmpneq_epi32_mask(lanes, source, keys);
            if (drawn != 0) _mm512_mask_storeu_epi32(to, drawn, source);
        }
        return;
    }
    if (width <= 32) {
        const __mmask16 lanes = static_cast<__mmask16>((1u << (width - 16)) - 1u);
        for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
            const __m512i left = _mm512_loadu_si512(from);
            const __m512i right = _mm512_maskz_loadu_epi32(lanes, from + 16);
            const __mmask16 drawnLeft = _mm512_cmpneq_epi32_mask(left, keys);
            const __mmask16 drawnRight = _mm512_mask_cmpneq_epi32_mask(lanes, right, keys);
            if ((drawnLeft | drawnRight) == 0) continue;
            _mm512_mask_storeu_epi32(to, drawnLeft, left);
            _mm512_mask_storeu_epi32(to + 16, drawnRight, right);
        }
        return;
    }
    const __mmask16 inTail = static_cast<__mmask16>((1u << (width % 16)) - 1u);
    const int whole = width - width % 16;
    for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
        for (int x = 0; x < whole; x += 16) {
            const __m512i source = _mm512_loadu_si512(from + x);
            _mm512_mask_storeu_epi32(to + x, _mm512_cmpneq_epi32_mask(source, keys), source);
        }
        if (whole < width) {
            const __m512i source = _mm512_maskz_loadu_epi32(inTail, from + whole);
            _mm512_mask_storeu_epi32(to + whole, _mm512_mask_cmpneq_epi32_mask(inTail, source, keys), source);
        }
    }
}

#endif

const char* const pathNames[copyPathCount] = {"sse2", "avx2-blend", "avx2", "avx512"};

const RowsCopy pathCopies[copyPathCount] = {
    CopyRowsSse2,
#if defined(VOLTERN_WIDE_COPIES)
    CopyRowsAvx2Blend,
    CopyRowsAvx2,
    CopyRowsAvx512,
#else
    nullptr,
    nullptr,
    nullptr,
#endif
};

bool Supported(int path) {
    if (path < 0 || path >= copyPathCount || pathCopies[path] == nullptr) return false;
#if defined(VOLTERN_WIDE_COPIES)
    // The choice may run before the constructors that would fill in what the
    // processor has.
    __builtin_cpu_init();
    if (path == copyPathAvx2Blend || path == copyPathAvx2) return __builtin_cpu_supports("avx2");
    if (path == copyPathAvx512) return __builtin_cpu_supports("avx512f");
#endif
    return true;
}

// The default for the processor at hand, from CPUID's maker and family.
int ProcessorPath() {
    int maker = makerOther;
    int family = 0;
#if defined(VOLTERN_WIDE_COPIES)
    unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) != 0) {
        char name[13];
        std::memcpy(name, &ebx, 4);
        std::memcpy(name + 4, &edx, 4);
        std::memcpy(name + 8, &ecx, 4);
        name[12] = '\0';
        if (std::strcmp(name, "GenuineIntel") == 0) maker = makerIntel;
        if (std::strcmp(name, "AuthenticAMD") == 0) maker = makerAmd;
    }
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0) {
        family = static_cast<int>((eax >> 8) & 0xF);
        if (family == 0xF) family += static_cast<int>((eax >> 20) & 0xFF);
    }
#endif
    return DefaultCopyPath(maker, family, Supported(copyPathAvx2), Supported(copyPathAvx512));
}

// The default path, or the one the environment forces when the processor
// has it.
int ChoosePath() {
    const char* forced = std::getenv("VOLTERN_COPY_PATH");
    if (forced == nullptr || forced[0] == '\0') return ProcessorPath();
    for (int path = 0; path < copyPathCount; ++path) {
        if (std::strcmp(forced, pathNames[path]) != 0) continue;
        if (Supported(path)) return path;
        std::fprintf(stderr, "VOLTERN_COPY_PATH=%s: this processor cannot run it; using %s\n", forced,
                     pathNames[ProcessorPath()]);
        return ProcessorPath();
    }
    std::fprintf(stderr, "VOLTERN_COPY_PATH=%s: not a copy path (sse2, avx2-blend, avx2, avx512); using %s\n",
                 forced, pathNames[ProcessorPath()]);
    return ProcessorPath();
}

int chosenPath = ChoosePath();

}  // namespace

const char* CopyPathName(int path) { return path >= 0 && path < copyPathCount ? pathNames[path] : "none"; }

bool CopyPathSupported(int path) { return Supported(path); }

int KeyedCopyPath() { return chosenPath; }

// Masked stores are taken only where they are known to be fast: AVX-512's
// on every Intel processor that has them, and on AMD's families 19h (Zen 4)
// and 1Ah (Zen 5). AVX2's vpmaskmovd is microcoded on AMD through Zen 4
// (three to four times slower than SSE2 on Zen 1), and what it costs on
// Intel's small cores, which have AVX2 but no AVX-512, is not known here, so
// every other processor with AVX2 merges whole groups: that is the SSE2 loop
// twice as wide, never slower than it.
int DefaultCopyPath(int maker, int family, bool hasAvx2, bool hasAvx512) {
    const bool fastMaskedStores = maker == makerIntel || (maker == makerAmd && (family == 0x19 || family == 0x1A));
    if (hasAvx512 && fastMaskedStores) return copyPathAvx512;
    if (hasAvx2) return copyPathAvx2Blend;
    return copyPathSse2;
}

bool UseKeyedCopyPath(int path) {
    if (!Supported(path)) return false;
    chosenPath = path;
    return true;
}

void CopyRowsKeyed(uint32_t* to, ptrdiff_t toPitch, const uint32_t* from, ptrdiff_t fromPitch, int width,
                   int height, uint32_t key) {
    pathCopies[chosenPath](to, toPitch, from, fromPitch, width, height, key);
}

}  // namespace plat
