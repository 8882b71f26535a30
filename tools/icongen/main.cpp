// icongen: draws the program's icons, splash banner and masks and writes them as PNG
// files into the resources folder of the source tree (see README.md).
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "IconRegistry.h"

namespace {

using IconGen::Entry;
using IconGen::Kind;

// Prints to stderr and hands back exit code 2, so main can return the call directly. Code 2 marks
// a bad command line or root folder, and 1 a bad registry or a failed write.
int Usage() {
  std::fprintf(stderr,
               "usage: icongen <repository root> [name ...]\n"
               "       icongen --list\n"
               "Writes every registered picture (or only the named ones) as PNG:\n"
               "icons into <root>/resources/icons/, other pictures into <root>/resources/.\n");
  return 2;
}

// Names become file names and resource paths: keep them plain.
bool CheckRegistry(const std::vector<Entry>& entries) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
  QSet<QString> seen;
  // Faults only clear this flag and the loop goes on, so one run reports them all.
  bool ok = true;
  for (const Entry& entry : entries) {
    if (!plain.match(entry.name).hasMatch()) {
      std::fprintf(stderr, "icongen: bad picture name \"%s\"\n", qUtf8Printable(entry.name));
      ok = false;
    }
    if (seen.contains(entry.name)) {
      std::fprintf(stderr, "icongen: \"%s\" is registered twice\n", qUtf8Printable(entry.name));
      ok = false;
    }
    seen.insert(entry.name);
    // Render relies on this check: it allocates the image from these sizes and calls draw without
    // testing it. A side of 4096 still passes, 4097 does not.
    if (entry.width <= 0 || entry.height <= 0 || entry.width > 4096 || entry.height > 4096 || !entry.draw) {
      std::fprintf(stderr, "icongen: \"%s\" has no drawing or a bad size\n", qUtf8Printable(entry.name));
      ok = false;
    }
  }
  return ok;
}

// Icons start transparent and other pictures opaque white. The splash mask needs that white,
// because its drawing function fills only the black outline and leaves the rest as it was.
QImage Render(const Entry& entry) {
  QImage image;
  if (entry.kind == Kind::Icon) {
    image = QImage(entry.width, entry.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  } else {
    image = QImage(entry.width, entry.height, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  entry.draw(painter, entry.width, entry.height);
  painter.end();
  // Icons are painted in premultiplied form, which QPainter blends well, then converted to the
  // straight alpha that PNG stores.
  return entry.kind == Kind::Icon ? image.convertToFormat(QImage::Format_ARGB32) : image;
}

// Writes the file only when its bytes change, so an unchanged picture keeps its date
// and the build does not re-embed it.
bool WritePng(const QImage& image, const QString& path, bool& changed) {
  // Encoded in memory first, so the result can be compared with the file on disk before anything
  // is written. When this function returns false, changed keeps the caller's value.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return false;
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
    changed = false;
    return true;
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
  // short write leaves the old picture intact.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) return false;
  changed = true;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Must come after the variable is set, because the constructor picks the platform plugin.
  QGuiApplication app(argc, argv);

  // A local copy, sorted by name so that listing and output do not depend on registration order.
  std::vector<Entry> entries = IconGen::Registry();
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  if (!CheckRegistry(entries)) return 1;

  QStringList args = app.arguments().mid(1);
  if (args.size() == 1 && args[0] == QLatin1String("--list")) {
    for (const Entry& entry : entries) {
      std::printf("%s %dx%d %s\n", qUtf8Printable(entry.name), entry.width, entry.height,
                  entry.kind == Kind::Icon ? "icon" : "picture");
    }
    return 0;
  }
  // Also catches --list followed by further arguments, since the test above accepts it only alone.
  if (args.isEmpty() || args[0].startsWith(QLatin1Char('-'))) return Usage();

  // Taking the root out leaves only picture names in args.
  const QDir root(args.takeFirst());
  if (!QFileInfo(root.filePath(QStringLiteral("CMakeLists.txt"))).isFile() ||
      !QFileInfo(root.filePath(QStringLiteral("resources"))).isDir()) {
    std::fprintf(stderr, "icongen: %s does not look like the repository root (no CMakeLists.txt and resources/)\n",
                 qUtf8Printable(root.path()));
    return 2;
  }
  // All names are checked before the first write, so one mistyped name leaves the pictures
  // untouched.
  for (const QString& name : args) {
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) {
      std::fprintf(stderr, "icongen: no picture named \"%s\" (see icongen --list)\n", qUtf8Printable(name));
      return 2;
    }
  }
  if (!root.mkpath(QStringLiteral("resources/icons"))) {
    std::fprintf(stderr, "icongen: cannot make %s\n", qUtf8Printable(root.filePath(QStringLiteral("resources/icons"))));
    return 1;
  }

  int failures = 0;
  for (const Entry& entry : entries) {
    // No names means every picture. Walking the entries, not args, draws a name given twice only
    // once.
    if (!args.isEmpty() && !args.contains(entry.name)) continue;
    const QString relative = (entry.kind == Kind::Icon ? QStringLiteral("resources/icons/%1.png")
                                                        : QStringLiteral("resources/%1.png")).arg(entry.name);
    bool changed = false;
    if (WritePng(Render(entry), root.filePath(relative), changed)) {
      std::printf("%s %s\n", changed ? "wrote    " : "unchanged", qUtf8Printable(relative));
    } else {
      std::fprintf(stderr, "icongen: cannot write %s\n", qUtf8Printable(root.filePath(relative)));
      // A failed write is counted and the remaining pictures are still tried; the exit code then
      // becomes 1.
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
