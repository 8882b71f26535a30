#include "platform/floating/OverlayWindow.h"

#include <QBackingStore>
#include <QBitmap>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/desktop/Desktop.h"
#include "platform/drawing/CallsByRows.h"
#include "platform/drawing/ShapeBits.h"

namespace {

// The part of the window that these rects changed: the rects themselves while they are
// few, else the one rect round them all. Each rect of a paint costs the window system
// and Qt a clear, a copy and a flush of its own.
QRegion RegionOf(const std::vector<QRect>& rects) {
  constexpr std::size_t kFewRects = 4;
  QRegion region;
  QRect bounds;
  for (const QRect& r : rects) {
    if (rects.size() <= kFewRects) region += r;
    bounds |= r;
  }
  return rects.size() <= kFewRects ? region : QRegion(bounds);
}

QSize SizeOf(const std::shared_ptr<const Record>& record) {
  return record ? QSize(record->Width, record->Height) : QSize();
}

// Pixels a region covers.
long long AreaOf(const QRegion& region) {
  long long area = 0;
  for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
  return area;
}

}  // namespace

OverlayWindow::OverlayWindow(int left, int top, int width, int height, bool noActivate, bool topMost)
    : FloatingWindow(left, top, width, height, noActivate, topMost), unpainted_(rect()) {
  // Where no compositing manager runs the window is cut to a shape and needs no alpha
  // channel: a window with one is copied off the screen and back by the X server itself
  // (at every map and resize, a window-sized pixmap filled from the screen), and shows
  // black where it should show through wherever its shape does not hide it. Asked before
  // the native window is made, so that none is made on the wrong visual.
  SetTranslucent(TheDesktop().Compositing().Composited(this));
  // A compositing manager that comes or goes switches the window between translucency
  // and the cut shape at once.
  connect(&TheDesktop().Compositing(), &CompositingWatch::Changed, this, &OverlayWindow::FollowCompositing);
  // The program's popups, wherever they open.
  QCoreApplication::instance()->installEventFilter(this);
}

// The X server repaints what a window that goes uncovers with the clip of the windows
// there, which a shaped window cuts into as many rects as its shape has, and it clips
// each rect of what it repaints against every rect of that clip: a menu closing over a
// dense grid's lines froze the display for seconds. So while a popup of the program's
// stands over the window, the window's shape leaves the popup's area out: taken out once
// the popup covers it (at the next turn of the event loop, after Qt has mapped the popup),
// and put back once it has gone, with the lines there put anew from the backing store.
bool OverlayWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide) return false;
  auto* popup = qobject_cast<QWidget*>(watched);
  if (!popup || popup == this || !popup->isWindow() ||
      (popup->windowType() != Qt::Popup && popup->windowType() != Qt::ToolTip))
    return false;
  QMetaObject::invokeMethod(
      this,
      [this, alive = QPointer<QWidget>(popup), popup = static_cast<const QWidget*>(popup),
       shown = type == QEvent::Show] {
        if (!shown)
          PopupHidden(popup);
        else if (alive)
          PopupShown(*alive);
      },
      Qt::QueuedConnection);
  return false;
}

void OverlayWindow::PopupShown(QWidget& popup) {
  if (!shaped_ || !popup.isVisible() || !isVisible()) return;
  const QRect over = popup.frameGeometry().translated(-Left(), -Top()) & rect() & shapeBits_.rect();
  // A hole costs the server two changes of the whole shape, each about as much as
  // repainting a few hundred rects against the shape's clip: worth it only where the
  // shape cuts the popup's area into more.
  constexpr std::size_t kRectsWorthAHole = 512;
  if (over.isEmpty() || ShapeRects(shapeBits_.copy(over), kRectsWorthAHole)) return;
  if (shape_.Hole(*this, over)) popups_.emplace_back(&popup, over);
}

void OverlayWindow::PopupHidden(const QWidget* popup) {
  const auto shown = std::find_if(popups_.begin(), popups_.end(), [&](const auto& p) { return p.first == popup; });
  if (shown == popups_.end()) return;
  const QRect over = shown->second;
  popups_.erase(shown);
  // The lines put back show anew where the window shows what it lacks: the exposures of
  // the area are answered by this paint.
  if (shape_.Fill(*this, shapeBits_, over) && shaped_ && isVisible()) PutAnew(QRegion(over));
}

