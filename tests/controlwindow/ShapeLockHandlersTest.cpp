// Shape button and presets, and the aspect lock on landscape, portrait and square grids.
#include "controlwindow/OptionRowFixture.h"
#include "texts/ReplacedWords.h"

namespace {

// These tests click the window's shape and aspect-lock buttons, or write its option boxes, and
// compare the box texts with the values held in CM::Figure and CM::Grid. Boxes are first brought
// to a known start with SetQuietly, and the change under test then comes from a click or SetText,
// whose handlers may write further boxes. The lock lives in two places, a flag in CM::Grid and the
// button's picture, so SetUp opens both by hand. Calling Redraws() and dropping its result starts
// a new count for the next check.
class ShapeLockTest : public OptionRowTest {
 protected:
  void SetUp() override {
    OptionRowTest::SetUp();
    CM::Grid.AspectLockStatus = false;
    Cw().CWAspectLockBttn()->SetPictureNamed(QStringLiteral("lxicon15lockopen"));
  }
};

// Rectangle ends the list and is also the start, so eight clicks go once round, each looking for
// the next entry.
TEST_F(ShapeLockTest, ShapeButtonStepsThroughEveryShapeByTheWords) {
  const QString cycle[] = {LM::Text(LM::WordTriangleInside), LM::Text(LM::WordTriangleOutside),
                           LM::Text(LM::WordOval),           LM::Text(LM::WordSpiral),
                           LM::Text(LM::WordFace),           LM::Text(LM::WordLevinDental),
                           LM::Text(LM::WordPriceTime),      LM::Text(LM::WordRectangle)};
  WriteKit::SetQuietly(Cw().CWShape(), LM::Text(LM::WordRectangle));
  for (const QString& next : cycle) {
    Redraws();
    Cw().CWShapeBttn()->click();
    EXPECT_EQ(Cw().CWShape()->currentText(), next);
    EXPECT_GE(Redraws(), 1);
  }
  // A text that is no shape leads to Rectangle. The lower-case rectangle counts as unknown too:
  // were it matched, the click would go on to the inside triangle.
  for (const QString& other : {QStringLiteral("Blob"), QString(), QStringLiteral("rectangle")}) {
    WriteKit::SetQuietly(Cw().CWShape(), other);
    Cw().CWShapeBttn()->click();
    EXPECT_EQ(Cw().CWShape()->currentText(), LM::Text(LM::WordRectangle));
  }
  // The list a language refill leaves has no face row; the button still visits it.
  {
    // Without the blocker, emptying and refilling the list would run the shape handler on passing
    // texts. The inner scope ends the blocking before the clicks that follow.
    const QSignalBlocker quiet(Cw().CWShape());
    Cw().CWShape()->clear();
    Cw().CWShape()->addItems(LM::ShapeRows());
  }
  ASSERT_EQ(Cw().CWShape()->findText(LM::Text(LM::WordFace)), -1);
  // The step has to go by the box's text, not by its row: Face is reached from Spiral although no
  // row holds it, and the second click must still find its way on from there.
  WriteKit::SetQuietly(Cw().CWShape(), LM::Text(LM::WordSpiral));
  Cw().CWShapeBttn()->click();
  EXPECT_EQ(Cw().CWShape()->currentText(), LM::Text(LM::WordFace));
  Cw().CWShapeBttn()->click();
  EXPECT_EQ(Cw().CWShape()->currentText(), LM::Text(LM::WordLevinDental));
}

// The shape to choose, the two boxes whose start differs from case to case, and what the five
// boxes must show afterwards.
struct PresetCase {
  QString shape;
  QString countBefore, axisVBefore;
  // Texts after the change; the ratio, horizontal axis and border type start as
  // "2", "Top" and "Dark Only".
  QString ratio, count, axisH, axisV, borderType;
};

TEST_F(ShapeLockTest, EachShapeAppliesItsPresets) {
  const QString two = LM::Text(LM::Word2);
  const QString top = LM::Text(LM::WordTop);
  const QString dark = LM::Text(LM::WordDarkOnly);
  // Levin Dental sets the ratio to Phi and the horizontal axis to Bottom, turns a Left/Right
  // vertical axis into Center, and caps the line count at 2. The cap compares numbers: "10" and
  // "100" sort before "2" as texts, yet must become "2", while "0", "1" and an empty count stay.
  // Oval brings Light Only, Spiral and Face bring Phi, and the other shapes, an unknown name
  // included, change nothing.
  const PresetCase cases[] = {
      {LM::Text(LM::WordLevinDental), "0", LM::Text(LM::WordLeftRight), LM::Text(LM::WordPhi), "0",
       LM::Text(LM::WordBottom), LM::Text(LM::WordCenter), dark},
      {LM::Text(LM::WordLevinDental), "1", LM::Text(LM::WordLeft), LM::Text(LM::WordPhi), "1", LM::Text(LM::WordBottom),
       LM::Text(LM::WordLeft), dark},
      {LM::Text(LM::WordLevinDental), "2", LM::Text(LM::WordRight), LM::Text(LM::WordPhi), "2",
       LM::Text(LM::WordBottom), LM::Text(LM::WordRight), dark},
      {LM::Text(LM::WordLevinDental), "3", LM::Text(LM::WordNone), LM::Text(LM::WordPhi), "2", LM::Text(LM::WordBottom),
       LM::Text(LM::WordNone), dark},
      {LM::Text(LM::WordLevinDental), "10", LM::Text(LM::WordCenter), LM::Text(LM::WordPhi), "2",
       LM::Text(LM::WordBottom), LM::Text(LM::WordCenter), dark},
      {LM::Text(LM::WordLevinDental), "20", LM::Text(LM::WordLeftRight), LM::Text(LM::WordPhi), "2",
       LM::Text(LM::WordBottom), LM::Text(LM::WordCenter), dark},
      {LM::Text(LM::WordLevinDental), "100", LM::Text(LM::WordLeftRight), LM::Text(LM::WordPhi), "2",
       LM::Text(LM::WordBottom), LM::Text(LM::WordCenter), dark},
      {LM::Text(LM::WordLevinDental), "", LM::Text(LM::WordLeftRight), LM::Text(LM::WordPhi), "",
       LM::Text(LM::WordBottom), LM::Text(LM::WordCenter), dark},
      {LM::Text(LM::WordOval), "5", LM::Text(LM::WordLeft), two, "5", top, LM::Text(LM::WordLeft),
       LM::Text(LM::WordLightOnly)},
      {LM::Text(LM::WordSpiral), "5", LM::Text(LM::WordLeft), LM::Text(LM::WordPhi), "5", top, LM::Text(LM::WordLeft),
       dark},
      {LM::Text(LM::WordFace), "5", LM::Text(LM::WordLeft), LM::Text(LM::WordPhi), "5", top, LM::Text(LM::WordLeft),
       dark},
      {LM::Text(LM::WordRectangle), "5", LM::Text(LM::WordLeftRight), two, "5", top, LM::Text(LM::WordLeftRight), dark},
      {LM::Text(LM::WordTriangleInside), "5", LM::Text(LM::WordLeftRight), two, "5", top, LM::Text(LM::WordLeftRight),
       dark},
      {LM::Text(LM::WordTriangleOutside), "5", LM::Text(LM::WordLeftRight), two, "5", top, LM::Text(LM::WordLeftRight),
       dark},
      {LM::Text(LM::WordPriceTime), "5", LM::Text(LM::WordLeftRight), two, "5", top, LM::Text(LM::WordLeftRight), dark},
      {"Blob", "5", LM::Text(LM::WordLeftRight), two, "5", top, LM::Text(LM::WordLeftRight), dark},
  };
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shape.toStdString() << " count '" << c.countBefore.toStdString()
                                    << "' vertical axis " << c.axisVBefore.toStdString());
    WriteKit::SetQuietly(Cw().CWRatio(), two);
    WriteKit::SetQuietly(Cw().CWLineCountH(), c.countBefore);
    WriteKit::SetQuietly(Cw().CWAxisH(), top);
    WriteKit::SetQuietly(Cw().CWAxisV(), c.axisVBefore);
    WriteKit::SetQuietly(Cw().CWBorderType(), dark);
    // The figure starts with the same ratio and border type as the boxes, so a different value
    // after the change must come from the handlers that the presets set off.
    CM::Figure.Ratio = 2;
    CM::Figure.BorderType = dark;
    Redraws();
    WriteKit::SetText(Cw().CWShape(), c.shape);
    EXPECT_EQ(Cw().CWRatio()->currentText(), c.ratio);
    EXPECT_EQ(Cw().CWLineCountH()->text(), c.count);
    EXPECT_EQ(Cw().CWAxisH()->currentText(), c.axisH);
    EXPECT_EQ(Cw().CWAxisV()->currentText(), c.axisV);
    EXPECT_EQ(Cw().CWBorderType()->currentText(), c.borderType);
    // The written boxes' own handlers ran.
    EXPECT_EQ(CM::Figure.Ratio, c.ratio == LM::Text(LM::WordPhi) ? 1.618033988749895 : 2.0);
    EXPECT_EQ(CM::Figure.BorderType, c.borderType);
    // At least one redraw is due even for a shape that presets nothing, since the shape itself has
    // changed.
    EXPECT_GE(Redraws(), 1);
  }
}

