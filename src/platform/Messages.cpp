#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/QtDesktop.h"

namespace Messages {

void Show(const QString& text, Kind kind) { TheDesktop().ShowMessage(text, kind); }

}  // namespace Messages

void QtDesktop::ShowMessage(const QString& text, Messages::Kind kind) {
  using Messages::Kind;
  const QMessageBox::Icon icon = kind == Kind::Note ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QStringLiteral("Lunavarex"), text, QMessageBox::Ok, QApplication::activeWindow());
  // Messages quote file names and typed text, which must show as they are: a box left
  // to guess would take "<b>" in a name for markup.
  box.setTextFormat(Qt::PlainText);
  // So that a name or an address in it can be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}
