/*
 * Checks the frame around the grid and the grid's own rectangle by reading single pixels of the
 * overlay's picture and mask. Tests size the overlay with MakeGrid, choose a border type or shape,
 * run a redraw, then sample places worked out by hand. The mask tells drawn from undrawn, since
 * the picture holds the grid colour in both cases except under the bars. The rectangle's corners
 * are also read back from the shared scratch points, which the drawing leaves behind.
 */
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"

namespace {

constexpr Color kWhite = Color::FromHex(0xFFFFFF);
constexpr Color kBlack = Color::FromHex(0x000000);
constexpr Color kLight = Color::FromHex(0xEEEEEE);
constexpr Color kDark = Color::FromHex(0x888888);

class FrameBorderTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // With no grid lines asked for, the sampled pixels show only the frame and the grid rectangle.
    CM::Figure.LineCountH = 0;
    CM::Figure.LineCountV = 0;
    CM::Figure.GridColor = Color::FromHex(0x00FF00);
  }
};

// Overlay 344 x 220 (grid 324 x 200 in a ring of 10): the top bar covers rows 1..12,
// the bottom bar rows 214..218, the side bars columns 1..5 and 338..342, all inside
// the outline on row and column 0, row 219 and column 343.
TEST_F(FrameBorderTest, EachBorderTypeDrawsItsBarsAndOutline) {
  // Bars and outline vary independently; grey counts only where bars is true.
  struct Case {
    QString type;
    bool bars;
    Color grey;
    bool outline;
  };
  // The type must match a word of the language in force exactly, letter case included; other text
  // draws neither bars nor outline.
  const Case cases[] = {
      {LM::Text(LM::WordLineLight), true, kLight, true},
      {LM::Text(LM::WordLineDark), true, kDark, true},
      {LM::Text(LM::WordLightOnly), true, kLight, false},
      {LM::Text(LM::WordDarkOnly), true, kDark, false},
      {LM::Text(LM::WordLineOnly), false, kWhite, true},
      {LM::Text(LM::WordNoBorder), false, kWhite, false},
      {QString(), false, kWhite, false},
      {QStringLiteral("Linie/Hell"), false, kWhite, false},  // a word of another language
      {QStringLiteral("line/light"), false, kWhite, false},
  };
  MakeGrid(324, 200, 10, 1);
  // The sampled coordinates are absolute, so a wrong overlay size (324 + 2 * 10 by 200 + 2 * 10)
  // stops the test here.
  ASSERT_EQ(O().Width(), 344);
  ASSERT_EQ(O().Height(), 220);
  for (const Case& c : cases) {
    CM::Figure.BorderType = c.type;
    // All cases share one overlay, so each redraw must also wipe the bars and outline of the case
    // before.
    O().RedrawGrid();
    const std::string what = c.type.toStdString();
    const Color bar = c.bars ? c.grey : kWhite;
    const Color barPict = c.bars ? c.grey : CM::Figure.GridColor;
    // Bars: one colour on picture and mask.
    for (auto [x, y] : {std::pair{1, 1}, {100, 12}, {337, 12}, {342, 12}, {1, 100}, {5, 100}, {338, 100},
                        {342, 100}, {100, 214}, {100, 218}, {1, 218}, {342, 218}}) {
      EXPECT_EQ(MaskAt(x, y), bar) << what << " mask " << x << "," << y;
      EXPECT_EQ(PictAt(x, y), barPict) << what << " picture " << x << "," << y;
    }
    // Just outside the bars.
    for (auto [x, y] : {std::pair{100, 13}, {6, 100}, {337, 100}, {100, 213}}) {
      EXPECT_EQ(MaskAt(x, y), kWhite) << what << " " << x << "," << y;
    }
    // Outline: grid colour on the picture, black on the mask.
    const Color line = c.outline ? kBlack : kWhite;
    for (auto [x, y] : {std::pair{0, 0}, {200, 0}, {343, 0}, {0, 100}, {343, 100}, {0, 219}, {200, 219}, {343, 219}}) {
      EXPECT_EQ(MaskAt(x, y), line) << what << " outline " << x << "," << y;
      // The picture reads the same with or without an outline; only the mask check above tells the
      // two apart.
      EXPECT_EQ(PictAt(x, y), CM::Figure.GridColor) << what << " outline " << x << "," << y;
    }
  }
}

