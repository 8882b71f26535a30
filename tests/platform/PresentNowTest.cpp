// A capture reads the screen in the same instant as the change before it, before the
// program is back in its event loop: whatever a window was asked to show must be put
// there first, also when the change shows a window that was hidden.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <utility>

#include "Patience.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/floating/PresentNow.h"
#include "platform/drawing/Surface.h"

namespace {

constexpr int kW = 60;
constexpr int kH = 40;

// What the window's backing store holds, as the screen would show it; null when the
// window has no store of images.
QImage Stored(QWidget& w) {
  const auto* store = w.backingStore() ? dynamic_cast<const QImage*>(w.backingStore()->paintDevice()) : nullptr;
  return store ? store->copy(0, 0, kW, kH).convertToFormat(QImage::Format_RGB32) : QImage();
}

// An overlay showing its picture fully: a colour, and a bar in another.
void Draw(OverlayWindow& w, std::uint32_t colour) {
  Surface pict(Picture::Create(kW, kH));
  Surface mask(Picture::Create(kW, kH));
  pict.ForeColor = Color::FromHex(colour);
  mask.ForeColor = Color::FromHex(0x000000);
  for (Surface* s : {&pict, &mask}) s->FillRect(0, 0, kW, kH);
  pict.ForeColor = Color::FromHex(0xF0E020);
  pict.FillRect(10, 5, 8, 30);
  w.SetPict(pict.Target());
  w.SetMask(mask.Target());
  w.Update();
}

QImage Expected(std::uint32_t colour) {
  QImage image(kW, kH, QImage::Format_RGB32);
  image.fill(0xFF000000u | colour);
  for (int y = 5; y < 35; ++y)
    for (int x = 10; x < 18; ++x) image.setPixel(x, y, 0xFFF0E020u);
  return image;
}

// Each case changes a window the way a command does and presents it at once: the
// window shows, and its pixels are those of the change, with no event handled between.
TEST(PresentNow, PutsWhatAWindowWasAskedToShowOnTheScreenAtOnce) {
  struct Case {
    const char* name;
    bool shownBefore;  // the window showed before the change
    bool hide;         // the change hides it and shows it again, as a view preset does
  };
  const Case cases[] = {
      {"a hidden window shown and drawn", false, false},
      {"a hidden window hidden, drawn and shown", false, true},
      {"a shown window drawn anew", true, false},
      {"a shown window hidden, drawn and shown again", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWindow w(30, 20, kW, kH, true, true);
    if (c.shownBefore) {
      Draw(w, 0x2040C0);
      w.UpdateShow();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
      ASSERT_TRUE(QTest::qWaitFor([&] { return Stored(w) == Expected(0x2040C0); }, kPatienceMs));
    }
    if (c.hide) w.SetVisible(false);
    Draw(w, 0xC02040);
    w.Move(40, 25);
    w.SetVisible(true);
    PresentNow(w);
    EXPECT_TRUE(w.isVisible()) << "the window was not on the screen for the capture";
    EXPECT_EQ(w.pos(), QPoint(40, 25));
    EXPECT_FALSE(w.RenderPending());
    if (c.shownBefore) {
      EXPECT_TRUE(Stored(w) == Expected(0xC02040)) << "the capture would show the pixels before the change";
    }
  }
}

// A window asked to hide is hidden when presented, and one never shown stays so.
TEST(PresentNow, LeavesAWindowHiddenThatWasAskedToHide) {
  OverlayWindow never(30, 20, kW, kH, true, true);
  Draw(never, 0x2040C0);
  PresentNow(never);
  EXPECT_FALSE(never.isVisible());

  OverlayWindow hidden(30, 20, kW, kH, true, true);
  Draw(hidden, 0x2040C0);
  hidden.UpdateShow();
  ASSERT_TRUE(hidden.isVisible());
  hidden.SetVisible(false);
  PresentNow(hidden);
  EXPECT_FALSE(hidden.isVisible());
}

}  // namespace
