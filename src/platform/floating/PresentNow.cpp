#include "platform/floating/PresentNow.h"

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/desktop/Desktop.h"
#include "platform/floating/FloatingWindow.h"
#include "platform/x11/NativeWindow.h"
#include "platform/x11/PaintOnScreenWait.h"

namespace {

// How long a capture waits at most for a window to be mapped and exposed (a window
// manager that never maps it). The capture is taken then anyway.
constexpr int kMostExposeWaitMs = 2000;

// Runs the event loop, the user's input held back, until the window system's report that
// the window is exposed has reached the widget, or the time is up. Qt paints a widget
// shown anew only once that report has reached it (and paints it then): until then a
// paint asked for draws nothing, though the window may stand mapped on the screen.
void WaitUntilExposed(QWidget& widget) {
  QWindow* window = widget.windowHandle();
  if (!window || widget.testAttribute(Qt::WA_Mapped)) return;
  class ExposeWatch final : public QObject {
   public:
    ExposeWatch(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
      // Qt marks the window exposed before it hands the event on; the widget takes it,
      // and paints, as the event is handled, before the loop ends.
      if (event->type() == QEvent::Expose && window_.isExposed()) loop_.quit();
      return false;
    }

   private:
    QWindow& window_;
    QEventLoop& loop_;
  };
  QEventLoop loop;
  ExposeWatch watch(*window, loop);
  const QPointer<QWindow> watched = window;
  window->installEventFilter(&watch);
  QTimer giveUp;
  giveUp.setSingleShot(true);
  QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
  giveUp.start(kMostExposeWaitMs);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (watched) watched->removeEventFilter(&watch);
}

}  // namespace

void PresentNow(QWidget& window) {
  // A floating window takes what it was asked to show only at the turn's end.
  if (auto* floating = qobject_cast<FloatingWindow*>(&window)) floating->FlushRender();
  if (!window.isVisible()) return;
  // Follows the drawing from before the window's paints on.
  const std::unique_ptr<PaintOnScreenWait> onScreen =
      TheDesktop().Compositing().Composited(&window) ? PaintOnScreenWait::Of(window) : nullptr;
  WaitUntilExposed(window);
  window.repaint();
  NativeWindow::Sync();
  if (onScreen) onScreen->WaitUntilComposited();
}
