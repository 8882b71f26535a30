#include "platform/base/LargeBlocks.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>  // names the C library (__GLIBC__)
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;  // the sanitizer's allocator answers for glibc's
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

// The overlay's picture at a 3840 x 2160 screen made and let go, as a copy of it is;
// then pictures of 2880 x 1800 made and let go one after another, each followed by a
// small block that lasts (a label's text, a list's entry). Each smaller picture has a
// mapping of its own, and none of its memory stays behind in the heap, free but kept
// from the system.
TEST(LargeBlocksTest, PicturesLetGoAfterAScreenSizedOneLeaveNoMemoryInTheHeap) {
#if defined(__GLIBC__)
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
  GiveLargeBlocksBack();
  {
    QImage screen(3840, 2160, QImage::Format_RGB32);
    ASSERT_FALSE(screen.isNull());
    screen.fill(0);
  }
  const std::size_t freeBefore = mallinfo2().fordblks;
  std::vector<std::unique_ptr<char[]>> lasting;
  constexpr std::size_t kPictureBytes = 2880 * 1800 * 4;
  for (int k = 0; k < 4; ++k) {
    {
      const struct mallinfo2 before = mallinfo2();
      QImage picture(2880, 1800, QImage::Format_RGB32);
      ASSERT_FALSE(picture.isNull());
      picture.fill(0);
      // A mapping of its own, which goes back to the system as the picture goes,
      // whatever else the heap holds by then; unless memory the heap held free
      // already (tests before this one let pictures go) could take it.
      if (before.fordblks < kPictureBytes) {
        EXPECT_GE(mallinfo2().hblkhd, before.hblkhd + kPictureBytes) << "picture " << k << " came from the heap";
      }
    }
    lasting.push_back(std::make_unique<char[]>(64));
  }
  const std::size_t freeAfter = mallinfo2().fordblks;
  EXPECT_LT(freeAfter, freeBefore + kPictureBytes / 2)
      << "the heap kept " << (freeAfter - freeBefore) << " bytes the pictures freed";
#else
  GTEST_SKIP() << "glibc's allocator alone moves its thresholds";
#endif
}

}  // namespace
