// A picture keeps what was drawn on it, and a window repaints only where what it shows
// differs from what was drawn since. Whatever the drawing, the pixels must be those of
// each call painted at once on the pixels before it, and the differences between two
// drawings must cover every pixel that differs between their pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegion>
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "platform/drawing/Surface.h"

namespace {

constexpr int kW = 160;
constexpr int kH = 96;
constexpr std::uint32_t kBackground = 0xFFFFFFFFu;

// One drawing call, by number: plain fills and lines in black or in the usual
// background (which changes nothing where the picture is all background), more often than
// calls that are no plain fill (ovals, arcs, diagonals, text, single pixels), so
// that many plain fills come together. kRecoloured added to a number gives the same
// call in the other colour.
constexpr int kRecoloured = 1000;

void Draw(Surface& s, int numbered, int width = kW, int height = kH) {
  const int call = numbered % kRecoloured;
  const Color colours[] = {Color::FromHex(0x000000), Color::FromHex(kBackground & 0xFFFFFFu)};
  s.ForeColor = colours[(call / 10 + numbered / kRecoloured) % 2];
  s.PenWidth = 1 + call % 3;
  s.PenHeight = 1 + (call / 3) % 2;
  const int a = (call * 7) % width;
  const int b = (call * 11) % height;
  switch (call % 10) {
    case 0:
    case 1: s.DrawLine(0, b, width - 1, b); break;
    case 2:
    case 3: s.DrawLine(a, 0, a, height - 1); break;
    case 4:
    case 5: s.FillRect(a - 5, b - 3, 9 + call % 40, 7 + call % 20); break;
    case 6: s.DrawOval(a - 10, b - 8, 20, 16); break;
    case 7: s.DrawLine(a, b, width - 1 - a, height - 1 - b); break;
    case 8: {
      ArcShape arc;
      arc.BorderColor = s.ForeColor;
      arc.BorderWidth = 1 + call % 4;
      arc.StartAngle = call * 0.3;
      arc.ArcAngle = 1 + call % 5;
      arc.Width = 10 + call % 20;
      arc.Height = 8 + call % 16;
      s.DrawObject(arc, a, b);
      break;
    }
    default:
      s.TextSize = 8 + call % 5;
      if (call % 20 == 9 && qGuiApp)
        s.DrawString(QStringLiteral("1.618"), a - 8, b);
      else
        s.SetPixel(a, b, s.ForeColor);
      break;
  }
}

// The same drawing on a picture made from an image of the background, turned into
// pixels after every call: each call is painted at once and alone, on all the pixels
// before it, and none is left out.
QImage Reference(const std::vector<int>& calls, std::uint32_t background, int width = kW,
                 int height = kH) {
  QImage blank(width, height, QImage::Format_RGB32);
  blank.fill(background);
  Surface s(Picture::FromImage(blank));
  for (int call : calls) {
    Draw(s, call, width, height);
    (void)s.Target()->Image();
  }
  return std::as_const(*s.Target()).Image().copy();
}

// A picture is shown when a window holds what was drawn on it: what is drawn next must
// leave that as it was.
enum class Shown { No, Yes };

void RedrawAndCompare(Shown held) {
  std::mt19937 random(20261213);
  Surface s(Picture::Create(kW, kH));
  QImage shown(kW, kH, QImage::Format_RGB32);
  shown.fill(0xFF000000u);
  std::shared_ptr<const Record> shownRecord = s.Target()->Drawn();
  std::vector<int> calls;
  for (int round = 0; round < 400; ++round) {
    // Each round changes the last drawing a little: a call dropped, added, changed,
    // changed into another of its kind (another place, pen or colour), repeated or
    // drawn in the other colour alone, or the same drawing again.
    std::vector<int> next = calls;
    const int pick = static_cast<int>(random() % 8);
    const std::size_t at = next.empty() ? 0 : random() % next.size();
    if (pick == 0 && !next.empty()) next.erase(next.begin() + static_cast<long>(at));
    if (pick == 1) next.insert(next.begin() + static_cast<long>(at), static_cast<int>(random() % 100));
    if (pick == 2 && !next.empty()) next[at] = static_cast<int>(random() % 100);
    if (pick == 3 && !next.empty()) next.insert(next.begin() + static_cast<long>(at), next[at]);
    if (pick == 4) next.push_back(static_cast<int>(random() % 100));
    if (pick == 5 && !next.empty()) next[at] = next[at] % 10 + 10 * static_cast<int>(random() % 10);
    if (pick == 6 && !next.empty()) next[at] = (next[at] + kRecoloured) % (2 * kRecoloured);
    calls = next;
    // Now and then a new background: every pixel is painted anew.
    const std::uint32_t background = round % 5 == 4 ? 0xFFE0D0C0u : kBackground;

    s.ForeColor = Color::FromHex(background & 0xFFFFFFu);
    // Half way through the drawing the record is held, as a window holds what it shows.
    std::shared_ptr<const Record> halfway;
    s.FillRect(0, 0, kW, kH);
    for (std::size_t k = 0; k < calls.size(); ++k) {
      Draw(s, calls[k]);
      if (held == Shown::Yes && k == calls.size() / 2) halfway = s.Target()->Drawn();
    }
    const std::shared_ptr<const Record> drawn = s.Target()->Drawn();
    const std::vector<QRect> changes = Differences(shownRecord.get(), drawn.get());
    const QImage& now = std::as_const(*s.Target()).Image();
    ASSERT_TRUE(now == Reference(calls, background)) << "round " << round;
    if (halfway) {
      const std::vector<int> firstHalf(calls.begin(), calls.begin() + static_cast<long>(calls.size() / 2 + 1));
      QImage then(kW, kH, QImage::Format_RGB32);
      PaintRecord(halfway.get(), then, then.rect(), 0);
      ASSERT_TRUE(then == Reference(firstHalf, background)) << "round " << round << ": the held drawing changed";
    }
    // Every pixel that differs from the last shown lies in a reported change.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (now.pixel(x, y) == shown.pixel(x, y)) continue;
        bool covered = false;
        for (const QRect& r : changes) covered = covered || r.contains(x, y);
        ASSERT_TRUE(covered) << "round " << round << ": pixel " << x << "," << y << " changed unreported";
      }
    shown = now.copy();
    shownRecord = drawn;
  }
}

