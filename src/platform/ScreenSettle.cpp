#include "platform/ScreenSettle.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include "platform/FloatingWindow.h"
#include "platform/NativeWindow.h"

namespace {

// A compositing manager repaints the screen after it hears of the damage; Xvfb with
// xcompmgr takes a few milliseconds, a desktop one frame or two.
constexpr int kCompositorSettleMs = 60;

}  // namespace

void PresentNow(QWidget& window) {
  // A floating window takes what it was asked to show only at the turn's end.
  if (auto* floating = qobject_cast<FloatingWindow*>(&window)) floating->FlushRender();
  if (!window.isVisible()) return;
  window.repaint();
  NativeWindow::Sync();
  // The manager is another process: nothing here can tell when it is done, and no
  // event of ours has to run meanwhile.
  if (QGuiApplication::platformName() == QLatin1String("xcb") && NativeWindow::Composited(&window))
    QThread::msleep(kCompositorSettleMs);
}
