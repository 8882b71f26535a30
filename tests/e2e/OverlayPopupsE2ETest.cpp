// A menu of the main window opened over the grid where no compositing manager runs, so
// that the grid is a window cut to its lines: the X server repaints what a closing menu
// uncovers with the clip the grid's lines cut the screen into, each rect against every
// rect of that clip, which froze the display for seconds over a dense grid. While the
// menu stands over the grid, the grid's shape leaves the menu's area out; once the menu
// has gone, the shape is whole again and the screen shows exactly what it showed before.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OverlayOnOwnDisplay.h"
#include "e2e/OwnDisplay.h"
#include "menus/CWMenu.h"
#include "texts/LanguageModule.h"

namespace {

using e2e::LaunchedProgram;
using e2e::OwnDisplay;
using e2e::WaitUntil;
using Option = OptionControls::Option;
namespace LM = LanguageModule;

class OverlayPopupsE2E : public e2e::E2ETest {
 protected:
  OverlayPopupsE2E() : E2ETest({"Xvfb", "xdotool"}) {}
};

// The grid beside the main window, as users keep it: its left edge at x = 220, the main
// window at (20, 20), so that the View menu drops over the grid's left part.
constexpr QPoint kGridAt(220, 0);

// An evenly spaced grid of 200 lines each way, 1 pixel wide, over 900 x 600: lines 3 to
// 5 pixels apart, thousands of rects of its shape under a menu.
ControlModule::SettingsRecord DenseGridBesideTheMainWindow() {
  return e2e::RedGrid([](ControlModule::SettingsRecord& r) {
    r.Option(Option::CWBorder) = QStringLiteral("0");
    r.Option(Option::CWBrush) = QStringLiteral("1");
    r.Option(Option::CWGridWidth) = QStringLiteral("900");
    r.Option(Option::CWGridHeight) = QStringLiteral("600");
    r.Option(Option::CWLineCountH) = QStringLiteral("200");
    r.Option(Option::CWLineCountV) = QStringLiteral("200");
    r.Option(Option::CWShape) = LM::Text(LM::WordRectangle);
    r.Option(Option::CWRatio) = LM::Text(LM::Word1);
    r.Option(Option::CWProgressionH) = LM::Text(LM::WordInward);
    r.Option(Option::CWProgressionV) = LM::Text(LM::WordInward);
    r.OverlayLeft = kGridAt.x();
    r.OverlayTop = kGridAt.y();
    r.WindowLeft = 20;
    r.WindowTop = 20;
  });
}

TEST_F(OverlayPopupsE2E, AMenuOverADenseGridHasItsAreaLeftOutOfTheShapeAndLeavesTheScreenAsBefore) {
  const OwnDisplay screen(QStringLiteral("1280x800"), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  LaunchedProgram program(DenseGridBesideTheMainWindow(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  e2e::XPeer& x = program.Peer();
  const xcb_window_t overlay = program.Overlay();
  ASSERT_EQ(program.Geometry(overlay).topLeft(), kGridAt);
  QRegion shape;
  ASSERT_TRUE(WaitUntil(
      [&] {
        shape = e2e::ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING);
        return program.Settle() && shape.rectCount() > 10000;
      },
      e2e::kAnswerMs))
      << "the grid was never cut to its lines (" << shape.rectCount() << " rects)";
  const QRect watched(0, 0, 700, 700);
  const QImage before = ScreenOver(x, watched);

  // The View menu's title, where this process lays out its own main window alike.
  ControlWindow& own = ControlWindow::Instance();
  QMenuBar* bar = CWMenu::Instance().MenuBar();
  ASSERT_TRUE(bar);
  own.show();
  QAction* view = CWMenu::Instance().ViewMenu()->menuAction();
  const QPoint title =
      program.Geometry(program.MainWindow()).topLeft() + bar->mapTo(&own, bar->actionGeometry(view).center());
  own.hide();
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("mousemove"), QString::number(title.x()), QString::number(title.y()),
                            QStringLiteral("click"), QStringLiteral("1")},
                           screen.Name()));
  // The menu: the program's one window shown beside the main window and the grid.
  xcb_window_t menu = XCB_WINDOW_NONE;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (xcb_window_t w : program.Windows())
          if (w != program.MainWindow() && w != overlay) menu = w;
        return menu != XCB_WINDOW_NONE;
      },
      e2e::kAnswerMs))
      << "the View menu never opened";
  const QRect over = program.Geometry(menu).translated(-kGridAt) & QRect(QPoint(), program.Geometry(overlay).size());
  ASSERT_FALSE(over.isEmpty()) << "the menu opened clear of the grid";
  QRegion holed;
  EXPECT_TRUE(WaitUntil(
      [&] {
        holed = e2e::ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING);
        return program.Settle() && holed == shape - over;
      },
      e2e::kAnswerMs))
      << "the grid's shape under the menu holds " << (holed & over).rectCount() << " rects";
  e2e::SaveArtifact(ScreenOver(x, watched), QStringLiteral("popup-menu-over-the-grid.png"));

  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}, screen.Name()));
  ASSERT_TRUE(WaitUntil([&] { return !program.Shows(menu); }, e2e::kAnswerMs)) << "the menu never closed";
  QImage after;
  EXPECT_TRUE(WaitUntil(
      [&] {
        after = ScreenOver(x, watched);
        return program.Settle() && e2e::ServerShapeOf(x, overlay, XCB_SHAPE_SK_BOUNDING) == shape && after == before;
      },
      e2e::kAnswerMs))
      << "the grid's shape or the screen is not as before the menu opened";
  e2e::SaveArtifact(after, QStringLiteral("popup-menu-closed-over-the-grid.png"));
}

}  // namespace