TEST(PictureDamage, RedrawsLeaveThePixelsOfEachCallPaintedAtOnceAndReportEveryChange) {
  RedrawAndCompare(Shown::No);
}

TEST(PictureDamage, RedrawsOfAShownPictureLeaveThePixelsOfEachCallPaintedAtOnceAndReportEveryChange) {
  RedrawAndCompare(Shown::Yes);
}

// What two drawings share paints the same pixels in both: a call made in both, in the
// same order among the calls both make, is no difference; a call that moved, changed,
// came or went is, at both its places; calls that swap their order where they cross
// are too.
TEST(PictureDamage, DifferencesNameTheCallsThatChangedOnly) {
  struct Line {
    int at;
    std::uint32_t rgb;
  };
  const auto draw = [](const std::vector<Line>& lines) {
    Surface s(Picture::Create(100, 60));
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, 100, 60);
    for (const Line& line : lines) {
      s.ForeColor = Color::FromHex(line.rgb);
      if (line.at < 0)
        s.DrawLine(0, -line.at, 99, -line.at);  // across
      else
        s.DrawLine(line.at, 0, line.at, 59);  // down
    }
    return s.Target()->Drawn();
  };
  // Where they may differ, whatever the order of the rects.
  const auto differences = [](const auto& a, const auto& b) {
    QRegion region;
    for (const QRect& r : Differences(a.get(), b.get())) region += r;
    return region;
  };
  const std::vector<Line> grid = {{10, 0x000000}, {30, 0x000000}, {-20, 0x000000}, {50, 0x000000}};
  const auto before = draw(grid);
  EXPECT_TRUE(Differences(before.get(), draw(grid).get()).empty()) << "the same drawing again";

  std::vector<Line> moved = grid;
  moved[1].at = 31;
  EXPECT_EQ(differences(before, draw(moved)), QRegion(30, 0, 2, 60));

  std::vector<Line> added = grid;
  added.insert(added.begin() + 2, {70, 0x000000});
  EXPECT_EQ(differences(before, draw(added)), QRegion(70, 0, 1, 60));
  EXPECT_EQ(differences(draw(added), before), QRegion(70, 0, 1, 60));

  // Two lines that cross, drawn in the other order: the crossing shows the other colour.
  const std::vector<Line> crossing = {{10, 0xFF0000}, {-20, 0x0000FF}};
  const std::vector<Line> swapped = {{-20, 0x0000FF}, {10, 0xFF0000}};
  EXPECT_TRUE(differences(draw(crossing), draw(swapped)).contains(QPoint(10, 20)))
      << "the crossing changed colour unreported";

  // Another background, or another size: everything.
  Surface other(Picture::Create(100, 60));
  other.ForeColor = Color::FromHex(0x808080);
  other.FillRect(0, 0, 100, 60);
  EXPECT_EQ(Differences(before.get(), other.Target()->Drawn().get()), (std::vector<QRect>{QRect(0, 0, 100, 60)}));
  EXPECT_EQ(Differences(before.get(), Picture::Create(120, 50)->Drawn().get()),
            (std::vector<QRect>{QRect(0, 0, 120, 60)}));
  EXPECT_EQ(Differences(nullptr, before.get()), (std::vector<QRect>{QRect(0, 0, 100, 60)}));
}

