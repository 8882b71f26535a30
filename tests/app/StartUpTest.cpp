#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QSet>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <memory>

#include "FreshStateFixture.h"
#include "Patience.h"
#include "TestDesktop.h"
#include "app/App.h"
#include "controlwindow/ControlWindow.h"
#include "menus/MenuTable.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/drawing/IconStore.h"
#include "platform/desktop/KeyState.h"
#include "platform/LoadedPlugins.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/desktop/Screen.h"
#include "platform/widgets/IconButton.h"
#include "settings/ControlModule.h"

namespace {

// Starts the program as main() does, up to the grid overlay's first composed frame
// and the main window drawn, then ends the process: 0 when no image-format plugin
// was loaded, 1 when one was, 2 when the overlay never showed a frame, 4 when the
// menu bar's overflow icon differs from the style's own.
[[noreturn]] void StartToFirstFrameAndExit() {
  StartUp();
  const bool shown = QTest::qWaitFor(
      [] {
        const auto& o = ControlModule::Pictures.o;
        return o && o->isVisible() && !o->Frame().isNull();
      },
      kPatienceMs);
  if (!shown || !QTest::qWaitForWindowExposed(ControlModule::Pictures.o.get(), kPatienceMs) ||
      !QTest::qWaitForWindowExposed(&ControlWindow::Instance(), kPatienceMs))
    _exit(2);
  // Painted now, whatever the event order.
  ControlWindow::Instance().repaint();
  ControlModule::Pictures.o->repaint();

  const QStringList loaded = MappedImageFormatPlugins();
  if (!loaded.isEmpty()) {
    std::fprintf(stderr, "loaded: %s\n", qUtf8Printable(loaded.join(QLatin1Char(' '))));
    _exit(1);
  }

  // The overflow icon, read only when drawn, is the picture the style itself makes.
  const auto* kit = qobject_cast<QProxyStyle*>(QApplication::style());
  if (!kit) _exit(4);
  const std::unique_ptr<QStyle> own(QStyleFactory::create(kit->baseStyle()->name()));
  const QImage deferred =
      kit->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
  const QImage direct = own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
  if (deferred.isNull() || deferred != direct) _exit(4);
  _exit(0);
}

// Nothing the first frame shows is read through an image-format plugin (our pictures
// and Qt's are PNG, which Qt reads itself), so a start-up loads none of them or their
// libraries. It runs in a fresh copy of this test program: a plugin that another test
// loaded would stay loaded.
TEST(StartUpDeathTest, FirstOverlayFrameLoadsNoImageFormatPlugin) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartToFirstFrameAndExit(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Starts the program as main() does, up to the grid overlay's first composed frame
// and the main window drawn, then ends the process: 0 when the start-up read the
// pictures of the buttons it drew and no other, and left the splash unshown; else 1,
// with what differed on standard error.
[[noreturn]] void StartAndExitWithThePicturesRead() {
  StartUp();
  const bool shown = QTest::qWaitFor(
      [] {
        const auto& o = ControlModule::Pictures.o;
        return o && o->isVisible() && !o->Frame().isNull();
      },
      kPatienceMs);
  ControlWindow& window = ControlWindow::Instance();
  if (!shown || !QTest::qWaitForWindowExposed(ControlModule::Pictures.o.get(), kPatienceMs) ||
      !QTest::qWaitForWindowExposed(&window, kPatienceMs))
    _exit(2);
  window.repaint();

  QStringList wrong;
  const QStringList read = IconStore::NamesRead();
  // A button is drawn when it shows on the page shown, within the window's content.
  const QWidget* content = window.centralWidget();
  const QRect shownArea(content->mapTo(&window, QPoint(0, 0)), content->size());
  QSet<QString> drawn;
  QSet<QString> notDrawn;
  for (const IconButton* button : window.findChildren<IconButton*>()) {
    if (button->PictureName().isEmpty()) continue;
    const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
    const bool isDrawn = button->isVisibleTo(&window) && shownArea.intersects(place);
    (isDrawn ? drawn : notDrawn).insert(button->PictureName());
  }
  if (drawn.isEmpty() || (notDrawn - drawn).isEmpty()) wrong << QStringLiteral("the window drew all or none");
  for (const QString& name : drawn)
    if (!read.contains(name)) wrong << QStringLiteral("drawn but not read: ") + name;
  for (const QString& name : notDrawn - drawn)
    if (read.contains(name)) wrong << QStringLiteral("read but not drawn: ") + name;
  // The menus' pictures wait for their menus, the banner for the splash.
  for (const MenuEntry& entry : MenuTable::Entries()) {
    const QString name = MenuTable::IconName(entry);
    if (!name.isEmpty() && !drawn.contains(name) && read.contains(name)) wrong << QStringLiteral("menu picture read: ") + name;
  }
  for (const char* banner : {"LXBanner", "LXBannerMask"})
    if (read.contains(QLatin1String(banner))) wrong << QStringLiteral("read: ") + QLatin1String(banner);

  // The main window's open event, in the same turn as the application's, closed the
  // splash before it showed: made at the banner's size, centred, never shown.
  const auto& splash = ControlModule::Pictures.SplashO;
  if (!splash) {
    wrong << QStringLiteral("no splash");
  } else {
    const QSize screen = MainScreenSize();
    const QRect centred((screen.width() - 360) / 2, (screen.height() - 160) / 2, 360, 160);
    if (splash->geometry() != centred) wrong << QStringLiteral("splash misplaced");
    if (splash->isVisible() || splash->Pict()) wrong << QStringLiteral("splash shown");
  }
  if (!wrong.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(wrong.join(QLatin1Char('\n'))));
    _exit(1);
  }
  _exit(0);
}

// A start-up reads the pictures of what it draws, when it draws them: those of the
// buttons the main window shows, not those of its other pages and rows, of the menus
// or of the splash, which the main window's open event closes in the turn it was made
// in. It runs in a fresh copy of this test program, where no other test has read a
// picture.
TEST(StartUpDeathTest, ReadsThePicturesOfWhatItDraws) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartAndExitWithThePicturesRead(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

// Starts the program as main() does with the Control key held, up to the overlay's
// first composed frame, then ends the process: 0 when the launch asked whether
// Control is held and kept the overlay's launch centre; else 1, with what differed.
[[noreturn]] void StartWithControlHeldAndExit() {
  int asked = 0;
  Desk().OnControlKey = [&asked] {
    ++asked;
    return true;
  };
  Desk().OnMainScreenSize = [] { return QSize(1440, 900); };
  StartUp();
  const bool shown = QTest::qWaitFor(
      [] {
        const auto& o = ControlModule::Pictures.o;
        return o && o->isVisible() && !o->Frame().isNull();
      },
      kPatienceMs);
  if (!shown) _exit(2);
  QStringList wrong;
  if (asked == 0) wrong << QStringLiteral("never asked");
  // The launch centre: 855 + 348 / 2 across, 338 + 224 / 2 down.
  const auto& o = *ControlModule::Pictures.o;
  if (o.Left() + o.Width() / 2 != 1029 || o.Top() + o.Height() / 2 != 450)
    wrong << QStringLiteral("centre moved to %1,%2").arg(o.Left() + o.Width() / 2).arg(o.Top() + o.Height() / 2);
  if (!wrong.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(wrong.join(QLatin1Char('\n'))));
    _exit(1);
  }
  _exit(0);
}

// The launch redraws the grid many times, and each redraw asks whether Control is
// held, so that the grid keeps its centre: held through the launch, it keeps the
// launch centre. (Asking costs no trip to the window system.)
TEST(StartUpDeathTest, TheLaunchWithControlHeldKeepsItsCentre) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartWithControlHeldAndExit(), ::testing::ExitedWithCode(0), "");
  GTEST_FLAG_SET(death_test_style, style);
}

