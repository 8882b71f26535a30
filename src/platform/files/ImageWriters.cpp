#include "platform/files/ImageWriters.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageWriter>
#include <QLibrary>
#include <QStringList>
#include <cstring>
#include <string>

#include "platform/files/FileStore.h"

namespace ImageWriters {

namespace {

// The formats, in the order their endings are tested: the ending that names each, how
// the user calls it, and the coder that writes it (Qt's or Magick++'s).
struct FormatRow {
  Format format;
  const char* ending;
  const char* name;
  const char* qtCoder;
  const char* magickCoder;
};
constexpr FormatRow kFormats[] = {
    {Format::Gif, "gif", "GIF", nullptr, "GIF"},   {Format::Png, "png", "PNG", "png", nullptr},
    {Format::Jpeg, "jpg", "JPEG", "jpeg", nullptr}, {Format::Tiff, "tif", "TIFF", "tiff", nullptr},
    {Format::Bmp, "bmp", "BMP", "bmp", nullptr},   {Format::Pict, "pict", "PICT", nullptr, "PICT"},
};

const FormatRow* RowOf(Format format) {
  for (const FormatRow& row : kFormats)
    if (row.format == format) return &row;
  return nullptr;
}

const char* QtFormat(Format format) {
  const FormatRow* row = RowOf(format);
  return row ? row->qtCoder : nullptr;
}

const char* MagickFormat(Format format) {
  const FormatRow* row = RowOf(format);
  return row ? row->magickCoder : nullptr;
}

}  // namespace

// The first ending, in the table's order, that the name ends with, letter case as written.
Format FormatOfName(const QString& fileName) {
  for (const FormatRow& row : kFormats)
    if (fileName.endsWith(QLatin1String(row.ending))) return row.format;
  return Format::None;
}

namespace {

// ImageMagick lives in a module of its own (modules/magick), loaded the first time a
// GIF or PICT is written or read: linked into the program it would load, with the
// libraries it needs, at every start.
struct MagickModule {
  using Encode = int (*)(const unsigned char*, int, int, const char*, unsigned char**, std::size_t*);
  using Decode = int (*)(const unsigned char*, std::size_t, const char*, unsigned char**, int*, int*);
  using Free = void (*)(void*);
  Encode encode = nullptr;
  Decode decode = nullptr;
  Free free = nullptr;
  bool Loaded() const { return encode && decode && free; }
};

const MagickModule& Magick() {
  static const MagickModule module = [] {
    MagickModule m;
    const QString name = QStringLiteral("liblunavarex_magick.so");
    QStringList places;
    if (QCoreApplication::instance()) places << QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    places << QStringLiteral(LX_MAGICK_MODULE);
    for (const QString& place : places) {
      QLibrary library(place);
      if (!library.load()) continue;
      m.encode = reinterpret_cast<MagickModule::Encode>(library.resolve("lx_magick_encode"));
      m.decode = reinterpret_cast<MagickModule::Decode>(library.resolve("lx_magick_decode"));
      m.free = reinterpret_cast<MagickModule::Free>(library.resolve("lx_magick_free"));
      if (m.Loaded()) break;
      m = MagickModule{};
    }
    return m;
  }();
  return module;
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
  const MagickModule& magick = Magick();
  if (!magick.Loaded()) return QByteArray();
  // Screen pictures are opaque: the alpha channel would only make GIF spend a colour
  // on transparency. Rows of a QImage are padded to 32 bits; the module wants them packed.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::string packed;
  packed.reserve(static_cast<std::size_t>(rgb.width()) * 3 * static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y)
    packed.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<std::size_t>(rgb.width()) * 3);
  unsigned char* bytes = nullptr;
  std::size_t length = 0;
  if (!magick.encode(reinterpret_cast<const unsigned char*>(packed.data()), rgb.width(), rgb.height(), format, &bytes,
                     &length))
    return QByteArray();
  QByteArray encoded(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length));
  magick.free(bytes);
  return encoded;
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
  const MagickModule& magick = Magick();
  if (!magickFormat || bytes.isEmpty() || !magick.Loaded()) return QImage();
  unsigned char* rgb = nullptr;
  int width = 0, height = 0;
  if (!magick.decode(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size()),
                     magickFormat, &rgb, &width, &height))
    return QImage();
  QImage image(width, height, QImage::Format_RGB888);
  if (!image.isNull())
    for (int y = 0; y < height; ++y)
      std::memcpy(image.scanLine(y), rgb + static_cast<std::size_t>(y) * width * 3, static_cast<std::size_t>(width) * 3);
  magick.free(rgb);
  return image;
}

Outcome Write(const QImage& image, const QString& fileName, QString* error) {
  const Format format = FormatOfName(fileName);
  if (format == Format::None) return Outcome::NoFormat;
  const QByteArray bytes = Encode(image, format);
  if (bytes.isEmpty()) {
    if (error)
      *error = QStringLiteral("the picture could not be encoded as %1").arg(QLatin1String(RowOf(format)->name));
    return Outcome::Failed;
  }
  // The atomic write also removes what a killed save of this picture left beside it.
  return FileStore::WriteAtomically(fileName, bytes, error) ? Outcome::Written : Outcome::Failed;
}

}  // namespace ImageWriters
