#include "platform/KeyState.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <utility>

namespace KeyState {
namespace {

bool ModifierDown(Qt::KeyboardModifier modifier) {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

// Every redraw asks for Control, many times per drag step: the state that came with
// the last key or mouse event the program took, with no trip to the window system.
bool SystemControlKeyDown() {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}
bool SystemShiftKeyDown() { return ModifierDown(Qt::ShiftModifier); }
bool SystemOptionKeyDown() { return ModifierDown(Qt::AltModifier); }

// Where the mouse event being handled put the pointer, if one is.
std::optional<QPoint> eventPointer;

QPoint SystemPointerPosition() { return eventPointer ? *eventPointer : QCursor::pos(); }

bool spaceBarHeld = false;

bool FollowedSpaceBarDown() { return spaceBarHeld; }

// Sees every key event of the application before its receiver does, and takes none.
class SpaceBarFollower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) spaceBarHeld = true;
        break;
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) spaceBarHeld = false;
        break;
      }
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
          spaceBarHeld = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

std::function<bool()> ControlKeyDown = SystemControlKeyDown;
std::function<bool()> ShiftKeyDown = SystemShiftKeyDown;
std::function<bool()> OptionKeyDown = SystemOptionKeyDown;
std::function<bool()> SpaceBarDown = FollowedSpaceBarDown;
std::function<QPoint()> PointerPosition = SystemPointerPosition;

EventPointer::EventPointer(QPoint onScreen) : outer_(std::exchange(eventPointer, onScreen)) {}
EventPointer::~EventPointer() { eventPointer = outer_; }

void FollowSpaceBar() {
  static QPointer<QObject> follower;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || follower) return;
  follower = new SpaceBarFollower(app);
  app->installEventFilter(follower);
}

void Restore() {
  ControlKeyDown = SystemControlKeyDown;
  ShiftKeyDown = SystemShiftKeyDown;
  OptionKeyDown = SystemOptionKeyDown;
  SpaceBarDown = FollowedSpaceBarDown;
  spaceBarHeld = false;
  PointerPosition = SystemPointerPosition;
}

}  // namespace KeyState