// Two fills in one colour, one after the other, paint their own pixels and no other:
// fills that touch or overlap may make one rectangle, but fills that merely come close
// (a pixel apart, or meeting at a corner) leave the pixels between them as they were.
// Each pair is drawn on an empty picture and over a call of another colour, and
// redrawn without the second fill, which must report every pixel that changes.
TEST(PictureDamage, SameColourFillsPaintOnlyTheirOwnPixels) {
  struct Case {
    const char* name;
    QRect first, second;
  };
  const Case cases[] = {
      {"side by side, touching", QRect(10, 10, 5, 8), QRect(15, 10, 4, 8)},
      {"side by side, a column apart", QRect(10, 10, 5, 8), QRect(16, 10, 4, 8)},
      {"side by side, a column apart, the second first", QRect(16, 10, 4, 8), QRect(10, 10, 5, 8)},
      {"lines a column apart", QRect(20, 0, 1, 30), QRect(22, 0, 1, 30)},
      {"above and below, touching", QRect(10, 10, 6, 3), QRect(10, 13, 6, 2)},
      {"above and below, a row apart", QRect(10, 10, 6, 3), QRect(10, 14, 6, 2)},
      {"above and below, a row apart, the second first", QRect(10, 14, 6, 2), QRect(10, 10, 6, 3)},
      {"lines a row apart", QRect(0, 12, 40, 1), QRect(0, 14, 40, 1)},
      {"overlapping", QRect(10, 10, 6, 6), QRect(13, 10, 6, 6)},
      {"one inside the other", QRect(10, 10, 10, 10), QRect(12, 12, 3, 3)},
      {"meeting at a corner", QRect(10, 10, 4, 4), QRect(14, 14, 4, 4)},
      {"side by side, rows apart", QRect(10, 10, 4, 4), QRect(14, 16, 4, 4)},
      {"side by side, one taller", QRect(10, 10, 4, 4), QRect(14, 10, 4, 6)},
  };
  constexpr int kSide = 40;
  constexpr std::uint32_t kFill = 0xFF000000u;
  constexpr std::uint32_t kUnder = 0xFF3060A0u;
  // The pixels of the fills painted one by one, by their definition: columns
  // left..left+width-1, rows top..top+height-1.
  const auto expected = [](bool under, const std::vector<QRect>& fills) {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(kBackground);
    if (under)
      for (int y = 0; y < kSide; ++y) image.setPixel(y, y, kUnder);
    for (const QRect& fill : fills)
      for (int y = fill.top(); y <= fill.bottom(); ++y)
        for (int x = fill.left(); x <= fill.right(); ++x) image.setPixel(x, y, kFill);
    return image;
  };
  const auto draw = [](Surface& s, bool under, const std::vector<QRect>& fills) {
    s.ForeColor = Color::FromHex(kBackground & 0xFFFFFFu);
    s.FillRect(0, 0, kSide, kSide);
    if (under) {
      s.ForeColor = Color::FromHex(kUnder & 0xFFFFFFu);
      s.DrawLine(0, 0, kSide - 1, kSide - 1);
    }
    s.ForeColor = Color::FromHex(kFill & 0xFFFFFFu);
    for (const QRect& fill : fills) s.FillRect(fill.x(), fill.y(), fill.width(), fill.height());
  };
  for (const Case& c : cases) {
    for (const bool under : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (under ? ", over a diagonal" : ""));
      Surface s(Picture::Create(kSide, kSide));
      draw(s, under, {c.first, c.second});
      EXPECT_TRUE(std::as_const(*s.Target()).Image() == expected(under, {c.first, c.second}));
      // The same drawing, shown, then drawn again with the second fill gone: every
      // pixel that differs lies in a reported change.
      const std::shared_ptr<const Record> shown = s.Target()->Drawn();
      const QImage before = std::as_const(*s.Target()).Image();
      draw(s, under, {c.first});
      const QImage after = std::as_const(*s.Target()).Image();
      EXPECT_TRUE(after == expected(under, {c.first}));
      QRegion changes;
      for (const QRect& r : Differences(shown.get(), s.Target()->Drawn().get())) changes += r;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
          if (before.pixel(x, y) != after.pixel(x, y)) {
            ASSERT_TRUE(changes.contains(QPoint(x, y))) << "pixel " << x << "," << y << " changed unreported";
          }
    }
  }
}