// The pictures stay 344 x 220 while the module's size says 100 x 50, so the outline's far sides
// fall on column 99 and row 49 and column 343 stays white.
TEST_F(FrameBorderTest, FrameFollowsTheModuleSizeNotThePictures) {
  MakeGrid(324, 200, 10, 1);
  CM::Figure.BorderType = LM::Text(LM::WordLineOnly);
  CM::Grid.OverlayWidth = 100;
  CM::Grid.OverlayHeight = 50;
  O().RedrawGrid();
  EXPECT_EQ(MaskAt(99, 20), kBlack);
  EXPECT_EQ(MaskAt(20, 49), kBlack);
  EXPECT_EQ(MaskAt(343, 20), kWhite);
}

TEST_F(FrameBorderTest, GridRectangleLiesOnTheGridEdgesWithThePen) {
  struct Case {
    int border, brush;
    int first, lastX, lastY;  // first row/column of the rectangle's lines, far column and row
  };
  // The first place is border - brush / 2 in whole numbers, and the far ones lie 323 and 199
  // further on: border 10 with pen 3 gives 9, 332 and 208.
  const Case cases[] = {
      {0, 1, 0, 323, 199},
      {10, 1, 10, 333, 209},
      {10, 3, 9, 332, 208},   // origin moves up-left by half the pen
      {10, 4, 8, 331, 207},
  };
  // Without a frame, black on the sampled sides can come only from the rectangle; at border 0 an
  // outline would cover the same pixels.
  CM::Figure.BorderType = QString();
  for (const Case& c : cases) {
    MakeGrid(324, 200, c.border, c.brush);
    O().RedrawGrid();
    EXPECT_EQ(CM::Pictures.o->Memory().x1, c.first);
    EXPECT_EQ(CM::Pictures.o->Memory().y1, c.first);
    EXPECT_EQ(CM::Pictures.o->Memory().x2, c.lastX);
    EXPECT_EQ(CM::Pictures.o->Memory().y2, c.lastY);
    const int mid = 100;
    // Top side: rows first .. first + brush - 1.
    for (int k = 0; k < c.brush; ++k) {
      EXPECT_TRUE(MaskBlack(mid, c.first + k)) << c.border << "/" << c.brush;
      EXPECT_TRUE(MaskBlack(c.lastX + k, mid)) << c.border << "/" << c.brush;
      EXPECT_TRUE(MaskBlack(mid, c.lastY + k)) << c.border << "/" << c.brush;
      EXPECT_TRUE(MaskBlack(c.first + k, mid)) << c.border << "/" << c.brush;
    }
    EXPECT_FALSE(MaskBlack(mid, c.first + c.brush));
    EXPECT_FALSE(MaskBlack(c.lastX + c.brush, mid));
    if (c.first > 0) {
      EXPECT_FALSE(MaskBlack(mid, c.first - 1));
    }
    EXPECT_EQ(PictAt(mid, c.first), CM::Figure.GridColor);
  }
}

TEST_F(FrameBorderTest, OvalAndFaceHaveNoGridRectangleAndKeepTheScratchPoints) {
  MakeGrid(324, 200, 10, 1);
  for (const QString& shape : {LM::Text(LM::WordOval), LM::Text(LM::WordFace)}) {
    WriteKit::SetQuietly(Cw().CWShape(), shape);
    CM::Pictures.o->Memory().x1 = 1;
    CM::Pictures.o->Memory().y1 = 2;
    CM::Pictures.o->Memory().x2 = 3;
    CM::Pictures.o->Memory().y2 = 4;
    FreshSurfaces();
    // Only the border step runs, because a full redraw would also draw the figure, and the face
    // leaves its box in these scratch points.
    O().RedrawGridBorder();
    EXPECT_EQ(CM::Pictures.o->Memory().x1, 1);
    EXPECT_EQ(CM::Pictures.o->Memory().y2, 4);
    // Column 10 and row 10 are where the rectangle's left and top sides would lie.
    EXPECT_FALSE(MaskBlack(10, 100));
    EXPECT_FALSE(MaskBlack(100, 10));
  }
}

}  // namespace
