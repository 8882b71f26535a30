#include <QImage>

#include "TestDesktop.h"
#include "controlwindow/RowHandlerFixture.h"

namespace {

Color Hex(std::uint32_t rgb) { return Color::FromHex(rgb); }

class ColorTest : public RowHandlerTest {
 protected:
  // The picker answers with `answer` (nothing: cancelled) and notes how it was opened.
  void AnswerPicker(std::optional<QColor> answer) {
    Desk().OnPickColor = [this, answer](const QString& title, const QColor& start) {
      ++pickerOpened;
      pickerTitle = title;
      pickerStart = start;
      return answer;
    };
  }

  // The swatch as it paints now.
  static QImage Swatch() {
    const PicturePtr picture = Cw().CWColor()->Shown();
    return picture ? picture->Image() : QImage();
  }

  // The whole picture shows the grid colour where no line is drawn; the grid's
  // middle is such a place with a single line each way.
  static Color Shown() { return PictAt(100, 50); }

  int pickerOpened = 0;
  QString pickerTitle;
  QColor pickerStart;
};

TEST_F(ColorTest, SwatchShowsTheGridColourInsideAOnePixelFrame) {
  for (std::uint32_t rgb : {0x123456u, 0xFFCC00u, 0x7F9DB9u, 0x000000u}) {
    CM::Figure.GridColor = Hex(rgb);
    const QImage swatch = Swatch();
    ASSERT_EQ(swatch.size(), QSize(53, 24));
    int wrong = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 53; ++x) {
        const bool frame = x == 0 || y == 0 || x == 52 || y == 23;
        const std::uint32_t want = frame ? 0x7F9DB9u : rgb;
        wrong += (swatch.pixel(x, y) & 0xFFFFFFu) == want ? 0 : 1;
      }
    }
    EXPECT_EQ(wrong, 0) << std::hex << rgb;
  }
}

TEST_F(ColorTest, PickerOpensAtFFCC00AndCancellingChangesNothing) {
  CM::Figure.GridColor = Hex(0x0000FF);
  CM::Figure.GridColorHold = Hex(0x00FF00);
  AnswerPicker(std::nullopt);
  EXPECT_FALSE(Cw().CWColor_MouseDown(10, 10));
  EXPECT_EQ(pickerOpened, 1);
  EXPECT_EQ(pickerTitle, QStringLiteral("Select a Text Color"));
  EXPECT_EQ(pickerStart, QColor(0xFF, 0xCC, 0x00));
  EXPECT_EQ(CM::Figure.GridColor, Hex(0x0000FF));
  EXPECT_EQ(CM::Figure.GridColorHold, Hex(0x00FF00));
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(Swatch().pixel(26, 12) & 0xFFFFFFu, 0x0000FFu);
}

TEST_F(ColorTest, PickedColourBecomesGridAndHeldColour) {
  AnswerPicker(QColor(0x12, 0x34, 0x56));
  EXPECT_FALSE(Cw().CWColor_MouseDown(10, 10));
  EXPECT_EQ(CM::Figure.GridColor, Hex(0x123456));
  EXPECT_EQ(CM::Figure.GridColorHold, Hex(0x123456));
  EXPECT_GE(Redraws(), 1);
  EXPECT_EQ(Shown(), Hex(0x123456));
  EXPECT_EQ(Swatch().pixel(26, 12) & 0xFFFFFFu, 0x123456u);
  // The picker opens at the same colour whatever the grid shows.
  Cw().CWColor_MouseDown(0, 0);
  EXPECT_EQ(pickerStart, QColor(0xFF, 0xCC, 0x00));
}

