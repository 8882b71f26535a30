// A picture handed out for showing lists its calls by the bands of rows they reach, and
// a band paints only the calls listed for it. Whatever was drawn, each band, each part
// of a band and each pixel holds the pixels of the whole picture, painted call by call
// over all of it; and so does the overlay's frame, composed band by band.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/floating/OverlayWindow.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/Surface.h"

namespace {

constexpr int kW = 240;
constexpr int kH = 3 * kIndexRows + 4;  // bands of kIndexRows rows from the top; the last one has 4
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

const Color kBlack = Color::FromHex(0x000000);

struct Drawing {
  const char* name;
  std::function<void(Surface&)> draw;
};

// Drawings that meet the bands' edges in every way: within one band, across an edge,
// on an edge's first or last row, across all, nothing at all, and partly or wholly
// off the picture.
std::vector<Drawing> EdgeDrawings() {
  return {
      {"a fill within one band", [](Surface& s) { s.FillRect(10, 34, 50, 6); }},
      {"a fill across a band's edge", [](Surface& s) { s.FillRect(10, kIndexRows - 4, 50, 8); }},
      {"lines on a band's first and last rows",
       [](Surface& s) {
         s.DrawLine(0, kIndexRows, kW - 1, kIndexRows);
         s.DrawLine(0, 2 * kIndexRows - 1, kW - 1, 2 * kIndexRows - 1);
         s.DrawLine(5, 2 * kIndexRows - 1, 5, 2 * kIndexRows);
       }},
      {"a line down every band", [](Surface& s) { s.DrawLine(100, 0, 100, kH - 1); }},
      {"a fat pen hanging into the next band",
       [](Surface& s) {
         s.PenWidth = 3;
         s.PenHeight = 5;
         s.DrawLine(20, kIndexRows - 3, 200, kIndexRows - 3);
       }},
      {"calls of no height and pens of none",
       [](Surface& s) {
         s.FillRect(30, 40, 20, 0);
         s.PenHeight = 0;
         s.DrawLine(0, 50, kW - 1, 50);
         s.PenHeight = 1;
         s.DrawLine(0, 63, kW - 1, 63);
       }},
      {"calls partly above, below and beside the picture",
       [](Surface& s) {
         s.PenHeight = 8;
         s.DrawLine(-20, -5, kW + 20, -5);
         s.PenHeight = 1;
         s.FillRect(-50, 90, kW + 100, 40);
         s.DrawLine(-30, 70, 60, 120);
         s.DrawOval(200, 80, 80, 50);
       }},
      {"calls wholly off the picture",
       [](Surface& s) {
         s.FillRect(0, kH + 5, kW, 10);
         s.FillRect(-40, 10, 30, 30);
         s.DrawLine(0, -9, kW - 1, -9);
         s.DrawLine(5, 30, 5, 35);  // on it, among them
       }},
      {"shapes and a diagonal across many bands",
       [](Surface& s) {
         s.DrawLine(3, 2, 230, 97);
         s.DrawOval(40, 10, 90, 70);
         ArcShape arc;
         arc.BorderColor = kBlack;
         arc.BorderWidth = 3;
         arc.ArcAngle = 4;
         arc.Width = 60;
         arc.Height = 44;
         s.DrawObject(arc, 170, 50);
       }},
      {"text across a band's edge",
       [](Surface& s) {
         s.TextSize = 11;
         s.DrawString(QStringLiteral("1.618 Phi"), 20, kIndexRows + 4);
         s.DrawString(QStringLiteral("38.2%"), 120, 66);
       }},
      {"fills that join across bands",
       [](Surface& s) {
         for (int y = 5; y < 60; ++y) s.DrawLine(150, y, 170, y);
       }},
  };
}

// Many calls, as a grid of many lines with labels draws them: lines every few pixels
// each way in two colours and pens, the labels among them, and a few diagonals.
void ManyCalls(Surface& s) {
  std::mt19937 random(8053);
  for (int k = 0; k < 1600; ++k) {
    s.ForeColor = k % 7 == 3 ? Color::FromHex(0x808080) : kBlack;
    s.PenWidth = s.PenHeight = 1 + static_cast<int>(random() % 2);
    const int at = static_cast<int>(random() % (kW + 20)) - 10;
    switch (k % 8) {
      case 0:
      case 1:
      case 2: s.DrawLine(at, 0, at, kH - 1); break;
      case 3:
      case 4: s.DrawLine(0, at % (kH + 10) - 5, kW - 1, at % (kH + 10) - 5); break;
      case 5: s.FillRect(at, at % kH - 3, 7, static_cast<int>(random() % 30)); break;
      case 6: s.DrawLine(at, 0, kW - 1 - at, kH - 1); break;
      default:
        s.TextSize = 9;
        if (qGuiApp) s.DrawString(QString::number(at), at, at % kH);
        break;
    }
  }
}

// The picture's pixels, painted over the whole of it at once.
QImage Whole(const Record& record) {
  QImage whole(record.Width, record.Height, QImage::Format_RGB32);
  PaintRecord(&record, whole, whole.rect(), 0);
  return whole;
}

// Parts of each band of kIndexRows rows: all of it, a few narrow columns, its last row, a
// few pixels of its first.
std::vector<QRect> PartsOfBands(const Record& record) {
  std::vector<QRect> parts;
  for (int top = 0; top < record.Height; top += kIndexRows) {
    const int rows = std::min(kIndexRows, record.Height - top);
    for (const QRect& part : {QRect(0, top, record.Width, rows), QRect(95, top, 11, rows),
                              QRect(0, top + rows - 1, record.Width, 1), QRect(record.Width - 3, top, 3, 1)})
      parts.push_back(part);
  }
  return parts;
}

// Each part of a band is given, through the record's index, the calls whose boxes meet
// it, in their order: those a walk through every call finds.
void ExpectBandsListTheCallsTheyMeet(const Record& record) {
  ASSERT_TRUE(record.Calls.empty() || record.Rows) << "a record handed out has its index";
  for (const QRect& part : PartsOfBands(record)) {
    std::vector<const DrawCall*> listed, walked;
    ForCallsMeeting(record, part, [&](const DrawCall& call) { listed.push_back(&call); });
    for (const DrawCall& call : record.Calls)
      if (call.Box.intersects(part)) walked.push_back(&call);
    ASSERT_EQ(listed, walked) << "rows " << part.top() << " to " << part.bottom() << ", columns " << part.left()
                              << " to " << part.right();
  }
}

// Every band of the record, a few narrow parts of each and some single pixels, painted
// on their own, hold the whole picture's pixels.
void ExpectBandsHoldTheWhole(const Record& record, const QImage& whole) {
  ExpectBandsListTheCallsTheyMeet(record);
  for (const QRect& part : PartsOfBands(record)) {
    QImage band(part.size(), QImage::Format_RGB32);
    PaintRecord(&record, band, part, 0);
    ASSERT_TRUE(band == whole.copy(part)) << "rows " << part.top() << " to " << part.bottom() << ", columns "
                                          << part.left() << " to " << part.right();
  }
}

// The same drawing on an overlay's picture (the grid's colour beneath, the lines in it
// and in another colour) and on its mask (black on white): the frame the window
// composes band by band is the compose of the whole pictures.
void ExpectFrameIsTheWholeCompose(const std::function<void(Surface&)>& draw) {
  OverlayWindow w(0, 0, kW, kH, false, true);
  Surface pict(Picture::Create(kW, kH));
  Surface mask(Picture::Create(kW, kH));
  pict.ForeColor = Color::FromHex(0x2080F0);
  mask.ForeColor = Color::FromHex(0xFFFFFF);
  pict.FillRect(0, 0, kW, kH);
  mask.FillRect(0, 0, kW, kH);
  pict.ForeColor = Color::FromHex(0xE0A000);
  mask.ForeColor = kBlack;
  draw(pict);
  draw(mask);
  w.SetPict(pict.Target());
  w.SetMask(mask.Target());
  w.SetAlpha(0.75);
  w.Update();
  QImage whole;
  ComposeImages(std::as_const(*pict.Target()).Image(), std::as_const(*mask.Target()).Image(), 0.75, whole);
  ASSERT_TRUE(w.Frame() == whole);
}

}  // namespace

