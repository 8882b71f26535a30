#include "platform/Picture.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <tuple>

#include <QRegion>

#include "platform/PixelFill.h"
#include "platform/RenderGate.h"
#include "platform/RowBands.h"

namespace {

// A block of pixel memory. Pictures of nearly the same size follow one another at
// every step of a resize; their memory is handed on through a small pool instead of
// going back to the system, where a block of a large picture would be mapped afresh
// and every page of it faulted in again.
//
// Blocks are aligned to and asked for in huge pages where the system has them: a
// vertical line touches every row of the picture, each row on its own small page,
// and with small pages a drawing of many such lines spends its time on page-table
// misses rather than on pixels.
struct FreeBlock {
  void operator()(std::uint32_t* data) const { std::free(data); }
};

struct Block {
  std::unique_ptr<std::uint32_t, FreeBlock> Data;
  std::size_t Capacity = 0;  // in pixels
};

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uint32_t* AllocatePixels(std::size_t pixels) {
  if (pixels > std::numeric_limits<std::size_t>::max() / 4 - kHugePage) return nullptr;
  const std::size_t bytes = (pixels * 4 + kHugePage - 1) / kHugePage * kHugePage;
  void* data = std::aligned_alloc(kHugePage, bytes);
#ifdef MADV_HUGEPAGE
  if (data) madvise(data, bytes, MADV_HUGEPAGE);
#endif
  return static_cast<std::uint32_t*>(data);
}

// Enough for a picture, its mask and the overlay's frame of the size before.
constexpr std::size_t kPoolSize = 3;

// The blocks the pictures that went have given back, shared by every picture of the
// program. Never destroyed: pictures held by other statics give their memory back
// after the end of main.
std::vector<Block*>* const thePool = new std::vector<Block*>;

// A block of at least `pixels`, from the pool when one fits without wasting much.
Block* TakeBlock(std::size_t pixels) {
  auto& pool = *thePool;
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
  block->Data.reset(AllocatePixels(capacity));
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
  auto& pool = *thePool;
  pool.push_back(block);
  if (pool.size() > kPoolSize) {
    delete pool.front();
    pool.erase(pool.begin());
  }
}

// Pictures made since the start, for the cost tests and benchmarks, which count by
// differences.
long long picturesMade = 0;

// Rects beyond this many are folded into their bounding rect; drawing calls beyond
// this many are no longer kept.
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
  auto* base = reinterpret_cast<std::uint32_t*>(image.bits());
  const qsizetype stride = image.bytesPerLine() / 4;
  const int width = r.width();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    FillPixels(base + y * stride + r.left(), width, argb);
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

std::shared_ptr<Picture> Picture::Create(int width, int height, std::weak_ptr<RenderGate> gate) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  QImage image = PooledImage(width, height, QImage::Format_RGB32);
  if (image.isNull()) return nullptr;
  auto picture = std::make_shared<Picture>(std::move(image));
  picture->pending_ = 0xFF000000u;
  picture->uniform_ = 0xFF000000u;
  picture->gate_ = std::move(gate);
  picture->SettleUnlessGated();
  ++picturesMade;
  return picture;
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  if (image.format() == QImage::Format_RGB32) return std::make_shared<Picture>(image);
  return std::make_shared<Picture>(image.convertToFormat(QImage::Format_RGB32));
}

Picture::Picture(QImage image) : image_(std::move(image)) {}
Picture::~Picture() = default;

long long Picture::MadeCount() { return picturesMade; }

namespace {
// Rows of a band of held-back fills: a band of the widest picture in every cache.
constexpr int kFillBand = 16;
}  // namespace

