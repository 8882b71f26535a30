// Screen pictures written in the format their name's ending names, and read back by
// a reader other than the one that wrote them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/FullDisk.h"
#include "platform/files/ImageWriters.h"
#include "platform/KilledSave.h"

namespace {

using ImageWriters::Format;
using ImageWriters::Outcome;

TEST(ImageWriters, TheEndingOfTheNameChoosesTheFormatInItsOrder) {
  struct Case {
    const char* name;
    Format format;
  };
  const Case cases[] = {
      {"untitled.pict", Format::Pict},
      {"shot.gif", Format::Gif},
      {"shot.png", Format::Png},
      {"shot.jpg", Format::Jpeg},
      {"shot.tif", Format::Tiff},
      {"shot.bmp", Format::Bmp},
      // The last three characters, then the last four: nothing else of the name counts.
      {"x.gif.png", Format::Png},
      {"x.png.gif", Format::Gif},
      {"x.jpg.pict", Format::Pict},
      {"shotgif", Format::Gif},
      {"xpict", Format::Pict},
      {"/folder.png/shot.bmp", Format::Bmp},
      // A name shorter than an ending is compared whole.
      {"gif", Format::Gif},
      {"if", Format::None},
      {"", Format::None},
      // Endings that look right but are not the ones the table names.
      {"photo.jpeg", Format::None},
      {"scan.tiff", Format::None},
      {"notes.txt", Format::None},
      {"shot.pic", Format::None},
      {"shot", Format::None},
      {"shot.png ", Format::None},
      // Endings are compared as they are written.
      {"SHOT.PNG", Format::None},
      {"shot.Gif", Format::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImageWriters::FormatOfName(QString::fromUtf8(c.name)), c.format) << '"' << c.name << '"';
}

// Four flat quarters, a diagonal line and a few single pixels: few colours, so GIF
// keeps every one, and sharp edges, so a shifted or flipped row shows.
constexpr int kWidth = 161;
constexpr int kHeight = 97;
QImage KnownPicture() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x40, 0xC0));
  QPainter painter(&image);
  painter.fillRect(0, 0, 80, 48, QColor(0xE0, 0x10, 0x10));
  painter.fillRect(80, 48, 81, 49, QColor(0xF0, 0xF0, 0xF0));
  painter.fillRect(0, 48, 80, 49, QColor(0x10, 0x90, 0x30));
  painter.end();
  for (int i = 0; i < kHeight; ++i) image.setPixel(i, i, qRgb(0, 0, 0));
  image.setPixel(kWidth - 1, 0, qRgb(0xFF, 0xFF, 0x00));
  image.setPixel(0, kHeight - 1, qRgb(0x00, 0xFF, 0xFF));
  return image;
}