struct LockCase {
  const char* what;
  int width, height;
  QString orientationBefore;
  QString aspectText;
  QString orientation;
};

// The aspect is the shorter side over the longer, 200 / 324 = 0.617284 either way round, and the
// orientation tells which side is longer. The lock therefore corrects an orientation that
// contradicts the grid, and a square grid becomes Landscape with aspect 1.
TEST_F(ShapeLockTest, LockFixesTheGridsOwnProportionAndKeepsItsSize) {
  const LockCase cases[] = {
      {"landscape grid", 324, 200, LM::Text(LM::WordLandscape), "0.617284", LM::Text(LM::WordLandscape)},
      {"portrait grid", 200, 324, LM::Text(LM::WordPortrait), "0.617284", LM::Text(LM::WordPortrait)},
      {"portrait grid set to landscape", 200, 324, LM::Text(LM::WordLandscape), "0.617284", LM::Text(LM::WordPortrait)},
      {"landscape grid set to portrait", 324, 200, LM::Text(LM::WordPortrait), "0.617284", LM::Text(LM::WordLandscape)},
      {"square grid", 250, 250, LM::Text(LM::WordPortrait), "1", LM::Text(LM::WordLandscape)},
      {"border around the grid", 300, 150, LM::Text(LM::WordLandscape), "0.5", LM::Text(LM::WordLandscape)},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.what);
    CM::Grid.AspectLockStatus = false;
    // The width of 300 is what marks the border case, so another case of that width would get the
    // border too. Its aspect of 0.5 is 150 / 300, the grid's own sides without the border.
    MakeGrid(c.width, c.height, c.width == 300 ? 20 : 0, 1);
    WriteKit::SetQuietly(Cw().CWAspect(), LM::Text(LM::WordVariable2));
    WriteKit::SetQuietly(Cw().CWOrientation(), c.orientationBefore);
    CM::Grid.Orientation = c.orientationBefore == LM::Text(LM::WordPortrait) ? 1 : 0;

    Cw().CWAspectLockBttn()->click();
    EXPECT_TRUE(CM::Grid.AspectLockStatus);
    EXPECT_EQ(Cw().CWAspectLockBttn()->PictureName(), QStringLiteral("lxicon15lockclosed"));
    EXPECT_EQ(Cw().CWAspect()->currentText(), c.aspectText);
    // The expected value goes through float because the exact comparison needs the same rounding:
    // 0.617284 read as a float and widened differs from the double 0.617284.
    EXPECT_EQ(CM::Grid.Aspect, static_cast<double>(c.aspectText.toFloat()));
    EXPECT_EQ(Cw().CWOrientation()->currentText(), c.orientation);
    EXPECT_EQ(CM::Grid.Orientation, c.orientation == LM::Text(LM::WordPortrait) ? 1 : 0);
    EXPECT_EQ(CM::Grid.GridWidth, c.width);
    EXPECT_EQ(CM::Grid.GridHeight, c.height);
    ExpectOverlayFitsGrid();

    // From now on the height follows the width at that proportion.
    WriteKit::SetText(Cw().CWGridWidth(), QString::number(2 * c.width));
    EXPECT_EQ(CM::Grid.GridHeight, 2 * c.height);

    // Unlocking frees the aspect and leaves the grid as it is.
    const int w = CM::Grid.GridWidth;
    const int h = CM::Grid.GridHeight;
    Cw().CWAspectLockBttn()->click();
    EXPECT_FALSE(CM::Grid.AspectLockStatus);
    EXPECT_EQ(Cw().CWAspectLockBttn()->PictureName(), QStringLiteral("lxicon15lockopen"));
    EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::WordVariable2));
    EXPECT_EQ(CM::Grid.Aspect, 0);
    // The orientation stays as the lock set it, not as it was before: a portrait grid first set to
    // Landscape remains Portrait.
    EXPECT_EQ(Cw().CWOrientation()->currentText(), c.orientation);
    EXPECT_EQ(CM::Grid.GridWidth, w);
    EXPECT_EQ(CM::Grid.GridHeight, h);
    ExpectOverlayFitsGrid();
  }
}