void Picture::PaintHeldBack() {
  tileWork_ = 0;
  if (image_.isNull()) {
    pending_.reset();
    heldBack_.clear();
    readyTiles_.clear();
    return;
  }
  CutOutReadyTiles();
  if (!pending_ && heldBack_.empty()) return;
  if (pending_) {
    // The whole fill goes first, as a rect of its own.
    heldBack_.insert(heldBack_.begin(), RectFill{image_.rect(), *pending_});
    pending_.reset();
  }
  auto* base = reinterpret_cast<std::uint32_t*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine() / 4;
  const int width = image_.width();
  // Rows of a picture far larger than the caches that are painted whole go past them.
  const bool stream = static_cast<long long>(image_.bytesPerLine()) * image_.height() > (16ll << 20);
  std::vector<std::uint32_t> shared;  // a row of what the band's long rects paint
  std::vector<std::uint32_t> longs;   // the band's rects over all of its rows
  std::vector<std::uint32_t> across;  // the band's rects that miss some of its rows
  std::vector<std::optional<std::uint32_t>> tailColour;
  std::vector<std::uint32_t> sharedFrom;  // the long rects the shared row was made of
  std::vector<bool> onTop;
  const auto rectAt = [this](std::size_t k) { return heldBack_[k].Rect; };
  const auto paintRow = [&](int y, std::uint32_t k) {
    const RectFill& f = heldBack_[k];
    FillPixels(base + y * stride + f.Rect.left(), f.Rect.width(), f.Argb);
  };
  VisitBands(heldBack_.size(), rectAt, kFillBand, [&](int top, int bottom, const std::vector<std::uint32_t>& active) {
    bottom = std::min(bottom, image_.height() - 1);
    const QRect& first = heldBack_[active.front()].Rect;
    const bool wholeRows = first.left() == 0 && first.width() == width && first.top() <= top && first.bottom() >= bottom;
    if (!wholeRows) {
      for (std::uint32_t k : active) {
        const QRect& r = heldBack_[k].Rect;
        for (int y = std::max(r.top(), top); y <= std::min(r.bottom(), bottom); ++y) paintRow(y, k);
      }
      return;
    }
    // The first rect paints whole rows: every row of the band is what the rects over
    // all of its rows paint (the columns of a grid, a clear), painted once into a
    // row of its own and copied, with the rects over some of its rows (the rows of a
    // grid) on top in their order. That is right for a rect as long as no long rect
    // after it paints another colour; a row with one that is not is painted rect by
    // rect.
    longs.clear();
    across.clear();
    for (std::uint32_t k : active) {
      const QRect& r = heldBack_[k].Rect;
      (r.top() > top || r.bottom() < bottom ? across : longs).push_back(k);
    }
    // The columns of a grid are the long rects of band after band: their row is
    // made once.
    if (longs != sharedFrom) {
      sharedFrom = longs;
      shared.assign(static_cast<std::size_t>(width), 0);
      for (std::uint32_t k : longs) {
        const RectFill& f = heldBack_[k];
        FillPixels(shared.data() + f.Rect.left(), f.Rect.width(), f.Argb);
      }
      // The one colour of the long rects from the i-th on, when they have one.
      tailColour.resize(longs.size());
      for (std::size_t i = longs.size(); i-- > 0;) {
        const std::uint32_t argb = heldBack_[longs[i]].Argb;
        tailColour[i] = i + 1 == longs.size() || tailColour[i + 1] == argb ? std::optional(argb) : std::nullopt;
      }
    }
    onTop.clear();
    for (std::uint32_t k : across) {
      const auto after = std::upper_bound(longs.begin(), longs.end(), k) - longs.begin();
      onTop.push_back(after == std::ssize(longs) ||
                      tailColour[static_cast<std::size_t>(after)] == std::optional(heldBack_[k].Argb));
    }
    for (int y = top; y <= bottom; ++y) {
      std::uint32_t* row = base + y * stride;
      bool copied = true;
      for (std::size_t i = 0; i < across.size(); ++i) {
        const QRect& r = heldBack_[across[i]].Rect;
        if (!onTop[i] && r.top() <= y && r.bottom() >= y) copied = false;
      }
      if (copied) {
        // What a rect across the whole row paints over (the shared row, rows of the
        // grid that fall on the same row) is not painted at all.
        std::size_t from = 0;
        bool fromShared = true;
        for (std::size_t i = 0; i < across.size(); ++i) {
          const QRect& r = heldBack_[across[i]].Rect;
          if (r.top() <= y && r.bottom() >= y && r.left() == 0 && r.width() == width) {
            from = i;
            fromShared = false;
          }
        }
        if (fromShared) CopyPixels(row, shared.data(), width, stream);
        for (std::size_t i = from; i < across.size(); ++i) {
          const std::uint32_t k = across[i];
          if (heldBack_[k].Rect.top() <= y && heldBack_[k].Rect.bottom() >= y) {
            if (stream && !fromShared && i == from)
              StreamPixels(row, width, heldBack_[k].Argb);
            else
              paintRow(y, k);
          }
        }
      } else {
        for (std::uint32_t k : active)
          if (heldBack_[k].Rect.top() <= y && heldBack_[k].Rect.bottom() >= y) paintRow(y, k);
      }
    }
  });
  if (stream) StreamDone();
  heldBack_.clear();
}

