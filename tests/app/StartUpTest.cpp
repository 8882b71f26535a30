#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <cstdio>
#include <memory>

#include "app/App.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/LoadedPlugins.h"
#include "settings/ControlModule.h"

namespace {

// Starts the program as main() does, up to the grid overlay's first composed frame
// and the main window drawn, then ends the process: 0 when no image-format plugin
// was loaded, 1 when one was, 2 when the overlay never showed a frame, 4 when the
// menu bar's overflow icon differs from the style's own.
[[noreturn]] void StartToFirstFrameAndExit() {
  StartUp();
  const bool shown = QTest::qWaitFor([] {
    const auto& o = ControlModule::o;
    return o && o->isVisible() && !o->Frame().isNull();
  });
  if (!shown || !QTest::qWaitForWindowExposed(ControlModule::o.get()) ||
      !QTest::qWaitForWindowExposed(&ControlWindow::Instance()))
    _exit(2);
  // Painted now, whatever the event order.
  ControlWindow::Instance().repaint();
  ControlModule::o->repaint();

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

}  // namespace