TEST(PictureBands, EachBandHoldsThePixelsOfTheWholePicture) {
  for (const Drawing& d : EdgeDrawings()) {
    SCOPED_TRACE(d.name);
    Surface s(Picture::Create(kW, kH));
    s.ForeColor = Color::FromHex(kWhite & 0xFFFFFFu);
    s.FillRect(0, 0, kW, kH);
    s.ForeColor = kBlack;
    d.draw(s);
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    const QImage whole = Whole(*drawn);
    ExpectBandsHoldTheWhole(*drawn, whole);
    for (const QPoint& p : {QPoint(100, 0), QPoint(100, 99), QPoint(15, 16), QPoint(15, 15), QPoint(5, 47)})
      ASSERT_EQ(s.Pixel(p.x(), p.y()).Argb(), whole.pixel(p) | 0xFF000000u) << p.x() << "," << p.y();
    ExpectFrameIsTheWholeCompose(d.draw);
  }
}

// The frame a window composes band by band, pixel for pixel what the documented rule
// makes of the whole pictures, each painted call by call: the picture's pixel with
// opacity alpha x (255 - the mask's red) / 255, premultiplied. The window makes a
// record's pixels only where it may hold more than its colour; these drawings put calls
// in the records' own colours where other colours lie and where none do.
TEST(PictureBands, TheFrameHoldsWhatCallsInTheRecordsOwnColoursPaint) {
  constexpr int kSide = 5 * kIndexRows + 7;
  const Color pictColour = Color::FromHex(0x2080F0), grey = Color::FromHex(0xEEEEEE);
  const Color white = Color::FromHex(0xFFFFFF);
  // A grid of lines every few columns in the picture's colour, and black on the mask.
  const auto grid = [&](Surface& pict, Surface& mask, int step) {
    for (int x = 3; x < kSide; x += step) {
      pict.ForeColor = pictColour;
      pict.DrawLine(x, 0, x, kSide - 1);
      mask.ForeColor = kBlack;
      mask.DrawLine(x, 0, x, kSide - 1);
    }
    for (int y = 2; y < kSide; y += 3 * step) {
      pict.ForeColor = pictColour;
      pict.DrawLine(0, y, kSide - 1, y);
      mask.ForeColor = kBlack;
      mask.DrawLine(0, y, kSide - 1, y);
    }
  };
  struct Case {
    const char* name;
    std::function<void(Surface& pict, Surface& mask)> draw;
  };
  const Case cases[] = {
      {"a grid in the picture's colour over grey bars down the sides and along the top",
       [&](Surface& pict, Surface& mask) {
         for (Surface* s : {&pict, &mask}) {
           s->ForeColor = grey;
           s->PenWidth = 5;
           s->PenHeight = 12;
           s->DrawLine(1, 1, kSide - 6, 1);
           s->DrawLine(1, 1, 1, kSide - 6);
           s->DrawLine(kSide - 6, 1, kSide - 6, kSide - 6);
           s->PenWidth = s->PenHeight = 1;
         }
         grid(pict, mask, 4);
       }},
      {"lines in the picture's colour crossing one grey fill in the last band",
       [&](Surface& pict, Surface& mask) {
         pict.ForeColor = grey;
         pict.FillRect(40, kSide - 5, 30, 3);
         grid(pict, mask, 20);
       }},
      {"lines in the picture's colour with nothing else beneath them",
       [&](Surface& pict, Surface& mask) { grid(pict, mask, 3); }},
      {"labels in the picture's colour over lines of another, across the bands' edges",
       [&](Surface& pict, Surface& mask) {
         for (int k = 1; k <= 4; ++k) {
           pict.ForeColor = Color::FromHex(0xE0A000);
           pict.DrawLine(0, k * kIndexRows - 1, kSide - 1, k * kIndexRows - 1);
           mask.ForeColor = kBlack;
           mask.DrawLine(0, k * kIndexRows - 1, kSide - 1, k * kIndexRows - 1);
           for (Surface* s : {&pict, &mask}) {
             s->ForeColor = s == &pict ? pictColour : kBlack;
             s->TextSize = 11;
             if (qGuiApp) s->DrawString(QStringLiteral("61.8%"), 10 + 30 * k, k * kIndexRows + 5);
           }
         }
       }},
      {"a label on the mask alone, across a band's edge, over lines and where there are none",
       [&](Surface& pict, Surface& mask) {
         grid(pict, mask, 9);
         mask.ForeColor = kBlack;
         mask.TextSize = 11;
         if (qGuiApp) mask.DrawString(QStringLiteral("38.2%"), 12, kIndexRows - 6);
       }},
      {"white on the mask, over its black lines and where there are none",
       [&](Surface& pict, Surface& mask) {
         grid(pict, mask, 5);
         mask.ForeColor = white;
         mask.FillRect(20, 10, 40, 2 * kIndexRows);
         mask.DrawLine(kSide - 9, 0, kSide - 9, kSide - 1);
         mask.FillRect(0, kSide - 3, kSide, 3);
       }},
      {"a picture with pixels of its own beneath lines in its colour",
       [&](Surface& pict, Surface& mask) {
         QImage& pixels = pict.Target()->Image();
         for (int y = 0; y < kSide; y += 7)
           for (int x = 0; x < kSide; ++x) pixels.setPixel(x, y, 0xFF10A050u);
         grid(pict, mask, 6);
       }},
      {"calls reaching past the pictures' edges in their own colours",
       [&](Surface& pict, Surface& mask) {
         pict.ForeColor = grey;
         pict.DrawLine(-10, kIndexRows, kSide + 10, kIndexRows);
         pict.ForeColor = pictColour;
         pict.PenWidth = pict.PenHeight = 3;
         pict.DrawLine(-5, -5, kSide + 5, kSide + 5);
         pict.FillRect(kSide - 2, -4, 10, kSide + 8);
         grid(pict, mask, 7);
       }},
  };
  constexpr double kAlpha = 0.75;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWindow w(0, 0, kSide, kSide, false, true);
    Surface pict(Picture::Create(kSide, kSide));
    Surface mask(Picture::Create(kSide, kSide));
    pict.ForeColor = pictColour;
    mask.ForeColor = white;
    pict.FillRect(0, 0, kSide, kSide);
    mask.FillRect(0, 0, kSide, kSide);
    c.draw(pict, mask);
    w.SetPict(pict.Target());
    w.SetMask(mask.Target());
    w.SetAlpha(kAlpha);
    w.Update();
    const QImage p = std::as_const(*pict.Target()).Image(), m = std::as_const(*mask.Target()).Image();
    const QImage frame = w.Frame();
    ASSERT_EQ(frame.size(), QSize(kSide, kSide));
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const QRgb shown = p.pixel(x, y);
        const int opacity = static_cast<int>(std::lround(kAlpha * (255 - qRed(m.pixel(x, y)))));
        const QRgb expected = qPremultiply(qRgba(qRed(shown), qGreen(shown), qBlue(shown), opacity));
        ASSERT_EQ(frame.pixel(x, y), expected) << "at " << x << "," << y;
      }
  }
}