// The calls are painted together, a band of rows at a time, on top of a clear of every
// pixel: whatever their order, colours and overlaps, and with text amid them, the
// pixels are those of painting each call at once.
void FillTogetherAndCompare(Shown held) {
  std::mt19937 random(1618);
  for (int round = 0; round < 300; ++round) {
    std::vector<int> calls;
    const int count = 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) {
      // Lines across and down, rects, and now and then text.
      const int kinds[] = {0, 2, 4, 19};
      calls.push_back(kinds[random() % (k % 7 == 6 ? 4 : 3)] + 10 * static_cast<int>(random() % 10));
    }
    const std::uint32_t background = round % 2 ? 0xFFE0D0C0u : kBackground;
    Surface s(Picture::Create(kW, kH));
    s.ForeColor = Color::FromHex(background & 0xFFFFFFu);
    s.FillRect(0, 0, kW, kH);
    std::vector<std::shared_ptr<const Record>> holds;
    for (int call : calls) {
      Draw(s, call);
      if (held == Shown::Yes) holds.push_back(s.Target()->Drawn());
    }
    ASSERT_TRUE(std::as_const(*s.Target()).Image() == Reference(calls, background)) << "round " << round;
  }
}

TEST(PictureDamage, FillsPaintedTogetherLeaveThePixelsOfFillsPaintedOneByOne) { FillTogetherAndCompare(Shown::No); }

TEST(PictureDamage, FillsOfAShownPicturePaintedTogetherLeaveThePixelsOfFillsPaintedOneByOne) {
  FillTogetherAndCompare(Shown::Yes);
}