void Picture::EndReplay() {
  if (replaying_) Diverge();
}

void Picture::SetGate(std::weak_ptr<RenderGate> gate) {
  // What the old gate would have brought up to date, no other will.
  if (gate.owner_before(gate_) || gate_.owner_before(gate)) Settle();
  gate_ = std::move(gate);
}

void Picture::PassGate() {
  if (const std::shared_ptr<RenderGate> gate = gate_.lock()) gate->Pass();
}

void Picture::Settle() {
  // Reading, showing or painting the pixels otherwise ends the comparison.
  EndReplay();
  PaintHeldBack();
}

QImage& Picture::Image() {
  PassGate();
  Settle();
  PaintedAll();
  return image_;
}

const QImage& Picture::Image() const {
  // The gate's window brings its pictures up to date; a picture without one holds
  // nothing back.
  if (const std::shared_ptr<RenderGate> gate = gate_.lock()) gate->Settle();
  return image_;
}

QImage& Picture::Canvas() {
  Settle();
  return image_;
}

template <typename Columns>
void Picture::ColumnsLacking(int row, const QRect& rect, std::uint32_t k, Columns columns) const {
  const std::uint32_t* tiles = TilesOfRow(row);
  const int last = rect.right() / kTileColumns;
  for (int column = rect.left() / kTileColumns; column <= last; ++column) {
    if (tiles[column] > k) continue;
    // Neighbouring tiles that lack the fill take it as one run.
    int end = column;
    while (end < last && tiles[end + 1] <= k) ++end;
    columns(std::max(column * kTileColumns, rect.left()), std::min((end + 1) * kTileColumns - 1, rect.right()));
    column = end;
  }
}

QImage& Picture::Canvas(const QRect& area0) {
  if (replaying_) Diverge();
  const QRect area = area0.intersected(image_.rect());
  if (area.isEmpty() || (!pending_ && heldBack_.empty())) return image_;
  // A small area (a note's text amid a grid, a band of a diagonal) is brought up to
  // date alone, in whole tiles: the fills held back are painted there and are later
  // painted only around the tiles that have them, still a band at a time. A large one,
  // or many small ones that together paint more than a bound, bring everything up
  // to date.
  const long long areaPixels = static_cast<long long>(area.width()) * area.height();
  const long long wholePixels = static_cast<long long>(image_.width()) * image_.height();
  if (areaPixels * 16 > wholePixels) {
    PaintHeldBack();
    return image_;
  }
  if (pending_) {
    heldBack_.insert(heldBack_.begin(), RectFill{image_.rect(), *pending_});
    pending_.reset();
  }
  if (readyTiles_.empty()) {
    tileColumns_ = (image_.width() + kTileColumns - 1) / kTileColumns;
    const int tileRows = (image_.height() + kTileRows - 1) / kTileRows;
    readyTiles_.assign(static_cast<std::size_t>(tileColumns_) * static_cast<std::size_t>(tileRows), 0);
    readyMost_ = 0;
  }
  const auto count = static_cast<std::uint32_t>(heldBack_.size());
  const int left = area.left() / kTileColumns, right = area.right() / kTileColumns;
  const int top = area.top() / kTileRows, bottom = area.bottom() / kTileRows;
  long long work = 0;
  std::uint32_t least = count;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      const std::uint32_t had = TilesOfRow(row)[column];
      work += count - had;
      least = std::min(least, had);
    }
  if (work == 0) return image_;
  tileWork_ += work;
  if (tileWork_ > std::max(kMaxTileWork, wholePixels / 32)) {
    PaintHeldBack();
    return image_;
  }
  const QRect tiles = QRect(QPoint(left * kTileColumns, top * kTileRows),
                            QPoint((right + 1) * kTileColumns - 1, (bottom + 1) * kTileRows - 1))
                          .intersected(image_.rect());
  for (std::uint32_t k = least; k < count; ++k) {
    const QRect r = heldBack_[k].Rect.intersected(tiles);
    if (r.isEmpty()) continue;
    for (int row = r.top() / kTileRows; row <= r.bottom() / kTileRows; ++row) {
      const int top = std::max(row * kTileRows, r.top()), bottom = std::min((row + 1) * kTileRows - 1, r.bottom());
      ColumnsLacking(row, r, k, [&](int from, int to) {
        FillRows(image_, QRect(QPoint(from, top), QPoint(to, bottom)), heldBack_[k].Argb);
      });
    }
  }
  for (int row = top; row <= bottom; ++row)
    std::fill(TilesOfRow(row) + left, TilesOfRow(row) + right + 1, count);
  readyMost_ = count;
  return image_;
}