TEST(PictureBands, ARecordOfManyCallsHoldsThePixelsOfTheWholePicture) {
  Surface s(Picture::Create(kW, kH));
  s.ForeColor = Color::FromHex(0xFFFFFF);
  s.FillRect(0, 0, kW, kH);
  ManyCalls(s);
  const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
  ASSERT_GT(drawn->Calls.size(), 1000u);
  ExpectBandsHoldTheWhole(*drawn, Whole(*drawn));
  ExpectFrameIsTheWholeCompose(ManyCalls);
}

// A record handed out, and then drawn on further: the one held keeps its calls and
// bands, and the picture's next record lists what came since, a fill that grew into
// the next band by joining the one before it included.
TEST(PictureBands, WhatIsDrawnAfterARecordWasHandedOutIsListedInItsBands) {
  struct Step {
    const char* name;
    bool held;  // the record handed out is still held when the next call comes
  };
  for (const Step& step : {Step{"held", true}, Step{"let go", false}}) {
    SCOPED_TRACE(step.name);
    Surface s(Picture::Create(kW, kH));
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kW, kH);
    s.ForeColor = kBlack;
    s.FillRect(10, 4, 40, 8);  // rows 4..11, in the first band
    s.DrawLine(0, 50, kW - 1, 50);
    s.FillRect(60, 20, 10, 10);
    std::shared_ptr<const Record> before = s.Target()->Drawn();
    const QImage wholeBefore = Whole(*before);
    if (!step.held) before.reset();
    // Joins the fill before it: rows 20..39, across the edge at row 32.
    s.FillRect(60, 30, 10, 10);
    s.DrawLine(7, 0, 7, kH - 1);
    const std::shared_ptr<const Record> after = s.Target()->Drawn();
    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(kWhite);
    for (const QRect& r : {QRect(10, 4, 40, 8), QRect(0, 50, kW, 1), QRect(60, 20, 10, 20), QRect(7, 0, 1, kH)})
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) expected.setPixel(x, y, 0xFF000000u);
    ASSERT_TRUE(Whole(*after) == expected);
    ExpectBandsHoldTheWhole(*after, expected);
    if (before) ExpectBandsHoldTheWhole(*before, wholeBefore);
  }
}

// A call in the picture's own colour is left out only where nothing of another colour
// lies beneath it: touching one pixel of a line is enough to keep it, at every place
// of that pixel in the coarse cells the picture keeps of such calls (a cell is
// 1/64 of a side).
TEST(PictureBands, ACallInTheBackgroundColourIsKeptWhereItTouchesAnotherColour) {
  constexpr int kSide = 640;  // cells of 10 x 10 pixels
  struct Touch {
    const char* name;
    QRect black;  // drawn first
    QPoint white;  // then a 1 x 1 fill in the background colour, on the black
  };
  const Touch touches[] = {
      {"the line's first pixel at a cell's left edge", QRect(20, 5, 30, 1), QPoint(20, 5)},
      {"the line's last pixel at a cell's right edge", QRect(20, 5, 30, 1), QPoint(49, 5)},
      {"the line's last row at a cell's bottom", QRect(5, 20, 1, 20), QPoint(5, 39)},
      {"the picture's last pixel", QRect(600, 639, 40, 1), QPoint(639, 639)},
      {"a line one pixel high at a cell's top", QRect(0, 30, kSide, 1), QPoint(333, 30)},
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(t.name);
    Surface s(Picture::Create(kSide, kSide));
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kSide, kSide);
    s.ForeColor = kBlack;
    s.FillRect(t.black.left(), t.black.top(), t.black.width(), t.black.height());
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(t.white.x(), t.white.y(), 1, 1);
    EXPECT_EQ(s.Pixel(t.white.x(), t.white.y()).Argb(), kWhite);
    // Its neighbour along the line stays black.
    const QPoint next = t.black.width() > 1 ? QPoint(t.white.x() == t.black.left() ? t.white.x() + 1 : t.white.x() - 1,
                                                     t.white.y())
                                            : QPoint(t.white.x(), t.white.y() - 1);
    EXPECT_EQ(s.Pixel(next.x(), next.y()).Argb(), 0xFF000000u);
  }
}

