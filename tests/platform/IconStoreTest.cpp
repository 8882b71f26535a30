#include "platform/drawing/IconStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QtGlobal>
#include <cstdio>

#include "platform/LoadedPlugins.h"

namespace {

// Collects the warnings logged while it lives.
class WarningCollector {
 public:
  WarningCollector() {
    active = &messages;
    previous_ = qInstallMessageHandler(Collect);
  }
  ~WarningCollector() {
    qInstallMessageHandler(previous_);
    active = nullptr;
  }
  QStringList messages;

 private:
  static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg && active) active->append(message);
  }
  static inline QStringList* active = nullptr;
  QtMessageHandler previous_;
};

TEST(IconStoreTest, KnownNamesLoadOnceAndStay) {
  WarningCollector warnings;
  const struct {
    const char* name;
    QSize size;
  } known[] = {
      {"lxicon15lockclosed", QSize(18, 21)},  // resources/icons/
      {"lxicon15lockopen", QSize(18, 21)},
      {"LXBanner", QSize(360, 160)},  // resources/
      {"LXBannerMask", QSize(360, 160)},
  };
  for (const auto& k : known) {
    SCOPED_TRACE(k.name);
    const QString name = QString::fromLatin1(k.name);
    const QPixmap& icon = IconStore::Icon(name);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), k.size);
    EXPECT_EQ(&IconStore::Icon(name), &icon) << "the cached pixmap is handed out again";

    const PicturePtr picture = IconStore::PictureNamed(name);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(QSize(picture->Width(), picture->Height()), k.size);
    EXPECT_EQ(IconStore::PictureNamed(name), picture) << "one picture object for the whole run";
  }
  EXPECT_TRUE(warnings.messages.isEmpty()) << warnings.messages.join(QLatin1Char('\n')).toStdString();
}

// The splash shows the banner through its mask: black shows, white hides. Their sizes
// must agree, and the mask must hide the rounded corners and show the middle.
TEST(IconStoreTest, BannerMaskFitsTheBanner) {
  const PicturePtr banner = IconStore::PictureNamed(QStringLiteral("LXBanner"));
  const PicturePtr mask = IconStore::PictureNamed(QStringLiteral("LXBannerMask"));
  ASSERT_TRUE(banner && mask);
  ASSERT_EQ(banner->Image().size(), mask->Image().size());
  const QImage& m = mask->Image();
  const int w = m.width();
  const int h = m.height();
  for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
    EXPECT_EQ(m.pixel(corner), 0xFFFFFFFFu) << corner.x() << "," << corner.y();
  }
  for (const QPoint inside : {QPoint(w / 2, h / 2), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
    EXPECT_EQ(m.pixel(inside), 0xFF000000u) << inside.x() << "," << inside.y();
  }
}

// The size is known before the pixels are read (the splash is made at the banner's
// size and decoded only when shown), and the same once they are.
TEST(IconStoreTest, PictureSizeWithoutReadingThePicture) {
  const struct {
    const char* name;
    QSize size;
  } cases[] = {
      {"lxicon15lockopen", QSize(18, 21)},   // resources/icons/
      {"LXBannerMask", QSize(360, 160)},     // resources/
      {"lxiconNoSuchPicture", QSize()},      // unknown
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(IconStore::PictureSize(name), c.size);
    if (!c.size.isValid()) continue;
    IconStore::PictureNamed(name);
    IconStore::Icon(name);
    EXPECT_TRUE(IconStore::NamesRead().contains(name));
    EXPECT_EQ(IconStore::PictureSize(name), c.size);
  }
  EXPECT_FALSE(IconStore::NamesRead().contains(QStringLiteral("lxiconNoSuchPicture")));
}

TEST(IconStoreTest, UnknownNameGivesNothingAndIsReportedOnce) {
  WarningCollector warnings;
  const QString iconFirst = QStringLiteral("lxiconNoSuchPicture");
  const QString pictureFirst = QStringLiteral("LXNoSuchBanner");
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(IconStore::Icon(iconFirst).isNull());
    EXPECT_EQ(IconStore::PictureNamed(iconFirst), nullptr);
    EXPECT_EQ(IconStore::PictureNamed(pictureFirst), nullptr);
    EXPECT_TRUE(IconStore::Icon(pictureFirst).isNull());
  }
  ASSERT_EQ(warnings.messages.size(), 2) << warnings.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(warnings.messages[0].contains(iconFirst));
  EXPECT_TRUE(warnings.messages[1].contains(pictureFirst));
}

// Every picture of the resources, as icon and as picture, then the plugins it took.
// Runs in a fresh process and ends it: 0 when none was loaded, 1 when some were, 2
// when a picture failed to load, 3 when the check could not have seen a plugin.
[[noreturn]] void LoadEveryPictureAndExit() {
  QStringList names;
  for (const QString& folder : {QStringLiteral(":/resources/icons"), QStringLiteral(":/resources")})
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files))
      names << file.completeBaseName();
  // The splash pair and the icons of the main window at the least.
  if (names.size() < 20) {
    std::fprintf(stderr, "only %d pictures in the resources\n", int(names.size()));
    _exit(2);
  }
  for (const QString& name : names) {
    if (IconStore::Icon(name).isNull() || !IconStore::PictureNamed(name)) {
      std::fprintf(stderr, "%s did not load\n", qUtf8Printable(name));
      _exit(2);
    }
  }
  const QStringList loaded = MappedImageFormatPlugins();
  if (!loaded.isEmpty()) {
    std::fprintf(stderr, "loaded: %s\n", qUtf8Printable(loaded.join(QLatin1Char(' '))));
    _exit(1);
  }
  // The check sees a plugin when one loads: a reader left to find the format of
  // the same file asks them all.
  if (ImageFormatPluginsInstalled()) {
    const QImage found(QStringLiteral(":/resources/LXBanner.png"));
    if (found.isNull() || MappedImageFormatPlugins().isEmpty()) _exit(3);
  }
  _exit(0);
}

// Our pictures are PNG files, which Qt reads without a plugin: loading all of them
// must map no image-format plugin (each one loaded brings its own libraries). The
// loads run in a fresh copy of this test program, where no other test has read a
// picture of another format.
TEST(IconStoreDeathTest, EveryPictureLoadsWithoutImageFormatPlugins) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(LoadEveryPictureAndExit(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
