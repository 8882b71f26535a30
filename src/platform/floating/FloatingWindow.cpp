#include "platform/floating/FloatingWindow.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/desktop/KeyState.h"
#include "platform/x11/NativeWindow.h"
#include "platform/drawing/Picture.h"
#include "platform/base/RenderGate.h"

namespace {

int ClampSide(int side) { return std::clamp(side, 1, kMaxPictureSide); }

// Qt's backing stores put their pixels in memory shared with the display server where
// they can (X11 with shared memory, Wayland), and in the heap elsewhere (X11 without it,
// the tests' offscreen platform).
bool StoreInHeap() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return !NativeWindow::SharesMemory();
  return !platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

// The X server's events reach the window's place before Qt reads them (see WindowPlace),
// the window's being mapped what a window manager takes on with it (Mapped), a window
// manager that comes or goes a map it may have swallowed (ManagersChanged), and its
// exposures what the turn's end put (AnsweredExposures).
class FloatingWindow::PlaceFollower final : public QAbstractNativeEventFilter {
 public:
  explicit PlaceFollower(FloatingWindow& window) : window_(window), roots_(WindowPlace::DisplayRoots()) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto id = static_cast<std::uint32_t>(window_.internalWinId());
    if (id == 0 || type != "xcb_generic_event_t") return false;
    if (window_.shown_.Follow(message, id, roots_)) window_.Move(window_.shown_.Asked().x(), window_.shown_.Asked().y());
    if (NativeWindow::Mapped(message, id)) {
      managers_.Start();
      window_.Mapped();
    }
    if (managers_.Changed(message)) window_.ManagersChanged();
    return window_.answered_.Answered(message, id);
  }

 private:
  FloatingWindow& window_;
  const std::vector<std::uint32_t> roots_;
  NativeWindow::ManagerWatch managers_;
};

FloatingWindow::FloatingWindow(int left, int top, int width, int height, bool noActivate, bool topMost)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      shown_(QPoint(left, top)),
      room_(StoreInHeap()),
      storeInHeap_(StoreInHeap()) {
  Qt::WindowFlags flags = windowFlags();
  if (topMost) flags |= Qt::WindowStaysOnTopHint;
  if (noActivate) flags |= Qt::WindowDoesNotAcceptFocus;
  setWindowFlags(flags);
  // The window paints every pixel it repaints: Qt need not fill them first.
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  // Showing the window (again) never takes the focus from the window the user works in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // The window neither keeps the program running nor ends it when it closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  setMouseTracking(true);
  setGeometry(left, top, ClampSide(width), ClampSide(height));
  gate_ = std::make_shared<RenderGate>([this] { EndTurn(); });
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    follower_ = std::make_unique<PlaceFollower>(*this);
    QCoreApplication::instance()->installNativeEventFilter(follower_.get());
  }
}

// What is pending goes with the window: nothing runs on a window half taken down.
FloatingWindow::~FloatingWindow() { gate_->Drop(); }

void FloatingWindow::FlushRender() { gate_->Pass(); }
bool FloatingWindow::RenderPending() const { return gate_->Pending(); }
long long FloatingWindow::RenderCount() const { return gate_->Runs(); }

// A change asked for while the turn's end runs (a render that shows what it drew) is
// taken by that turn's end.
void FloatingWindow::AskToPresent() {
  if (!gate_->Running()) gate_->Ask();
}

bool FloatingWindow::InTurnsEnd() const { return gate_->Running(); }

void FloatingWindow::PutAnew(const QRegion& area) {
  answered_.Put(NativeWindow::MarkRequests(), area);
  repaint(area);
}

bool FloatingWindow::SetTranslucent(bool translucent) {
  if (testAttribute(Qt::WA_TranslucentBackground) == translucent) return false;
  // The attribute chooses the visual when the native window is made.
  if (!testAttribute(Qt::WA_WState_Created)) {
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    return false;
  }
  // The pointer held for the drag would go with the old window (an implicit grab ends
  // with the window): the drag goes on with this one, shown as it can be, to its end.
  if (dragging_) return false;
  const bool shown = Visible();
  const NativeWindow::Stacking stacking = NativeWindow::StackingOf(*this);
  hide();
  destroy();
  setAttribute(Qt::WA_TranslucentBackground, translucent);
  create();
  if (shown) {
    restack_ = stacking;
    SetVisible(true);
  }
  return true;
}

void FloatingWindow::ForNewNativeWindow() {
  room_.Forget();
  answered_.Watch(windowHandle());
  restack_.reset();
}