// A label drawn again and again where it stands, as a figure marks its far edge at every
// line, darkens its antialiased edge with each drawing: the picture holds the pixels of
// QPainter drawing it that many times over what lies beneath, in every band it
// crosses, whether the drawings follow one another or lines come between them.
TEST(PictureBands, ALabelDrawnManyTimesOverItselfHoldsThePixelsOfEachDrawing) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  constexpr int kSide = 64;
  struct Case {
    const char* name;
    int times;
    bool linesBetween;  // a line across the label between two drawings
  };
  const Case cases[] = {{"once", 1, false}, {"twice", 2, false}, {"sixty times", 60, false},
                        {"sixty times, lines between", 60, true}};
  QFont font = QGuiApplication::font();
  font.setPixelSize(13);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The label across the edge between the first two bands; a black line beneath part of it.
    const QPointF at(3.5, kIndexRows + 6);
    QImage expected(kSide, kSide, QImage::Format_RGB32);
    expected.fill(kWhite);
    for (int x = 0; x < kSide; ++x) expected.setPixel(x, kIndexRows + 4, 0xFF000000u);
    Surface s(Picture::Create(kSide, kSide));
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kSide, kSide);
    s.ForeColor = kBlack;
    s.DrawLine(0, kIndexRows + 4, kSide - 1, kIndexRows + 4);
    s.TextSize = 13;
    for (int k = 0; k < c.times; ++k) {
      s.ForeColor = Color::FromHex(0x806040);
      s.DrawString(QStringLiteral("38.2%"), at.x(), at.y());
      QPainter painter(&expected);
      painter.setFont(font);
      painter.setPen(QColor::fromRgb(0xFF806040u));
      painter.drawText(at, QStringLiteral("38.2%"));
      if (c.linesBetween) {
        s.ForeColor = Color::FromHex(0x2020FF);
        s.DrawLine(0, kIndexRows - 4 + k % 8, kSide - 1, kIndexRows - 4 + k % 8);
        painter.fillRect(QRect(0, kIndexRows - 4 + k % 8, kSide, 1), QColor::fromRgb(0xFF2020FFu));
      }
    }
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawn) == expected);
    ExpectBandsHoldTheWhole(*drawn, expected);
  }
}

// Text in the picture's own colour mixes that colour with itself at its glyphs' soft
// edges. Where every channel is 0 or 255 the mix gives the colour again, and text with
// only that colour beneath it changes no pixel and is left out; in other colours the
// painter's rounding may take a channel a step lower, and the text is kept. Either way
// the picture holds what a painter paints when it draws every label, whatever the
// colour, face, size and place between pixels, with and without another colour beneath.
TEST(PictureBands, TextInThePicturesOwnColourHoldsWhatAPainterPaints) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  constexpr int kSide = 3 * kIndexRows;
  std::mt19937 random(382);
  std::vector<std::uint32_t> colours{0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF,
                                     0x010101, 0xFEFEFE, 0x7F7F7F, 0x808080, 0x00FF7F, 0x04C7F4};
  for (int k = 0; k < 40; ++k) colours.push_back(std::uint32_t(random()) & 0xFFFFFFu);
  const QStringList labels{QStringLiteral("2160"), QStringLiteral("61.8%"), QStringLiteral("AVOW fj"),
                           QString::fromUtf8("Ærø €")};
  for (const std::uint32_t colour : colours) {
    SCOPED_TRACE(testing::Message() << "colour " << std::hex << colour);
    const auto atAnEnd = [colour](int shift) { return (colour >> shift & 0xFF) == 0 || (colour >> shift & 0xFF) == 0xFF; };
    const bool leftOut = atAnEnd(16) && atAnEnd(8) && atAnEnd(0);
    const std::uint32_t other = colour ^ 0x8040C0u;
    Surface s(Picture::Create(kSide, kSide));
    Surface alone(Picture::Create(kSide, kSide));
    QImage expected(kSide, kSide, QImage::Format_RGB32), expectedAlone(kSide, kSide, QImage::Format_RGB32);
    expected.fill(0xFF000000u | colour);
    expectedAlone.fill(0xFF000000u | colour);
    QPainter painter(&expected), painterAlone(&expectedAlone);
    for (Surface* each : {&s, &alone}) {
      each->ForeColor = Color::FromHex(colour);
      each->FillRect(0, 0, kSide, kSide);
    }
    // A line of another colour through the labels of the middle band only.
    s.ForeColor = Color::FromHex(other);
    s.DrawLine(0, kIndexRows + 10, kSide - 1, kIndexRows + 10);
    painter.fillRect(QRect(0, kIndexRows + 10, kSide, 1), QColor::fromRgb(0xFF000000u | other));
    for (int n = 0; n < 6; ++n) {
      const int size = 6 + int(random() % 20);
      const QString& text = labels[n % labels.size()];
      const double x = double(random() % 64) / 8, y = (n % 3) * kIndexRows + 12 + double(random() % 64) / 8;
      for (Surface* each : {&s, &alone}) {
        each->ForeColor = Color::FromHex(colour);
        each->TextSize = size;
        each->DrawString(text, x, y);
      }
      QFont font = QGuiApplication::font();
      font.setPixelSize(size);
      for (QPainter* p : {&painter, &painterAlone}) {
        p->setFont(font);
        p->setPen(QColor::fromRgb(0xFF000000u | colour));
        p->drawText(QPointF(x, y), text);
      }
    }
    painter.end();
    painterAlone.end();
    const std::shared_ptr<const Record> drawnAlone = alone.Target()->Drawn();
    EXPECT_EQ(drawnAlone->Calls.empty(), leftOut);
    ASSERT_TRUE(Whole(*drawnAlone) == expectedAlone);
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawn) == expected);
    ExpectBandsHoldTheWhole(*drawn, expected);
  }
}