void OverlayWindow::FollowCompositing() {
  const bool composited = TheDesktop().Compositing().Composited(this);
  if (composited != testAttribute(Qt::WA_TranslucentBackground)) {
    // Not made anew under its own paint: once control is back in the event loop. A drag
    // goes on with the window it began on (cut to its lines where nothing composes it)
    // and has it made anew at its end.
    if (InTurnsEnd() || paintingActive())
      QMetaObject::invokeMethod(this, &OverlayWindow::FollowCompositing, Qt::QueuedConnection);
    else
      SetTranslucent(composited);
  }
  Update();
}

void OverlayWindow::DragEnded() {
  if (TheDesktop().Compositing().Composited(this) != testAttribute(Qt::WA_TranslucentBackground)) FollowCompositing();
}

// The new window shows nothing yet, and has no shape and no store: what the pictures hold
// is shown anew at the turn's end.
void OverlayWindow::ForNewNativeWindow() {
  FloatingWindow::ForNewNativeWindow();
  clearMask();
  shaped_ = false;
  shapeBits_ = QImage();
  shapeLifted_ = false;
  shownPict_.reset();
  shownMask_.reset();
  unpainted_ = rect();
  Update();
}

bool OverlayWindow::Translucent() const {
  return testAttribute(Qt::WA_TranslucentBackground) && TheDesktop().Compositing().Composited(this);
}

void OverlayWindow::SetAlpha(double alpha) {
  if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0, 1.0);
}

// The first display after construction comes at once: the window takes its place among
// the others in the order the program shows them.
void OverlayWindow::UpdateShow() {
  Update();
  Show(0);
  FlushRender();
}

void OverlayWindow::Update() {
  updateAsked_ = true;
  AskToPresent();
}

QImage OverlayWindow::Frame() {
  FlushRender();
  if (!shownPict_) return {};
  QImage frame(SizeOf(shownPict_), QImage::Format_ARGB32_Premultiplied);
  if (!frame.isNull()) ComposeShown(frame.rect(), frame, QPoint(), false);
  return frame;
}

bool OverlayWindow::ShapedFallback() {
  FlushRender();
  return shaped_;
}

void OverlayWindow::ComposeShown(const QRect& area, QImage& target, QPoint to, bool clear) {
  ComposeRecords(shownPict_.get(), shownMask_.get(), FrameTable(shaped_, shownAlpha_), area, target, to, bandPict_,
                 bandMask_, clear);
}

