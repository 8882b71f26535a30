#include "platform/ScreenSettle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <utility>

namespace {

// Long enough for a compositing manager to redraw a few times.
constexpr int kSettleMs = 80;

std::function<void()>& Installed() {
  static std::function<void()> settle;
  return settle;
}

void WaitForCompositor() {
  QGuiApplication::sync();
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < kSettleMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    QThread::msleep(5);
  }
  QGuiApplication::sync();
}

}  // namespace

void SettleScreen(std::initializer_list<QWidget*> windows) {
  for (QWidget* window : windows)
    if (window && window->isVisible()) window->repaint();
  if (Installed()) {
    Installed()();
    return;
  }
  if (qGuiApp) WaitForCompositor();
}

void SetScreenSettle(std::function<void()> settle) { Installed() = std::move(settle); }
