#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {
namespace {
Sink& Current() {
  static Sink sink;
  return sink;
}
}  // namespace

void SetText(const QString& text) {
  if (Current().Text) {
    Current().Text(text);
    return;
  }
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void SetImage(const QImage& image) {
  if (Current().Image) {
    Current().Image(image);
    return;
  }
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setImage(image);
}

void SetSink(Sink sink) {
  if (!sink.Text || !sink.Image) sink = Sink{};
  Current() = std::move(sink);
}

}  // namespace Clipboard
