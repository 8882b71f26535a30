#include "platform/Picture.h"

std::shared_ptr<Picture> Picture::Create(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return nullptr;
  image.fill(0xFF000000u);
  return std::make_shared<Picture>(std::move(image));
}

std::shared_ptr<Picture> Picture::FromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  if (image.format() == QImage::Format_RGB32) return std::make_shared<Picture>(image);
  return std::make_shared<Picture>(image.convertToFormat(QImage::Format_RGB32));
}
