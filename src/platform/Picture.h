#pragma once

#include <QImage>
#include <memory>

class Surface;

// The largest side a picture may have; larger requests make no picture at all.
inline constexpr int kMaxPictureSide = 16384;

// A 32-bit picture. Pictures are held through shared pointers and never copied, so
// nested redraws and the overlay window always draw on and show the same pixels.
class Picture {
 public:
  // Makes a picture of w by h pixels, filled with opaque black; nullptr when a side
  // is 0 or less or past kMaxPictureSide, or the memory cannot be had.
  static std::shared_ptr<Picture> Create(int width, int height);
  // Wraps an existing image (converted to the 32-bit format when needed); nullptr for a null image.
  static std::shared_ptr<Picture> FromImage(const QImage& image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // Direct access for the platform layer (compose, capture, image writers).
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

  explicit Picture(QImage image) : image_(std::move(image)) {}

 private:
  QImage image_;  // always QImage::Format_RGB32
};

using PicturePtr = std::shared_ptr<Picture>;