using Splash = FreshStateTest;

// Left open, the splash shows the banner through its mask, centred, once the event
// loop turns after the application's open event.
TEST_F(Splash, ShowsTheBannerOnceTheLoopTurns) {
  Desk().OnMainScreenSize = [] { return QSize(1440, 900); };
  ControlWindow::Instance();
  App::Event_Open();
  ASSERT_TRUE(ControlModule::Pictures.SplashO);
  const OverlayWindow& splash = *ControlModule::Pictures.SplashO;
  EXPECT_EQ(splash.geometry(), QRect(540, 370, 360, 160));
  EXPECT_FALSE(splash.isVisible());
  QCoreApplication::sendPostedEvents();
  // Shown when that turn ends.
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.Pict(), IconStore::PictureNamed(QStringLiteral("LXBanner")));
  EXPECT_EQ(splash.Mask(), IconStore::PictureNamed(QStringLiteral("LXBannerMask")));
  EXPECT_EQ(splash.geometry(), QRect(540, 370, 360, 160));
  Desk().OnMainScreenSize = nullptr;
}

// Closed in the turn it was made in, as the main window's open event closes it, the
// splash never shows.
TEST_F(Splash, ClosedBeforeTheLoopTurnsNeverShows) {
  ControlWindow::Instance();
  App::Event_Open();
  ASSERT_TRUE(ControlModule::Pictures.SplashO);
  ControlWindow::Instance().Event_Open();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(ControlModule::Pictures.SplashO->isVisible());
  EXPECT_EQ(ControlModule::Pictures.SplashO->Pict(), nullptr);
}

}  // namespace
