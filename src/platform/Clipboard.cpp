#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

namespace {

class SystemClipboard : public ClipboardBackend {
 public:
  void SetText(const QString& text) override {
    if (QClipboard* board = Board()) board->setText(text);
  }
  QString Text() const override {
    QClipboard* board = Board();
    return board ? board->text() : QString();
  }
  void SetPicture(const QImage& picture) override {
    if (QClipboard* board = Board()) board->setImage(picture);
  }
  QImage Picture() const override {
    QClipboard* board = Board();
    return board ? board->image() : QImage();
  }

 private:
  static QClipboard* Board() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }
};

std::unique_ptr<ClipboardBackend>& Installed() {
  static std::unique_ptr<ClipboardBackend> backend;
  return backend;
}

ClipboardBackend& Current() {
  static SystemClipboard system;
  if (ClipboardBackend* installed = Installed().get()) return *installed;
  return system;
}

}  // namespace

namespace Clipboard {
void SetText(const QString& text) { Current().SetText(text); }
QString Text() { return Current().Text(); }
void SetPicture(const QImage& picture) { Current().SetPicture(picture); }
QImage Picture() { return Current().Picture(); }
}  // namespace Clipboard

std::unique_ptr<ClipboardBackend> SetClipboardBackend(std::unique_ptr<ClipboardBackend> backend) {
  return std::exchange(Installed(), std::move(backend));
}
