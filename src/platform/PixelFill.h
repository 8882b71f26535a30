#pragma once

#include <cstdint>

// Fills count pixels. Written in blocks of a fixed size so that the compiler turns
// them into vector stores at the project's usual optimisation level; a plain
// std::fill_n of 32-bit values stays scalar there and runs several times slower.
inline void FillPixels(std::uint32_t* p, std::int64_t count, std::uint32_t argb) {
  std::int64_t i = 0;
  for (; i + 16 <= count; i += 16)
    for (int k = 0; k < 16; ++k) p[i + k] = argb;
  for (; i < count; ++i) p[i] = argb;
}
