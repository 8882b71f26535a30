// The cross-hair button: the click cycle with the icon of the next mode, the wheel's
// own position, and the focus it takes from the pointer.
#include <QApplication>
#include <QWheelEvent>

#include "controlwindow/OptionRowFixture.h"
#include "settings/CrossHairModes.h"
#include "platform/drawing/IconStore.h"

namespace {

// Puts three pieces of state that outlive a single test at a known start: the mode name, the
// wheel's position and the button's icon. Clicks go on from the mode name, while the wheel goes on
// from its position; both write the name and the icon, so the tests check the two paths against
// the same cycle table.
class CrossHairTest : public OptionRowTest {
 protected:
  void SetUp() override {
    OptionRowTest::SetUp();
    // The three values belong together: "None" is the last mode of the cycle, so the button shows
    // the icon of the first, and position 0 means the wheel has chosen nothing yet.
    CM::Figure.CWCrossHair = QStringLiteral("None");
    CM::Counters.DiagonalNow = 0;
    Button()->SetPictureNamed(QStringLiteral("lxicon15crosshorver"));
  }

  static IconButton* Button() { return Cw().CWCrossBttn(); }
  static QString Icon() { return Button()->PictureName(); }
  // Calls the handler directly, without Qt's event path; here a positive dy steps forward.
  bool Wheel(int dy) { return Cw().CWCrossBttn_MouseWheel(5, 5, 0, dy); }
};

// The cycle in order: each mode with the icon that stands for it.
const char* const kCycle[24][2] = {
    {"HorVer", "lxicon15crosshorver"},     {"Diagonal", "lxicon15crossdiag"},
    {"AVVer", "lxicon15diagavver"},        {"AVHor", "lxicon15diagavhor"},
    {"Corner382", "lxicon15corner382"},    {"Corner382r", "lxicon15corner382r"},
    {"Corner618", "lxicon15corner618"},    {"Corner618r", "lxicon15corner618r"},
    {"382-382", "lxicon15382382"},         {"618-618", "lxicon15618618"},
    {"382-382r", "lxicon15382382r"},       {"382-618", "lxicon15382618"},
    {"Diag-382a", "lxicon15diag382a"},     {"Diag-382b", "lxicon15diag382b"},
    {"Diag-382c", "lxicon15diag382c"},     {"Diag-382d", "lxicon15diag382d"},
    {"Diag-618a", "lxicon15diag618a"},     {"Diag-618b", "lxicon15diag618b"},
    {"Diag-618c", "lxicon15diag618c"},     {"Diag-618d", "lxicon15diag618d"},
    {"0-382-1000", "lxicon1503821000"},    {"0-500-1000", "lxicon1505001000"},
    {"0-xxx-1000", "lxicon150xxx1000"},    {"None", "lxicon15crossnone"},
};

TEST_F(CrossHairTest, TheSharedTableHoldsTheCycleAndEveryIconIsThere) {
  const auto& modes = CrossHairModes();
  // Must stop the test on failure, since the loop below indexes the table up to 23.
  ASSERT_EQ(modes.size(), 24u);
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE(kCycle[k][0]);
    EXPECT_STREQ(modes[static_cast<std::size_t>(k)].Name, kCycle[k][0]);
    EXPECT_STREQ(modes[static_cast<std::size_t>(k)].IconName, kCycle[k][1]);
    // Positions count from 1, so "HorVer" is 1 and "None" is 24; 0 is left to mean a name not in
    // the table.
    EXPECT_EQ(CrossHairPosition(QString::fromLatin1(kCycle[k][0])), k + 1);
    const QPixmap& icon = IconStore::Icon(QString::fromLatin1(kCycle[k][1]));
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(23, 23));
  }
  // The match is exact: another case or the mere beginning of a name gives 0.
  for (const QString& other : {QString(), QStringLiteral("none"), QStringLiteral("Diag-382"), QStringLiteral("0")})
    EXPECT_EQ(CrossHairPosition(other), 0);
}

TEST_F(CrossHairTest, ClicksRunThroughEveryModeShowingTheNextOne) {
  for (int k = 0; k < 24; ++k) {
    SCOPED_TRACE(k + 1);
    // Reading the count also clears it, so the check after the click sees only that click's
    // redraw.
    Redraws();
    Button()->click();
    EXPECT_EQ(CM::Figure.CWCrossHair, QString::fromLatin1(kCycle[k][0]));
    // The remainder closes the cycle: at k = 23 the mode is "None" and the icon is that of entry
    // 0, "HorVer".
    EXPECT_EQ(Icon(), QString::fromLatin1(kCycle[(k + 1) % 24][1]));
    EXPECT_EQ(Redraws(), 1);
  }
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("None"));
  EXPECT_EQ(Icon(), QStringLiteral("lxicon15crosshorver"));
  // The click never touches the wheel's position.
  EXPECT_EQ(CM::Counters.DiagonalNow, 0);
}