void Picture::CutOutReadyTiles() {
  if (readyTiles_.empty()) return;
  const int tileRows = static_cast<int>(readyTiles_.size()) / tileColumns_;
  // The largest count in each row of tiles: a fill from there on is whole in that row.
  std::vector<std::uint32_t> rowMost(static_cast<std::size_t>(tileRows), 0);
  for (int row = 0; row < tileRows; ++row)
    rowMost[static_cast<std::size_t>(row)] = *std::max_element(TilesOfRow(row), TilesOfRow(row) + tileColumns_);
  std::vector<RectFill> rest;
  rest.reserve(heldBack_.size());
  std::vector<std::pair<int, int>> runs, lastRuns;
  std::vector<QRect> open;  // the pieces of the row of tiles before, which may grow down
  for (std::uint32_t k = 0; k < heldBack_.size(); ++k) {
    const RectFill& f = heldBack_[k];
    if (k >= readyMost_) {
      rest.push_back(f);
      continue;
    }
    const QRect& r = f.Rect;
    const auto flush = [&] {
      for (const QRect& piece : open) rest.push_back({piece, f.Argb});
      open.clear();
    };
    lastRuns.clear();
    for (int row = r.top() / kTileRows; row <= r.bottom() / kTileRows; ++row) {
      runs.clear();
      if (rowMost[static_cast<std::size_t>(row)] <= k)
        runs.emplace_back(r.left(), r.right());
      else
        ColumnsLacking(row, r, k, [&runs](int from, int to) { runs.emplace_back(from, to); });
      const int rowBottom = std::min((row + 1) * kTileRows - 1, r.bottom());
      // Rows of tiles cut alike (most often not cut at all) make one rect.
      if (!open.empty() && runs == lastRuns) {
        for (QRect& piece : open) piece.setBottom(rowBottom);
        continue;
      }
      flush();
      const int rowTop = std::max(row * kTileRows, r.top());
      for (const auto& [from, to] : runs) open.emplace_back(QPoint(from, rowTop), QPoint(to, rowBottom));
      lastRuns = runs;
    }
    flush();
  }
  heldBack_ = std::move(rest);
  readyTiles_.clear();
  readyMost_ = 0;
}

void Picture::HoldWhole(std::uint32_t argb) {
  heldBack_.clear();
  readyTiles_.clear();
  readyMost_ = 0;
  tileWork_ = 0;
  pending_ = argb;
}

Picture::Changes Picture::TakeChanges() {
  EndReplay();
  Changes taken = std::move(changed_);
  changed_ = Changes{false, {}};
  changedCost_.clear();
  return taken;
}

std::optional<Picture::Layout> Picture::UniformLayout() const {
  if (replaying_ || !uniform_) return std::nullopt;
  Layout layout{*uniform_, {}};
  layout.Drawn.reserve(ops_.size());
  for (const Op& op : ops_) layout.Drawn.push_back(op.Rect);
  return layout;
}

bool Picture::RepeatsRecentFill(const QRect& rect, std::uint32_t argb) const {
  const int known = std::min<int>(recentCount_, static_cast<int>(recentFills_.size()));
  for (int k = 0; k < known; ++k) {
    const RectFill& f = recentFills_[static_cast<std::size_t>(k)];
    if (f.Rect == rect && f.Argb == argb) return true;
  }
  return false;
}

void Picture::RememberFill(const QRect& rect, std::uint32_t argb) {
  recentFills_[static_cast<std::size_t>(recentCount_ % static_cast<int>(recentFills_.size()))] = {rect, argb};
  ++recentCount_;
}

void Picture::Changed(const QRect& rect) {
  if (changed_.All) return;
  Add(changed_.Rects, rect);
  // A plain fill's rect is joined by nothing.
  changedCost_.resize(changed_.Rects.size(), 0);
}

void Picture::Record(const Op& op) {
  if (!uniform_) return;
  if (ops_.size() >= kMaxRects) {
    // Past this many calls the picture no longer keeps track: the next clear is whole.
    uniform_.reset();
    ops_.clear();
    return;
  }
  ops_.push_back(op);
}


