#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The largest side a picture may have; larger requests make no picture at all.
inline constexpr int kMaxPictureSide = 16384;

// A 32-bit picture. Pictures are held through shared pointers and never copied, so
// nested redraws and the overlay window always draw on and show the same pixels.
//
// A picture remembers what was painted on it (its damage), so that a redraw clears
// only what the last one drew and the overlay composes only what changed: drawing
// goes through Surface, which reports every pixel run it paints. Whoever changes the
// pixels by other means takes the non-const Image(), which counts as a change of
// every pixel.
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
  QImage& Image();
  const QImage& Image() const;

  // What changed since the last TakeChanges: every pixel, or the union of rects.
  struct Changes {
    bool All = true;
    std::vector<QRect> Rects;
  };
  Changes TakeChanges();

  // Pictures made so far in this process, for tests and benchmarks that count them.
  static long long MadeCount();

  explicit Picture(QImage image);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // For the drawing surface: the pixels without counting a change, each run it paints
  // reported through Painted (clipped there; empty rects are ignored).
  QImage& Canvas();
  void Painted(QRect rect);
  void PaintedAll();
  // Fills every pixel with argb; when the picture was one colour but for what was
  // drawn since, only that is filled again.
  void FillAll(std::uint32_t argb);

 private:
  void Materialise() const;

  mutable QImage image_;  // always QImage::Format_RGB32
  // A new picture's pixels are written on first use, often straight in the colour
  // of the first fill, so that a new picture costs one pass over its memory.
  mutable std::optional<std::uint32_t> pending_;
  // Every pixel outside drawn_ has the colour uniform_ (when set).
  std::optional<std::uint32_t> uniform_;
  std::vector<QRect> drawn_;
  Changes changed_;
};

using PicturePtr = std::shared_ptr<Picture>;

// A 32-bit image of that size whose memory comes from, and goes back to, the small
// pool that pictures share; its pixels are not set. A null image when the memory
// cannot be had.
QImage PooledImage(int width, int height, QImage::Format format);
