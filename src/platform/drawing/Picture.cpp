#include "platform/drawing/Picture.h"

#include <algorithm>
#include <optional>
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

long long picturesMade = 0;

// A view of the rows of image that stand for rect, when image stands for area.
QImage Within(QImage& image, const QRect& area, const QRect& rect) {
  uchar* bits = image.bits() + (rect.top() - area.top()) * image.bytesPerLine() + (rect.left() - area.left()) * 4;
  return QImage(bits, rect.width(), rect.height(), image.bytesPerLine(), image.format());
}

// A fill in the colour of the fill before that makes one rectangle with it joins it: a
// fat-penned grid's lines side by side are one fill that paints each pixel once, and a
// line drawn again on it is no call. Whether call joined; grown: whether the fill grew.
bool JoinsTheFillBefore(std::vector<DrawCall>& calls, const DrawCall& call, bool& grown) {
  const auto* fill = std::get_if<FillCall>(&call.What);
  const auto* before = calls.empty() ? nullptr : std::get_if<FillCall>(&calls.back().What);
  if (!fill || !before || fill->Argb != before->Argb) return false;
  QRect& a = calls.back().Box;
  const QRect& b = call.Box;
  const bool sideBySide = a.top() == b.top() && a.bottom() == b.bottom() && b.left() <= a.right() + 1 &&
                          b.right() >= a.left() - 1;
  const bool aboveAndBelow = a.left() == b.left() && a.right() == b.right() && b.top() <= a.bottom() + 1 &&
                             b.bottom() >= a.top() - 1;
  grown = !a.contains(b);
  if (!sideBySide && !aboveAndBelow && grown) return false;
  a |= b;
  return true;
}

// Figures draw the same calls at every step (a line and the far-edge labels it nears,
// an oval's outline at each pass); rounds of up to this many calls are folded.
constexpr std::size_t kLongestRound = 16;

// A round of calls drawn again right after itself is not kept: without text it changes
// no pixel, as each call sets its pixels whatever lies beneath. With text a RepeatCall
// after the round counts its drawings; calls carrying the repeat on are kept until the
// round is whole again, and then count one drawing more. Whether call was folded.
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

// Where the record ends in the repeat that counts round, the repeat's place: its round,
// begun again by as many calls after it as round has before its end, is round (a round
// folds as its calls first come again, which may be part way through round). Else none.
std::optional<std::size_t> RepeatOf(const std::vector<DrawCall>& calls, std::span<const DrawCall> round) {
  const std::size_t n = round.size();
  for (std::size_t begun = 0; begun < n && begun < calls.size(); ++begun) {
    const std::size_t at = calls.size() - 1 - begun;
    const auto* repeat = std::get_if<RepeatCall>(&calls[at].What);
    if (!repeat) continue;
    if (static_cast<std::size_t>(repeat->Calls) != n || at < n) return std::nullopt;
    const auto first = calls.begin() + static_cast<std::ptrdiff_t>(at - n);
    const auto rest = round.begin() + static_cast<std::ptrdiff_t>(n - begun);
    if (std::equal(calls.begin() + static_cast<std::ptrdiff_t>(at + 1), calls.end(), first) &&
        std::equal(round.begin(), rest, first + static_cast<std::ptrdiff_t>(begun)) &&
        std::equal(rest, round.end(), first))
      return at;
    return std::nullopt;
  }
  return std::nullopt;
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
  CallPainter painter(view, inside);
  ForCallsMeeting(*record, inside, [&](const DrawCall& call) { painter.Paint(call); });
}

std::shared_ptr<Picture> Picture::Create(int width, int height, PictureUse use) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  ++picturesMade;
  return std::make_shared<Picture>(Blank(width, height, 0xFF000000u), use);
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  QImage pixels = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  Record record = Blank(pixels.width(), pixels.height(), 0xFF000000u);
  record.Base = std::move(pixels);
  return std::make_shared<Picture>(std::move(record));
}

Picture::Picture(Record record, PictureUse use) : record_(Keep(std::move(record))), use_(use) {}

// A record let go hands the room of its calls to the picture: a window lets go of the
// record it showed when it takes the next, and the redraw after that fills memory in use,
// not memory fresh from the system, which costs a fault a page.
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

std::shared_ptr<const Record> Picture::Drawn() const {
  if (!record_->Rows && !record_->Calls.empty())
    record_->Rows = std::make_shared<const CallsByRows>(IndexByRows(record_->Calls, record_->Height));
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

// A redraw clears the picture and then draws about as many calls as the one before: room
// for an eighth more, so that a few more calls do not move every call to a vector twice
// the size; room far beyond that (a dense grid before a plain one) is given back.
void Picture::Clear(std::uint32_t argb) {
  Record fresh = Blank(Width(), Height(), argb);
  const std::size_t wanted = record_->Calls.size() + record_->Calls.size() / 8;
  if (spareCalls_->capacity() <= 2 * wanted + 1024) fresh.Calls.swap(*spareCalls_);
  spareCalls_->shrink_to_fit();
  fresh.Calls.reserve(wanted);
  record_ = Keep(std::move(fresh));
}

bool Picture::Add(DrawCall call) {
  const Record& now = *record_;
  const bool inBackground = now.Base.isNull() && call.PaintsOnlyIn(now.Background);
  if (inBackground && !now.Others.Meet(call.Box)) return false;
  Record& record = Writable();
  record.Rows.reset();
  if (!inBackground) record.Others.Mark(call.Box);
  bool grown = true;
  if (JoinsTheFillBefore(record.Calls, call, grown)) return grown;
  if (!FoldsARound(record.Calls, call)) record.Calls.push_back(std::move(call));
  return true;
}

bool Picture::DropRepeat(std::size_t calls) {
  const std::vector<DrawCall>& now = record_->Calls;
  if (calls == 0 || calls > now.size() / 2) return false;
  const auto again = now.end() - static_cast<std::ptrdiff_t>(calls);
  const auto round = again - static_cast<std::ptrdiff_t>(calls);
  if (!std::equal(again, now.end(), round) || std::any_of(round, again, [](const DrawCall& c) {
        return std::holds_alternative<TextCall>(c.What) || std::holds_alternative<RepeatCall>(c.What);
      }))
    return false;
  Record& record = Writable();
  record.Rows.reset();
  record.Calls.erase(record.Calls.end() - static_cast<std::ptrdiff_t>(calls), record.Calls.end());
  return true;
}

// Adding a round gives a record that follows from the record before alone, reading no
// repeat's count: once an adding leaves the record as it was, so does every further one,
// and once the record ends in the repeat that counts the round (RepeatOf), every adding
// only counts one more. (No call joins the fill before, nor falls unseen in the
// background: the round's calls were kept, and the places other colours lie only grow.)
void Picture::Add(std::span<const DrawCall> round, int times) {
  for (; times > 0; --times) {
    if (const std::optional<std::size_t> at = RepeatOf(record_->Calls, round)) {
      Record& record = Writable();
      record.Rows.reset();
      std::get<RepeatCall>(record.Calls[*at].What).Times += times;
      return;
    }
    bool changed = false;
    for (const DrawCall& call : round) changed = Add(call) || changed;
    if (!changed) return;
  }
}
