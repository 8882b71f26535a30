#include "platform/drawing/Picture.h"

#include <QHashFunctions>
#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

Record Blank(int width, int height, std::uint32_t background) {
  Record record;
  record.Width = width;
  record.Height = height;
  record.Background = background;
  record.Others = MarkedCells(width, height);
  return record;
}

// Pictures made since the start, for the cost tests and benchmarks, which count by
// differences.
long long picturesMade = 0;

// A view of the rows of image that stand for rect, when image stands for area.
QImage Within(QImage& image, const QRect& area, const QRect& rect) {
  if (rect == area) return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  uchar* bits = image.bits() + (rect.top() - area.top()) * image.bytesPerLine() + (rect.left() - area.left()) * 4;
  return QImage(bits, rect.width(), rect.height(), image.bytesPerLine(), image.format());
}

std::size_t HashOf(const DrawCall& call) {
  return qHashMulti(0, call.Box.left(), call.Box.top(), call.Box.right(), call.Box.bottom(), call.What.index());
}

bool SameBeneath(const Record& a, const Record& b) {
  if (a.Width != b.Width || a.Height != b.Height) return false;
  if (a.Base.isNull() != b.Base.isNull()) return false;
  return a.Base.isNull() ? a.Background == b.Background : a.Base.cacheKey() == b.Base.cacheKey();
}

// A fill that makes one rectangle with the fill before it, in the same colour, joins it:
// the lines of a grid with a fat pen, side by side, are one fill that paints each pixel
// once, and a line drawn again where it was drawn is no call at all.
bool JoinsTheFillBefore(std::vector<DrawCall>& calls, const DrawCall& call) {
  const auto* fill = std::get_if<FillCall>(&call.What);
  const auto* before = calls.empty() ? nullptr : std::get_if<FillCall>(&calls.back().What);
  if (!fill || !before || fill->Argb != before->Argb) return false;
  QRect& a = calls.back().Box;
  const QRect& b = call.Box;
  const bool sideBySide = a.top() == b.top() && a.bottom() == b.bottom() && b.left() <= a.right() + 1 &&
                          b.right() >= a.left() - 1;
  const bool aboveAndBelow = a.left() == b.left() && a.right() == b.right() && b.top() <= a.bottom() + 1 &&
                             b.bottom() >= a.top() - 1;
  if (!sideBySide && !aboveAndBelow && !a.contains(b)) return false;
  a |= b;
  return true;
}

// Figures draw the same calls at every step: the price/time figure a line and the
// far-edge labels it converges on, the ovals their outline at each pass. Rounds are
// folded up to this many calls.
constexpr std::size_t kLongestRound = 16;

// A round of calls drawn again right after itself is not kept. Without text it would
// change no pixel: each call sets its pixels whatever lies beneath, so every pixel ends
// as the round's last call there left it the first time. With text, whose soft edges
// mix with what lies beneath, a RepeatCall after the round counts its drawings. A call
// that carries on the repeat after that call, as far as the round goes, is kept until
// the round is whole again, and then counts one drawing more. Whether call was folded.
bool FoldsARound(std::vector<DrawCall>& calls, const DrawCall& call) {
  const std::size_t n = calls.size();
  for (std::size_t since = 0; since < std::min(n, kLongestRound); ++since) {
    auto* repeat = std::get_if<RepeatCall>(&calls[n - 1 - since].What);
    if (!repeat) continue;
    const auto round = calls.begin() + static_cast<std::ptrdiff_t>(n - 1 - since - repeat->Calls);
    const auto again = calls.end() - static_cast<std::ptrdiff_t>(since);
    if (since >= static_cast<std::size_t>(repeat->Calls) || !(round[since] == call) ||
        !std::equal(again, calls.end(), round))
      break;
    if (since + 1 < static_cast<std::size_t>(repeat->Calls)) return false;
    ++repeat->Times;
    calls.erase(again, calls.end());
    return true;
  }
  for (std::size_t k = 1; k <= kLongestRound && 2 * k - 1 <= n; ++k) {
    // The round is calls[n - 2k + 1 .. n - k]; the calls since, with this one, repeat it.
    const auto round = calls.begin() + static_cast<std::ptrdiff_t>(n - 2 * k + 1), again = round + k;
    if (!(again[-1] == call) || !std::equal(round, again - 1, again) ||
        std::any_of(round, again, [](const DrawCall& c) { return std::holds_alternative<RepeatCall>(c.What); }))
      continue;
    QRect texts;
    for (auto c = round; c != again; ++c)
      if (std::holds_alternative<TextCall>(c->What)) texts |= c->Box;
    calls.erase(again, calls.end());
    if (!texts.isEmpty()) calls.push_back(DrawCall{texts, RepeatCall{static_cast<int>(k), 1}});
    return true;
  }
  return false;
}