// What Update took, and the rects where it differs from what the window showed.
QRegion OverlayWindow::Changed() {
  const bool lifted = std::exchange(shapeLifted_, false);
  if (!updateAsked_) {
    if (lifted && shaped_) shape_.CutAgain(*this);
    return {};
  }
  updateAsked_ = false;
  ++composeCount_;
  std::shared_ptr<const Record> pict = pict_ ? pict_->Drawn() : nullptr;
  std::shared_ptr<const Record> mask = mask_ ? mask_->Drawn() : nullptr;
  const bool translucent = Translucent();
  // The place just given goes to the window system now: the server resizes the window,
  // most of a large step's work, while the pixels are composed here.
  NativeWindow::Flush();
  // Shown as before, translucent or cut to the mask, at the same alpha and size: only
  // where the records differ can a pixel, or the shape, change.
  const bool alike = translucent != shaped_ && alpha_ == shownAlpha_ && shownPict_ && shownMask_ && pict &&
                     SizeOf(shownPict_) == SizeOf(pict) && SizeOf(pict) == SizeOf(mask) &&
                     SizeOf(shownMask_) == SizeOf(mask);
  QRegion changed(rect());
  if (alike) {
    std::vector<QRect> rects = Differences(shownPict_.get(), pict.get());
    const std::vector<QRect> inMask = Differences(shownMask_.get(), mask.get());
    rects.insert(rects.end(), inMask.begin(), inMask.end());
    changed = RegionOf(rects);
  }
  // The shape follows what the mask lets through: a new colour, or the same lines drawn
  // again, keep it, and a shape of a dense grid's million rects costs the window system
  // more than the paint. Where the mask changed in places (the notes' words in another
  // language), the shape is made anew there alone.
  std::optional<QRegion> maskChanged;
  if (!translucent && shaped_ && (alpha_ > 0) == (shownAlpha_ > 0) && shownPict_ && shownMask_ && pict && mask &&
      SizeOf(shownPict_) == SizeOf(pict) && SizeOf(shownMask_) == SizeOf(mask)) {
    // As the bands of rows the bitmap is made anew in: a region joined rect by rect costs
    // as the square of their count, and a new line width changes every line of a grid.
    maskChanged.emplace();
    for (const QRect& band : BandsOf(Differences(shownMask_.get(), mask.get()), rect())) *maskChanged += band;
  }
  shownPict_ = std::move(pict);
  shownMask_ = std::move(mask);
  shownAlpha_ = alpha_;
  if (!translucent) {
    if (!maskChanged || (!maskChanged->isEmpty() && shapeBits_.size() != SizeOf(shownMask_)))
      ApplyFallbackShape();
    else if (!maskChanged->isEmpty())
      ChangeFallbackShape(*maskChanged, lifted);
    else if (lifted)
      shape_.CutAgain(*this);
    // Pixels sent over the connection cost four bytes each, and what the shape cuts off
    // never shows: only the pixels it lets show go (a few lines' instead of the screen's).
    if (traffic_.Travel()) changed &= ShownRegion(shapeBits_, changed.boundingRect());
  } else if (shaped_) {
    NativeWindow::RemoveShape(*this);
    clearMask();
    shaped_ = false;
    shapeBits_ = QImage();
  }
  unpainted_ += changed;
  return changed;
}

// The X server moves or resizes a window cut to a dense grid's shape for seconds to
// minutes, repainting what the window uncovers rect by rect, each clipped by the clip the
// shape cuts into rects: the shape goes first. A move sets the same shape again at the
// turn's end; a new size makes it anew.
void OverlayWindow::Placing(bool resized) {
  if (!shaped_ || !NativeWindow::EmptyShape(*this)) return;
  if (!resized) {
    shapeLifted_ = true;
    return;
  }
  shaped_ = false;
  updateAsked_ = true;
}

// Relies on Qt (6.4's widgets): once a window is shown, Qt posts it an UpdateLater event
// that repaints it whole, after the paint its exposure asked for (and it posts one for
// what is asked during a paint). Here that event paints what the store lacks, and where
// the pixels travel over the connection only what the shape lets show. Guarded by
// OverlayWindowRender.AShowPaintsOnlyWhatChangedWhileTheWindowWasHidden.
bool OverlayWindow::event(QEvent* event) {
  if (event->type() != QEvent::UpdateLater) return FloatingWindow::event(event);
  QRegion due = unpainted_ & rect();
  if (shaped_ && traffic_.Travel()) due &= ShownRegion(shapeBits_, due.boundingRect());
  if (!due.isEmpty()) update(due);
  return true;
}

// Qt marks a window it shows dirty all over and, once the window is exposed, repaints and
// puts it whole: a screen's worth of pixels where they travel over the connection. Its
// backing store still holds what the window last showed, which the exposure puts back by
// itself (where the pixels travel, from the server's own copy). So the window is shown
// with updates held, and the repaint Qt posts at the show paints what the store lacks.
// Relies on Qt (6.4's widgets): a show marks the window dirty only while the attribute
// Qt::WA_UpdatesDisabled is clear. Qt's documentation keeps that attribute to Qt, and its
// documented setUpdatesEnabled(true) marks the whole window dirty, the very cost avoided
// here: so the attribute is set and cleared round the show alone, and the same test as
// above guards it.
void OverlayWindow::setVisible(bool visible) {
  if (!visible || isVisible() || !updatesEnabled()) return FloatingWindow::setVisible(visible);
  setAttribute(Qt::WA_UpdatesDisabled);
  FloatingWindow::setVisible(true);
  setAttribute(Qt::WA_UpdatesDisabled, false);
}