void Picture::Diverge() {
  replaying_ = false;
  const std::uint32_t background = uniform_.value_or(0);
  const std::vector<Op> agreed(before_.begin(), before_.begin() + static_cast<std::ptrdiff_t>(agreed_));
  std::vector<QRect> cleared;
  for (std::size_t k = agreed_; k < before_.size(); ++k) cleared.push_back(before_[k].Rect);
  before_.clear();
  agreed_ = 0;
  // Many tall, narrow rects (a thousand vertical lines) cost more to clear one by
  // one than the whole picture in one pass; then the whole is cleared, the agreed
  // calls painted again and the whole picture counts as changed. Everything before
  // is painted over, so what was held back goes. So too when many agreed calls would
  // each be painted again in many of the cleared rects.
  long long clearCost = 0, wholeCost = static_cast<long long>(image_.width()) * image_.height();
  for (const QRect& r : cleared) clearCost += PaintCost(r);
  for (const Op& op : agreed) wholeCost += PaintCost(op.Rect);
  constexpr int kMaxRepaints = 64;
  int repaints = 0;
  for (std::size_t k = 0; k < agreed.size() && repaints <= kMaxRepaints; ++k)
    if (agreed[k].Of)
      for (const QRect& r : cleared) repaints += agreed[k].Rect.intersects(r);
  // Every agreed call is held against every cleared rect: past a bound of such pairs
  // that costs more than clearing the whole.
  constexpr long long kMaxPairs = 1 << 18;
  const long long pairs = static_cast<long long>(agreed.size()) * static_cast<long long>(cleared.size());
  if (clearCost > wholeCost || repaints > kMaxRepaints || pairs > kMaxPairs) {
    HoldWhole(background);
    changed_ = Changes{};
    changedCost_.clear();
    RepaintAgreed(agreed, {image_.rect()});
    return;
  }
  // What the earlier drawing left beyond the agreed calls goes back to the background...
  for (const QRect& r : cleared) {
    heldBack_.push_back({r, background});
    Changed(r);
  }
  // ...and the agreed calls are painted again where that cleared them, in their order.
  if (!cleared.empty()) RepaintAgreed(agreed, cleared);
}

void Picture::RepaintAgreed(const std::vector<Op>& agreed, const std::vector<QRect>& cleared) {
  for (std::size_t k = 0; k < agreed.size();) {
    const Op& op = agreed[k];
    if (!op.Of) {  // a plain fill: only those and told calls are ever agreed
      for (const QRect& r : cleared) {
        const QRect both = op.Rect.intersected(r);
        if (!both.isEmpty()) heldBack_.push_back({both, op.Argb});
      }
      ++k;
      continue;
    }
    std::size_t end = k;
    QRect bounds;
    for (; end < agreed.size() && agreed[end].Of == op.Of; ++end) bounds |= agreed[end].Rect;
    // Each pixel is painted once: text blends with what lies beneath it.
    QRegion where;
    for (const QRect& r : cleared) {
      bool meets = false;
      for (std::size_t j = k; j < end && !meets; ++j) meets = agreed[j].Rect.intersects(r);
      if (meets) where |= r & bounds;
    }
    // The call paints through Canvas, which paints what is held back first: the
    // order holds. Its pixels were counted as changed with the cleared rects.
    repainting_ = true;
    for (const QRect& r : where) op.Of->Repaint(r);
    repainting_ = false;
    k = end;
  }
}

bool Picture::BeginCall(std::shared_ptr<const Call> call) {
  if (replaying_) {
    if (agreed_ < before_.size() && before_[agreed_].Of && before_[agreed_].Of->Key == call->Key) {
      recentCount_ = 0;
      const Call* was = before_[agreed_].Of.get();
      while (agreed_ < before_.size() && before_[agreed_].Of.get() == was) Record(before_[agreed_++]);
      return false;
    }
    Diverge();
  }
  current_ = std::move(call);
  return true;
}

void Picture::EndCall() { current_.reset(); }

void Picture::Fill(const QRect& rect0, std::uint32_t argb) {
  const QRect rect = rect0.intersected(image_.rect());
  if (rect.isEmpty() || IsAll(rect, argb)) return;
  if (uniform_ && argb != *uniform_) PaintsOther(rect);
  const Op op{rect, argb, true, 0, nullptr};
  if (replaying_) {
    if (agreed_ < before_.size()) {
      const Op& was = before_[agreed_];
      if (was.Plain && was.Rect == rect && was.Argb == argb) {
        ++agreed_;
        Record(op);
        return;
      }
    }
    Diverge();
  }
  Record(op);
  Changed(rect);
  heldBack_.push_back({rect, argb});
  SettleUnlessGated();
}

