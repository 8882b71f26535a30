#include "platform/Picture.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/PixelFill.h"

namespace {

// A block of pixel memory. Pictures of nearly the same size follow one another at
// every step of a resize; their memory is handed on through a small pool instead of
// going back to the system, where a block of a large picture would be mapped afresh
// and every page of it faulted in again.
struct Block {
  std::unique_ptr<std::uint32_t[]> Data;
  std::size_t Capacity = 0;  // in pixels
};

// Enough for a picture, its mask and the overlay's frame of the size before.
constexpr std::size_t kPoolSize = 3;

// Never destroyed: pictures held by other statics give their memory back after the
// end of main.
std::vector<Block*>& Pool() {
  static auto* pool = new std::vector<Block*>;
  return *pool;
}

// A block of at least `pixels`, from the pool when one fits without wasting much.
Block* TakeBlock(std::size_t pixels) {
  auto& pool = Pool();
  auto best = pool.end();
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    const std::size_t c = (*it)->Capacity;
    if (c >= pixels && c / 2 <= pixels && (best == pool.end() || c < (*best)->Capacity)) best = it;
  }
  if (best != pool.end()) {
    Block* block = *best;
    pool.erase(best);
    return block;
  }
  // Room to grow by an eighth, so that the next steps of a drag fit.
  const std::size_t capacity = pixels + pixels / 8;
  auto* block = new (std::nothrow) Block;
  if (!block) return nullptr;
  block->Data.reset(new (std::nothrow) std::uint32_t[capacity]);
  if (!block->Data) {
    delete block;
    return nullptr;
  }
  block->Capacity = capacity;
  return block;
}

// Called by QImage when the last image that shows the block goes.
void GiveBack(void* info) {
  auto* block = static_cast<Block*>(info);
  auto& pool = Pool();
  pool.push_back(block);
  if (pool.size() > kPoolSize) {
    delete pool.front();
    pool.erase(pool.begin());
  }
}

long long& Made() {
  static long long made = 0;
  return made;
}

// Rects beyond this many are folded into their bounding rect.
constexpr std::size_t kMaxRects = 1 << 16;

void Add(std::vector<QRect>& rects, const QRect& r) {
  if (!rects.empty()) {
    QRect& last = rects.back();
    // Runs of a line or a shape come row after row: grow the last rect where it can.
    if (last.left() == r.left() && last.right() == r.right() && r.top() <= last.bottom() + 1 &&
        r.bottom() >= last.top() - 1) {
      last = last.united(r);
      return;
    }
    if (last.contains(r)) return;
  }
  if (rects.size() >= kMaxRects) {
    QRect all = r;
    for (const QRect& q : rects) all = all.united(q);
    rects.assign(1, all);
    return;
  }
  rects.push_back(r);
}

void FillRows(QImage& image, const QRect& r, std::uint32_t argb) {
  for (int y = r.top(); y <= r.bottom(); ++y) {
    FillPixels(reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + r.left(), r.width(), argb);
  }
}

}  // namespace

QImage PooledImage(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  Block* block = TakeBlock(pixels);
  if (!block) return {};
  QImage image(reinterpret_cast<uchar*>(block->Data.get()), width, height, static_cast<qsizetype>(width) * 4, format,
               &GiveBack, block);
  if (image.isNull()) GiveBack(block);
  return image;
}

std::shared_ptr<Picture> Picture::Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  QImage image = PooledImage(width, height, QImage::Format_RGB32);
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(std::move(image));
  picture->pending_ = 0xFF000000u;
  picture->uniform_ = 0xFF000000u;
  ++Made();
  return picture;
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  if (image.format() == QImage::Format_RGB32) return std::make_shared<Picture>(image);
  return std::make_shared<Picture>(image.convertToFormat(QImage::Format_RGB32));
}

Picture::Picture(QImage image) : image_(std::move(image)) {}
Picture::~Picture() = default;

long long Picture::MadeCount() { return Made(); }

void Picture::Materialise() const {
  if (!pending_) return;
  const std::uint32_t argb = *pending_;
  pending_.reset();
  if (image_.isNull()) return;
  FillRows(image_, image_.rect(), argb);
}

QImage& Picture::Image() {
  PaintedAll();
  return Canvas();
}

const QImage& Picture::Image() const {
  Materialise();
  return image_;
}

QImage& Picture::Canvas() {
  Materialise();
  return image_;
}

Picture::Changes Picture::TakeChanges() {
  Changes taken = std::move(changed_);
  changed_ = Changes{false, {}};
  return taken;
}

void Picture::Painted(QRect rect) {
  rect = rect.intersected(image_.rect());
  if (rect.isEmpty()) return;
  if (uniform_) Add(drawn_, rect);
  if (!changed_.All) Add(changed_.Rects, rect);
}

void Picture::PaintedAll() {
  uniform_.reset();
  drawn_.clear();
  changed_ = Changes{};
}

void Picture::FillAll(std::uint32_t argb) {
  if (image_.isNull()) return;
  if (pending_) {
    // Never written yet: one pass in the fill's colour.
    pending_ = argb;
    Materialise();
    PaintedAll();
  } else if (uniform_ && *uniform_ == argb) {
    for (const QRect& r : drawn_) {
      FillRows(image_, r, argb);
      if (!changed_.All) Add(changed_.Rects, r);
    }
  } else {
    FillRows(image_, image_.rect(), argb);
    PaintedAll();
  }
  uniform_ = argb;
  drawn_.clear();
}
