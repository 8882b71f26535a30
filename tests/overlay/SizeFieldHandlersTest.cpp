#include <functional>

#include "TestDesktop.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Screen.h"
#include "settings/SettingsFileFormat.h"

namespace {

class LineWidthAndBorderTest : public OverlayTest {
 protected:
  // A grid of 324 x 200 with the given border and pen, the fields showing both,
  // the overlay at (500, 300) plus the ring.
  static void Start(int border, int brush) {
    MakeGrid(324, 200, border, brush);
    WriteKit::SetQuietly(Cw().CWBorder(), QString::number(border));
    WriteKit::SetQuietly(Cw().CWBrush(), QString::number(brush));
    O().Move(500 - border, 300 - border);
  }
};

struct BrushCase {
  int border, brushBefore;
  const char* typed;
  int brush, borderAfter, origin;
  const char* borderField;
  int growth;  // of the overlay on each axis; its left and top stay
};

const BrushCase kBrushCases[] = {
    {0, 1, "10", 10, 5, 0, "5", 10},
    {2, 1, "10", 10, 5, 0, "5", 6},
    {8, 1, "10", 10, 8, 3, "8", 0},
    {5, 10, "1", 1, 5, 5, "5", 0},      // a thinner line never lowers the border
    {0, 1, "7", 7, 3, 0, "3", 6},       // half of 7 is 3
    {0, 1, "0", 0, 0, 0, "0", 0},
    {0, 1, "", 0, 0, 0, "0", 0},
    {4, 1, "-1", -1, 4, 5, "4", 0},     // half of -1 is -1
};

TEST_F(LineWidthAndBorderTest, LineWidthRaisesTheBorderToHalfItsWidth) {
  for (const BrushCase& c : kBrushCases) {
    Start(c.border, c.brushBefore);
    const int left = O().Left();
    const int top = O().Top();
    const int w = O().Width();
    const int h = O().Height();
    WriteKit::SetText(Cw().CWBrush(), QString::fromLatin1(c.typed));
    SCOPED_TRACE(testing::Message() << "border " << c.border << " line width '" << c.typed << "'");
    EXPECT_EQ(CM::Grid.Brush, c.brush);
    EXPECT_EQ(CM::Grid.Border, c.borderAfter);
    EXPECT_EQ(CM::Grid.GridXYOrigin, c.origin);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::fromLatin1(c.borderField));
    EXPECT_EQ(O().Left(), left);
    EXPECT_EQ(O().Top(), top);
    EXPECT_EQ(O().Width(), w + c.growth);
    EXPECT_EQ(O().Height(), h + c.growth);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
  }
}

struct BorderCase {
  int borderBefore, brush;
  const char* typed;
  int border, origin;
};

const BorderCase kBorderCases[] = {
    {10, 1, "4", 4, 4},
    {0, 1, "28", 28, 28},
    {12, 1, "12", 12, 12},   // unchanged: nothing moves
    {10, 1, "", 0, 0},       // no number: the ring goes
    {5, 10, "2", 2, -3},     // below half the line width: accepted, origin negative
    {0, 1, "7.9", 7, 7},
};

TEST_F(LineWidthAndBorderTest, BorderChangesTheRingAroundAGridThatStaysPut) {
  for (const BorderCase& c : kBorderCases) {
    Start(c.borderBefore, c.brush);
    // The grid's place on the screen and its size.
    const int gridLeft = O().Left() + c.borderBefore;
    const int gridTop = O().Top() + c.borderBefore;
    WriteKit::SetText(Cw().CWBorder(), QString::fromLatin1(c.typed));
    SCOPED_TRACE(testing::Message() << c.borderBefore << " -> '" << c.typed << "'");
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(CM::Grid.GridXYOrigin, c.origin);
    EXPECT_EQ(O().Left() + c.border, gridLeft);
    EXPECT_EQ(O().Top() + c.border, gridTop);
    EXPECT_EQ(O().Width(), 324 + 2 * c.border);
    EXPECT_EQ(O().Height(), 200 + 2 * c.border);
    EXPECT_EQ(CM::Grid.OverlayWidth, 324 + 2 * c.border);
    EXPECT_EQ(CM::Grid.GridWidth, 324);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
  }
}

