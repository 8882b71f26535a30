#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::function<QSize()>& Source() {
  static std::function<QSize()> source;
  return source;
}
}  // namespace

QSize MainScreenSize() {
  if (Source()) return Source()();
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

void SetMainScreenSizeSource(std::function<QSize()> source) { Source() = std::move(source); }