// A figure draws the same few calls again and again (a line and its label at every step
// of a grid whose lines fall on one row). Whatever repeats, in rounds of any length,
// however often, and wherever the repeating stops (a round left half done, a round of
// another length after it), the picture holds the pixels of every call painted in turn.
TEST(PictureBands, CallsRepeatedInRoundsHoldThePixelsOfEveryCallPainted) {
  std::mt19937 random(1000);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const std::vector<std::function<void(Surface&)>> pool{
      [](Surface& s) { s.ForeColor = kBlack; s.FillRect(20, 10, 60, 3 * kIndexRows); },
      [](Surface& s) { s.ForeColor = Color::FromHex(0x3060C0); s.DrawLine(0, kIndexRows + 2, kW - 1, kIndexRows + 2); },
      [](Surface& s) { s.ForeColor = kBlack; s.DrawLine(30, 0, 30, kH - 1); },
      [](Surface& s) { s.ForeColor = Color::FromHex(0xC04020); s.DrawLine(5, 3, 200, kH - 2); },
      [](Surface& s) {
        s.ForeColor = Color::FromHex(0x20A040);
        s.TextSize = 13;
        if (qGuiApp) s.DrawString(QStringLiteral("2160"), 24.5, kIndexRows + 6);
      },
      [](Surface& s) {
        s.ForeColor = kBlack;
        s.TextSize = 9;
        if (qGuiApp) s.DrawString(QStringLiteral("38.2%"), 26, 14.25);
      },
      [](Surface& s) { s.ForeColor = Color::FromHex(0x808080); s.DrawOval(15, 20, 70, 50); },
      [](Surface& s) {
        ArcShape arc;
        arc.BorderColor = Color::FromHex(0x102030);
        arc.BorderWidth = 2;
        arc.ArcAngle = 3;
        arc.Width = 50;
        arc.Height = 40;
        s.DrawObject(arc, 40, kIndexRows);
      },
  };
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    Surface s(Picture::Create(kW, kH));
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kW, kH);
    for (int segment = pick(1, 6); segment > 0; --segment) {
      std::vector<int> round(static_cast<std::size_t>(pick(1, 6)));
      for (int& call : round) call = pick(0, int(pool.size()) - 1);
      for (int times = pick(1, 40); times > 0; --times)
        for (const int call : round) pool[call](s);
      for (int part = pick(0, int(round.size()) - 1), k = 0; k < part; ++k) pool[round[k]](s);
    }
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    // Each call painted by a painter of its own, which knows of no call before it.
    QImage expected(kW, kH, QImage::Format_RGB32);
    PaintBeneath(drawn.get(), expected, expected.rect(), 0);
    for (const DrawCall& call : drawn->Calls) CallPainter(expected, expected.rect()).Paint(call);
    ASSERT_TRUE(Whole(*drawn) == expected);
    ExpectBandsHoldTheWhole(*drawn, expected);
  }
}

// Drawings that figures repeat, for the tests of rounds: lines, labels, shapes and fills.
enum RoundDrawing { kDown, kSmall, kLabel, kAcross, kBigOval, kOval, kFill, kCrossing, kFillWithin, kUnseen };
const std::vector<std::function<void(Surface&)>> kRoundDrawings{
    [](Surface& s) { s.ForeColor = Color::FromHex(0x3060C0); s.DrawLine(4, 0, 4, kH - 1); },
    [](Surface& s) {
      s.ForeColor = Color::FromHex(0x20A040);
      s.TextSize = 9;
      s.DrawString(QStringLiteral("3840"), 200, 12);
    },
    [](Surface& s) {
      s.ForeColor = kBlack;
      s.TextSize = 13;
      s.DrawString(QStringLiteral("61.8%"), 30.5, kIndexRows + 6);
    },
    [](Surface& s) { s.ForeColor = Color::FromHex(0xC04020); s.DrawLine(0, kIndexRows + 2, kW - 1, kIndexRows + 2); },
    [](Surface& s) { s.ForeColor = Color::FromHex(0x808080); s.DrawOval(15, 5, 120, 80); },
    [](Surface& s) { s.ForeColor = Color::FromHex(0x102030); s.DrawOval(40, 20, 60, 40); },
    [](Surface& s) { s.ForeColor = kBlack; s.FillRect(150, 30, 30, 50); },
    // Across the first label's box, as the price/time figure's far line crosses its label.
    [](Surface& s) { s.ForeColor = Color::FromHex(0x2020FF); s.DrawLine(190, 8, kW - 1, 8); },
    [](Surface& s) { s.ForeColor = kBlack; s.FillRect(150, 30, 10, 50); },  // within kFill
    [](Surface& s) { s.ForeColor = Color::FromHex(0xFFFFFF); s.FillRect(300, 60, 20, 20); },  // unseen on white
};

