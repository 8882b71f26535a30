#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace Messages {
namespace {
std::function<void(const QString&)>& Sink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

void Show(const QString& text) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Lunavarex"), text);
}

void SetSink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

}  // namespace Messages
