/*
 * Describes the file kinds the program handles and builds Qt file-dialog filters from their
 * extension lists. Filter rests on Patterns, and JoinFilters puts several filters together, as
 * AllFilter does for the pictures.
 */
#include "settings/FileTypes.h"

QString FileType::Ending() const {
  // Takes the text before the first semicolon, so the order of Extensions decides the ending:
  // ".jpg;.jpeg" gives "jpg".
  QString ending = Extensions.section(QLatin1Char(';'), 0, 0).trimmed();
  if (ending.startsWith(QLatin1Char('.'))) ending.remove(0, 1);
  return ending;
}

QStringList FileType::Patterns() const {
  QStringList patterns;
  for (const QString& ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString e = ext.trimmed();
    // The split drops empty parts only; a part made of spaces becomes empty once trimmed and is
    // dropped here.
    if (e.isEmpty()) continue;
    // An extension written without its point gets one, so "png" and ".png" both give "*.png".
    patterns << (e.startsWith(QLatin1Char('.')) ? QStringLiteral("*") + e : QStringLiteral("*.") + e);
  }
  return patterns;
}

// Qt reads the patterns between the parentheses, separated by spaces: "image/bmp (*.bmp *.dib)".
QString FileType::Filter() const {
  return Name + QStringLiteral(" (") + Patterns().join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Null pointers are skipped, and ";;" is what Qt expects between filters.
QString JoinFilters(std::initializer_list<const FileType*> types) {
  QStringList entries;
  for (const FileType* t : types)
    if (t) entries << t->Filter();
  return entries.join(QStringLiteral(";;"));
}

namespace FileTypesData {

// Built on the first call and kept until the program ends, so callers may hold the reference or
// its address; the picture types work alike.
const FileType& lvx() {
  static const FileType type{QStringLiteral("lvx/binary"), QStringLiteral(".lvx"), QStringLiteral("PREF"),
                             QString()};
  return type;
}

}  // namespace FileTypesData

namespace FileTypesImage {

const FileType& Jpeg() {
  static const FileType type{QStringLiteral("image/jpeg"), QStringLiteral(".jpg;.jpeg;.jpe;.jfif"),
                             QStringLiteral("JPEG"), QStringLiteral("prvw")};
  return type;
}

const FileType& Png() {
  static const FileType type{QStringLiteral("image/png"), QStringLiteral(".png"), QStringLiteral("PNGf"),
                             QStringLiteral("ogle")};
  return type;
}

const FileType& ImageGif() {
  static const FileType type{QStringLiteral("image/gif"), QStringLiteral(".gif"), QStringLiteral("GIFf"),
                             QStringLiteral("prvw")};
  return type;
}

const FileType& ImagePict() {
  static const FileType type{QStringLiteral("image/pict"), QStringLiteral(".pict;.pic;.pct"),
                             QStringLiteral("PICT"), QStringLiteral("ttxt")};
  return type;
}

const FileType& ImageXBmp() {
  static const FileType type{QStringLiteral("image/x-bmp"), QStringLiteral(".bmp;.dib"), QStringLiteral("BMPf"),
                             QStringLiteral("ogle")};
  return type;
}

// Starts with First(), so the dialog's first entry and the default ending agree. If First()
// returns another type, this list must change too, or that type appears twice and GIF drops out.
QString AllFilter() { return JoinFilters({&First(), &ImagePict(), &Png(), &ImageXBmp(), &Jpeg()}); }

const FileType& First() { return ImageGif(); }

}  // namespace FileTypesImage
