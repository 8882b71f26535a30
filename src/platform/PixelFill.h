#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Fills count pixels. Written in blocks of a fixed size so that the compiler turns
// them into vector stores at the project's usual optimisation level; a plain
// std::fill_n of 32-bit values stays scalar there and runs several times slower.
inline void FillPixels(std::uint32_t* p, std::int64_t count, std::uint32_t argb) {
  std::int64_t i = 0;
  for (; i + 16 <= count; i += 16)
    for (int k = 0; k < 16; ++k) p[i + k] = argb;
  for (; i < count; ++i) p[i] = argb;
}

// Fills or copies a row of count pixels past the caches (streaming stores), for
// pictures far larger than the caches whose pixels are not read again soon: the
// processor then need not fetch each line before it overwrites it. Whoever streams
// calls StreamDone before the pixels are read.
inline void StreamPixels(std::uint32_t* p, std::int64_t count, std::uint32_t argb) {
#if defined(__SSE2__)
  std::int64_t i = 0;
  for (; i < count && (reinterpret_cast<std::uintptr_t>(p + i) & 15) != 0; ++i) p[i] = argb;
  const __m128i v = _mm_set1_epi32(static_cast<int>(argb));
  for (; i + 4 <= count; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(p + i), v);
  for (; i < count; ++i) p[i] = argb;
#else
  FillPixels(p, count, argb);
#endif
}

inline void StreamCopy(std::uint32_t* to, const std::uint32_t* from, std::int64_t count) {
#if defined(__SSE2__)
  std::int64_t i = 0;
  for (; i < count && (reinterpret_cast<std::uintptr_t>(to + i) & 15) != 0; ++i) to[i] = from[i];
  for (; i + 4 <= count; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
  for (; i < count; ++i) to[i] = from[i];
#else
  std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
#endif
}

// A copy past the caches when `stream`, a plain one otherwise.
inline void CopyPixels(std::uint32_t* to, const std::uint32_t* from, std::int64_t count, bool stream) {
  if (stream)
    StreamCopy(to, from, count);
  else
    std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
}

inline void StreamDone() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}
