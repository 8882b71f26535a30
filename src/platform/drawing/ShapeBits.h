#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/drawing/FrameCompose.h"
#include "platform/drawing/Picture.h"

// A window cut to the pixels its mask lets through, as a bitmap (QImage::Format_MonoLSB,
// 1 where the pixel shows): the mask's record painted a band at a time into `band`, size
// pixels from the top left (at least one, all 0, where size is empty). `table` decides
// from a mask pixel's red whether it shows.
QImage ShapeBits(const Record* mask, const QSize& size, const OpacityTable& table, BandBuffer& band);

// The bitmap made anew where `changed` reaches (a band of rows at a time, over the
// columns the region reaches there), from the mask's record; the rest as it was. Says
// how many pixels it painted, and where a bit changed (the bands in which one did).
struct ShapeRepaint {
  long long painted = 0;
  QRegion changed;
};
ShapeRepaint RepaintShapeBits(const Record* mask, QImage& bits, const QRegion& changed, const OpacityTable& table,
                              BandBuffer& band);

// The part of `within` where the bitmap shows, in rects a row band at a time (as QRegion
// bands them). A gap narrower than kShapeGap pixels in a row is filled: each rect costs a
// request of its own, worth about that many pixels, where a window's pixels travel to the
// window system over the connection.
inline constexpr int kShapeGap = 8;
QRegion ShownRegion(const QImage& bits, const QRect& within);

// The rects of the bitmap's 1 bits, a row band at a time as in ShownRegion but no gap
// filled; nothing where they are more than `most`.
std::optional<std::vector<QRect>> ShapeRects(const QImage& bits, std::size_t most);
