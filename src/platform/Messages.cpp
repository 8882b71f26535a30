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

void Show(const QString& text, Kind kind) {
  if (Sink()) {
    Sink()(text);
    return;
  }
  const QMessageBox::Icon icon = kind == Kind::Note ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QStringLiteral("Lunavarex"), text, QMessageBox::Ok, QApplication::activeWindow());
  // Messages quote file names and typed text, which must show as they are: a box left
  // to guess would take "<b>" in a name for markup.
  box.setTextFormat(Qt::PlainText);
  // So that a name or an address in it can be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

void SetSink(std::function<void(const QString&)> sink) { Sink() = std::move(sink); }

}  // namespace Messages
