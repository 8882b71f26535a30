#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include <optional>
#include <vector>

#include "overlay/FigureReference.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/Figures.h"

namespace {

// What the notes read of the main window, held here so that each case states it.
struct Window {
  QString shape = QStringLiteral("Rectangle");
  QString ratio = QStringLiteral("Phi");
  QString aspect = QStringLiteral("Variable");
  QString progressionH = QStringLiteral("Inward");
  QString progressionV = QStringLiteral("Inward");
  QString gridWidth = QStringLiteral("324");
  QString gridHeight = QStringLiteral("200");
  QString lineCountH = QStringLiteral("2");
  QString lineCountV = QStringLiteral("3");
  QString title;
  QString footer;
  bool indicator = true;
  int width = 28;
};

// A note as it must appear: text, size, left end (none: right-aligned, ending 10
// pixels short of the overlay's right edge), baseline, wrap width.
struct Note {
  QString text;
  double size;
  std::optional<double> x;
  double y;
  double wrap;
};

class NotesTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    saved_ = OptionsView::Bound();
    window_ = Window{};
    OptionsView::Binding view;
    view.Text = [](OptionsView::Option option) {
      using O = OptionsView::Option;
      switch (option) {
        case O::CWShape: return window_.shape;
        case O::CWRatio: return window_.ratio;
        case O::CWAspect: return window_.aspect;
        case O::CWProgressionH: return window_.progressionH;
        case O::CWProgressionV: return window_.progressionV;
        case O::CWGridWidth: return window_.gridWidth;
        case O::CWGridHeight: return window_.gridHeight;
        case O::CWLineCountH: return window_.lineCountH;
        case O::CWLineCountV: return window_.lineCountV;
        default: return QString();
      }
    };
    view.Title = [] { return window_.title; };
    view.Footer = [] { return window_.footer; };
    view.Indicator = [] { return window_.indicator; };
    view.MainWindowWidth = [] { return window_.width; };
    OptionsView::Bind(view);
    MakeGrid(324, 200, 12, 1);  // overlay 348 x 224
  }
  void TearDown() override {
    OptionsView::Bind(saved_);
    FigureTest::TearDown();
  }

  static void Run() {
    FreshSurfaces();
    FigurePass p = PassOf(0);
    DrawNotes(p);
  }

  static PicturePtr Notes(const std::vector<Note>& notes) {
    return Reference([&](Surface& s) {
      for (const Note& n : notes) {
        s.TextSize = n.size;
        const double x = n.x ? *n.x : static_cast<int>(CM::Grid.OverlayWidth - s.StringWidth(n.text) - 10);
        s.DrawString(n.text, x, n.y, n.wrap);
      }
    });
  }

  static inline Window window_;
  OptionsView::Binding saved_;
};