// The largest difference of any channel over the pixels compared; -1 when the sizes
// differ. With a radius, only pixels whose square of that radius is of one colour in
// `want` are compared: a lossy format keeps flat areas but rings at edges.
int LargestDifference(const QImage& want, const QImage& got, int radius = 0) {
  if (want.size() != got.size()) return -1;
  auto flat = [&want, radius](int x, int y) {
    const QRgb c = want.pixel(x, y);
    for (int v = std::max(0, y - radius); v <= std::min(want.height() - 1, y + radius); ++v)
      for (int u = std::max(0, x - radius); u <= std::min(want.width() - 1, x + radius); ++u)
        if (want.pixel(u, v) != c) return false;
    return true;
  };
  int largest = 0;
  for (int y = 0; y < want.height(); ++y)
    for (int x = 0; x < want.width(); ++x) {
      if (radius > 0 && !flat(x, y)) continue;
      const QRgb p = want.pixel(x, y), q = got.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a file with Qt's reader for the named format, whatever its name says.
QImage ReadWithQt(const QString& path, const char* format) {
  QImageReader reader(path, format);
  return reader.read();
}

TEST(ImageWriters, EveryFormatIsWrittenAndReadsBackWithTheSamePixels) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QImage known = KnownPicture();
  struct Case {
    const char* name;
    QByteArray signature;  // the format's own first bytes
    int flatRadius;  // 0: every pixel must come back exactly
    int tolerance;
  };
  const Case cases[] = {
      {"shot.png", QByteArray("\x89PNG\r\n\x1a\n", 8), 0, 0},
      {"shot.bmp", QByteArray("BM"), 0, 0},
      {"shot.tif", QByteArray(), 0, 0},
      // A lossy format: the flat parts of the quarters keep their colours.
      {"shot.jpg", QByteArray("\xFF\xD8\xFF", 3), 12, 8},
      {"shot.gif", QByteArray("GIF8"), 0, 0},
      {"shot.pict", QByteArray(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    ASSERT_EQ(ImageWriters::Write(known, path), Outcome::Written);
    const QByteArray bytes = FileBytes(path);
    ASSERT_FALSE(bytes.isEmpty());
    if (!c.signature.isEmpty()) { EXPECT_TRUE(bytes.startsWith(c.signature)); }

    QImage back;
    const Format format = ImageWriters::FormatOfName(path);
    if (format == Format::Gif || format == Format::Pict)
      back = ImageWriters::DecodeWithMagick(bytes, format);
    else
      back = ReadWithQt(path, format == Format::Tiff ? "tiff" : nullptr);
    ASSERT_FALSE(back.isNull());
    ASSERT_EQ(back.size(), known.size());
    EXPECT_LE(LargestDifference(known, back, c.flatRadius), c.tolerance);
  }
}

TEST(ImageWriters, TiffAndPictCarryTheirFormatsMarks) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString tif = dir.filePath(QStringLiteral("a.tif"));
  const QString pict = dir.filePath(QStringLiteral("a.pict"));
  ASSERT_EQ(ImageWriters::Write(KnownPicture(), tif), Outcome::Written);
  ASSERT_EQ(ImageWriters::Write(KnownPicture(), pict), Outcome::Written);
  const QByteArray tifBytes = FileBytes(tif);
  EXPECT_TRUE(tifBytes.startsWith(QByteArray("II*\0", 4)) || tifBytes.startsWith(QByteArray("MM\0*", 4)));
  // A PICT file: a 512-byte header, the picture size and frame, then the version 2
  // opcode and its word.
  const QByteArray pictBytes = FileBytes(pict);
  ASSERT_GT(pictBytes.size(), 526);
  EXPECT_EQ(pictBytes.mid(522, 4), QByteArray("\x00\x11\x02\xFF", 4));
  // The frame's bottom and right are the picture's height and width.
  auto word = [&pictBytes](int at) {
    return (static_cast<unsigned char>(pictBytes[at]) << 8) | static_cast<unsigned char>(pictBytes[at + 1]);
  };
  EXPECT_EQ(word(518), kHeight);
  EXPECT_EQ(word(520), kWidth);
}

TEST(ImageWriters, GifIsAlsoReadableByQt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("b.gif"));
  ASSERT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Written);
  const QImage back = ReadWithQt(path, "gif");
  if (back.isNull()) GTEST_SKIP() << "this Qt has no GIF reader";
  EXPECT_EQ(LargestDifference(KnownPicture(), back), 0);
}

TEST(ImageWriters, NoFormatOrAFailedWriteLeavesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"photo.jpeg", "notes.txt", "untitled"}) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::NoFormat) << name;
    EXPECT_FALSE(QFile::exists(path)) << name;
  }
  // A folder that is not there cannot take the file, in either family of writers.
  for (const char* name : {"missing/shot.png", "missing/shot.gif", "missing/shot.pict"}) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Failed) << name;
    EXPECT_FALSE(QFile::exists(path)) << name;
  }
  // Nothing to write is a failure, not an empty file.
  const QString empty = dir.filePath(QStringLiteral("empty.png"));
  EXPECT_EQ(ImageWriters::Write(QImage(), empty), Outcome::Failed);
  EXPECT_FALSE(QFile::exists(empty));
}

TEST(ImageWriters, AFailedWriteLeavesTheEarlierFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("keep.png"));
  ASSERT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Written);
  const QByteArray before = FileBytes(path);
  EXPECT_EQ(ImageWriters::Write(QImage(), path), Outcome::Failed);
  EXPECT_EQ(FileBytes(path), before);
}

