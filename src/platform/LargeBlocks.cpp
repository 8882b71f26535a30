#include "platform/LargeBlocks.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A mapping of its own for every block of a megabyte or more: pictures larger than
// 512 x 512 pixels, the lists of the largest grids. Smaller blocks, a redraw's lists
// and band rows among them, stay in the heap and are used again without fresh pages;
// the heap gives back what lies free at its top past a megabyte.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}