// A picture keeps a round of calls drawn again right after itself folded: each drawing
// it holds must paint what it paints over what the drawing before left, as painted on a
// picture of its own that holds nothing but that drawing over those pixels. Rounds of one
// call to one more than a record folds, labels alone, over a line and crossed by a line between
// two of their drawings, drawn a few times (where each drawing still changes the label's
// soft edge) or many more than it takes to settle it, rounds broken half way and rounds
// ending the record; the record keeps a round repeated however often as one.
TEST(PictureBands, CallsRepeatedInRoundsPaintWhatEachDrawingPaintsOverTheOneBefore) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  const std::vector<std::function<void(Surface&)>>& pool = kRoundDrawings;
  // A script: rounds of calls from the pool, each drawn `times` over, and then its first
  // `part` calls once more.
  struct Round {
    std::vector<int> calls;
    int times;
    int part;
  };
  struct Case {
    const char* name;
    std::vector<Round> rounds;
    std::size_t keeps;  // calls the record keeps (the first fill is its background); 0: not counted
  };
  const std::vector<int> sixteen{kDown, kLabel, kAcross, kSmall, kOval, kCrossing, kFill, kBigOval,
                                 kLabel, kDown,  kSmall,  kOval,  kAcross, kFill, kCrossing, kSmall};
  std::vector<int> seventeen = sixteen;
  seventeen.push_back(kLabel);
  const std::vector<Case> cases{
      {"a label drawn twice", {{{kLabel}, 2, 0}}, 2},
      {"a label drawn three times", {{{kLabel}, 3, 0}}, 2},
      {"a label drawn forty times", {{{kLabel}, 40, 0}}, 2},
      {"a label crossed by a line between its drawings, twice", {{{kSmall, kCrossing}, 2, 0}}, 3},
      {"a label crossed by a line between its drawings, forty times", {{{kSmall, kCrossing}, 40, 0}}, 3},
      {"a line, then a label over it, forty times", {{{kCrossing, kSmall}, 40, 0}}, 3},
      {"a label over a line, three times and broken half way", {{{kAcross, kLabel}, 3, 1}}, 4},
      {"shapes alone, forty times", {{{kBigOval, kDown, kFill}, 40, 0}}, 3},
      {"shapes alone, ten times, broken half way", {{{kBigOval, kDown, kFill}, 10, 2}}, 5},
      {"a round of sixteen with labels, four times", {{sixteen, 4, 0}}, 17},
      {"a round of sixteen with labels, four times, broken half way", {{sixteen, 4, 9}}, 26},
      {"a round of seventeen, three times", {{seventeen, 3, 0}}, 0},
      {"a label round, then another sharing its line", {{{kLabel, kAcross}, 5, 0}, {{kSmall, kAcross}, 5, 1}}, 7},
      {"a round drawn once, then a line of it again", {{{kLabel, kCrossing}, 1, 0}, {{kCrossing}, 6, 0}}, 2},
  };
  const auto check = [&](const std::vector<Round>& rounds, std::size_t keeps) {
    Surface s(Picture::Create(kW, kH));
    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(kWhite);
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kW, kH);
    const auto draw = [&](int call) {
      pool[call](s);
      Surface alone(Picture::FromImage(expected));
      pool[call](alone);
      expected = std::as_const(*alone.Target()).Image();
    };
    for (const Round& round : rounds) {
      for (int times = round.times; times > 0; --times)
        for (const int call : round.calls) draw(call);
      for (int k = 0; k < round.part; ++k) draw(round.calls[k]);
    }
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawn) == expected);
    ExpectBandsHoldTheWhole(*drawn, expected);
    if (keeps > 0) {
      EXPECT_EQ(drawn->Calls.size(), keeps);
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    check(c.rounds, c.keeps);
  }
  std::mt19937 random(57);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    std::vector<Round> rounds(static_cast<std::size_t>(pick(1, 4)));
    for (Round& round : rounds) {
      round.calls.resize(static_cast<std::size_t>(pick(1, 18)));
      for (int& call : round.calls) call = pick(kDown, kCrossing);
      round.times = pick(1, 40);
      round.part = pick(0, int(round.calls.size()) - 1);
    }
    check(rounds, 0);
  }
  // On the overlay's picture and mask, composed band by band.
  ExpectFrameIsTheWholeCompose([&](Surface& s) {
    for (int times = 0; times < 20; ++times)
      for (const int call : {kSmall, kCrossing, kLabel}) pool[call](s);
  });
}

// A figure's step repeated without change is drawn once and counted (Surface::Repeat):
// the record must be the very one drawing it that many times leaves, call for call, and
// so must its pixels. Rounds with labels and without, of one call to more than a record
// folds, after calls that start the same round or break it, once or many times, nested.
TEST(PictureBands, ARepeatedDrawingLeavesTheRecordOfDrawingItThatManyTimes) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  const std::vector<std::function<void(Surface&)>>& pool = kRoundDrawings;
  struct Script {
    std::vector<int> before;  // drawn once first
    std::vector<int> round;
    int times;
  };
  const std::vector<int> seventeen{kSmall, kDown, kBigOval, kCrossing, kFill, kAcross, kSmall, kDown, kBigOval,
                                   kCrossing, kFill, kAcross, kSmall, kDown, kBigOval, kCrossing, kAcross};
  std::vector<Script> scripts{
      {{}, {kSmall}, 1},
      {{}, {kSmall}, 2},
      {{}, {kSmall}, 500},
      {{}, {kCrossing, kSmall}, 300},
      {{kSmall}, {kCrossing, kSmall}, 40},      // a round whose last call came just before
      {{kCrossing, kSmall, kCrossing}, {kSmall, kCrossing}, 40},
      {{kSmall, kDown}, {kSmall, kDown}, 40},  // the round drawn once already
      {{}, {kSmall, kSmall}, 30},               // a round that repeats within itself
      {{}, {kFill, kFillWithin, kSmall}, 25},   // a call that joins the one before
      {{}, {kUnseen, kSmall}, 25},              // a call that changes nothing
      {{}, {kDown, kAcross, kBigOval}, 60},        // no text
      {{kBigOval}, {kDown}, 60},
      {{}, seventeen, 5},                       // too long a round to fold
      // After a repeat of another round of the same length.
      {{kSmall, kSmall}, {kCrossing}, 5},
      {{kCrossing, kSmall, kCrossing, kSmall}, {kDown, kSmall}, 5},
      {{kCrossing, kSmall, kCrossing, kSmall}, {kSmall, kCrossing}, 5},  // the same, begun part way
      {{kCrossing, kSmall, kCrossing, kSmall}, {kSmall, kAcross}, 5},
      {{kSmall, kCrossing, kSmall, kCrossing, kSmall}, {kCrossing, kDown}, 5},  // begun, then another
      {{kSmall, kCrossing, kSmall, kCrossing, kBigOval}, {kCrossing, kSmall}, 5},  // broken, then begun
      // Rounds that fold part way through themselves, as a step's line and label do when the
      // step before drew another line before the same label.
      {{kDown, kSmall}, {kCrossing, kSmall}, 40},
      {{kBigOval, kDown, kSmall}, {kCrossing, kDown, kSmall}, 40},
      {{kBigOval, kSmall, kDown}, {kCrossing, kSmall, kDown, kFill}, 40},
  };
  std::mt19937 random(58);
  const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int trial = 0; trial < 40; ++trial) {
    Script script;
    for (std::vector<int>* calls : {&script.before, &script.round}) {
      calls->resize(static_cast<std::size_t>(pick(calls == &script.round ? 1 : 0, 6)));
      for (int& call : *calls) call = pick(0, int(pool.size()) - 1);
    }
    // Every other script begins with the round's last calls.
    if (trial % 2 == 1)
      script.before.insert(script.before.end(), script.round.end() - pick(1, int(script.round.size())),
                           script.round.end());
    script.times = pick(1, 80);
    scripts.push_back(script);
  }
  for (std::size_t k = 0; k < scripts.size(); ++k) {
    const Script& script = scripts[k];
    SCOPED_TRACE(testing::Message() << "script " << k << ", " << script.times << " times");
    const auto drawBefore = [&](Surface& s) {
      s.ForeColor = Color::FromHex(0xFFFFFF);
      s.FillRect(0, 0, kW, kH);
      for (const int call : script.before) pool[call](s);
    };
    const auto expectTheSame = [](const Surface& repeated, const std::shared_ptr<const Record>& expected) {
      const std::shared_ptr<const Record> drawn = repeated.Target()->Drawn();
      EXPECT_TRUE(drawn->Calls == expected->Calls) << "calls kept: " << drawn->Calls.size() << " against "
                                                   << expected->Calls.size();
      ASSERT_TRUE(Whole(*drawn) == Whole(*expected));
    };
    Surface each(Picture::Create(kW, kH));
    drawBefore(each);
    for (int t = 0; t < script.times; ++t)
      for (const int call : script.round) pool[call](each);
    Surface repeated(Picture::Create(kW, kH));
    drawBefore(repeated);
    repeated.Repeat(script.times, [&] {
      for (const int call : script.round) pool[call](repeated);
    });
    expectTheSame(repeated, each.Target()->Drawn());
    // The round repeated twice within each repeat: twice as many drawings.
    for (int t = 0; t < script.times; ++t)
      for (const int call : script.round) pool[call](each);
    Surface nested(Picture::Create(kW, kH));
    drawBefore(nested);
    nested.Repeat(script.times, [&] {
      nested.Repeat(2, [&] {
        for (const int call : script.round) pool[call](nested);
      });
    });
    expectTheSame(nested, each.Target()->Drawn());
  }
}

