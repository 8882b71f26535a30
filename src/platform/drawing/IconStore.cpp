#include "platform/drawing/IconStore.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtDebug>
#include <memory>

namespace IconStore {
namespace {

// What the store has read from the resources, which never change while the program
// runs. Never destroyed: pixmaps must not outlive the application object, and a
// reference handed out must stay valid for the rest of the run. The pixmaps sit behind
// pointers because a QHash moves its values when it grows.
struct ReadSoFar {
  QStringList Names;  // in the order first read
  QHash<QString, std::shared_ptr<QPixmap>> Pixmaps;
  QHash<QString, PicturePtr> Pictures;
  QSet<QString> Unknown;  // the names already warned about
};
ReadSoFar* const theStore = new ReadSoFar;

// Our pictures are all PNG, which Qt reads itself. A reader left to find the format
// (a QImage or QPixmap made from a file name, even one given the format) asks every
// image-format plugin whether it reads PNG, loading all of them and their libraries;
// one told the format and told not to look further loads none. `read` gets such a
// reader on the picture's file, icons first, then the pictures beside them (banner,
// mask), and answers whether it found what it wanted there.
template <typename Read>
void WithReader(const QString& name, Read read) {
  for (const QString& path : {QStringLiteral(":/resources/icons/%1.png"), QStringLiteral(":/resources/%1.png")}) {
    QFile file(path.arg(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    QImageReader reader(&file, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    if (read(reader)) return;
  }
}

// A missing or unreadable file gives a null picture.
QImage LoadImage(const QString& name) {
  QImage image;
  WithReader(name, [&image](QImageReader& reader) { return reader.read(&image); });
  if (!image.isNull() && !theStore->Names.contains(name)) theStore->Names.append(name);
  return image;
}

// Once per name, whether the icon or the picture was asked for first.
void WarnUnknown(const QString& name) {
  if (theStore->Unknown.contains(name)) return;
  theStore->Unknown.insert(name);
  qWarning("IconStore: no picture named \"%s\"", qUtf8Printable(name));
}

}  // namespace

QStringList NamesRead() { return theStore->Names; }

QSize PictureSize(const QString& name) {
  if (const PicturePtr picture = theStore->Pictures.value(name)) return QSize(picture->Width(), picture->Height());
  if (const auto pixmap = theStore->Pixmaps.value(name); pixmap && !pixmap->isNull()) return pixmap->size();
  QSize size;
  WithReader(name, [&size](QImageReader& reader) {
    size = reader.size();
    return size.isValid();
  });
  return size;
}

const QPixmap& Icon(const QString& name) {
  auto& cache = theStore->Pixmaps;
  auto found = cache.constFind(name);
  if (found != cache.constEnd()) return **found;
  // An unknown name is kept as a null pixmap too, so it is looked for and reported once.
  auto pixmap = std::make_shared<QPixmap>(QPixmap::fromImage(LoadImage(name)));
  if (pixmap->isNull()) WarnUnknown(name);
  return *cache.insert(name, std::move(pixmap)).value();
}

PicturePtr PictureNamed(const QString& name) {
  auto& cache = theStore->Pictures;
  auto found = cache.constFind(name);
  if (found != cache.constEnd()) return *found;
  // The 32-bit picture drops the alpha channel: each pixel keeps its colour at full
  // strength, and a wholly transparent one is black in what our icon generator writes.
  // The banner is drawn opaque and its shape lives in its mask picture, so nothing
  // here needs compositing.
  PicturePtr picture = Picture::FromImage(LoadImage(name));
  if (!picture) WarnUnknown(name);
  cache.insert(name, picture);
  return picture;
}

}  // namespace IconStore
