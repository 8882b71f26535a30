#include "platform/ScreenCapture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>

#include "platform/QtDesktop.h"

namespace {

// Coordinates past this are no place on any screen; refusing them keeps the
// rectangle arithmetic clear of overflow.
constexpr int kMaxCoordinate = 1 << 30;

// Grabs from every screen the rectangle touches and pastes the pieces into one
// picture; what no screen covers stays black.
class QtScreenGrabber : public ScreenGrabber {
 public:
  PicturePtr Grab(int left, int top, int width, int height) override {
    if (!qGuiApp) return nullptr;
    PicturePtr picture = Picture::Create(width, height);
    if (!picture) return nullptr;
    const QRect wanted(left, top, width, height);
    bool captured = false;
    QPainter painter(&picture->Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (QScreen* screen : QGuiApplication::screens()) {
      const QRect screenRect = screen->geometry();
      const QRect part = wanted.intersected(screenRect);
      if (part.isEmpty()) continue;
      const QPixmap grabbed = screen->grabWindow(0, part.x() - screenRect.x(), part.y() - screenRect.y(),
                                                 part.width(), part.height());
      if (grabbed.isNull()) continue;
      QImage image = grabbed.toImage();
      // On a screen whose device-pixel ratio is not 1 the grab comes in device
      // pixels; the picture is in logical ones.
      if (image.size() != part.size())
        image = image.scaled(part.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      image.setDevicePixelRatio(1);
      painter.drawImage(part.topLeft() - wanted.topLeft(), image);
      captured = true;
    }
    painter.end();
    return captured ? picture : nullptr;
  }
};

}  // namespace

PicturePtr ScreenshotRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  if (left < -kMaxCoordinate || left > kMaxCoordinate || top < -kMaxCoordinate || top > kMaxCoordinate)
    return nullptr;
  return TheDesktop().Screens().Grab(left, top, width, height);
}

ScreenGrabber& QtDesktop::Screens() {
  if (!screens_) screens_ = std::make_unique<QtScreenGrabber>();
  return *screens_;
}
