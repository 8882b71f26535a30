#include "platform/LargeBlocks.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A mapping of its own for every block of 16 MB or more: pictures of 2048 x 2048 pixels
// and more, the screen's pixels as the X server sends them. Smaller blocks stay in the
// heap and are used again without fresh pages: a redraw's lists, and the rows a band's
// painter keeps, several MB at a time across the widest pictures, taken and let go band
// after band. The heap gives back what lies free at its top past twice that, as glibc
// itself would at that threshold.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 16 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}