// Text is drawn through the platform's painter, not a plain fill: a redraw without
// it clears it, and one with it again draws it again.
TEST(PictureDamage, TextComesAndGoesLikeAnyDrawing) {
  if (!qGuiApp) GTEST_SKIP() << "text needs the application's fonts";
  Surface s(Picture::Create(120, 40));
  auto redraw = [&s](bool withText) {
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, 120, 40);
    s.ForeColor = Color::FromHex(0x000000);
    s.DrawLine(0, 30, 119, 30);
    if (withText) s.DrawString(QStringLiteral("Phi 1.618"), 4, 20);
  };
  auto blackPixels = [&s] {
    const QImage& image = std::as_const(*s.Target()).Image();
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 120; ++x) n += (image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu;
    return n;
  };
  redraw(true);
  const int inked = blackPixels();
  EXPECT_GT(inked, 0);
  redraw(false);
  EXPECT_EQ(blackPixels(), 0) << "the text was not cleared";
  redraw(true);
  EXPECT_EQ(blackPixels(), inked);
}

// An arc as the first call after a clear, the same arc as before in another colour:
// every one of its rows, the first included, shows the new colour.
TEST(PictureDamage, AnArcFirstAfterAClearKeepsEveryRow) {
  auto redraw = [](Surface& s, std::uint32_t rgb) {
    s.ForeColor = Color::FromHex(kBackground & 0xFFFFFFu);
    s.FillRect(0, 0, kW, kH);
    ArcShape arc;
    arc.BorderColor = Color::FromHex(rgb);
    arc.BorderWidth = 2;
    arc.ArcAngle = 3;
    arc.Width = 30;
    arc.Height = 20;
    s.DrawObject(arc, 30, 20);
  };
  Surface again(Picture::Create(kW, kH));
  redraw(again, 0x000000);
  const std::shared_ptr<const Record> shown = again.Target()->Drawn();
  redraw(again, 0x808080);
  Surface once(Picture::Create(kW, kH));
  redraw(once, 0x808080);
  EXPECT_TRUE(std::as_const(*again.Target()).Image() == std::as_const(*once.Target()).Image());
}

// A call drawn again in another colour takes the place of the one before without
// clearing what follows it. Where the picture was all in the old colour the old call
// painted nothing, the new one paints there too: a line drawn after it must still
// lie on top where the two cross.
TEST(PictureDamage, ACallInAnotherColourPaintsBeneathWhatFollowsIt) {
  constexpr int kSide = 64;
  auto redraw = [](Surface& s, std::uint32_t ovalRgb) {
    s.ForeColor = Color::FromHex(kBackground & 0xFFFFFFu);
    s.FillRect(0, 0, kSide, kSide);
    // Black across the oval's top rows only: in white the oval paints nowhere else.
    s.ForeColor = Color::FromHex(0x000000);
    s.FillRect(0, 0, kSide, 12);
    s.ForeColor = Color::FromHex(ovalRgb);
    s.DrawOval(0, 0, kSide, kSide);
    // Red across the oval's sides, lower down.
    s.ForeColor = Color::FromHex(0xFF0000);
    s.DrawLine(0, 40, kSide - 1, 44);
  };
  Surface again(Picture::Create(kSide, kSide));
  redraw(again, kBackground & 0xFFFFFFu);
  const std::shared_ptr<const Record> shown = again.Target()->Drawn();
  redraw(again, 0x0000FF);
  QImage blank(kSide, kSide, QImage::Format_RGB32);
  blank.fill(kBackground);
  Surface once(Picture::FromImage(blank));
  redraw(once, 0x0000FF);
  const QImage& expected = std::as_const(*once.Target()).Image();
  ASSERT_EQ(expected.pixel(0, 40) & 0xFFFFFFu, 0xFF0000u) << "the line does not cross the oval's side";
  EXPECT_TRUE(std::as_const(*again.Target()).Image() == expected);
}

}  // namespace