// The click ring: the fixed colours, then the held colour, then back to red.
TEST_F(ColorTest, ClickRingRunsThroughTheFixedColoursAndTheHeldOne) {
  struct Case {
    const char* name;
    std::uint32_t held;
    std::uint32_t start;
    std::vector<std::uint32_t> clicks;  // the colours the clicks give, in order
  };
  const Case cases[] = {
      {"held red",
       0xFF0000,
       0xFF0000,
       {0xFFCC00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x888888, 0x000000, 0xFF0000}},
      {"held 123456",
       0x123456,
       0x123456,
       {0xFF0000, 0xFFCC00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0x888888, 0x000000, 0x123456, 0xFF0000}},
      {"outside the ring", 0xFF0000, 0x123456, {0xFFCC00, 0x00FF00}},
      {"held black", 0x000000, 0x000000, {0x000000, 0x000000}},
      {"held grey", 0x888888, 0x888888, {0x000000, 0x888888, 0x000000}},
      {"held white", 0xFFFFFF, 0xFFFFFF, {0x888888, 0x000000, 0xFFFFFF, 0x888888}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CM::Figure.GridColorHold = Hex(c.held);
    CM::Figure.GridColor = Hex(c.start);
    for (std::uint32_t want : c.clicks) {
      Cw().CWColorBttn_Action();
      EXPECT_EQ(CM::Figure.GridColor, Hex(want)) << std::hex << want;
      EXPECT_EQ(Shown(), Hex(want));
      EXPECT_EQ(Swatch().pixel(26, 12) & 0xFFFFFFu, want);
      EXPECT_EQ(Redraws(), 2);
    }
    EXPECT_EQ(CM::Figure.GridColorHold, Hex(c.held));
    EXPECT_EQ(CM::Counters.GridColorNow, 0);
  }
}

// The wheel ring keeps its own position: forward from 9 and from the start value 0
// gives red, backward from 1 (and, before any forward step, from 0) gives black.
TEST_F(ColorTest, WheelRingStepsItsOwnPosition) {
  const std::uint32_t ring[] = {0xFF0000, 0xFFCC00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                0xFF00FF, 0xFFFFFF, 0x888888, 0x000000};
  struct Step {
    int dy;
    int position;
  };
  const Step steps[] = {{1, 1}, {3, 2}, {120, 3}, {-1, 2}, {-1, 1}, {-1, 9}, {1, 1}, {-2, 9}, {-1, 8}};
  CM::Figure.GridColor = Hex(0x0000FF);
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "dy " << s.dy << " to " << s.position);
    EXPECT_TRUE(Cw().CWColorBttn_MouseWheel(0, 0, 0, s.dy));
    EXPECT_EQ(CM::Counters.GridColorNow, s.position);
    EXPECT_EQ(CM::Figure.GridColor, Hex(ring[s.position - 1]));
    EXPECT_EQ(Shown(), Hex(ring[s.position - 1]));
    EXPECT_EQ(Swatch().pixel(26, 12) & 0xFFFFFFu, ring[s.position - 1]);
    EXPECT_EQ(Redraws(), 2);
  }
  EXPECT_TRUE(Cw().CWColorBttn_MouseWheel(0, 0, 5, 0));
  EXPECT_EQ(CM::Counters.GridColorNow, 8);
  EXPECT_EQ(Redraws(), 0);
  EXPECT_EQ(CM::Figure.GridColorHold, Hex(0xFF0000));

  CM::Counters.GridColorNow = 0;
  Cw().CWColorBttn_MouseWheel(0, 0, 0, -1);
  EXPECT_EQ(CM::Counters.GridColorNow, 9);
  EXPECT_EQ(CM::Figure.GridColor, Hex(0x000000));
}

