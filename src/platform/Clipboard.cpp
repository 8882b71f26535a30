#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Clipboard {
namespace {
std::function<void(const QString&)>& TextSink() {
  static std::function<void(const QString&)> sink;
  return sink;
}
}  // namespace

void SetText(const QString& text) {
  if (TextSink()) {
    TextSink()(text);
    return;
  }
  if (QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr) clipboard->setText(text);
}

void SetTextSink(std::function<void(const QString&)> sink) { TextSink() = std::move(sink); }

}  // namespace Clipboard
