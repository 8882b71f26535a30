#pragma once

#include <QPointer>

// Windows of which the program keeps at most one: the coordinates, zoom, about,
// problem-report, palette and palette-instructions windows.
namespace SingleWindows {
// Records how to discard one kind of single window (once per kind).
void RecordDiscard(void (*discard)());
// Discards every single window that exists; the module reset calls it.
void DiscardAll();
}  // namespace SingleWindows

// The one instance of Window. Window is a QObject (usually a QWidget) with a
// private constructor that befriends SingleWindow<Window>, and an Event_Open()
// that holds its opening logic.
//
// The instance is recorded before Event_Open() runs, so opening logic that reaches
// the window again (a language re-applied while the window is being made) finds it
// instead of making a second. A window deleted elsewhere (closed with
// WA_DeleteOnClose) is forgotten on its own; the next Instance() makes a new one.
template <class Window>
class SingleWindow {
 public:
  static Window* Instance() {
    if (slot_.isNull()) {
      Window* made = new Window();
      slot_ = made;
      SingleWindows::RecordDiscard(&Discard);
      made->Event_Open();
    }
    return slot_.data();
  }
  // The instance if one exists, else nullptr; never makes one.
  static Window* Existing() { return slot_.data(); }
  static bool Exists() { return !slot_.isNull(); }
  static void Discard() {
    Window* window = slot_.data();
    slot_.clear();
    delete window;
  }
  // For a window that closes itself from its own handler: the instance is forgotten
  // at once, so the next Instance() makes a new one, and deleted once that handler
  // has returned.
  static void Release() {
    Window* window = slot_.data();
    slot_.clear();
    if (window) window->deleteLater();
  }

 private:
  static inline QPointer<Window> slot_;
};
