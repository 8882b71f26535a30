// A window cut to its mask's shape shows exactly the mask's pixels that are not white,
// however its lines fall against the eight pixels passed over at a time where the mask
// is white: lines every 8 to 16 pixels (every spacing modulo 8), at each of the eight
// offsets, 1 to 3 pixels wide, in black, grey or a white not quite full, across a band
// of rows' edge and up to a row's last pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing/FrameCompose.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/ShapeBits.h"

namespace {

// 101 pixels: a row's last pixels are fewer than eight past its last multiple of eight.
constexpr int kW = 101;
// Row y: lines from offset y % 8, 1 + y / 16 pixels wide; 48 rows reach past the first
// band of rows the mask is made in.
constexpr int kH = 48;
int OffsetOf(int y) { return y % 8; }
int WidthOf(int y) { return 1 + y / 16; }

bool OnLine(int x, int y, int spacing) { return x >= OffsetOf(y) && (x - OffsetOf(y)) % spacing < WidthOf(y); }

TEST(ShapeBits, EveryPixelOfTheLinesShowsAndNoneBetween) {
  struct Ink {
    const char* name;
    QRgb colour;
  };
  const Ink inks[] = {{"black", 0xFF000000}, {"grey", 0xFF808080}, {"almost white", 0xFFFEFEFE}};
  for (int spacing = 8; spacing <= 16; ++spacing) {
    for (const Ink& ink : inks) {
      SCOPED_TRACE("every " + std::to_string(spacing) + ", " + ink.name);
      PicturePtr mask = Picture::Create(kW, kH, PictureUse::Mask);
      QImage& image = mask->Image();
      image.fill(0xFFFFFFFF);
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          if (OnLine(x, y, spacing)) image.setPixel(x, y, ink.colour);
      BandBuffer band;
      const QImage bits = ShapeBits(mask->Drawn().get(), QSize(kW, kH), FrameTable(true, 1.0), band);
      ASSERT_EQ(bits.size(), QSize(kW, kH));
      ASSERT_EQ(bits.format(), QImage::Format_MonoLSB);
      int wrong = 0;
      std::string named;
      for (int y = 0; y < kH; ++y) {
        const uchar* row = bits.constScanLine(y);
        for (int x = 0; x < kW; ++x) {
          const bool shows = (row[x >> 3] >> (x & 7)) & 1;
          if (shows == OnLine(x, y, spacing)) continue;
          if (++wrong <= 4)
            named += " (" + std::to_string(x) + ", " + std::to_string(y) + ")" + (shows ? " shows" : " hides");
        }
      }
      EXPECT_EQ(wrong, 0) << "pixels wrong:" << named;
    }
  }
}

}  // namespace

namespace {

// A bitmap of the given width whose every row shows [from, width): the last run reaches the
// row's end, which for widths that are a multiple of 32 is the end of the row's last word.
QImage BitsShowingFrom(int width, int height, int from) {
  QImage bits(width, height, QImage::Format_MonoLSB);
  bits.fill(0);
  for (int y = 0; y < height; ++y)
    for (int x = from; x < width; ++x) bits.scanLine(y)[x >> 3] |= static_cast<uchar>(1u << (x & 7));
  return bits;
}

}  // namespace

// The rects of a shape cover exactly its shown pixels, also where a run ends on the row's
// (and the image's) last pixel: the scan must stop there, not read the word after it.
TEST(ShapeBits, RectsOfRunsThatReachTheRowsEndCoverThemExactly) {
  for (const int width : {32, 33, 64, 96, 101}) {
    for (const int from : {0, 5, 31}) {
      SCOPED_TRACE("width " + std::to_string(width) + " from " + std::to_string(from));
      const QImage bits = BitsShowingFrom(width, 3, from);
      const QRegion expected(QRect(from, 0, width - from, 3));
      EXPECT_EQ(ShownRegion(bits, bits.rect()), expected);
      const std::optional<std::vector<QRect>> rects = ShapeRects(bits, 1000);
      ASSERT_TRUE(rects.has_value());
      QRegion covered;
      for (const QRect& r : *rects) covered += r;
      EXPECT_EQ(covered, expected);
    }
  }
}

// The bitmap made anew in part, where a mask's lines changed, holds what one made whole
// from the new mask holds, wherever the part begins and ends against a byte's eight
// pixels; and it names where a bit changed, nothing where none did.
TEST(ShapeBits, MadeAnewWhereTheMaskChangedItHoldsWhatAWholeBitmapHolds) {
  struct Change {
    const char* what;
    QRect area;      // painted anew
    int spacing;     // the lines there afterwards (0: none)
    bool anyChange;  // a bit there changes
  };
  const Change changes[] = {
      {"lines closer in a part starting mid-byte", QRect(13, 3, 37, 30), 9, true},
      {"the lines gone from a part ending mid-byte", QRect(0, 20, 61, 20), 0, true},
      {"a part across a band of rows' edge to the row's end", QRect(40, 25, 61, 15), 11, true},
      {"the same lines painted again", QRect(5, 5, 30, 10), 12, false},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    PicturePtr mask = Picture::Create(kW, kH, PictureUse::Mask);
    QImage& image = mask->Image();
    image.fill(0xFFFFFFFF);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (OnLine(x, y, 12)) image.setPixel(x, y, 0xFF000000);
    BandBuffer band;
    QImage bits = ShapeBits(mask->Drawn().get(), QSize(kW, kH), FrameTable(true, 1.0), band);
    for (int y = change.area.top(); y <= change.area.bottom(); ++y)
      for (int x = change.area.left(); x <= change.area.right(); ++x)
        image.setPixel(x, y, change.spacing > 0 && OnLine(x, y, change.spacing) ? 0xFF000000 : 0xFFFFFFFF);
    const ShapeRepaint repaint =
        RepaintShapeBits(mask->Drawn().get(), bits, QRegion(change.area), FrameTable(true, 1.0), band);
    const QImage whole = ShapeBits(mask->Drawn().get(), QSize(kW, kH), FrameTable(true, 1.0), band);
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        wrong += ((bits.constScanLine(y)[x >> 3] >> (x & 7)) & 1) != ((whole.constScanLine(y)[x >> 3] >> (x & 7)) & 1);
    EXPECT_EQ(wrong, 0) << "pixels unlike the whole bitmap's";
    EXPECT_EQ(repaint.painted, static_cast<long long>(change.area.width()) * change.area.height());
    EXPECT_EQ(!repaint.changed.isEmpty(), change.anyChange);
    EXPECT_TRUE((repaint.changed - QRegion(change.area)).isEmpty()) << "a change named outside what changed";
  }
}
