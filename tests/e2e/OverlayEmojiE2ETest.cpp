#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"

// Colour glyphs (emoji of a colour font) in the overlay's title and footer, on the
// screen: each shows in its own colours, as solidly as the letters beside it, with a
// compositing manager and without one (the window cut to its mask's shape).

namespace {

namespace CM = ControlModule;
using e2e::Capture;
using e2e::kLeft;
using e2e::kTop;
using e2e::Near;
using e2e::SaveArtifact;
using e2e::WaitUntil;

// The plain grid's overlay, 348 x 224 with a handle of 12: the title's baseline starts
// at (12 + 3, 12 + 13), the footer's at (12 + 3, 224 - 5 - 12).
constexpr int kWidth = 348;
constexpr int kHeight = 224;
const QPointF kTitleAt(15, 25);
const QPointF kFooterAt(15, 207);

class OverlayEmojiE2E : public e2e::E2ETest {
 protected:
  void Arrange() override {
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
      GTEST_SKIP() << "the colour-emoji font Noto Color Emoji is not installed (scripts/setup installs "
                      "fonts-noto-color-emoji)";
    ASSERT_TRUE(e2e::ShowPlainGridOver(below_, e2e::kGridScene, {}, QPoint(kLeft + 60, kTop + 87)));
    ASSERT_EQ(CM::Grid.Handle, 12);
    ASSERT_EQ(CM::Pictures.o->Width(), kWidth);
    ASSERT_EQ(CM::Pictures.o->Height(), kHeight);
    if (e2e::CompositorOnDisplay() != e2e::Compositor::Unknown) {
      ASSERT_EQ(CM::Pictures.o->ShapedFallback(), e2e::CompositorOnDisplay() == e2e::Compositor::None)
          << "the overlay misjudged whether a compositing manager runs";
    }
  }

  std::unique_ptr<e2e::BelowWindow> below_;
};

// Over a red, a white, a cyan and a yellow grid (every channel at 0 or 255, where a glyph
// painted in the grid's colour alone would vanish into a line), the title and the
// footer, typed into the main window's fields, each with one kind of colour glyph: an
// emoji, a flag (two regional indicators) and a symbol a plain font has too. What
// drawText of the notes' font (the application's, 12 pixels) paints on an opaque window
// of the colour below: at every pixel its glyphs cover whole (alpha 255 when drawn on a
// transparent image) the screen shows that colour. There the overlay shows its picture
// opaquely (the plain grid's overlay is opaque) with a manager and within its shape
// without one, so the colour comes through unmixed; 3 levels allow for a rounding step
// in the composition. Pixels on the grid's lines, drawn after the notes, are left out.
// The glyphs' own colours are there to see: the emoji's solid pixels stand more than 30
// levels off the grid's colour in some channel.
TEST_F(OverlayEmojiE2E, ColourGlyphsInTheTitleAndFooterShowInTheirOwnColoursAsSolidAsTheLetters) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(12);
  const QString texts[] = {QString::fromUtf8("Golden \U0001F3A8 Palette"), QString::fromUtf8("Flag \U0001F1E9\U0001F1EA"),
                           QString::fromUtf8("\u2728 1.618 \u2728")};
  ControlWindow& cw = ControlWindow::Instance();
  for (const QString& text : texts)
    for (const std::uint32_t grid : {0xFF0000u, 0xFFFFFFu, 0x00FFFFu, 0xFFFF00u}) {
      SCOPED_TRACE(testing::Message() << "grid colour " << std::hex << grid << ", text " << text.toStdString());
      CM::Figure.GridColor = Color::FromHex(grid);
      WriteKit::SetText(cw.CWGridTitle(), text);
      WriteKit::SetText(cw.CWGridFooter(), text);
      CM::Pictures.o->RedrawGrid();

      QImage opaque(kWidth, kHeight, QImage::Format_RGB32);
      QImage cover(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
      opaque.fill(e2e::kBelowColour);
      cover.fill(Qt::transparent);
      for (QImage* image : {&opaque, &cover}) {
        QPainter painter(image);
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(0xFF000000u | grid));
        painter.drawText(kTitleAt, text);
        painter.drawText(kFooterAt, text);
      }
      std::vector<QPoint> solid;
      int ownColours = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          if (qAlpha(cover.pixel(x, y)) != 255 || e2e::kPlainRows.count(y) || e2e::kPlainColumns.count(x)) continue;
          solid.emplace_back(x, y);
          ownColours += !Near(opaque.pixel(x, y), 0xFF000000u | grid, 30);
        }
      ASSERT_GT(ownColours, 20) << "drawText painted the glyphs in no colours of their own";

      QImage shot;
      int apart = 0;
      QPoint first;
      const auto shows = [&] {
        shot = Capture(kLeft, kTop, kWidth, kHeight);
        if (shot.isNull()) return false;
        apart = 0;
        for (const QPoint& p : solid)
          if (!Near(shot.pixel(p), opaque.pixel(p)) && apart++ == 0) first = p;
        return apart == 0;
      };
      const bool shown = WaitUntil(shows, kPatienceMs);
      if (!shown) {
        SaveArtifact(shot, QStringLiteral("overlay-emoji-e2e-screen.png"));
        SaveArtifact(opaque, QStringLiteral("overlay-emoji-e2e-drawtext.png"));
      }
      EXPECT_TRUE(shown) << apart << " of " << solid.size() << " solid pixels differ, the first at " << first.x()
                         << "," << first.y() << ": the screen shows " << std::hex << shot.pixel(first)
                         << ", drawText " << opaque.pixel(first);
    }
}

}  // namespace
