#include "overlay/OverlayPictures.h"
#include "settings/SettingsFixture.h"

namespace {

// From a state far from the factory's: border 50, portrait 200 x 324, transparency
// 40, the price/time shape, a cross-hair, the Expert size mode, a locked grid.
class FactoryReset : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    ControlWindow& cw = Cw();
    WriteKit::SetText(cw.CWShape(), LM::Text(LM::WordPriceTime));
    WriteKit::SetText(cw.CWAspect(), LM::Text(LM::WordVariable2));
    WriteKit::SetText(cw.CWBorder(), QStringLiteral("50"));
    WriteKit::SetText(cw.CWOrientation(), LM::Text(LM::WordPortrait));
    WriteKit::SetText(cw.CWGridWidth(), QStringLiteral("200"));
    WriteKit::SetText(cw.CWGridHeight(), QStringLiteral("324"));
    WriteKit::SetText(cw.CWAxisH(), LM::Text(LM::WordCenter));
    WriteKit::SetText(cw.CWRatio(), QStringLiteral("3"));
    WriteKit::SetText(cw.CWLineCountH(), QStringLiteral("7"));
    WriteKit::SetText(cw.CWGridTitle(), QStringLiteral("title"));
    WriteKit::SetText(cw.CWGridFooter(), QStringLiteral("footer"));
    WriteKit::SetValue(cw.CWTransparency(), 40);
    WriteKit::SetValue(cw.CWIndicator(), false);
    WriteKit::SetValue(cw.CWSaveLast(), true);
    CM::Figure.CWCrossHair = QStringLiteral("HorVer");
    CM::Figure.CWHeight = QStringLiteral("Expert");
    cw.SetSize(190, 534);
    cw.move(5, 5);
    CM::Mouse.GridLockStatus = true;
    CM::Grid.Handle = 3;
    CM::Places.PositionDWLeft = 321;
    LM::Choice.LanguageSetting = QStringLiteral("German");
    CM::Pictures.o->Move(400, 300);
    CM::Files.DefaultSettings = true;
  }
};

TEST_F(FactoryReset, PutsEveryOptionBack) {
  CM::ResetAllSub();
  ControlWindow& cw = Cw();
  // Options and the settings their handlers make of them.
  EXPECT_EQ(cw.CWAspect()->currentText(), LM::Text(LM::WordVariable2));
  EXPECT_EQ(CM::Grid.Aspect, 0);
  EXPECT_EQ(cw.CWAxisH()->currentText(), LM::Text(LM::WordTopBottom));
  EXPECT_EQ(cw.CWAxisV()->currentText(), LM::Text(LM::WordLeftRight));
  EXPECT_EQ(CM::Figure.AxisH, 2);
  EXPECT_EQ(CM::Figure.AxisV, 2);
  EXPECT_EQ(CM::Figure.SymmetryH, 1);
  EXPECT_EQ(CM::Figure.SymmetryV, 1);
  EXPECT_EQ(CM::Grid.Border, 0);
  EXPECT_EQ(cw.CWBorder()->text(), QStringLiteral("0"));
  EXPECT_EQ(CM::Grid.Brush, 1);
  EXPECT_EQ(CM::Grid.GridXYOrigin, 0);
  EXPECT_EQ(CM::Figure.ProgressionH, 1);
  EXPECT_EQ(CM::Figure.ProgressionV, 1);
  EXPECT_EQ(CM::Figure.LineCountH, 2);
  EXPECT_EQ(CM::Figure.LineCountV, 2);
  EXPECT_EQ(CM::Grid.Orientation, 0);
  EXPECT_EQ(cw.CWShape()->currentText(), LM::Text(LM::WordRectangle));
  EXPECT_EQ(CM::Figure.Ratio, 1.618033988749895);
  EXPECT_EQ(cw.CWBorderType()->currentText(), LM::Text(LM::WordLineLight));
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
  EXPECT_EQ(CM::Figure.GridColor, Color::FromRgb(255, 0, 0));
  EXPECT_EQ(CM::Grid.Handle, 12);
  EXPECT_EQ(cw.CWGridTitle()->toPlainText(), QString());
  EXPECT_EQ(cw.CWGridFooter()->text(), QString());
  EXPECT_FALSE(cw.CWSaveLast()->isChecked());
  EXPECT_FALSE(CM::Files.SaveLastSettings);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("None"));
  EXPECT_EQ(cw.CWCrossBttn()->PictureName(), QStringLiteral("lxicon15crosshorver"));
  // Sizes: landscape 324 x 200, the overlay fully opaque, its pictures of its size.
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.GridHeight, 200);
  EXPECT_EQ(CM::Grid.OverlayWidth, 324);
  EXPECT_EQ(CM::Grid.OverlayHeight, 200);
  EXPECT_EQ(CM::Pictures.o->Width(), 324);
  EXPECT_EQ(CM::Pictures.o->Height(), 200);
  EXPECT_EQ(CM::Pictures.p->Width(), 324);
  EXPECT_EQ(CM::Pictures.m->Height(), 200);
  EXPECT_EQ(cw.CWTransparency()->value(), 100);
  EXPECT_EQ(CM::Pictures.o->Alpha(), 1.0);
  // The size mode's name only: the window keeps the Expert height.
  EXPECT_EQ(CM::Figure.CWHeight, QStringLiteral("Basic"));
  EXPECT_EQ(cw.Height(), 534);
  // Windows: the main window centred on the 1440 x 900 screen and shown, the overlay
  // shown where it was.
  EXPECT_EQ(cw.pos(), QPoint(int((1440 - 190) / 2.0), int((900 - 534) / 2.0)));
  EXPECT_TRUE(cw.isVisible());
  EXPECT_TRUE(CM::Pictures.o->Visible());
  EXPECT_EQ(QPoint(CM::Pictures.o->Left(), CM::Pictures.o->Top()), QPoint(400, 300));
  EXPECT_EQ(CM::Grid.GridCenterX, 400 + 162);
  EXPECT_EQ(CM::Grid.GridCenterY, 300 + 100);
}

// The reset leaves alone what is not a grid option.
TEST_F(FactoryReset, LeavesLanguageLockIndicatorAndPlaces) {
  CM::ResetAllSub();
  EXPECT_TRUE(CM::Mouse.GridLockStatus);
  EXPECT_EQ(LM::Choice.LanguageSetting, QStringLiteral("German"));
  EXPECT_FALSE(Cw().CWIndicator()->isChecked());
  EXPECT_TRUE(CM::Files.DefaultSettings);
  EXPECT_EQ(CM::Places.PositionDWLeft, 321);
}

// Twice in a row, the reset gives the same state, also though the controls already
// hold the factory texts the second time.
TEST_F(FactoryReset, TwiceGivesTheSameState) {
  CM::ResetAllSub();
  const std::vector<std::string> once = Snapshot();
  CM::ResetAllSub();
  EXPECT_TRUE(SameState(Snapshot(), once));
}

// Made at start-up before the main window was shown, the reset shows it.
TEST_F(SettingsTest, ResetShowsAHiddenMainWindow) {
  Cw().hide();
  CM::Pictures.o->SetVisible(false);
  CM::ResetAllSub();
  EXPECT_TRUE(Cw().isVisible());
  EXPECT_TRUE(CM::Pictures.o->Visible());
}

}  // namespace
