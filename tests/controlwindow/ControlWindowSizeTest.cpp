// The main window's size: content limits, the tab panel following the window, the
// right-edge icons keeping their distance to the right edge, and which row groups
// the four size-mode heights show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <vector>

#include "FreshStateFixture.h"
#include "controlwindow/ControlWindow.h"

namespace {

using ControlWindowSize = FreshStateTest;

bool Inside(const QWidget* control, int height) { return control->geometry().bottom() < height; }

}  // namespace

TEST_F(ControlWindowSize, RightEdgeIconsKeepTheirDistanceToTheRightEdge) {
  ControlWindow& w = ControlWindow::Instance();
  struct Case {
    int width;
    int visible, cross, lock, aspectLock;
  };
  const Case cases[] = {
      {28, 3, 2, 4, 4},
      {190, 165, 164, 166, 166},
      {240, 215, 214, 216, 216},
      {100, 75, 74, 76, 76},
      {190, 165, 164, 166, 166},  // back from a narrower width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    w.SetSize(c.width, 418);
    EXPECT_EQ(w.Width(), c.width);
    EXPECT_EQ(w.CWGridVisibleBttn()->pos(), QPoint(c.visible, 87));
    EXPECT_EQ(w.CWCrossBttn()->pos(), QPoint(c.cross, 138));
    EXPECT_EQ(w.CWGridLockBttn()->pos(), QPoint(c.lock, 186));
    EXPECT_EQ(w.CWAspectLockBttn()->pos(), QPoint(c.aspectLock, 327));
    // Nothing else moves.
    EXPECT_EQ(w.CWCopyBttn()->pos(), QPoint(55, 29));
    EXPECT_EQ(w.CWLineCountHText()->pos(), QPoint(115, 72));
    // The panel covers the content.
    EXPECT_EQ(w.TabPanel()->geometry(), QRect(0, 0, c.width, 418));
    EXPECT_EQ(w.TabPanel()->Page(0)->size(), QSize(c.width, 418));
  }
}

TEST_F(ControlWindowSize, ContentSizeStaysWithinItsLimits) {
  ControlWindow& w = ControlWindow::Instance();
  struct Case {
    int askW, askH, w, h;
  };
  const Case cases[] = {
      {190, 277, 190, 277}, {28, 0, 28, 0}, {240, 702, 240, 702}, {10, 900, 28, 702}, {500, 300, 240, 300},
  };
  for (const Case& c : cases) {
    w.SetSize(c.askW, c.askH);
    EXPECT_EQ(w.Width(), c.w) << c.askW << "x" << c.askH;
    EXPECT_EQ(w.Height(), c.h) << c.askW << "x" << c.askH;
  }
}

TEST_F(ControlWindowSize, ShownWindowLaysOutTheContentBelowTheMenuBar) {
  ControlWindow& w = ControlWindow::Instance();
  w.show();
  QApplication::processEvents();
  for (int height : {277, 418, 534, 702, 0}) {
    w.SetSize(190, height);
    QApplication::processEvents();
    // What shows of the content area (a zero-high one is left unlaid by Qt, but shows nothing).
    EXPECT_EQ(w.centralWidget()->geometry().intersected(w.rect()).height(), height);
    EXPECT_EQ(w.Height(), height);
    EXPECT_EQ(w.TabPanel()->height(), height);
  }
  w.hide();
}

// Each size mode shows its row groups whole; of the next group only the first
// 5 pixel rows of its section title show.
TEST_F(ControlWindowSize, SizeModeHeightsShowTheirRowGroups) {
  ControlWindow& w = ControlWindow::Instance();
  QWidget* page = w.TabPanel()->Page(0);
  struct Mode {
    const char* name;
    int height;
    QLabel* nextTitle;  // nullptr for the tallest mode
  };
  const Mode modes[] = {{"Basic", 277, w.CWClickText1()},
                        {"Advanced", 418, w.CWClickText11()},
                        {"Expert", 534, w.CWClickText111()},
                        {"Icons", 702, nullptr}};
  // The groups by the top of their first control: a control belongs to the last
  // group whose start it has reached.
  const int groupStart[] = {0, 272, 413, 529};
  auto groupOf = [&](const QWidget* control) {
    int group = 0;
    for (int g = 0; g < 4; ++g)
      if (control->y() >= groupStart[g]) group = g;
    return group;
  };

  for (int mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(modes[mode].name);
    w.SetSize(190, modes[mode].height);
    const int height = w.Height();
    for (QObject* child : page->children()) {
      auto* control = qobject_cast<QWidget*>(child);
      if (!control || control->objectName().isEmpty()) continue;
      SCOPED_TRACE(control->objectName().toStdString());
      if (groupOf(control) <= mode) {
        EXPECT_TRUE(Inside(control, height));
      } else if (control == modes[mode].nextTitle) {
        EXPECT_EQ(control->y(), height - 5);
      } else {
        EXPECT_GE(control->y(), height);
      }
    }
  }

  // Options page: the caption buttons and the address come in from "Advanced" on;
  // the keys text shows in every mode.
  w.SetSize(190, 277);
  EXPECT_TRUE(Inside(w.StaticText5(), 277));
  EXPECT_FALSE(Inside(w.QuickStartBttn(), 277));
  EXPECT_TRUE(Inside(w.CWTabKeysText(), 277));
  w.SetSize(190, 418);
  EXPECT_TRUE(Inside(w.StaticText14(), 418));
}

TEST_F(ControlWindowSize, IconModeWidthShowsOnlyTheIconColumn) {
  ControlWindow& w = ControlWindow::Instance();
  w.SetSize(28, 702);
  QWidget* page = w.TabPanel()->Page(0);
  for (QObject* child : page->children()) {
    auto* control = qobject_cast<IconButton*>(child);
    if (!control) continue;
    // Row and column icons stand at left 3 and show whole; the top row's others lie outside.
    const bool whole = control->geometry().right() < 28;
    const bool column = control->x() <= 4;
    EXPECT_EQ(whole, column) << control->objectName().toStdString();
  }
}