TEST_F(CrossHairTest, ClickOnANameOutsideTheTableOnlyRedraws) {
  for (const QString& name : {QStringLiteral("Spokes"), QString(), QStringLiteral("horver")}) {
    CM::Figure.CWCrossHair = name;
    Button()->SetPictureNamed(QStringLiteral("lxicon15corner618"));
    Redraws();
    Button()->click();
    EXPECT_EQ(CM::Figure.CWCrossHair, name);
    EXPECT_EQ(Icon(), QStringLiteral("lxicon15corner618"));
    EXPECT_EQ(Redraws(), 1);
  }
  // The wheel chooses a known mode from there, and the click works again.
  Wheel(1);
  // The wheel's position is still 0 from SetUp, so one step forward gives 1 whatever the unknown
  // name was.
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("HorVer"));
  Button()->click();
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Diagonal"));
}

TEST_F(CrossHairTest, WheelStepsItsOwnPositionBothWaysAndWraps) {
  struct Step {
    int dy;
    int position;  // after the step; 0: nothing chosen yet
  };
  const Step steps[] = {
      {0, 0},    // before any step nothing is chosen
      {1, 1},    {5, 2},  // the size of a step does not count
      {-1, 1},   {-3, 24}, // backward at 1 wraps to 24
      {1, 1},    // forward at 24 wraps to 1
      {-1, 24},  {-1, 23}, {0, 23},
  };
  // This mode is 13th in the cycle, yet the first forward step below gives position 1, not 14.
  CM::Figure.CWCrossHair = QStringLiteral("Diag-382a");  // the wheel does not start from the mode
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "dy " << s.dy << " to " << s.position);
    const QString before = CM::Figure.CWCrossHair;
    Redraws();
    EXPECT_FALSE(Wheel(s.dy));
    EXPECT_EQ(CM::Counters.DiagonalNow, s.position);
    // At position 0 there is no table entry to compare with; the index below would be -1.
    if (s.position == 0) {
      EXPECT_EQ(CM::Figure.CWCrossHair, before);
    } else {
      // Position p is entry p - 1, and the next mode's icon is entry p % 24: position 24 gives
      // "None" with the icon of entry 0.
      EXPECT_EQ(CM::Figure.CWCrossHair, QString::fromLatin1(kCycle[s.position - 1][0]));
      EXPECT_EQ(Icon(), QString::fromLatin1(kCycle[s.position % 24][1]));
    }
    // Holds for a dy of 0 too, even before a mode is chosen.
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(CrossHairTest, FirstBackwardStepWrapsToTheLastPosition) {
  Wheel(-1);
  EXPECT_EQ(CM::Counters.DiagonalNow, 24);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("None"));
  EXPECT_EQ(Icon(), QStringLiteral("lxicon15crosshorver"));
}

TEST_F(CrossHairTest, WheelGoesOnFromItsOwnPositionWhateverTheClicksDid) {
  for (int k = 0; k < 5; ++k) Wheel(1);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Corner382"));
  Button()->click();
  Button()->click();
  // The clicks took the mode from the 5th to the 7th entry, but the wheel's position is still 5,
  // so its next step gives the 6th.
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Corner618"));
  Wheel(1);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Corner382r"));
  EXPECT_EQ(Icon(), QStringLiteral("lxicon15corner618"));
  // A step of 0 chooses the wheel's mode again over what a click set since.
  Button()->click();
  Wheel(0);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("Corner382r"));
}

TEST_F(CrossHairTest, WheelTowardTheUserStepsForward) {
  // Qt counts a turn toward the user as a negative angle.
  QWheelEvent toward(QPointF(5, 5), Button()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Button(), &toward);
  EXPECT_EQ(CM::Counters.DiagonalNow, 1);
  QWheelEvent away(QPointF(5, 5), Button()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Button(), &away);
  QApplication::sendEvent(Button(), &away);
  // Two steps back from 1: the first wraps to 24, the second gives 23.
  EXPECT_EQ(CM::Counters.DiagonalNow, 23);
  EXPECT_EQ(CM::Figure.CWCrossHair, QStringLiteral("0-xxx-1000"));
}

TEST_F(CrossHairTest, PointerOverTheButtonGivesItTheFocusEveryTime) {
  Cw().CWRatio()->setFocus();
  // Makes sure the focus really starts elsewhere, or the check after the enter call would prove
  // nothing.
  ASSERT_NE(Cw().focusWidget(), Button());
  Cw().CWCrossBttn_MouseEnter();
  EXPECT_EQ(Cw().focusWidget(), Button());
  // The second round shows that a move takes the focus back again, not just the first time.
  for (int k = 0; k < 2; ++k) {
    Cw().CWRatio()->setFocus();
    Cw().CWCrossBttn_MouseMove(3, 4);
    EXPECT_EQ(Cw().focusWidget(), Button());
  }
}

}  // namespace