namespace {

// A shape painted row by row announces a run per row. A run that meets a rect (rows
// touching) joins it as long as the joined rect costs at most about twice what the
// runs in it would cost alone, so that a shape takes a few rects, not one per row.
// A cost of 0 marks a rect nothing joins.
bool JoinRun(QRect& rect, long long& cost, const QRect& run, long long runCost) {
  if (cost <= 0) return false;
  if (run.top() > rect.bottom() + 1 || run.bottom() < rect.top() - 1) return false;
  const QRect both = rect.united(run);
  if (PaintCost(both) > 2 * (cost + runCost) + 64) return false;
  rect = both;
  cost += runCost;
  return true;
}

// Tries the last two of a list, whose k-th rect and cost `at` gives.
template <typename At>
bool JoinLastTwo(std::size_t count, At at, const QRect& run, long long runCost) {
  for (std::size_t back = 1; back <= 2 && back <= count; ++back) {
    auto [rect, cost] = at(count - back);
    if (JoinRun(rect, cost, run, runCost)) return true;
  }
  return false;
}

}  // namespace

void Picture::Painted(QRect rect) {
  recentCount_ = 0;
  rect = rect.intersected(image_.rect());
  if (rect.isEmpty()) return;
  if (repainting_) return;
  if (replaying_) Diverge();
  const long long cost = PaintCost(rect);

  // The calls kept for the next clear (a plain fill, recorded with a cost of 0 to the
  // joining, never joins another; nor does a rect of another call, which a redraw may
  // keep while it clears this one).
  QRect noRect;
  long long noCost = 0;
  const auto op = [&](std::size_t k) {
    return ops_[k].Of == current_ ? std::tie(ops_[k].Rect, ops_[k].Cost) : std::tie(noRect, noCost = 0);
  };
  if (!uniform_ || !JoinLastTwo(ops_.size(), op, rect, cost)) Record(Op{rect, 0, false, cost, current_});

  // The rects the next compose covers.
  if (changed_.All) return;
  changedCost_.resize(changed_.Rects.size(), 0);
  const auto changed = [this](std::size_t k) { return std::tie(changed_.Rects[k], changedCost_[k]); };
  if (JoinLastTwo(changed_.Rects.size(), changed, rect, cost)) return;
  Add(changed_.Rects, rect);
  changedCost_.resize(changed_.Rects.size(), 0);
  if (!changed_.Rects.empty() && changed_.Rects.back() == rect) changedCost_.back() = cost;
}

bool Picture::IsAll(const QRect& rect, std::uint32_t argb) const {
  if (!uniform_ || *uniform_ != argb || othersEverywhere_) return false;
  for (const QRect& r : others_)
    if (r.intersects(rect)) return false;
  return true;
}

void Picture::PaintsOther(const QRect& rect) {
  constexpr std::size_t kMaxOthers = 16;
  if (others_.size() >= kMaxOthers)
    othersEverywhere_ = true;
  else
    others_.push_back(rect);
}

void Picture::Paints(const QRect& rect, std::optional<std::uint32_t> argb) {
  if (uniform_ && argb != uniform_) PaintsOther(rect);
}

void Picture::PaintedAll() {
  recentCount_ = 0;
  replaying_ = false;
  before_.clear();
  agreed_ = 0;
  uniform_.reset();
  ops_.clear();
  changed_ = Changes{};
  changedCost_.clear();
}

void Picture::FillAll(std::uint32_t argb) {
  if (image_.isNull()) return;
  recentCount_ = 0;
  if (uniform_ && *uniform_ == argb) {
    // Cleared lazily: see replaying_.
    if (replaying_) Diverge();
    before_ = std::move(ops_);
    ops_.clear();
    agreed_ = 0;
    replaying_ = true;
    others_.clear();
    othersEverywhere_ = false;
    SettleUnlessGated();
    return;
  }
  // Every pixel is painted over: nothing before needs painting, and the fill itself
  // waits for the drawing that follows.
  replaying_ = false;
  HoldWhole(argb);
  PaintedAll();
  uniform_ = argb;
  others_.clear();
  othersEverywhere_ = false;
  SettleUnlessGated();
}