namespace {

// A large picture redrawn as the overlay redraws: cleared, then lines with a fat pen on
// neighbouring rows and columns, in two colours, fewer or more from one redraw to the
// next, so that the clear fills now the rects drawn before and now every pixel. The
// pixels are those of the same rects filled one by one on a plain image.
TEST(PictureDamage, LargePicturesRedrawnWithFatLinesHoldThePixelsOfPlainFills) {
  constexpr int kSide = 2400;  // 23 MB of pixels
  constexpr std::uint32_t kGrid = 0xFF2080F0u;
  for (const bool isShown : {false, true}) {
    SCOPED_TRACE(isShown ? "shown" : "not shown");
    Surface s(Picture::Create(kSide, kSide));
    std::shared_ptr<const Record> shown;
    QImage expected(kSide, kSide, QImage::Format_RGB32);
    struct Redraw {
      int lines;  // a side
      int step;   // between neighbouring lines
      int pen;
    };
    // Few lines after many: the clear fills what was drawn; many after few: each row
    // and column is under some line, and the clear after fills every pixel.
    const Redraw redraws[] = {{5, 300, 3}, {1200, 2, 30}, {3, 500, 1}, {40, 1, 30}, {2, 7, 12}};
    for (const Redraw& r : redraws) {
      SCOPED_TRACE(r.lines);
      s.ForeColor = Color::FromHex(kGrid & 0xFFFFFFu);
      s.FillRect(0, 0, kSide, kSide);
      expected.fill(kGrid);
      s.PenWidth = s.PenHeight = r.pen;
      for (int k = 0; k < r.lines; ++k) {
        const std::uint32_t colour = k % 3 == 2 ? 0xFF000000u : 0xFFE0A000u;
        s.ForeColor = Color::FromHex(colour & 0xFFFFFFu);
        const int at = 10 + k * r.step;
        s.DrawLine(0, at, kSide - 1, at);
        s.DrawLine(at, 0, at, kSide - 1);
        // The pen hangs right of and below the path.
        const int thick = std::min(r.pen, kSide - at);
        if (thick > 0) {
          for (int y = at; y < at + thick; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(expected.scanLine(y));
            std::fill(row, row + kSide, colour);
          }
          for (int y = 0; y < kSide; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(expected.scanLine(y));
            std::fill(row + at, row + at + thick, colour);
          }
        }
      }
      ASSERT_TRUE(std::as_const(*s.Target()).Image() == expected);
      if (isShown) shown = s.Target()->Drawn();
    }
  }
}

}  // namespace

namespace {

// The redraws of the first test on pictures several times larger; now and then the
// picture is made anew a few pixels larger or smaller, as a drag makes it. Fewer rounds,
// each held against the same drawing painted call by call.
TEST(PictureDamage, LargePicturesRedrawnLeaveThePixelsOfAWholeClear) {
  std::mt19937 random(4181);
  int width = 2400;
  int height = 480;
  Surface s(Picture::Create(width, height));
  std::vector<int> calls;
  for (int round = 0; round < 12; ++round) {
    if (round % 3 == 2) {
      width += round % 2 ? 4 : -6;
      height += round % 2 ? 4 : -6;
      s = Surface(Picture::Create(width, height));
    }
    // Each round drops, adds or changes a few calls, or draws the same again.
    const int changes = static_cast<int>(random() % 4);
    for (int k = 0; k < changes; ++k) {
      const std::size_t at = calls.empty() ? 0 : random() % calls.size();
      const int pick = static_cast<int>(random() % 3);
      if (pick == 0 && !calls.empty()) calls.erase(calls.begin() + static_cast<long>(at));
      if (pick == 1 || calls.empty()) calls.insert(calls.begin() + static_cast<long>(at), static_cast<int>(random() % 100));
      if (pick == 2 && !calls.empty()) calls[at] = (calls[at] + kRecoloured) % (2 * kRecoloured);
    }
    while (calls.size() < 24) calls.push_back(static_cast<int>(random() % 100));
    const std::uint32_t background = round % 5 == 4 ? 0xFFE0D0C0u : kBackground;
    s.ForeColor = Color::FromHex(background & 0xFFFFFFu);
    s.FillRect(0, 0, width, height);
    for (int call : calls) Draw(s, call, width, height);
    ASSERT_TRUE(std::as_const(*s.Target()).Image() == Reference(calls, background, width, height)) << "round " << round;
  }
}

}  // namespace
