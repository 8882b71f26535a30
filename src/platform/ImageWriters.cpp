/*
 * Turns a picture into the bytes of an image file and puts them at a path. Write picks the format
 * from the end of the name, has Encode build the whole file in memory, and only then opens the
 * target. PNG, JPEG, TIFF and BMP go through Qt's image writer, GIF and PICT through Magick++,
 * which also decodes those two. Between these functions empty bytes or a null image mean failure.
 */
#include "platform/ImageWriters.h"

#include <Magick++.h>

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <cstring>
#include <mutex>
#include <string>

namespace ImageWriters {

// The match is case-sensitive and asks for no point: "shot.PNG", "shot.jpeg" and "shot.tiff" give
// None, while a bare "png" gives Png.
Format FormatOfName(const QString& fileName) {
  const QString last3 = fileName.right(3);
  if (last3 == QLatin1String("gif")) return Format::Gif;
  if (last3 == QLatin1String("png")) return Format::Png;
  if (last3 == QLatin1String("jpg")) return Format::Jpeg;
  if (last3 == QLatin1String("tif")) return Format::Tiff;
  if (last3 == QLatin1String("bmp")) return Format::Bmp;
  if (fileName.right(4) == QLatin1String("pict")) return Format::Pict;
  return Format::None;
}

namespace {

// Null sends Encode on to MagickFormat; a format in neither table encodes to empty bytes, which
// Write reports as Failed.
const char* QtFormat(Format format) {
  switch (format) {
    case Format::Png: return "png";
    case Format::Jpeg: return "jpeg";
    case Format::Tiff: return "tiff";
    case Format::Bmp: return "bmp";
    default: return nullptr;
  }
}

const char* MagickFormat(Format format) {
  switch (format) {
    case Format::Gif: return "GIF";
    case Format::Pict: return "PICT";
    default: return nullptr;
  }
}

// Both Magick++ paths call this first; call_once keeps it to one run even when threads arrive
// together.
void InitMagick() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

QByteArray EncodeWithQt(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) return QByteArray();
  buffer.close();
  return bytes;
}

QByteArray EncodeWithMagick(const QImage& image, const char* format) {
  InitMagick();
  // Screen pictures are opaque: the alpha channel would only make GIF spend a colour
  // on transparency.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  try {
    // Rows of a QImage are padded to 32 bits; Magick++ wants them packed.
    std::string packed;
    // Widening before multiplying keeps a large picture's byte count from overflowing int. A row
    // of 5 pixels takes 15 bytes here but 16 in the QImage.
    packed.reserve(static_cast<std::size_t>(rgb.width()) * 3 * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y)
      packed.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<std::size_t>(rgb.width()) * 3);
    Magick::Image picture(static_cast<std::size_t>(rgb.width()), static_cast<std::size_t>(rgb.height()), "RGB",
                          Magick::CharPixel, packed.data());
    picture.magick(format);
    Magick::Blob blob;
    picture.write(&blob);
    // Copies the bytes out, since the blob ends with this block.
    return QByteArray(static_cast<const char*>(blob.data()), static_cast<qsizetype>(blob.length()));
  } catch (const Magick::Exception&) {
    return QByteArray();
  } catch (const std::exception&) {
    return QByteArray();
  }
}

}  // namespace

QByteArray Encode(const QImage& image, Format format) {
  if (image.isNull()) return QByteArray();
  if (const char* qtFormat = QtFormat(format)) return EncodeWithQt(image, qtFormat);
  if (const char* magickFormat = MagickFormat(format)) return EncodeWithMagick(image, magickFormat);
  return QByteArray();
}

QImage DecodeWithMagick(const QByteArray& bytes, Format format) {
  const char* magickFormat = MagickFormat(format);
  if (!magickFormat || bytes.isEmpty()) return QImage();
  InitMagick();
  try {
    Magick::Blob blob(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    Magick::Image picture;
    picture.magick(magickFormat);
    picture.read(blob);
    const int width = static_cast<int>(picture.columns());
    const int height = static_cast<int>(picture.rows());
    QImage image(width, height, QImage::Format_RGB888);
    // A size that QImage cannot allocate ends here, before the pixel buffer is made.
    if (image.isNull()) return QImage();
    std::string packed(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height), '\0');
    picture.write(0, 0, static_cast<std::size_t>(width), static_cast<std::size_t>(height), "RGB", Magick::CharPixel,
                  packed.data());
    // Undoes the packing: at width 5, row 2 starts at byte 30 of packed but byte 32 of the QImage.
    for (int y = 0; y < height; ++y)
      std::memcpy(image.scanLine(y), packed.data() + static_cast<std::size_t>(y) * width * 3,
                  static_cast<std::size_t>(width) * 3);
    return image;
  } catch (const std::exception&) {
    return QImage();
  }
}

Outcome Write(const QImage& image, const QString& fileName) {
  const Format format = FormatOfName(fileName);
  if (format == Format::None) return Outcome::NoFormat;
  // Encoding before opening means a picture that cannot be encoded leaves an existing file
  // untouched.
  const QByteArray bytes = Encode(image, format);
  if (bytes.isEmpty()) return Outcome::Failed;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return Outcome::Failed;
  if (file.write(bytes) != bytes.size()) {
    // Drops the partial data, so it never takes the target's place.
    file.cancelWriting();
    return Outcome::Failed;
  }
  return file.commit() ? Outcome::Written : Outcome::Failed;
}

}  // namespace ImageWriters