bool FloatingWindow::event(QEvent* event) {
  // Qt's documented word that the widget's native window changed: made, made anew, or
  // gone (no id then).
  if (event->type() == QEvent::WinIdChange && internalWinId() != 0) ForNewNativeWindow();
  return QWidget::event(event);
}

// The window manager's new frame, where one holds the window, takes its input shape from a
// change of the window's that it sees: one set before the manager took the window on
// leaves the frame taking every click. So it is set again, as are the states.
void FloatingWindow::Mapped() {
  NativeWindow::KeepOutOfTaskbarMapped(*this);
  if (ignoreMouseClicks_) ApplyInputShape();
  if (restack_) NativeWindow::Restack(*this, *std::exchange(restack_, std::nullopt));
}

// A window manager on its way out swallows the requests to map a window that reach it;
// the next one takes on only the windows mapped when it comes: a window the program
// shows is mapped again once another holds the display. A manager that comes takes on
// the windows mapped as it would a window the program maps, and may put this one
// elsewhere (see WindowPlace).
void FloatingWindow::ManagersChanged() {
  if (!isVisible()) return;
  shown_.Mapping();
  NativeWindow::MapAgain(*this);
}

void FloatingWindow::EndTurnForPaint(const QRegion& painting) {
  painting_ = &painting;
  gate_->Pass();
  painting_ = nullptr;
}

// Qt paints a window once control is back in the event loop, after the events posted
// before its request (this window's turn's end among them): a window waiting there
// would show what the user changed only after the work that follows. A hidden window
// has nothing to paint. What they send, the window system takes before the work starts:
// the X server, woken by the pixels, often waits for this program's own processor and
// would take them only once the program's share of it ran out, milliseconds into the
// work; waiting for its answer hands it the processor at once.
//
// The wait is a round trip, which on a display a network away costs the network's
// latency: a turn waits once, however many of its redraws draw, and only for what the
// user changed in the other windows. Input this window takes itself (a drag of its
// edge) shows first here; what the other windows show of it can come at the turn's end.
void FloatingWindow::LetOtherWindowsPaint() {
  if (gate_->Running() || othersPainted_ || handlingInput_) return;
  othersPainted_ = true;
  const std::uint64_t sent = NativeWindow::Sent();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
  if (NativeWindow::Sent() != sent) NativeWindow::Sync();
}

void FloatingWindow::SetVisible(bool visible) {
  // The native window is made at once, unmapped, for whatever waits for it.
  if (visible) create();
  visible_ = visible;
  AskToPresent();
}

void FloatingWindow::SetSize(int width, int height) {
  Place(QRect(Place().topLeft(), QSize(ClampSide(width), ClampSide(height))));
}

// The place is the window's own corner on the screen, and its size.
void FloatingWindow::Place(const QRect& place) {
  place_ = place;
  AskToPresent();
}

void FloatingWindow::Close() {
  if (dragging_) EndDrag();
  visible_.reset();
  close();
  hide();
}

// The render; the place, in one request; what changed, repainted at once, so that the
// window system gets the new place and the new pixels together; the visibility.
void FloatingWindow::EndTurn() {
  othersPainted_ = false;
  Render();
  bool resized = false;
  if (place_) {
    const QRect place = *place_;
    place_.reset();
    // Qt's geometry is the window's own, as the place is, and it is kept where the window
    // stands: a place it already has asks nothing of the window system. A change of size
    // alone asks for no move. But Qt takes a place the server reported only once it gets
    // round to the report, and this turn may come first: a window manager that put the
    // window elsewhere, and whose place Qt does not hold yet, is asked here.
    resized = place.size() != size();
    const bool moved = place.topLeft() != geometry().topLeft();
    const bool elsewhere = place.topLeft() != shown_.At();
    if (resized || moved || elsewhere) Placing(resized);
    if (resized && storeInHeap_) blocksHold_.Hold();
    if (!moved) {
      if (resized) resize(place.size());
      if (elsewhere) NativeWindow::Move(*this, place.topLeft());
    } else {
      setGeometry(place);
    }
    shown_.Ask(place.topLeft());
  }
  const QRegion changed = Changed();
  if (visible_) {
    const bool visible = *visible_;
    visible_.reset();
    const bool showing = visible && !isVisible();
    if (showing) shown_.Mapping();
    setVisible(visible);
    // Under a compositing manager the X server gives a mapped window a pixmap of its
    // size, and Qt's backing store one more when it makes its image, at the first paint:
    // by then the program has mapped its other windows, whose pixmaps came between the
    // two in the server's memory. A drag's first step lets both go; side by side they
    // leave one block that the next, larger pixmaps reuse, apart they cannot, and one
    // more step of the drag takes memory the server has never touched, faulted in page by
    // page while the picture waits. So the store's image comes with the map, as a lone
    // window's does.
    if (QBackingStore* store = backingStore(); showing && store) {
      store->resize(size());
      room_.Takes(size());
    }
  }
  // A paint that ends the turn paints what it changed there itself.
  if (painting_) {
    update(changed - *painting_);
  } else if (!changed.isEmpty()) {
    // What the resize exposes, the paint puts right after.
    if (resized && testAttribute(Qt::WA_Mapped)) answered_.Put(NativeWindow::MarkRequests(), changed);
    repaint(changed);
  }
  if (place_ || visible_ || MoreToShow()) gate_->Ask();
}