// A small picture fits in the file's write buffer, so its write "succeeds" and the
// disk's refusal comes only with the last flush: the earlier file must still be whole,
// in both families of writers, and no temporary file stays.
TEST(ImageWriters, AWriteOnAFullDiskFailsAndKeepsTheEarlierFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage other = KnownPicture();
  other.fill(QColor(0x80, 0x20, 0x60));
  for (const char* name : {"full.png", "full.bmp", "full.gif", "full.pict"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromLatin1(name));
    ASSERT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Written);
    const QByteArray before = FileBytes(path);
    ASSERT_GT(before.size(), 16);
    Outcome outcome;
    {
      const FullDisk full;
      ASSERT_TRUE(full.Active());
      outcome = ImageWriters::Write(other, path);
    }
    EXPECT_EQ(outcome, Outcome::Failed);
    EXPECT_EQ(FileBytes(path), before);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// A pipe or a dangling link in the picture's place is left as it is, and no file is
// made where the link points, in either family of writers.
TEST(ImageWriters, APlantedPipeOrDanglingLinkIsNotReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"pipe.png", "pipe.gif"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromLatin1(name));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Failed);
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
  for (const char* name : {"link.png", "link.pict"}) {
    SCOPED_TRACE(name);
    const QString path = dir.filePath(QString::fromLatin1(name));
    const QString target = dir.filePath(QStringLiteral("target-of-") + QString::fromLatin1(name));
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Failed);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
  }
}

// A failed write says why: the system's words for what the folder refused, or the
// format that could not be made.
TEST(ImageWriters, AFailedWriteGivesItsReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  EXPECT_EQ(ImageWriters::Write(KnownPicture(), dir.filePath(QStringLiteral("missing/a.png")), &error),
            Outcome::Failed);
  EXPECT_EQ(error.toStdString(), std::strerror(ENOENT));
  EXPECT_EQ(ImageWriters::Write(QImage(), dir.filePath(QStringLiteral("a.gif")), &error), Outcome::Failed);
  EXPECT_EQ(error.toStdString(), "the picture could not be encoded as GIF");
  error.clear();
  EXPECT_EQ(ImageWriters::Write(KnownPicture(), dir.filePath(QStringLiteral("a.jpg")), &error), Outcome::Written);
  EXPECT_TRUE(error.isEmpty());
}

TEST(ImageWriters, ANameThatLooksLikeACoderPrefixIsJustAName) {
  // Magick++ would read "png:" in a path as a format; the name never reaches it.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("png:shot.gif"));
  ASSERT_EQ(ImageWriters::Write(KnownPicture(), path), Outcome::Written);
  EXPECT_TRUE(FileBytes(path).startsWith("GIF8"));
}

// A save killed between writing its temporary file and renaming it leaves that file,
// as big as the picture, beside where the picture goes. The next save of that picture
// removes such files, named as the program names its own, and nothing else: not a
// user's file of any other name, not a link or a folder.
TEST(ImageWriters, ASaveRemovesWhatKilledSavesOfThatPictureLeft) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("shot.bmp"));
  auto plant = [&dir](const QString& name) {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write("left over") == 9;
  };
  ASSERT_TRUE(KilledSave(picture));
  QStringList leftovers = NamesIn(dir.path());
  ASSERT_EQ(leftovers.size(), 1);
  leftovers << QStringLiteral("shot.bmp.lunavarex-save-AbCd12");
  const QStringList kept = {
      QStringLiteral("shot.bmp.AbCdEf"),   QStringLiteral("shot.bmp.zzzzzz"),  QStringLiteral("shot.bmp.backup"),
      QStringLiteral("shot.bmp.bak"),      QStringLiteral("shot.png.lunavarex-save-AbCd12"),
      QStringLiteral("other.bmp.lunavarex-save-AbCd12"), QStringLiteral("Shot.bmp.lunavarex-save-AbCd12"),
      QStringLiteral("shot.bmp.lunavarex-save-AbCd1"),   QStringLiteral("shot.bmp.lunavarex-save-AbCd123"),
  };
  for (const QString& name : leftovers + kept)
    if (!QFileInfo::exists(dir.filePath(name))) { ASSERT_TRUE(plant(name)) << name.toStdString(); }
  // Of the right name but a link, whose file stays, and a folder.
  ASSERT_TRUE(plant(QStringLiteral("elsewhere")));
  ASSERT_EQ(symlink("elsewhere", QFile::encodeName(dir.filePath(QStringLiteral("shot.bmp.lunavarex-save-Link01"))).constData()),
            0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shot.bmp.lunavarex-save-Fold01")));

  ASSERT_EQ(ImageWriters::Write(KnownPicture(), picture), Outcome::Written);

  for (const QString& name : leftovers) EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_EQ(FileBytes(dir.filePath(name)), "left over") << name.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("shot.bmp.lunavarex-save-Link01"))).isSymLink());
  EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("elsewhere"))), QByteArray("left over"));
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("shot.bmp.lunavarex-save-Fold01"))).isDir());
  EXPECT_TRUE(QFileInfo(picture).isFile());
}

}  // namespace