TEST_F(ShapeLockTest, TwoClicksEndAtTheFreeAspectNotTheOneBefore) {
  // With the word for the free aspect replaced, the last text check shows that unlocking writes
  // the word in force, not a fixed text.
  const ReplacedWords words{{LM::WordVariable2, QStringLiteral("Libre")}};
  WriteKit::SetText(Cw().CWAspect(), LM::Text(LM::WordDigital4x3));
  // 324 x 0.75 = 243; locking then turns the named aspect into the plain number 0.75, so its name
  // is gone by the second click.
  ASSERT_EQ(CM::Grid.GridHeight, 243);
  Cw().CWAspectLockBttn()->click();
  EXPECT_EQ(Cw().CWAspect()->currentText(), QStringLiteral("0.75"));
  Cw().CWAspectLockBttn()->click();
  EXPECT_EQ(Cw().CWAspect()->currentText(), QStringLiteral("Libre"));
  EXPECT_EQ(CM::Grid.Aspect, 0);
  EXPECT_EQ(CM::Grid.GridWidth, 324);
  EXPECT_EQ(CM::Grid.GridHeight, 243);
}

// The click decides by the flag in CM::Grid. If it judged by the box's text, picking a named
// aspect while locked would make the next click lock again.
TEST_F(ShapeLockTest, LockStateIsNotTiedToTheAspectBox) {
  Cw().CWAspectLockBttn()->click();
  ASSERT_TRUE(CM::Grid.AspectLockStatus);
  // Another aspect picked while locked: still locked, and the next click unlocks.
  WriteKit::SetText(Cw().CWAspect(), LM::Text(LM::WordDigital16x9));
  EXPECT_TRUE(CM::Grid.AspectLockStatus);
  EXPECT_EQ(Cw().CWAspectLockBttn()->PictureName(), QStringLiteral("lxicon15lockclosed"));
  Cw().CWAspectLockBttn()->click();
  EXPECT_FALSE(CM::Grid.AspectLockStatus);
  EXPECT_EQ(Cw().CWAspect()->currentText(), LM::Text(LM::WordVariable2));
}

TEST_F(ShapeLockTest, LockOnAGridWithoutExtentLeavesTheAspectFree) {
  struct Case {
    int width, height;
  };
  for (const Case& c : {Case{0, 0}, Case{0, 200}, Case{324, 0}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // The click of the case before may have closed the lock; opening it here makes each click a
    // locking one.
    CM::Grid.AspectLockStatus = false;
    MakeGrid(324, 200, 0, 1);
    // The sizes are written straight into the grid, past the size boxes and their handlers, so the
    // lock itself meets a zero side and has no proportion to work out.
    CM::Grid.GridWidth = c.width;
    CM::Grid.GridHeight = c.height;
    Cw().CWAspectLockBttn()->click();
    // The box shows the number 0 here, not the word for the free aspect that unlocking writes,
    // though both go with a grid aspect of 0.
    EXPECT_EQ(Cw().CWAspect()->currentText(), QStringLiteral("0"));
    EXPECT_EQ(CM::Grid.Aspect, 0);
    // Even with a zero side in the grid, the overlay must keep at least one pixel each way.
    EXPECT_GE(O().Width(), 1);
    EXPECT_GE(O().Height(), 1);
  }
}

}  // namespace
