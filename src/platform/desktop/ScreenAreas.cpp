#include "platform/desktop/ScreenAreas.h"

#include <QApplication>
#include <QEvent>
#include <QRegion>
#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/desktop/Desktop.h"

QList<QRect> ScreenAreas() { return TheDesktop().ScreenAreas(); }

QList<QRect> AvailableAreas() { return TheDesktop().AvailableAreas(); }

namespace {

// Whether the areas together show all of the rectangle; with no area known, anything may stand.
bool WhollyIn(const QList<QRect>& areas, const QRect& area) {
  if (areas.isEmpty()) return true;
  QRegion all;
  for (const QRect& a : areas) all += a;
  return (QRegion(area) - all).isEmpty();
}

}  // namespace

QPoint KeptWholeOnScreen(const QRect& frame) {
  const QList<QRect> available = AvailableAreas();
  // A window whole on the screens' rooms stays, across the join of two screens too.
  if (WhollyIn(available, frame)) return frame.topLeft();
  const QList<QRect> screens = ScreenAreas();
  qsizetype most = -1;
  long long shown = 0;
  for (qsizetype i = 0; i < screens.size() && i < available.size(); ++i) {
    const QRect part = screens[i].intersected(frame);
    const long long area = static_cast<long long>(part.width()) * part.height();
    if (area > shown) {
      shown = area;
      most = i;
    }
  }
  if (most < 0) return frame.topLeft();
  const QRect room = available[most];
  // The room's far edge less the frame's size, but not past the room's near edge; and
  // never further down or right than the window stands.
  const auto kept = [](int at, int size, int nearEdge, int farEdge) {
    return std::min(at, std::max(nearEdge, farEdge + 1 - size));
  };
  return {kept(frame.left(), frame.width(), room.left(), room.right()),
          kept(frame.top(), frame.height(), room.top(), room.bottom())};
}

namespace {

// A window manager's frame, once there is one, lies round the window's own area.
bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

// Moved by what the frame must move: while the frame's first report is handled, the
// window's place may not yet say where the frame stands.
void MoveWhole(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QPoint by = KeptWholeOnScreen(frame) - frame.topLeft();
  if (!by.isNull()) window.move(window.pos() + by);
}

// Waits on a window placed before it had a frame for the event that first reports one,
// keeps the window whole in it and goes. Standing whole without the frame, the window
// can only need to move further up or left with it: so it ends where it stands when
// placed with its frame known.
class FirstFrameWatch : public QObject {
 public:
  // One watch a window, found by its name.
  static constexpr const char* kName = "FirstFrameWatch";
  explicit FirstFrameWatch(QWidget& window) : QObject(&window) {
    setObjectName(QLatin1String(kName));
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || (type != QEvent::Move && type != QEvent::Resize) || !Framed(*window)) return false;
    window->removeEventFilter(this);
    deleteLater();
    MoveWhole(*window);
    return false;
  }
};

}  // namespace

void StandWhole(QWidget& window) {
  MoveWhole(window);
  if (!Framed(window) &&
      !window.findChild<QObject*>(QLatin1String(FirstFrameWatch::kName), Qt::FindDirectChildrenOnly))
    new FirstFrameWatch(window);
}

bool OnSomeScreen(const QRect& area) {
  const QList<QRect> areas = ScreenAreas();
  // With no screen known there is nothing to measure against: anything may stand.
  if (areas.isEmpty()) return true;
  for (const QRect& screen : areas)
    if (screen.intersects(area)) return true;
  return false;
}

bool WhollyOnScreens(const QRect& area) { return WhollyIn(ScreenAreas(), area); }

bool GrippableOnSomeScreen(const QRect& area, int grip) {
  const QList<QRect> areas = ScreenAreas();
  if (areas.isEmpty()) return true;
  const QSize needed(std::min(grip, area.width()), std::min(grip, area.height()));
  for (const QRect& screen : areas) {
    const QRect shown = screen.intersected(area);
    if (!shown.isEmpty() && shown.width() >= needed.width() && shown.height() >= needed.height()) return true;
  }
  return false;
}

int TitleBarHeight(const QWidget* window) {
  const int framed = window ? window->geometry().top() - window->frameGeometry().top() : 0;
  if (framed > 0) return framed;
  const QStyle* style = window ? window->style() : QApplication::style();
  return style ? style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) : 0;
}
