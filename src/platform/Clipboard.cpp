#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

namespace {

Clipboard::Sink& Installed() {
  static Clipboard::Sink sink;
  return sink;
}

QClipboard* SystemClipboard() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }

}  // namespace

namespace Clipboard {

void SetText(const QString& text) {
  if (Installed().Text) {
    Installed().Text(text);
    return;
  }
  QClipboard* clipboard = SystemClipboard();
  if (!clipboard) return;
  // Offered as UTF-8 bytes as well, so that a reader asking for plain text gets the
  // carriage returns as they are.
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
  clipboard->setMimeData(data);
}

void SetPicture(const QImage& picture) {
  if (picture.isNull()) return;
  if (Installed().Picture) {
    Installed().Picture(picture);
    return;
  }
  if (QClipboard* clipboard = SystemClipboard()) clipboard->setImage(picture);
}

void SetSink(Sink sink) { Installed() = std::move(sink); }

}  // namespace Clipboard
