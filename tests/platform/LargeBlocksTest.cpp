#include "platform/base/LargeBlocks.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>  // names the C library (__GLIBC__)
#include <cstring>
#include <memory>
#include <vector>

#include "Patience.h"
#include "platform/floating/FloatingWindow.h"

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

// The compiler may leave out a block taken and freed unread, with what was written to it:
// here the block is as good as read.
void Used(void* block) { asm volatile("" : : "r"(block) : "memory"); }

// The image Qt's X11 backing store keeps where the pixels travel over the connection: at
// a resize it lets its image go and takes one of the new size, and the first paint
// touches every page of it.
class TravellingStore {
 public:
  TravellingStore() = default;
  TravellingStore(const TravellingStore&) = delete;
  TravellingStore& operator=(const TravellingStore&) = delete;
  ~TravellingStore() { std::free(image_); }
  bool Resize(std::size_t bytes) {
    std::free(image_);
    image_ = static_cast<char*>(std::malloc(bytes));
    if (!image_) return false;
    std::memset(image_, 0x5a, bytes);
    Used(image_);
    return true;
  }
  void LetGo() {
    std::free(image_);
    image_ = nullptr;
  }

 private:
  char* image_ = nullptr;
};

long PagesFaultedIn() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

std::size_t ResidentBytes() {
  std::size_t size = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%zu %zu", &size, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// An edge dragged on a 3840 x 2160 screen, 5 pixels out and back, step after step: held,
// each step's store is the memory the last one let go, touched already; a second after
// the last step the hold ends by itself, and the memory the steps took goes back.
TEST(LargeBlocksTest, AHeldResizesStepsTakeNoFreshMemoryAndLeaveNoneOnceItEnds) {
#if defined(__GLIBC__)
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
  GiveLargeBlocksBack();
  constexpr std::size_t kNarrow = std::size_t{3842} * 2162 * 4;
  constexpr std::size_t kWide = std::size_t{3847} * 2162 * 4;
  const std::size_t pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t residentBefore = ResidentBytes();
  {
    LargeBlocksHold hold;
    TravellingStore store;
    hold.Hold();
    ASSERT_TRUE(store.Resize(kNarrow));  // the first step's memory is fresh
    const long before = PagesFaultedIn();
    for (int step = 1; step <= 6; ++step) {
      hold.Hold();
      ASSERT_TRUE(store.Resize(step % 2 ? kWide : kNarrow));
    }
    const long fresh = PagesFaultedIn() - before;
    EXPECT_LT(static_cast<std::size_t>(fresh) * pageBytes, kNarrow / 8)
        << fresh << " pages faulted in over 6 steps, a store being " << kNarrow / pageBytes;
    store.LetGo();
    EXPECT_TRUE(QTest::qWaitFor([&hold] { return !hold.Held(); }, kPatienceMs)) << "the hold never ended";
  }
  EXPECT_LT(ResidentBytes(), residentBefore + kNarrow / 4)
      << "the steps' memory stayed: " << (ResidentBytes() - residentBefore) / 1024 << " KB more than before them";
#else
  GTEST_SKIP() << "glibc's allocator alone has the thresholds";
#endif
}

// A window's resize holds large blocks in the heap: a block larger than all the heap has
// free takes a mapping of its own before it, none right after it, and one again once
// the hold has ended.
TEST(LargeBlocksTest, AWindowsResizeHoldsLargeBlocksInTheHeapForAWhile) {
#if defined(__GLIBC__)
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
  GiveLargeBlocksBack();
  const std::size_t block = mallinfo2().fordblks + (std::size_t{16} << 20);
  const auto ownMapping = [block] {
    const std::size_t before = mallinfo2().hblkhd;
    void* taken = std::malloc(block);
    Used(taken);
    const bool own = mallinfo2().hblkhd >= before + block;
    std::free(taken);
    return own;
  };
  FloatingWindow window(10, 10, 200, 100, true, false);
  EXPECT_TRUE(ownMapping()) << "before any resize";
  window.SetSize(240, 100);
  window.FlushRender();
  EXPECT_FALSE(ownMapping()) << "right after a resize";
  EXPECT_TRUE(QTest::qWaitFor(ownMapping, kPatienceMs)) << "the hold never ended";
#else
  GTEST_SKIP() << "glibc's allocator alone has the thresholds";
#endif
}

}  // namespace