// Clicks and the wheel do not follow each other.
TEST_F(ColorTest, ClicksAndWheelAreIndependent) {
  CM::Figure.GridColor = Hex(0xFF0000);
  Cw().CWColorBttn_Action();
  Cw().CWColorBttn_Action();
  ASSERT_EQ(CM::Figure.GridColor, Hex(0x00FF00));
  Cw().CWColorBttn_MouseWheel(0, 0, 0, 1);
  EXPECT_EQ(CM::Figure.GridColor, Hex(0xFF0000));
  Cw().CWColorBttn_Action();
  EXPECT_EQ(CM::Figure.GridColor, Hex(0xFFCC00));
  Cw().CWColorBttn_MouseWheel(0, 0, 0, 1);
  EXPECT_EQ(CM::Figure.GridColor, Hex(0xFFCC00));
  EXPECT_EQ(CM::Counters.GridColorNow, 2);
}

// The overlay's alpha is the slider's value over 100, however the value is set.
TEST_F(ColorTest, AlphaFollowsTheSlider) {
  for (int value : {67, 0, 100, 33, 1}) {
    WriteKit::SetValue(Cw().CWTransparency(), value);
    EXPECT_DOUBLE_EQ(O().Alpha(), value / 100.0) << value;
    EXPECT_EQ(Redraws(), 1);
  }
  // A user's drag reports both the value and the drag.
  Cw().CWTransparency()->setValue(40);
  EXPECT_DOUBLE_EQ(O().Alpha(), 0.4);
  WriteKit::SetQuietly(Cw().CWTransparency(), 20);
  Cw().CWTransparency_MouseDrag(5, 5);
  EXPECT_DOUBLE_EQ(O().Alpha(), 0.2);
  // The shown frame takes the alpha: a pixel the mask shows fully, at 0.67.
  WriteKit::SetValue(Cw().CWTransparency(), 67);
  if (!O().ShapedFallback()) {
    int checked = 0;
    for (int y = 0; y < O().Height() && checked == 0; ++y)
      for (int x = 0; x < O().Width() && checked == 0; ++x)
        if (MaskBlack(x, y)) {
          EXPECT_NEAR(qAlpha(O().Frame().pixel(x, y)), 171, 1);
          ++checked;
        }
    EXPECT_EQ(checked, 1);
  }
}

TEST_F(ColorTest, TransparencyButtonRunsItsRing) {
  struct Case {
    int from, to;
  };
  const Case cases[] = {{100, 67}, {67, 33}, {33, 16}, {16, 8}, {8, 0}, {0, 100}, {50, 100}, {99, 100}, {1, 100}};
  for (const Case& c : cases) {
    WriteKit::SetQuietly(Cw().CWTransparency(), c.from);
    Cw().CWTransparencyBttn_Action();
    EXPECT_EQ(Cw().CWTransparency()->value(), c.to) << c.from;
    EXPECT_DOUBLE_EQ(O().Alpha(), c.to / 100.0) << c.from;
    EXPECT_EQ(Redraws(), 1);
  }
}

// Five per step, wrapping at the ends; a value that is no multiple of 5 stops at the
// slider's end, which keeps the alpha within 0..1.
TEST_F(ColorTest, TransparencyWheelStepsByFive) {
  struct Case {
    int from, dy, to;
  };
  const Case cases[] = {{100, 1, 0},    {0, -1, 100}, {100, -1, 95}, {95, 1, 100}, {50, 3, 55},
                        {50, -120, 45}, {97, 1, 100}, {3, -1, 0},    {67, -1, 62}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " dy " << c.dy);
    WriteKit::SetQuietly(Cw().CWTransparency(), c.from);
    EXPECT_FALSE(Cw().CWTransparencyBttn_MouseWheel(0, 0, 0, c.dy));
    EXPECT_EQ(Cw().CWTransparency()->value(), c.to);
    EXPECT_DOUBLE_EQ(O().Alpha(), c.to / 100.0);
  }
  WriteKit::SetValue(Cw().CWTransparency(), 50);
  Redraws();
  EXPECT_FALSE(Cw().CWTransparencyBttn_MouseWheel(0, 0, 2, 0));
  EXPECT_EQ(Cw().CWTransparency()->value(), 50);
  EXPECT_EQ(Redraws(), 0);
}

}  // namespace