// Each call's place under the bands its box reaches, counted first so that the index
// is two flat arrays.
CallsByRows IndexByRows(const Record& record) {
  CallsByRows index;
  const int bands = (record.Height + kIndexRows - 1) / kIndexRows;
  const auto bandsOf = [&](const QRect& box) {
    return std::pair(std::clamp(box.top(), 0, record.Height - 1) / kIndexRows,
                     std::clamp(box.bottom(), 0, record.Height - 1) / kIndexRows);
  };
  // How many calls each band holds, as the difference to the band before.
  std::vector<std::int64_t> change(static_cast<std::size_t>(bands) + 1, 0);
  for (const DrawCall& call : record.Calls) {
    const auto [first, last] = bandsOf(call.Box);
    ++change[first];
    --change[last + 1];
  }
  index.Start.assign(static_cast<std::size_t>(bands) + 1, 0);
  std::int64_t held = 0;
  for (int b = 0; b < bands; ++b) {
    held += change[b];
    index.Start[b + 1] = index.Start[b] + static_cast<std::uint32_t>(held);
  }
  index.At.resize(index.Start[bands]);
  std::vector<std::uint32_t> next(index.Start.begin(), index.Start.end() - 1);
  for (std::uint32_t i = 0; i < record.Calls.size(); ++i) {
    const auto [first, last] = bandsOf(record.Calls[i].Box);
    for (int b = first; b <= last; ++b) index.At[next[b]++] = i;
  }
  return index;
}

}  // namespace

MarkedCells::MarkedCells(int width, int height)
    : width_(width),
      height_(height),
      cellWidth_(std::max(1, (width + 63) / 64)),
      cellHeight_(std::max(1, (height + 63) / 64)) {}

bool MarkedCells::Cells(const QRect& box, std::uint64_t& columns, int& firstRow, int& lastRow) const {
  const int left = std::max(box.left(), 0), right = std::min(box.right(), width_ - 1);
  const int top = std::max(box.top(), 0), bottom = std::min(box.bottom(), height_ - 1);
  if (left > right || top > bottom) return false;
  const int first = left / cellWidth_, last = right / cellWidth_;
  columns = (last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1) & ~((std::uint64_t{1} << first) - 1);
  firstRow = top / cellHeight_;
  lastRow = bottom / cellHeight_;
  return true;
}

void MarkedCells::Mark(const QRect& box) {
  std::uint64_t columns = 0;
  int first = 0, last = -1;
  if (!Cells(box, columns, first, last)) return;
  for (int row = first; row <= last; ++row) rows_[row] |= columns;
}

bool MarkedCells::Meet(const QRect& box) const {
  if (width_ <= 0 || height_ <= 0) return true;  // cells of no picture: nothing is known
  std::uint64_t columns = 0;
  int first = 0, last = -1;
  if (!Cells(box, columns, first, last)) return false;
  for (int row = first; row <= last; ++row)
    if (rows_[row] & columns) return true;
  return false;
}

void PaintBeneath(const Record* record, QImage& band, const QRect& area, std::uint32_t outside) {
  const QRect inside = record ? area & QRect(0, 0, record->Width, record->Height) : QRect();
  if (inside != area) band.fill(outside);
  if (inside.isEmpty()) return;
  QImage view = Within(band, area, inside);
  if (record->Base.isNull()) {
    view.fill(record->Background);
  } else {
    for (int y = 0; y < inside.height(); ++y)
      std::copy_n(reinterpret_cast<const std::uint32_t*>(record->Base.constScanLine(inside.top() + y)) + inside.left(),
                  inside.width(), reinterpret_cast<std::uint32_t*>(view.scanLine(y)));
  }
}

void PaintCalls(const Record* record, QImage& band, const QRect& area) {
  const QRect inside = record ? area & QRect(0, 0, record->Width, record->Height) : QRect();
  if (inside.isEmpty()) return;
  QImage view = Within(band, area, inside);
  CallPainter painter(view, inside);
  ForCallsMeeting(*record, inside, [&](const DrawCall& call) { painter.Paint(call); });
}

