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

// The bit of an arrow key among the held arrows; 0 for a key that is no arrow. Qt
// numbers the four arrows in a row, from the left arrow to the down arrow.
unsigned ArrowBit(int key) {
  static_assert(Qt::Key_Down - Qt::Key_Left == 3);
  return key >= Qt::Key_Left && key <= Qt::Key_Down ? 1u << (key - Qt::Key_Left) : 0u;
}

// Sees every key event of the application before its receiver does, and takes none.
// A release that the keyboard's repeat sends between two presses lets nothing go.
class HeldKeysFollower : public QObject {
 public:
  HeldKeysFollower(bool* spaceBar, unsigned* arrows) : spaceBar_(spaceBar), arrows_(arrows) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space) *spaceBar_ = true;
        *arrows_ |= ArrowBit(key);
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) break;
        if (key->key() == Qt::Key_Space) *spaceBar_ = false;
        *arrows_ &= ~ArrowBit(key->key());
        break;
      }
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
          *spaceBar_ = false;
          *arrows_ = 0;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool* spaceBar_;
  unsigned* arrows_;
};

}  // namespace

bool ControlKeyDown() { return TheDesktop().ControlKeyDown(); }
bool ShiftKeyDown() { return TheDesktop().ShiftKeyDown(); }
bool OptionKeyDown() { return TheDesktop().OptionKeyDown(); }
bool SpaceBarDown() { return TheDesktop().SpaceBarDown(); }
bool ArrowKeyDown() { return TheDesktop().ArrowKeyDown(); }
void FollowHeldKeys() { TheDesktop().FollowHeldKeys(); }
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
bool QtDesktop::ArrowKeyDown() { return arrowsHeld_ != 0; }

QPoint QtDesktop::PointerPosition() {
  const std::optional<QPoint> held = KeyState::EventPointer::Held();
  return held ? *held : QCursor::pos();
}

void QtDesktop::FollowHeldKeys() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || heldKeysFollower_) return;
  heldKeysFollower_ = std::make_unique<KeyState::HeldKeysFollower>(&spaceBarHeld_, &arrowsHeld_);
  app->installEventFilter(heldKeysFollower_.get());
}
