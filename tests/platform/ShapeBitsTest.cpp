// A window cut to its mask's shape shows exactly the mask's pixels that are not white,
// however its lines fall against the eight pixels passed over at a time where the mask
// is white: lines every 8 to 16 pixels (every spacing modulo 8), at each of the eight
// offsets, 1 to 3 pixels wide, in black, grey or a white not quite full, across a band
// of rows' edge and up to a row's last pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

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
