// The main window's close, minimise and restore: the closing flag, and which windows
// go and come back with the main window.
#include <gtest/gtest.h>

#include "controlwindow/RowHandlerFixture.h"
#include "menus/MenuCommands.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "windows/AboutBox.h"
#include "platform/base/SingleWindow.h"

namespace {

class WindowEvents : public RowHandlerTest {
 protected:
  void SetUp() override {
    RowHandlerTest::SetUp();
    Cw().show();
    O().SetVisible(true);
  }
  struct Shown {
    bool overlay, about, data, palette, help;
  };
  static Shown Now() {
    auto shown = [](QWidget* w) { return w && w->isVisible(); };
    return {O().Visible(), shown(SingleWindow<AboutBox>::Existing()), DataWindow::Instance()->Visible(),
            shown(SingleWindow<PaletteWindow>::Existing()), shown(SingleWindow<PaletteHelpWindow>::Existing())};
  }
  static void Expect(const Shown& want) {
    const Shown got = Now();
    EXPECT_EQ(got.overlay, want.overlay);
    EXPECT_EQ(got.about, want.about);
    EXPECT_EQ(got.data, want.data);
    EXPECT_EQ(got.palette, want.palette);
    EXPECT_EQ(got.help, want.help);
  }
};

TEST_F(WindowEvents, CancelCloseMarksTheClosingAndLetsItGoAhead) {
  EXPECT_FALSE(Cw().Event_CancelClose(true));
  EXPECT_TRUE(CM::Counters.ClosingFlag);
}

// Minimising hides all five and keeps the shown flags; restoring shows the ones whose
// flag is set, and the overlay whatever hid it.
TEST_F(WindowEvents, MinimiseHidesRestoreShowsByTheFlags) {
  SingleWindow<AboutBox>::Instance()->show();
  SingleWindow<PaletteWindow>::Instance()->show();
  SingleWindow<PaletteHelpWindow>::Instance()->show();
  DataWindow::Instance()->SetVisible(true);
  CM::Places.VisibleStatusAW = true;
  CM::Places.VisibleStatusDW = true;
  CM::Places.VisibleStatusPW = false;  // opened from the menu, which leaves the flag alone
  CM::Places.VisibleStatusPH = true;
  O().SetVisible(true);

  Cw().showMinimized();
  EXPECT_TRUE(Cw().isMinimized());
  Expect({false, false, false, false, false});
  EXPECT_TRUE(CM::Places.VisibleStatusAW);
  EXPECT_TRUE(CM::Places.VisibleStatusDW);
  EXPECT_TRUE(CM::Places.VisibleStatusPH);

  Redraws();
  Cw().showNormal();
  EXPECT_FALSE(Cw().isMinimized());
  Expect({true, true, true, false, true});
  EXPECT_GE(Redraws(), 1);
}

// Windows never made stay unmade when nothing asks for them; the overlay comes back
// also when the grid-visibility item had hidden it.
TEST_F(WindowEvents, RestoreBringsTheOverlayBackAndMakesOnlyFlaggedWindows) {
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("GridVisible")));
  ASSERT_FALSE(O().Visible());
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("CWMinimize")));
  EXPECT_TRUE(Cw().isMinimized());
  Cw().Event_Restore();
  EXPECT_FALSE(Cw().isMinimized());
  EXPECT_TRUE(O().Visible());
  EXPECT_FALSE(SingleWindow<AboutBox>::Exists());
  EXPECT_FALSE(SingleWindow<PaletteWindow>::Exists());
  EXPECT_FALSE(SingleWindow<PaletteHelpWindow>::Exists());
}

TEST_F(WindowEvents, AboutAndPaletteItemsShowTheirWindows) {
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("HelpAbout")));
  EXPECT_TRUE(SingleWindow<AboutBox>::Existing()->isVisible());
  EXPECT_TRUE(CM::Places.VisibleStatusAW);
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("HelpAbout")));
  EXPECT_TRUE(SingleWindow<AboutBox>::Existing()->isVisible());

  // Twice: the palette stays shown and the grid hidden; its flag is not the item's.
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(MenuCommands::Run(QStringLiteral("PaletteWindowOpen")));
    EXPECT_TRUE(SingleWindow<PaletteWindow>::Existing()->isVisible());
    EXPECT_FALSE(O().Visible());
  }
  EXPECT_FALSE(CM::Places.VisibleStatusPW);
}

TEST_F(WindowEvents, DataWindowItemShowsAndHides) {
  ASSERT_FALSE(DataWindow::Instance()->Visible());
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("DataWindowOpen")));
  EXPECT_TRUE(DataWindow::Instance()->Visible());
  ASSERT_TRUE(MenuCommands::Run(QStringLiteral("DataWindowOpen")));
  EXPECT_FALSE(DataWindow::Instance()->Visible());
}

}  // namespace