std::vector<QRect> Differences(const Record* before, const Record* after) {
  if (!before && !after) return {};
  if (!before || !after || !SameBeneath(*before, *after)) {
    const Record& any = before ? *before : *after;
    int w = any.Width, h = any.Height;
    if (before && after) w = std::max(before->Width, after->Width), h = std::max(before->Height, after->Height);
    return {QRect(0, 0, w, h)};
  }
  const std::vector<DrawCall>& a = before->Calls;
  const std::vector<DrawCall>& b = after->Calls;
  // A repeat paints the same pixels in both only where it repeats the same round.
  const auto same = [&a, &b](std::size_t i, std::size_t j) {
    const auto* repeat = std::get_if<RepeatCall>(&a[i].What);
    return a[i] == b[j] && (!repeat || std::equal(a.begin() + static_cast<std::ptrdiff_t>(i) - repeat->Calls,
                                                  a.begin() + static_cast<std::ptrdiff_t>(i),
                                                  b.begin() + static_cast<std::ptrdiff_t>(j) - repeat->Calls));
  };
  // What both begin and end with stays; the calls between are matched by value.
  std::size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  std::size_t endA = a.size(), endB = b.size();
  while (endA > first && endB > first && same(endA - 1, endB - 1)) --endA, --endB;

  // Each call of the new drawing takes the first equal call of the old that comes after
  // the one the call before took: what both make, they make in the same order.
  struct Bucket {
    std::vector<std::size_t> Calls;
    std::size_t Next = 0;  // those before it come before the last call taken
  };
  std::unordered_map<std::size_t, Bucket> byHash;
  for (std::size_t i = first; i < endA; ++i) byHash[HashOf(a[i])].Calls.push_back(i);
  std::vector<bool> kept(a.size(), false);
  std::vector<QRect> rects;
  std::size_t from = first;
  for (std::size_t j = first; j < endB; ++j) {
    const auto found = byHash.find(HashOf(b[j]));
    bool taken = false;
    if (found != byHash.end()) {
      Bucket& bucket = found->second;
      while (bucket.Next < bucket.Calls.size() && bucket.Calls[bucket.Next] < from) ++bucket.Next;
      for (std::size_t k = bucket.Next; k < bucket.Calls.size() && !taken; ++k) {
        const std::size_t i = bucket.Calls[k];
        if (same(i, j)) kept[i] = taken = true, from = i + 1, bucket.Next = k + 1;
      }
    }
    if (!taken) rects.push_back(b[j].Box);
  }
  for (std::size_t i = first; i < endA; ++i)
    if (!kept[i]) rects.push_back(a[i].Box);
  return rects;
}

std::shared_ptr<Picture> Picture::Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  ++picturesMade;
  return std::make_shared<Picture>(Blank(width, height, 0xFF000000u));
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  Record record = Blank(pixels.width(), pixels.height(), 0xFF000000u);
  record.Base = std::move(pixels);
  return std::make_shared<Picture>(std::move(record));
}

Picture::Picture(Record record) : record_(Keep(std::move(record))) {}

// A record let go hands the room of its calls to the picture, for the next redraw: a
// window lets go of the record it showed when it takes the next, and the redraw after
// that fills memory already in use instead of memory fresh from the system, which
// costs a fault a page.
std::shared_ptr<Record> Picture::Keep(Record record) {
  std::weak_ptr<std::vector<DrawCall>> spare = spareCalls_;
  return std::shared_ptr<Record>(new Record(std::move(record)), [spare](Record* r) {
    const std::shared_ptr<std::vector<DrawCall>> room = spare.lock();
    if (room && r->Calls.capacity() > room->capacity()) {
      r->Calls.clear();
      room->swap(r->Calls);
    }
    delete r;
  });
}

// The record is handed out as it stands: what is drawn next goes to a copy while it is
// held, so its index stays true.
std::shared_ptr<const Record> Picture::Drawn() const {
  if (!record_->Rows && !record_->Calls.empty()) record_->Rows = std::make_shared<const CallsByRows>(IndexByRows(*record_));
  return record_;
}

long long Picture::MadeCount() { return picturesMade; }

QImage Picture::Image() const {
  if (record_->Calls.empty() && !record_->Base.isNull()) return record_->Base;
  QImage image(Width(), Height(), QImage::Format_RGB32);
  if (!image.isNull()) PaintRecord(record_.get(), image, image.rect(), 0);
  return image;
}

QImage& Picture::Image() {
  Record& record = Writable();
  if (!record.Calls.empty() || record.Base.isNull()) {
    QImage pixels = std::as_const(*this).Image();
    record.Calls.clear();
    record.Others = MarkedCells(record.Width, record.Height);
    record.Rows.reset();
    record.Base = std::move(pixels);
  }
  return record.Base;
}

// A record another holds (a window's record of what it shows) stays as it was.
Record& Picture::Writable() {
  if (record_.use_count() > 1) record_ = Keep(Record(*record_));
  return *record_;
}

// A redraw clears the picture and then draws about as many calls as the one before:
// room for an eighth more, so that a few calls more (a line more in a grid of
// thousands) do not move every call to a vector twice the size.
void Picture::Clear(std::uint32_t argb) {
  Record fresh = Blank(Width(), Height(), argb);
  const std::size_t wanted = record_->Calls.size() + record_->Calls.size() / 8;
  // Room far beyond what is wanted (a grid of thousands of lines before a plain one)
  // is given back.
  if (spareCalls_->capacity() <= 2 * wanted + 1024) fresh.Calls.swap(*spareCalls_);
  spareCalls_->shrink_to_fit();
  fresh.Calls.reserve(wanted);
  record_ = Keep(std::move(fresh));
}

void Picture::Add(DrawCall call) {
  const Record& now = *record_;
  const bool inBackground = now.Base.isNull() && call.PaintsOnlyIn(now.Background);
  if (inBackground && !now.Others.Meet(call.Box)) return;
  Record& record = Writable();
  record.Rows.reset();
  if (!inBackground) record.Others.Mark(call.Box);
  if (!JoinsTheFillBefore(record.Calls, call) && !FoldsARound(record.Calls, call))
    record.Calls.push_back(std::move(call));
}
