#pragma once

#include <QImage>
#include <QString>

// Writing a picture to a file in the format its name's ending names.
namespace ImageWriters {

enum class Format { None, Gif, Png, Jpeg, Tiff, Bmp, Pict };

// The format named by the end of a file name, tested in this order: "gif", "png",
// "jpg", "tif", "bmp" (last three characters), "pict" (last four); None otherwise.
Format FormatOfName(const QString& fileName);

enum class Outcome { Written, NoFormat, Failed };

// Writes image to fileName in the format its ending names, at the format's default
// quality. NoFormat writes nothing.
Outcome Write(const QImage& image, const QString& fileName);

}  // namespace ImageWriters
