#pragma once

#include <functional>
#include <string>

#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "overlay/figures/FigurePass.h"

// What the figure tests compare a drawer's mask with: a mask of the overlay's size
// drawn straight from the shapes a figure's table gives, black with the figure pen.
class FigureTest : public OverlayTest {
 protected:
  static FigurePass PassOf(int pass) {
    return FigurePass{CM::Pictures.pg, CM::Pictures.mg, pass, CM::Grid.GridXYOrigin, CM::Grid.GridWidth, CM::Grid.GridHeight,
                      DataWindow::Instance()->Lists(), CM::Pictures.o->Memory()};
  }

  static PicturePtr Reference(const std::function<void(Surface&)>& draw) {
    PicturePtr ref = Picture::Create(O().Width(), O().Height());
    Surface s(ref);
    s.ForeColor = Color::FromHex(0xFFFFFF);
    s.FillRect(0, 0, s.Width(), s.Height());
    s.ForeColor = Color::FromHex(0x000000);
    s.PenWidth = CM::Grid.Brush;
    s.PenHeight = CM::Grid.Brush;
    draw(s);
    return ref;
  }

  // The first pixel where the mask and the reference differ, or "". Whole rows are
  // compared first: the pictures are large, and most rows agree.
  static std::string FirstDifference(const PicturePtr& ref) {
    const QImage mask = O().Mask()->Image().convertToFormat(QImage::Format_RGB32);
    const QImage want = ref->Image().convertToFormat(QImage::Format_RGB32);
    if (mask.size() != want.size()) return "the mask is not of the reference's size";
    for (int y = 0; y < mask.height(); ++y) {
      const auto* got = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
      const auto* should = reinterpret_cast<const QRgb*>(want.constScanLine(y));
      for (int x = 0; x < mask.width(); ++x)
        if ((got[x] & 0xFFFFFFu) != (should[x] & 0xFFFFFFu))
          return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                 QString::number(got[x] & 0xFFFFFFu, 16).toStdString() + ", should be " +
                 QString::number(should[x] & 0xFFFFFFu, 16).toStdString();
    }
    return {};
  }

  static bool MaskEmpty() {
    for (int y = 0; y < O().Height(); ++y)
      for (int x = 0; x < O().Width(); ++x)
        if (MaskAt(x, y) != Color::FromHex(0xFFFFFF)) return false;
    return true;
  }
};
