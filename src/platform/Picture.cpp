#include "platform/Picture.h"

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
  return record;
}

// Pictures made since the start, for the cost tests and benchmarks, which count by
// differences.
long long picturesMade = 0;

// Calls in other colours than the background's that a record keeps the boxes of.
constexpr std::size_t kFewOthers = 64;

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

}  // namespace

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
  for (const DrawCall& call : record->Calls)
    if (call.Box.bottom() >= inside.top() && call.Box.top() <= inside.bottom()) Paint(call, view, inside);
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
  // What both begin and end with stays; the calls between are matched by value.
  std::size_t first = 0;
  while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
  std::size_t endA = a.size(), endB = b.size();
  while (endA > first && endB > first && a[endA - 1] == b[endB - 1]) --endA, --endB;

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
        if (a[i] == b[j]) kept[i] = taken = true, from = i + 1, bucket.Next = k + 1;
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

Picture::Picture(Record record) : record_(std::make_shared<Record>(std::move(record))) {}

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
    record.Others.clear();
    record.Base = std::move(pixels);
  }
  return record.Base;
}

// A record another holds (a window's record of what it shows) stays as it was.
Record& Picture::Writable() {
  if (record_.use_count() > 1) record_ = std::make_shared<Record>(*record_);
  return *record_;
}

void Picture::Clear(std::uint32_t argb) { record_ = std::make_shared<Record>(Blank(Width(), Height(), argb)); }

void Picture::Add(DrawCall call) {
  const Record& now = *record_;
  const bool inBackground = now.Base.isNull() && call.PaintsOnlyIn(now.Background);
  if (inBackground && now.Others.size() <= kFewOthers &&
      std::none_of(now.Others.begin(), now.Others.end(), [&](const QRect& r) { return r.intersects(call.Box); }))
    return;
  Record& record = Writable();
  if (!inBackground && record.Others.size() <= kFewOthers) record.Others.push_back(call.Box);
  if (!JoinsTheFillBefore(record.Calls, call)) record.Calls.push_back(std::move(call));
}