void OverlayWindow::paintEvent(QPaintEvent* event) {
  // A paint that comes before the turn's end (the window shown or uncovered) ends it
  // first; what that changed outside this paint is painted next.
  EndTurnForPaint(event->region());
  traffic_.Painted(AreaOf(event->region()));
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Straight into the window's backing store where the painter paints there pixel for
  // pixel; through an image otherwise (a grab into another device). The offscreen
  // platform's store is plain RGB32, which ignores the alpha.
  QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  const bool intoStore = device && backingStore() && device == backingStore()->paintDevice();
  if (intoStore) unpainted_ -= event->region();
  QImage* store = nullptr;
  if (intoStore && device->devType() == QInternal::Image && painter.deviceTransform().isIdentity()) {
    store = static_cast<QImage*>(device);
    const bool plain = store->format() == QImage::Format_ARGB32_Premultiplied || store->format() == QImage::Format_RGB32;
    if (!plain || store->devicePixelRatio() != 1.0) store = nullptr;
  }
  // Qt's backing store makes what a window on a visual with an alpha channel repaints
  // transparent before the paint; on the screen's own visual it leaves the pixels, though
  // it hands its image out with an alpha channel all the same.
  const bool qtClears = store && store->hasAlphaChannel() && testAttribute(Qt::WA_TranslucentBackground);
  const QRect shown = QRect(QPoint(), SizeOf(shownPict_));
  if (shaped_ && store) {
    // A region of as many rects as a grid's lines cross (the shape's where the pixels
    // travel over the connection, Qt's mask off X11): each band of rows is composed
    // once, over the columns its rects reach. What the mask hides, the shape cuts off:
    // the store may hold anything there, as on a cleared one.
    for (const QRect& area : BandsOf(event->region(), shown & store->rect()))
      ComposeShown(area, *store, area.topLeft(), true);
  } else {
    for (const QRect& r : event->region()) {
      const QRect area = r & shown;
      if (store && store->rect().contains(area)) {
        // What hides is there already where Qt cleared the store, as a translucent window
        // needs.
        ComposeShown(area, *store, area.topLeft(), qtClears);
      } else if (!area.isEmpty()) {
        QImage part(area.size(), QImage::Format_ARGB32_Premultiplied);
        ComposeShown(area, part, QPoint(), false);
        painter.drawImage(area.topLeft(), part);
      }
    }
  }
  if (!shown.contains(event->region().boundingRect()))
    for (const QRect& r : event->region() - QRegion(shown)) painter.fillRect(r, Qt::transparent);
}

// The window cut to the pixels that show, a bit each.
void OverlayWindow::ApplyFallbackShape() {
  shaped_ = true;
  const QSize size = shownPict_ && shownMask_ ? SizeOf(shownPict_).boundedTo(SizeOf(shownMask_)) : QSize();
  shapeBits_ = ShapeBits(shownMask_.get(), size, FrameTable(true, shownAlpha_), bandMask_);
  shapePainted_ = static_cast<long long>(size.width()) * size.height();
  if (shapeBits_.isNull()) return;
  if (shape_.CutTo(*this, shapeBits_)) return clearMask();
  CutByQt();
}

// The shape made anew where the mask changed; the window system hears of it only where a
// pixel's showing changed (a shape set costs it the whole shape again).
void OverlayWindow::ChangeFallbackShape(const QRegion& changed, bool lifted) {
  const ShapeRepaint repaint =
      RepaintShapeBits(shownMask_.get(), shapeBits_, changed, FrameTable(true, shownAlpha_), bandMask_);
  shapePainted_ = repaint.painted;
  if (repaint.changed.isEmpty()) {
    if (lifted) shape_.CutAgain(*this);
    return;
  }
  if (shape_.CutToChanged(*this, shapeBits_, repaint.changed)) return clearMask();
  CutByQt();
}

// Where the window system has no shape of its own to cut to: Qt's mask.
void OverlayWindow::CutByQt() {
  const QRegion region(QBitmap::fromImage(shapeBits_));
  // An empty region would mean "no shape at all" and show the whole window: cut it
  // down to a pixel outside the window instead.
  setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}