// A ring wider than the grid can carry within the size limits is typed, wheeled or
// stepped as the widest it carries: the grid keeps its size, and what the settings
// file then stores reads back as the overlay that was in force. With the area lowered
// to 2048 x 1024 the 324 x 200 grid carries 593 (1510 x 1386 = 2,092,860 pixels; 594
// would make 1512 x 1388 = 2,098,656). A border of 0 gives back the overlay of the grid.
TEST_F(LineWidthAndBorderTest, ABorderIsAtMostTheWidestTheGridCanCarry) {
  const LoweredSizeLimits lowered(2048, 2048LL * 1024);
  Desk().OnMainScreenSize = [] { return QSize(3840, 2160); };
  struct Case {
    const char* name;
    std::function<void()> ask;
    int border;
  };
  const auto steps = [](int from, const std::function<void()>& step) {
    return [from, step] {
      WriteKit::SetText(Cw().CWBorder(), QString::number(from));
      for (int i = 0; i < 10; ++i) step();
    };
  };
  const Case cases[] = {
      {"typed 9999", [] { WriteKit::SetText(Cw().CWBorder(), QStringLiteral("9999")); }, 593},
      {"typed 594", [] { WriteKit::SetText(Cw().CWBorder(), QStringLiteral("594")); }, 593},
      {"typed 593", [] { WriteKit::SetText(Cw().CWBorder(), QStringLiteral("593")); }, 593},
      {"wheeled up from 588", steps(588, [] { Cw().CWBorder_MouseWheel(0, 0, 0, -1); }), 593},
      {"wheeled up on the button", steps(588, [] { Cw().CWBorderBttn_MouseWheel(0, 0, 0, -1); }), 593},
      {"stepped up from 588", steps(588, [] { Cw().CWBorderArrow_Up(); }), 593},
      {"wheeled down from 5", steps(5, [] { Cw().CWBorder_MouseWheel(0, 0, 0, 1); }), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(0, 1);
    c.ask();
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.border));
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
    EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("200"));
    EXPECT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()),
              QRect(500 - c.border, 300 - c.border, 324 + 2 * c.border, 200 + 2 * c.border));

    const QRect inForce(O().Left(), O().Top(), O().Width(), O().Height());
    const QByteArray stored = CM::EncodeSettings(CM::CaptureSettings());
    Start(0, 1);
    ASSERT_TRUE(CM::ReadSettingsBytes(stored));
    EXPECT_EQ(CM::Grid.Border, c.border);
    EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
    EXPECT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()), inForce);

    WriteKit::SetText(Cw().CWBorder(), QStringLiteral("0"));
    EXPECT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()), QRect(500, 300, 324, 200));
    EXPECT_EQ(Cw().CWGridWidth()->text(), QStringLiteral("324"));
    EXPECT_EQ(Cw().CWGridHeight()->text(), QStringLiteral("200"));
  }
}

// A line wider than twice the ring the grid can carry widens the ring only that far.
// With the limits lowered to 1000 a side and 200,000 pixels, the 324 x 200 grid carries
// 94 (512 x 388 = 198,656; 95 would make 514 x 390 = 200,460).
TEST_F(LineWidthAndBorderTest, AWideLineRaisesTheBorderNoFurtherThanTheGridCarries) {
  const LoweredSizeLimits lowered(1000, 200000);
  Start(0, 1);
  WriteKit::SetText(Cw().CWBrush(), QStringLiteral("999"));
  EXPECT_EQ(CM::Grid.Brush, 999);
  EXPECT_EQ(CM::Grid.Border, 94);
  EXPECT_EQ(Cw().CWBorder()->text(), QStringLiteral("94"));
  EXPECT_EQ(CM::Grid.GridXYOrigin, 94 - 499);
  EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
  EXPECT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()), QRect(500, 300, 512, 388));
}

// The border handler moves by the border's change first, then the ring grows: the
// overlay's top-left moves 6 right and down while it shrinks by 12.
TEST_F(LineWidthAndBorderTest, BorderDownFromTenToFour) {
  Start(10, 1);
  ASSERT_EQ(O().Left(), 490);
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("4"));
  EXPECT_EQ(O().Left(), 496);
  EXPECT_EQ(O().Top(), 296);
  EXPECT_EQ(O().Width(), 332);
  EXPECT_EQ(O().Height(), 208);
}

// However absurd the typed or stored number, nothing overflows and the overlay stays
// within the largest picture side.
TEST_F(LineWidthAndBorderTest, AbsurdNumbersAreSafe) {
  // (A huge positive border makes both sides the largest picture side, a gigabyte
  // each; the same clamp as for the width below holds it.)
  for (const char* text : {"-99999999999", "-1e300", "nan", "inf"}) {
    Start(0, 1);
    WriteKit::SetText(Cw().CWBorder(), QString::fromLatin1(text));
    EXPECT_GE(O().Width(), 1) << text;
    EXPECT_LE(O().Width(), kMaxPictureSide) << text;
    EXPECT_EQ(CM::Grid.OverlayWidth, O().Width());
    EXPECT_EQ(CM::Grid.GridWidth, O().Width() - 2 * CM::Grid.Border) << text;
  }
  for (const char* text : {"99999999999", "-99999999999", "1e300", "-1e300", "nan", "inf"}) {
    Start(0, 1);
    WriteKit::SetText(Cw().CWGridWidth(), QString::fromLatin1(text));
    EXPECT_GE(O().Width(), 1) << text;
    EXPECT_LE(O().Width(), kMaxPictureSide) << text;
    EXPECT_EQ(O().Height(), 200) << text;
    EXPECT_EQ(Cw().CWGridWidth()->text().toInt(), CM::Grid.GridWidth) << text;
  }
  Start(0, 1);
  WriteKit::SetText(Cw().CWBrush(), QStringLiteral("-99999999999"));
  EXPECT_EQ(O().Width(), 324);
}

TEST_F(LineWidthAndBorderTest, HandlersWithoutAnOverlayOnlyStoreTheSettings) {
  CM::Pictures.o->close();
  CM::Pictures.o.reset();
  CM::Grid.Border = 0;
  WriteKit::SetText(Cw().CWBrush(), QStringLiteral("6"));
  EXPECT_EQ(CM::Grid.Brush, 6);
  EXPECT_EQ(CM::Grid.Border, 3);
  WriteKit::SetText(Cw().CWBorder(), QStringLiteral("9"));
  EXPECT_EQ(CM::Grid.GridXYOrigin, 6);
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("77"));
  EXPECT_EQ(CM::Grid.GridWidth, 77);
}

}  // namespace
