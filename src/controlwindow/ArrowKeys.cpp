// The main window's keys: the keys its focused control leaves reach the window, and
// the arrows among them re-count the lines or move and size the overlay.
#include "controlwindow/ArrowKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>
#include <array>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/FieldValue.h"
#include "controlwindow/OptionControls.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/KeyState.h"
#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"

namespace CM = ControlModule;
using OptionControls::Option;

namespace ArrowKeys {

Modifier Held(bool shift, bool spaceBar, bool option) {
  if (shift) return Modifier::Shift;
  if (spaceBar) return Modifier::SpaceBar;
  if (option) return Modifier::Option;
  return Modifier::None;
}

Changes For(int code, Modifier modifier) {
  if (code < kLeft || code > kDown) return {};
  // Rows by key code from the left arrow on; columns in the order of Modifier.
  //                           Top Left Width Height CountH CountV
  static constexpr std::array<std::array<Changes, 4>, 4> kTable = {{
      // left
      {{{0, -1, 0, 0, 0, 0}, {0, -1, 1, 0, 0, 0}, {0, 0, -1, 0, 0, 0}, {0, 0, 0, 0, 0, -1}}},
      // right
      {{{0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 1, -1, 0, 0, 0}, {0, 0, 0, 0, 0, 1}}},
      // up
      {{{-1, 0, 0, 0, 0, 0}, {-1, 0, 0, 1, 0, 0}, {0, 0, 0, -1, 0, 0}, {0, 0, 0, 0, 1, 0}}},
      // down
      {{{1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {1, 0, 0, -1, 0, 0}, {0, 0, 0, 0, -1, 0}}},
  }};
  return kTable[static_cast<std::size_t>(code - kLeft)][static_cast<std::size_t>(modifier)];
}

}  // namespace ArrowKeys

namespace {

// A count the key lowers never goes below 0; one already below stays as it is.
int NewCount(const QLineEdit* field, int change) {
  const int count = FieldValue::Count(field);
  return change < 0 && count + change < 0 ? count : count + change;
}

// The key code of an event as the window's key handler reads it: the arrows as the
// codes 28 to 31, other keys as the text they type.
QString KeyText(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return QString(QChar(ArrowKeys::kLeft));
    case Qt::Key_Right:
      return QString(QChar(ArrowKeys::kRight));
    case Qt::Key_Up:
      return QString(QChar(ArrowKeys::kUp));
    case Qt::Key_Down:
      return QString(QChar(ArrowKeys::kDown));
    default:
      return event->text();
  }
}

bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Qt offers a key event to the focused control first and then, while it is left
// unaccepted, to each parent up to the window: an arrow this filter holds back from
// its control goes on, unaccepted, to the control's parents.
//
// The space bar held with an arrow is the window's modifier, and a button pressed by
// it would click on its release. So a press of the space bar lets go, without a
// click, as an arrow joins it, as Qt lets go of a button on Escape; and the space bar
// pressed while an arrow is held goes by the control. On its own, the space bar
// presses the control as in any Qt window.
class ArrowsPassBy : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* control, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const bool press = event->type() == QEvent::KeyPress;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool arrow = IsArrow(key);
    const bool spaceBarAfterArrow = press && key == Qt::Key_Space && KeyState::ArrowKeyDown();
    if (!arrow && !spaceBarAfterArrow) return false;
    if (arrow && press && KeyState::SpaceBarDown())
      if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setDown(false);
    event->ignore();
    return true;
  }
};

bool ModifierAlone(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
      return true;
    default:
      return false;
  }
}

}  // namespace

void ArrowKeys::PassToWindow(QWidget* control) { control->installEventFilter(new ArrowsPassBy(control)); }

bool ControlWindow::Event_KeyDown(const QString& key) {
  MyOverlay* o = CM::Pictures.o.get();
  if (o) o->GridCenter();
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  const ArrowKeys::Changes d =
      ArrowKeys::For(code, ArrowKeys::Held(KeyState::ShiftKeyDown(), KeyState::SpaceBarDown(), KeyState::OptionKeyDown()));
  int top = d.Top;
  int left = d.Left;
  int dw = d.Width;
  int dh = d.Height;
  // The grid keeps at least a pixel each way; a side that cannot shrink keeps its edges.
  if (dw < 0 && CM::Grid.GridWidth + dw < 1) dw = left = 0;
  if (dh < 0 && CM::Grid.GridHeight + dh < 1) dh = top = 0;

  // While Control is held the overlay keeps its centre: a resize is about it, and
  // neither an edge's move nor a Shift move takes the overlay off it.
  if (KeyState::ControlKeyDown()) top = left = 0;
  if (o) {
    o->SetTop(o->Top() + top);
    o->SetLeft(o->Left() + left);
    // The module's sizes follow the window's.
    o->ApplyWidth(static_cast<long long>(o->Width()) + dw);
    o->ApplyHeight(static_cast<long long>(o->Height()) + dh);
  }
  const QString pattern = QStringLiteral("####");
  OptionControls::Write(Option::CWLineCountH, Format(NewCount(wCWLineCountH, d.CountH), pattern));
  OptionControls::Write(Option::CWLineCountV, Format(NewCount(wCWLineCountV, d.CountV), pattern));
  wCWLineCountH->repaint();
  wCWLineCountV->repaint();
  if (o) {
    OptionControls::Write(Option::CWGridWidth, Format(o->Width() - 2.0 * CM::Grid.Border, pattern));
    OptionControls::Write(Option::CWGridHeight, Format(o->Height() - 2.0 * CM::Grid.Border, pattern));
    wCWGridWidth->repaint();
    wCWGridHeight->repaint();
  }
  return false;
}

void ControlWindow::Event_KeyUp(const QString&) {}

void ControlWindow::keyPressEvent(QKeyEvent* event) {
  if (!ModifierAlone(event->key())) Event_KeyDown(KeyText(event));
  QMainWindow::keyPressEvent(event);
}

void ControlWindow::keyReleaseEvent(QKeyEvent* event) {
  if (!ModifierAlone(event->key())) Event_KeyUp(KeyText(event));
  QMainWindow::keyReleaseEvent(event);
}