// A long round drawn again right after itself (a figure's second pass over the lines of
// its first) is let go when asked, and only where the record ends in just that: the
// pixels stay those of every call painted in turn, each over what the one before left,
// and the record keeps the round once. A round with a label, a second drawing that
// differs in its last call, more calls asked than half the record holds, or fewer than
// the round has, stay.
TEST(PictureBands, ALongRoundDrawnAgainRightAfterItselfIsLetGoLeavingItsPixels) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  const std::vector<std::function<void(Surface&)>>& pool = kRoundDrawings;
  // Forty lines down the picture a column apart from the next but one, in two colours,
  // between the pool's shapes: longer than any round a record folds by itself.
  std::vector<std::function<void(Surface&)>> lines{pool[kBigOval]};
  for (int k = 0; k < 40; ++k)
    lines.push_back([k](Surface& s) {
      s.ForeColor = Color::FromHex(k % 2 ? 0x3060C0 : 0x000000);
      s.DrawLine(3 * k, 0, 3 * k, kH - 1);
    });
  lines.push_back(pool[kFill]);
  std::vector<std::function<void(Surface&)>> labelled = lines;
  labelled.push_back(pool[kLabel]);
  std::vector<std::function<void(Surface&)>> otherEnd = lines;
  otherEnd.back() = pool[kAcross];
  struct Case {
    const char* name;
    const std::vector<std::function<void(Surface&)>>* first;
    const std::vector<std::function<void(Surface&)>>* again;
    int asked;  // calls asked to let go, beyond those the second drawing added
    bool letGo;
  };
  const Case cases[] = {
      {"lines and shapes drawn twice", &lines, &lines, 0, true},
      {"lines, shapes and a label drawn twice", &labelled, &labelled, 0, false},
      {"the second drawing ending in another call", &lines, &otherEnd, 0, false},
      {"more calls asked than half the record", &lines, &lines, 1, false},
      {"fewer calls asked than the round has", &lines, &lines, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(Picture::Create(kW, kH));
    QImage expected(kW, kH, QImage::Format_RGB32);
    expected.fill(kWhite);
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, kW, kH);
    const auto draw = [&](const std::function<void(Surface&)>& call) {
      call(s);
      Surface alone(Picture::FromImage(expected));
      call(alone);
      expected = std::as_const(*alone.Target()).Image();
    };
    for (const auto& call : *c.first) draw(call);
    const std::size_t once = s.Target()->CallCount();
    for (const auto& call : *c.again) draw(call);
    const std::size_t twice = s.Target()->CallCount();
    ASSERT_GT(twice, once);
    EXPECT_EQ(s.Target()->DropRepeat(twice - once + c.asked), c.letGo);
    EXPECT_EQ(s.Target()->CallCount(), c.letGo ? once : twice);
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawn) == expected);
    ExpectBandsHoldTheWhole(*drawn, expected);
  }
}

// Titles, footers and labels with colour glyphs (a wrapped one, a flag at the foot, one
// between the first bands), in a picture kGlyphSide square.
constexpr int kGlyphSide = 4 * kIndexRows;
struct GlyphText {
  QString text;
  double x, y, wrap;
};
const GlyphText kGlyphTexts[] = {
    {QString::fromUtf8("\U0001F3A8 Palette"), 15, 25, kGlyphSide - 24},
    {QString::fromUtf8("Flag \U0001F1E9\U0001F1EA"), 3, kGlyphSide - 7, kGlyphSide - 13},
    {QString::fromUtf8("\u2728 1.618 \u2728"), 10.5, kIndexRows + 9, 0},
};

