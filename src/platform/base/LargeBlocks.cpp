#include "platform/base/LargeBlocks.h"

#include <cstdlib>  // names the C library (__GLIBC__)
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A mapping of its own for every block of 4 MB or more: pictures of 1024 x 1024 pixels
// and more, the screen's pixels as the X server sends them. Smaller blocks stay in the
// heap and are used again without fresh pages: a redraw's lists, and the rows a band's
// painter keeps, 1 to 3 MB at a time across a 7000-pixel picture, taken and let go band
// after band. The heap gives back what lies free at its top past twice that, so that
// those rows, let go at its top, are not given back and taken afresh at every band.
void GiveLargeBlocksBack() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 4 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
}

LargeBlocksHold::LargeBlocksHold() {
  // Long enough to span the steps of a drag, of a held key's repeats and of a wheel
  // turned notch after notch; short enough that a window at rest holds nothing long.
  release_.setInterval(1000);
  release_.setSingleShot(true);
  QObject::connect(&release_, &QTimer::timeout, [this] { Release(); });
}

LargeBlocksHold::~LargeBlocksHold() { Release(); }

void LargeBlocksHold::Hold() {
  release_.start();
  if (std::exchange(held_, true)) return;
#if defined(__GLIBC__)
  mallopt(M_MMAP_MAX, 0);         // no block gets a mapping of its own
  mallopt(M_TRIM_THRESHOLD, -1);  // the heap keeps whatever lies free at its top
#endif
}

void LargeBlocksHold::Release() {
  release_.stop();
  if (!std::exchange(held_, false)) return;
#if defined(__GLIBC__)
  constexpr int kGlibcMappingsAtMost = 65536;  // glibc's own default
  mallopt(M_MMAP_MAX, kGlibcMappingsAtMost);
  GiveLargeBlocksBack();
  // Free pages anywhere in the heap go back, not only those at its top.
  malloc_trim(0);
#endif
}
