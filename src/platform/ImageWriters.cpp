#include "platform/ImageWriters.h"

#include <QImageWriter>

namespace ImageWriters {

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
const char* QtFormat(Format format) {
  switch (format) {
    case Format::Png: return "png";
    case Format::Jpeg: return "jpeg";
    case Format::Tiff: return "tiff";
    case Format::Bmp: return "bmp";
    default: return nullptr;
  }
}
}  // namespace

Outcome Write(const QImage& image, const QString& fileName) {
  const Format format = FormatOfName(fileName);
  if (format == Format::None) return Outcome::NoFormat;
  const char* qtFormat = QtFormat(format);
  if (!qtFormat) return Outcome::Failed;  // GIF and PICT come with the Magick++ writer
  QImageWriter writer(fileName, qtFormat);
  return writer.write(image) ? Outcome::Written : Outcome::Failed;
}

}  // namespace ImageWriters
