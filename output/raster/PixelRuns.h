#pragma once
// Runs of RGB32 pixels filled with one colour or copied, eight at a time
// where the processor has AVX2. Every write of the raster surface's batches
// goes through these, row by row, so they stay inline in their callers.

#include <QRgb>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tandem {

#if defined(__x86_64__) && defined(__GNUC__)
#define TANDEM_EIGHT 1
__attribute__((target("avx2"))) inline void FillEight(QRgb* pixels, int64_t count, QRgb color) {
    const __m256i eight = _mm256_set1_epi32(static_cast<int>(color));
    auto* at = reinterpret_cast<__m256i*>(pixels);
    int64_t i = 0;
    for (; i + 32 <= count; i += 32, at += 4) {
        _mm256_storeu_si256(at, eight);
        _mm256_storeu_si256(at + 1, eight);
        _mm256_storeu_si256(at + 2, eight);
        _mm256_storeu_si256(at + 3, eight);
    }
    for (; i + 8 <= count; i += 8, ++at) _mm256_storeu_si256(at, eight);
    for (; i < count; ++i) pixels[i] = color;
}

__attribute__((target("avx2"))) inline void CopyEight(QRgb* to, const QRgb* from, int64_t count) {
    const auto* source = reinterpret_cast<const __m256i*>(from);
    auto* target = reinterpret_cast<__m256i*>(to);
    int64_t i = 0;
    for (; i + 32 <= count; i += 32, source += 4, target += 4) {
        const __m256i a = _mm256_loadu_si256(source);
        const __m256i b = _mm256_loadu_si256(source + 1);
        const __m256i c = _mm256_loadu_si256(source + 2);
        const __m256i d = _mm256_loadu_si256(source + 3);
        _mm256_storeu_si256(target, a);
        _mm256_storeu_si256(target + 1, b);
        _mm256_storeu_si256(target + 2, c);
        _mm256_storeu_si256(target + 3, d);
    }
    for (; i + 8 <= count; i += 8, ++source, ++target) {
        _mm256_storeu_si256(target, _mm256_loadu_si256(source));
    }
    for (; i < count; ++i) to[i] = from[i];
}

inline const bool kHasEight = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// `count` pixels of one colour.
inline void FillPixels(QRgb* pixels, int64_t count, QRgb color) {
#if defined(TANDEM_EIGHT)
    if (kHasEight) {
        FillEight(pixels, count, color);
        return;
    }
#endif
    std::fill(pixels, pixels + count, color);
}

// `count` pixels copied: rows of a few thousand bytes go faster eight at a
// time than by memcpy, which moves them as a string of bytes.
inline void CopyPixels(QRgb* to, const QRgb* from, int64_t count) {
#if defined(TANDEM_EIGHT)
    if (kHasEight) {
        CopyEight(to, from, count);
        return;
    }
#endif
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(QRgb));
}

}  // namespace tandem
