/*
 * Carries text and pictures to and from the system clipboard. The free functions hold no state:
 * each call asks TheDesktop() for its clipboard, so a desktop put in place there decides where the
 * data goes. With QtDesktop, that is a SystemClipboard made on first use.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/QtDesktop.h"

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
  // Without a QGuiApplication there is no clipboard: writes then do nothing and reads give an
  // empty string or image.
  static QClipboard* Board() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }
};

}  // namespace

namespace Clipboard {
void SetText(const QString& text) { TheDesktop().Clipboard().SetText(text); }
QString Text() { return TheDesktop().Clipboard().Text(); }
void SetPicture(const QImage& picture) { TheDesktop().Clipboard().SetPicture(picture); }
QImage Picture() { return TheDesktop().Clipboard().Picture(); }
}  // namespace Clipboard

ClipboardBackend& QtDesktop::Clipboard() {
  if (!clipboard_) clipboard_ = std::make_unique<SystemClipboard>();
  return *clipboard_;
}
