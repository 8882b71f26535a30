// The size-mode button steps the main window through its four heights.
#include "controlwindow/OptionRowFixture.h"
#include "controlwindow/SizeModeStep.h"
#include "settings/SizeModes.h"

namespace {

class SizeModesTest : public OptionRowTest {
 protected:
  // The tests set the window size and the mode's name separately, so both go back together here,
  // as the matching pair Basic and 190 x 277, before the base class takes its own state down.
  void TearDown() override {
    Cw().SetSize(190, 277);
    CM::Figure.CWHeight = QStringLiteral("Basic");
    OptionRowTest::TearDown();
  }
};

TEST_F(SizeModesTest, ButtonStepsFromEachModeToTheNext) {
  struct Case {
    const char* before;
    const char* after;
    int width, height;  // of the window before
    int heightAfter;
  };
  // The height expected is that of the mode named after, whatever the window measured before: the
  // last row starts at 240 x 300, which fits no mode, and still ends at 190 x 702.
  const Case cases[] = {
      {"Basic", "Advanced", 190, 277, 418},
      {"Advanced", "Expert", 190, 418, 534},
      {"Expert", "Icons", 190, 534, 702},
      {"Icons", "Basic", 190, 702, 277},
      // The name decides, not the window's size: a reset names "Basic" without resizing.
      {"Basic", "Advanced", 190, 534, 418},
      // The narrow icon column a settings file restores comes back to the full width.
      {"Icons", "Basic", 28, 702, 277},
      {"Expert", "Icons", 240, 300, 702},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " at " << c.width << " x " << c.height);
    Cw().SetSize(c.width, c.height);
    CM::Figure.CWHeight = QString::fromLatin1(c.before);
    // The result is dropped on purpose: reading the count clears it, so the one redraw expected
    // below is the click's alone.
    Redraws();
    Cw().CWAppWidthBttn()->click();
    EXPECT_EQ(CM::Figure.CWHeight, QString::fromLatin1(c.after));
    EXPECT_EQ(Cw().Width(), 190);
    EXPECT_EQ(Cw().Height(), c.heightAfter);
    EXPECT_EQ(Cw().TabPanel()->height(), c.heightAfter);
    EXPECT_EQ(Cw().TabPanel()->width(), 190);
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(SizeModesTest, FourPressesComeBackToBasic) {
  Cw().SetSize(190, 277);
  std::vector<int> heights;
  for (int k = 0; k < 4; ++k) {
    // Calls the step directly, without the button. The mode's name is not set here, so the first
    // height of 418 relies on the test starting with "Basic".
    CM::CWDimensionSet();
    heights.push_back(Cw().Height());
  }
  EXPECT_EQ(heights, (std::vector<int>{418, 534, 702, 277}));
  EXPECT_EQ(CM::Figure.CWHeight, QStringLiteral("Basic"));
}

TEST_F(SizeModesTest, UnknownNameStaysAndTheWindowKeepsItsSize) {
  // Names must match exactly: a null string, another case or a trailing blank is as unknown as
  // "Huge".
  for (const QString& name : {QStringLiteral("Huge"), QString(), QStringLiteral("basic"), QStringLiteral("Basic ")}) {
    SCOPED_TRACE(name.toStdString());
    Cw().SetSize(120, 350);
    CM::Figure.CWHeight = name;
    Redraws();
    Cw().CWAppWidthBttn()->click();
    EXPECT_EQ(CM::Figure.CWHeight, name);
    EXPECT_EQ(Cw().Width(), 120);
    EXPECT_EQ(Cw().Height(), 350);
    // The press still redraws once, though neither the name nor the size changes.
    EXPECT_EQ(Redraws(), 1);
  }
}

}  // namespace