// On a 348 x 224 overlay (grid 324 x 200, border 12, margin 12): title at (15, 25)
// wrapping at 324, footer at (15, 207) wrapping at 326, the top notes on baseline 10,
// the border note on 220, the triangle notes on 208 and 196; the others wrap at 326.
TEST_F(NotesTest, EachNoteShowsItsTextWhereItBelongsWhenItsConditionsHold) {
  const QString indicator = QStringLiteral("324x200  Aspect-Variable  Ratio-Phi  H-Inward  V-Inward");
  const Note border{QStringLiteral("Border/Image Area = 1.203"), 10, std::nullopt, 220, 326};
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<Note> notes;
  };
  const std::vector<Case> cases = {
      {"title and footer, box unchecked",
       [] {
         window_.title = QStringLiteral("Golden\rRatio");
         window_.footer = QStringLiteral("Foot");
         window_.indicator = false;
       },
       {{QStringLiteral("Golden\rRatio"), 12, 15, 25, 324}, {QStringLiteral("Foot"), 12, 15, 207, 326}}},
      {"icon column: the indicator line", [] {}, {{indicator, 10, std::nullopt, 10, 326}, border}},
      {"main window 27 wide", [] { window_.width = 27; }, {border}},
      {"main window 29 wide", [] { window_.width = 29; }, {border}},
      {"no border type: neither line nor border note", [] { CM::Figure.BorderType = LM::Text(LM::WordNoBorder); }, {}},
      {"ratio 1: the grid box, whatever the border type",
       [] {
         window_.ratio = LM::Text(LM::Word1);
         CM::Figure.BorderType = LM::Text(LM::WordNoBorder);
       },
       {{QStringLiteral("Grid box: 108x100"), 10, 6, 10, 326}}},
      {"ratio 1 in the icon column",
       [] { window_.ratio = LM::Text(LM::Word1); },
       {{QStringLiteral("324x200  Aspect-Variable  Ratio-1  H-Inward  V-Inward"), 10, std::nullopt, 10, 326},
        {QStringLiteral("Grid box: 108x100"), 10, 6, 10, 326},
        border}},
      {"a count of 0 leaves the grid box out",
       [] {
         window_.ratio = LM::Text(LM::Word1);
         window_.lineCountV = QStringLiteral("0");
         window_.width = 190;
       },
       {border}},
      {"triangle figures add their measures",
       [] {
         window_.shape = LM::Text(LM::WordTriangleInside);
         window_.width = 190;
       },
       {border,
        {QStringLiteral("Hypotenuse / Leg Ratios: H Axis = 0.794 / 0.617 V Axis = 1.695 / 1.620"), 10, std::nullopt,
         208, 326},
        {QStringLiteral("H Axis Angles = 51.0°, Angle 2 = 78.0° / V Axis Angles = 72.8°, Angle 2 = 34.3°"), 10,
         std::nullopt, 196, 326}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window_ = Window{};
    CM::Figure.BorderType.clear();
    c.set();
    Run();
    EXPECT_EQ(FirstDifference(Notes(c.notes)), "");
  }
}

TEST_F(NotesTest, BorderAndTriangleMeasuresFollowTheGrid) {
  window_.width = 190;
  window_.shape = LM::Text(LM::WordTriangleOutside);
  MakeGrid(324, 200, 40, 1);  // overlay 404 x 280: wrap 382
  window_.shape = QStringLiteral("Rectangle");
  Run();
  EXPECT_EQ(FirstDifference(Notes({{QStringLiteral("Border/Image Area = 1.746"), 10, std::nullopt, 276, 382}})), "");

  MakeGrid(200, 200, 12, 1);  // overlay 224 x 224: wrap 202
  window_.shape = LM::Text(LM::WordTriangleOutside);
  Run();
  EXPECT_EQ(FirstDifference(Notes({
                {QStringLiteral("Border/Image Area = 1.254"), 10, std::nullopt, 220, 202},
                {QStringLiteral("Hypotenuse / Leg Ratios: H Axis = 1.118 / 1.000 V Axis = 1.118 / 1.000"), 10,
                 std::nullopt, 208, 202},
                {QStringLiteral("H Axis Angles = 63.4°, Angle 2 = 53.1° / V Axis Angles = 63.4°, Angle 2 = 53.1°"), 10,
                 std::nullopt, 196, 202},
            })),
            "");

  // No border: neither note; an empty grid: no measure divides by it.
  MakeGrid(200, 200, 0, 1);
  Run();
  EXPECT_TRUE(MaskEmpty());
  MakeGrid(200, 200, 12, 1);
  CM::Grid.GridWidth = 0;
  CM::Grid.GridHeight = 0;
  Run();
  EXPECT_TRUE(MaskEmpty());
}

TEST_F(NotesTest, TextsAreInTheGridColourOnThePicture) {
  window_.title = QStringLiteral("MMMM");
  window_.indicator = false;
  CM::Figure.GridColor = Color::FromHex(0x3050F0);
  FreshSurfaces();
  CM::Pictures.pg.ForeColor = Color::FromHex(0xFFFFFF);
  CM::Pictures.pg.FillRect(0, 0, CM::Pictures.pg.Width(), CM::Pictures.pg.Height());
  FigurePass p = PassOf(0);
  DrawNotes(p);
  // Text is antialiased: where the mask is fully black the picture has the grid colour.
  int full = 0, inked = 0;
  for (int y = 0; y < O().Height(); ++y)
    for (int x = 0; x < O().Width(); ++x) {
      if (MaskAt(x, y) == Color::FromHex(0xFFFFFF)) continue;
      ++inked;
      EXPECT_TRUE(x >= 15 && x < 80 && y > 12 && y < 25) << x << "," << y;
      if (MaskBlack(x, y)) {
        ++full;
        EXPECT_EQ(PictAt(x, y), CM::Figure.GridColor);
      }
    }
  EXPECT_GT(full, 0);
  EXPECT_GT(inked, 50);
}

// An emoji of a colour font in the title and footer shows its own colours on the
// picture, and its shape on the mask, as solid as the letters beside it, over grids whose
// colours have every channel at 0 or 255 (where a glyph in the pen alone would change no
// pixel of the picture): the picture is what QPainter::drawText paints of title and
// footer in the notes' font, 12 pixels, at their places, and the mask white with black
// where those glyphs cover, as much as they cover (drawText's alpha on a transparent
// image). Each text carries one kind of colour glyph: a single emoji, a flag (two
// regional indicators) and a symbol that a plain font has too.
TEST_F(NotesTest, EmojiInTitleAndFooterShowTheirOwnColours) {
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
    GTEST_SKIP() << "the colour-emoji font Noto Color Emoji is not installed (scripts/setup installs "
                    "fonts-noto-color-emoji)";
  window_.indicator = false;
  QFont font = QGuiApplication::font();
  font.setPixelSize(12);
  const QString texts[] = {QString::fromUtf8("Golden \U0001F3A8 Palette"), QString::fromUtf8("Flag \U0001F1E9\U0001F1EA"),
                           QString::fromUtf8("\u2728 1.618 \u2728")};
  for (const QString& text : texts)
    for (const std::uint32_t grid : {0xFF0000u, 0xFFFFFFu, 0x00FFFFu, 0xFFFF00u}) {
      SCOPED_TRACE(testing::Message() << "grid colour " << std::hex << grid << ", text " << text.toStdString());
      CM::Figure.GridColor = Color::FromHex(grid);
      window_.title = text;
      window_.footer = text;
      Run();
      QImage pict(O().Width(), O().Height(), QImage::Format_RGB32), mask = pict.copy();
      pict.fill(0xFF000000u | grid);
      mask.fill(Qt::white);
      QImage cover(pict.size(), QImage::Format_ARGB32_Premultiplied);
      cover.fill(Qt::transparent);
      for (QImage* image : {&pict, &cover}) {
        QPainter painter(image);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(0xFF000000u | grid));
        painter.drawText(QPointF(15, 25), text);
        painter.drawText(QPointF(15, 207), text);
      }
      for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
          const int white = 255 - qAlpha(cover.pixel(x, y));
          mask.setPixel(x, y, qRgb(white, white, white));
        }
      int ownColours = 0;
      for (int y = 0; y < pict.height(); ++y)
        for (int x = 0; x < pict.width(); ++x) ownColours += (pict.pixel(x, y) & 0xFFFFFFu) != grid;
      ASSERT_GT(ownColours, 50) << "the emoji were not drawn in colour";
      EXPECT_TRUE(O().Pict()->Image().convertToFormat(QImage::Format_RGB32) == pict);
      EXPECT_TRUE(O().Mask()->Image().convertToFormat(QImage::Format_RGB32) == mask);
    }
}

}  // namespace
