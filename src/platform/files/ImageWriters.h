#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writing a picture to a file in the format its name's ending names: PNG, JPEG, BMP
// and TIFF through Qt's writers, GIF and PICT through Magick++.
namespace ImageWriters {

enum class Format { None, Gif, Png, Jpeg, Tiff, Bmp, Pict };

// The format named by the end of a file name, tested in this order: "gif", "png",
// "jpg", "tif", "bmp" (last three characters), "pict" (last four); None otherwise.
Format FormatOfName(const QString& fileName);

enum class Outcome { Written, NoFormat, Failed };

// Writes image to fileName in the format its ending names, at the format's default
// quality, through the same atomic write as the settings files, which first removes
// what earlier writes of that file left when they were killed (FileStore::
// WriteAtomically). NoFormat writes nothing; a failed write (a full disk included)
// leaves any earlier file of that name as it was, and error (if given) receives the
// reason.
Outcome Write(const QImage& image, const QString& fileName, QString* error = nullptr);

// The bytes of image in format (empty for None or when encoding fails). The file
// name never reaches the encoders, so no part of it can choose a coder.
QByteArray Encode(const QImage& image, Format format);

// Reads bytes of a GIF or PICT file back through Magick++ (a null image when they
// cannot be read); an independent reader for checking what Encode wrote.
QImage DecodeWithMagick(const QByteArray& bytes, Format format);

}  // namespace ImageWriters