bool FloatingWindow::MouseDown(int, int) { return false; }
void FloatingWindow::MouseDragged(int, int) {}
void FloatingWindow::MouseMoved(int, int) {}
void FloatingWindow::MouseUp(int, int) {}

void FloatingWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QScopedValueRollback<bool> input(handlingInput_, true);
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  if (dragging_) return;  // a second button during a drag
  const QPoint at = event->position().toPoint();
  const bool answered = MouseDown(at.x(), at.y());
  // Qt keeps delivering moves to the pressed window until the release (the implicit
  // grab), which is the capture a drag that moves the window needs.
  if (answered && event->button() == Qt::LeftButton) dragging_ = true;
}

void FloatingWindow::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QScopedValueRollback<bool> input(handlingInput_, true);
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  if (dragging_) {
    // The window moves under the pointer while it is dragged: the event's local
    // position is stale.
    const QPoint at = event->globalPosition().toPoint() - Place().topLeft();
    if (!(event->buttons() & Qt::LeftButton)) {
      // The release went elsewhere (a grab broken by the window system): end the drag.
      EndDrag();
      MouseUp(at.x(), at.y());
      return;
    }
    MouseDragged(at.x(), at.y());
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    const QPoint at = event->position().toPoint();
    MouseMoved(at.x(), at.y());
  }
}

void FloatingWindow::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const QScopedValueRollback<bool> input(handlingInput_, true);
  if (!dragging_ || event->button() != Qt::LeftButton) return;
  const KeyState::EventPointer pointer(event->globalPosition().toPoint());
  const QPoint at = event->globalPosition().toPoint() - Place().topLeft();
  EndDrag();
  MouseUp(at.x(), at.y());
}

// What waited for the drag's end comes once the release has been handled.
void FloatingWindow::EndDrag() {
  dragging_ = false;
  QMetaObject::invokeMethod(this, &FloatingWindow::DragEnded, Qt::QueuedConnection);
}

void FloatingWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A show from code comes before the window is mapped, the only time its states are
  // ours to set; the window manager drops them whenever the window is hidden.
  if (!event->spontaneous()) NativeWindow::KeepOutOfTaskbar(*this);
  // The native window may have been made after the last change of pass-through.
  if (ignoreMouseClicks_) ApplyInputShape();
}

// See StoreRoom: a window that grows past what its backing store holds asks the store for
// room.
void FloatingWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QBackingStore* store = backingStore();
  if (!store) return;
  if (const std::optional<QSize> room = room_.Resized(event->size(), store->size())) store->resize(*room);
}

void FloatingWindow::closeEvent(QCloseEvent* event) {
  // The window system's requests (Alt+F4 once a click has focused the window) arrive
  // spontaneous, and nothing would ever show the window again: refuse them. Closes from
  // code are the program's own, Close() and Qt's closing of every window at quit among
  // them (a refusal there would cancel the quit).
  if (event->spontaneous()) {
    event->ignore();
    return;
  }
  visible_.reset();
  QWidget::closeEvent(event);
}

void FloatingWindow::SetIgnoreMouseClicks(bool ignore) {
  // The mouse handlers set this on every event: only a change reaches the window system.
  if (ignore == ignoreMouseClicks_) return;
  ignoreMouseClicks_ = ignore;
  ApplyInputShape();
}

void FloatingWindow::ApplyInputShape() {
  setAttribute(Qt::WA_TransparentForMouseEvents, ignoreMouseClicks_);
  if (!testAttribute(Qt::WA_WState_Created)) return;  // showEvent applies it
  if (NativeWindow::PassClicksThrough(*this, ignoreMouseClicks_)) return;
  if (QWindow* window = windowHandle()) window->setFlag(Qt::WindowTransparentForInput, ignoreMouseClicks_);
}