// A colour glyph (an emoji of a colour font) is a picture in colours of its own, which
// the pen does not set: text with one, in the picture's own colour, still paints what
// QPainter::drawText paints, as a title (wrapped), a footer or a label, in the whole
// picture, in every band and in the frame the overlay composes of picture and mask. The
// grids' colours have every channel at 0 or 255, where text in the pen alone would change
// no pixel of its own colour.
TEST(PictureBands, TextWithColourGlyphsPaintsWhatDrawTextPaints) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
    GTEST_SKIP() << "the colour-emoji font Noto Color Emoji is not installed (scripts/setup installs "
                    "fonts-noto-color-emoji)";
  constexpr int kSide = kGlyphSide;
  constexpr double kAlpha = 0.8;
  const GlyphText texts[] = {
      kGlyphTexts[0], kGlyphTexts[1], kGlyphTexts[2],
  };
  QFont font = QGuiApplication::font();
  font.setPixelSize(12);
  for (const std::uint32_t grid : {0xFF0000u, 0xFFFFFFu, 0x00FFFFu, 0xFFFF00u}) {
    SCOPED_TRACE(testing::Message() << "grid colour " << std::hex << grid);
    Surface pict(Picture::Create(kSide, kSide)), mask(Picture::Create(kSide, kSide));
    pict.ForeColor = Color::FromHex(grid);
    pict.FillRect(0, 0, kSide, kSide);
    mask.ForeColor = Color::FromHex(0xFFFFFF);
    mask.FillRect(0, 0, kSide, kSide);
    mask.ForeColor = kBlack;
    QImage expectedPict(kSide, kSide, QImage::Format_RGB32), expectedMask(kSide, kSide, QImage::Format_RGB32);
    expectedPict.fill(0xFF000000u | grid);
    expectedMask.fill(kWhite);
    QPainter onPict(&expectedPict), onMask(&expectedMask);
    onPict.setPen(QColor::fromRgb(0xFF000000u | grid));
    onMask.setPen(Qt::black);
    for (const GlyphText& t : texts) {
      for (Surface* s : {&pict, &mask}) {
        s->TextSize = 12;
        s->DrawString(t.text, t.x, t.y, t.wrap);
      }
      for (QPainter* p : {&onPict, &onMask}) {
        p->setFont(font);
        p->drawText(QPointF(t.x, t.y), t.text);
      }
    }
    onPict.end();
    onMask.end();
    // The emoji show colours the pen has not.
    int ownColours = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const QRgb p = expectedPict.pixel(x, y) & 0xFFFFFFu;
        ownColours += p != grid && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p));
      }
    ASSERT_GT(ownColours, 100) << "the emoji were not drawn in colour";

    const std::shared_ptr<const Record> drawnPict = pict.Target()->Drawn(), drawnMask = mask.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawnPict) == expectedPict);
    ASSERT_TRUE(Whole(*drawnMask) == expectedMask);
    ExpectBandsHoldTheWhole(*drawnPict, expectedPict);
    OverlayWindow w(0, 0, kSide, kSide, false, true);
    w.SetPict(pict.Target());
    w.SetMask(mask.Target());
    w.SetAlpha(kAlpha);
    w.Update();
    QImage frame;
    ComposeImages(expectedPict, expectedMask, kAlpha, frame);
    ASSERT_TRUE(w.Frame() == frame);
  }
}

// On a mask, whose darkness is how much of the picture shows, a colour glyph paints its
// shape in the pen as every other glyph does: white where it leaves the mask, and the pen
// as much as a glyph covers a pixel (drawText's alpha on a transparent image), so that
// an emoji shows as solidly as the letters beside it. In the whole mask and in every band;
// for shaped lines, a line drawn with drawText (written right to left), a pen of black
// and one of grey; and in the frame the overlay composes, where a pixel that every glyph
// covers whole shows the picture as opaquely as the overlay shows anything.
TEST(PictureBands, ColourGlyphsOnAMaskPaintTheirShapes) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  if (!QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji")))
    GTEST_SKIP() << "the colour-emoji font Noto Color Emoji is not installed (scripts/setup installs "
                    "fonts-noto-color-emoji)";
  constexpr int kSide = kGlyphSide;
  constexpr double kAlpha = 0.8;
  const GlyphText texts[] = {
      kGlyphTexts[0], kGlyphTexts[1], kGlyphTexts[2],
      {QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \U0001F3A8"), 40.25, 2 * kIndexRows + 3, 0},
  };
  QFont font = QGuiApplication::font();
  font.setPixelSize(12);
  for (const std::uint32_t pen : {0xFF000000u, 0xFF808080u}) {
    SCOPED_TRACE(testing::Message() << "pen " << std::hex << pen);
    Surface pict(Picture::Create(kSide, kSide)), mask(Picture::Create(kSide, kSide, PictureUse::Mask));
    pict.ForeColor = Color::FromHex(0xFFFF00);
    pict.FillRect(0, 0, kSide, kSide);
    mask.ForeColor = Color::FromHex(0xFFFFFF);
    mask.FillRect(0, 0, kSide, kSide);
    mask.ForeColor = Color::FromHex(pen & 0xFFFFFFu);
    QImage expectedPict(kSide, kSide, QImage::Format_RGB32), expectedMask(kSide, kSide, QImage::Format_RGB32);
    QImage cover(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    expectedPict.fill(0xFFFFFF00u);
    cover.fill(Qt::transparent);
    for (const GlyphText& t : texts) {
      for (Surface* s : {&pict, &mask}) {
        s->TextSize = 12;
        s->DrawString(t.text, t.x, t.y, t.wrap);
      }
      for (QImage* image : {&expectedPict, &cover}) {
        QPainter p(image);
        p.setFont(font);
        p.setPen(QColor::fromRgb(0xFFFFFF00u));
        p.drawText(QPointF(t.x, t.y), t.text);
      }
    }
    // The pen over white as much as the glyphs cover, each channel rounded to nearest.
    int solid = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const int a = qAlpha(cover.pixel(x, y));
        solid += a == 255;
        const auto mix = [a](int channel) { return (channel * a + 255 * (255 - a) + 127) / 255; };
        expectedMask.setPixel(x, y, qRgb(mix(qRed(pen)), mix(qGreen(pen)), mix(qBlue(pen))));
      }
    ASSERT_GT(solid, 100) << "the glyphs cover too little to tell";

    const std::shared_ptr<const Record> drawnMask = mask.Target()->Drawn();
    ASSERT_TRUE(Whole(*drawnMask) == expectedMask);
    ExpectBandsHoldTheWhole(*drawnMask, expectedMask);

    OverlayWindow w(0, 0, kSide, kSide, false, true);
    w.SetPict(pict.Target());
    w.SetMask(mask.Target());
    w.SetAlpha(kAlpha);
    w.Update();
    QImage frame;
    ComposeImages(expectedPict, expectedMask, kAlpha, frame);
    ASSERT_TRUE(w.Frame() == frame);
    if (pen != 0xFF000000u) continue;
    const QImage shown = w.Frame();
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (qAlpha(cover.pixel(x, y)) == 255) {
          ASSERT_NEAR(qAlpha(shown.pixel(x, y)), kAlpha * 255, 1) << "a glyph's solid pixel " << x << "," << y;
        }
  }
}
