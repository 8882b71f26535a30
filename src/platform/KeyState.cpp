#include "platform/KeyState.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

#include "platform/QtDesktop.h"

namespace KeyState {
namespace {

// Where the mouse event being handled put the pointer, if one is.
std::optional<QPoint> eventPointer;

bool ModifierDown(Qt::KeyboardModifier modifier) {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

// Sees every key event of the application before its receiver does, and takes none.
class SpaceBarFollower : public QObject {
 public:
  explicit SpaceBarFollower(bool* held) : held_(held) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) *held_ = true;
        break;
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && !key->isAutoRepeat()) *held_ = false;
        break;
      }
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
          *held_ = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool* held_;
};

}  // namespace

bool ControlKeyDown() { return TheDesktop().ControlKeyDown(); }
bool ShiftKeyDown() { return TheDesktop().ShiftKeyDown(); }
bool OptionKeyDown() { return TheDesktop().OptionKeyDown(); }
bool SpaceBarDown() { return TheDesktop().SpaceBarDown(); }
void FollowSpaceBar() { TheDesktop().FollowSpaceBar(); }
QPoint PointerPosition() { return TheDesktop().PointerPosition(); }

EventPointer::EventPointer(QPoint onScreen) : outer_(std::exchange(eventPointer, onScreen)) {}
EventPointer::~EventPointer() { eventPointer = outer_; }
std::optional<QPoint> EventPointer::Held() { return eventPointer; }

}  // namespace KeyState

// Control is asked for at every change of size and every step of a drag: the state
// that came with the last key or mouse event the program took, with no trip to the
// window system.
bool QtDesktop::ControlKeyDown() {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}
bool QtDesktop::ShiftKeyDown() { return KeyState::ModifierDown(Qt::ShiftModifier); }
bool QtDesktop::OptionKeyDown() { return KeyState::ModifierDown(Qt::AltModifier); }
bool QtDesktop::SpaceBarDown() { return spaceBarHeld_; }

QPoint QtDesktop::PointerPosition() {
  const std::optional<QPoint> held = KeyState::EventPointer::Held();
  return held ? *held : QCursor::pos();
}

void QtDesktop::FollowSpaceBar() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || spaceBarFollower_) return;
  spaceBarFollower_ = std::make_unique<KeyState::SpaceBarFollower>(&spaceBarHeld_);
  app->installEventFilter(spaceBarFollower_.get());
}
