// The program's copy of the screen under its overlay, on an X server of the test's own
// whose compositing manager is slow to draw: the copy takes the overlay off its frame,
// and must wait until the manager has put the frameless grid on the screen, or it holds
// the frame the screen still shows.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/OwnDisplay.h"
#include "e2e/StandInCompositor.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"

namespace {

using e2e::kBelowColour;
using e2e::kBorder;
using e2e::Near;
using e2e::WaitUntil;
using Option = OptionControls::Option;
namespace LM = LanguageModule;

// The manager draws each half of the screen this long after the other, the first this
// long after a window's drawing: far more than a capture that does not wait takes to
// follow the paint, far less than the half second the program waits at most.
constexpr int kHalfDelayMs = 60;

// The screen, 1280 x 800, is drawn in halves that meet at row 400; the overlay, the
// plain grid of 324 x 200 in a ring of 12 (348 x 224), stands across that row.
constexpr QSize kScreen(1280, 800);
constexpr int kWidth = e2e::kGridWidth + 2 * kBorder;
constexpr int kHeight = e2e::kGridHeight + 2 * kBorder;
const QRect kOverlay(40, 300, kWidth, kHeight);
constexpr QRgb kRed = 0xFFFF0000;

// The plain grid in pure red at kOverlay, with a frame of lines and light bars in its
// ring, no title, footer or notes; the main window beside it.
ControlModule::SettingsRecord FramedGrid() {
  ControlModule::SettingsRecord r = ControlModule::CaptureSettings();
  r.Option(Option::CWAxisH) = LM::Text(LM::WordTopBottom);
  r.Option(Option::CWAxisV) = LM::Text(LM::WordLeftRight);
  r.Option(Option::CWBorder) = QString::number(kBorder);
  r.Option(Option::CWBorderType) = LM::Text(LM::WordLineLight);
  r.Option(Option::CWBrush) = QStringLiteral("1");
  r.Option(Option::CWGridWidth) = QString::number(e2e::kGridWidth);
  r.Option(Option::CWGridHeight) = QString::number(e2e::kGridHeight);
  r.Option(Option::CWLineCountH) = QStringLiteral("2");
  r.Option(Option::CWLineCountV) = QStringLiteral("2");
  r.Option(Option::CWRatio) = LM::Text(LM::WordPhi);
  r.Option(Option::CWShape) = LM::Text(LM::WordRectangle);
  r.CWGridTitle.clear();
  r.CWGridFooter.clear();
  r.CWIndicator = false;
  r.CWSaveLast = false;
  r.CWTransparency = 100;
  r.Red = 255;
  r.Green = 0;
  r.Blue = 0;
  r.OverlayLeft = kOverlay.x();
  r.OverlayTop = kOverlay.y();
  r.WindowLeft = 600;
  r.WindowTop = 40;
  return r;
}

// Pixels of the ring round the grid that do not show the screen's background, in the
// rows from `top` to `bottom` (exclusive), by default all of them.
int FramePixels(const QImage& shot, int top = 0, int bottom = kHeight) {
  int count = 0;
  for (int y = top; y < std::min(bottom, shot.height()); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const bool ring = x < kBorder || y < kBorder || x >= kWidth - kBorder || y >= kHeight - kBorder;
      if (ring && !Near(shot.pixel(x, y), kBelowColour)) ++count;
    }
  return count;
}

// Down column `column` and along row `row`: red on the grid's lines, the background
// everywhere else, the ring included.
::testing::AssertionResult FramelessGrid(const QImage& shot, int column, int row) {
  for (int y = 0; y < kHeight; ++y) {
    const bool line = e2e::kPlainRows.count(y) > 0;
    if (!Near(shot.pixel(column, y), line ? kRed : kBelowColour))
      return ::testing::AssertionFailure() << "row " << y << " of column " << column << " is " << std::hex
                                           << shot.pixel(column, y);
  }
  for (int x = 0; x < kWidth; ++x) {
    const bool line = e2e::kPlainColumns.count(x) > 0;
    if (!Near(shot.pixel(x, row), line ? kRed : kBelowColour))
      return ::testing::AssertionFailure() << "column " << x << " of row " << row << " is " << std::hex
                                           << shot.pixel(x, row);
  }
  return ::testing::AssertionSuccess();
}

// What the screen shows in that area, read from the root window.
QImage ScreenArea(e2e::XPeer& x, const QRect& area) {
  QImage shot;
  xcb_get_image_reply_t* image = xcb_get_image_reply(
      x.Connection(),
      xcb_get_image(x.Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root(), static_cast<std::int16_t>(area.x()),
                    static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), ~0u),
      nullptr);
  if (image && xcb_get_image_data_length(image) == area.width() * area.height() * 4)
    shot = QImage(xcb_get_image_data(image), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
               .copy();
  free(image);
  return shot;
}

// The picture on the display's clipboard, asked of its owner as PNG on a connection of
// the test's own.
class ClipboardPicture {
 public:
  explicit ClipboardPicture(const QByteArray& display) : x_(display) {
    if (!x_.Ok()) return;
    window_ = xcb_generate_id(x_.Connection());
    xcb_create_window(x_.Connection(), XCB_COPY_FROM_PARENT, window_, x_.Root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  }

  // Asks until a picture comes: the owner may take the clipboard before it holds the
  // picture, and its toolkit gives up on a request it was too busy to answer in time.
  QImage Wait(int ms) {
    QImage picture;
    WaitUntil(
        [&] {
          picture = Ask();
          return !picture.isNull();
        },
        ms);
    return picture;
  }

 private:
  QImage Ask() {
    if (window_ == XCB_WINDOW_NONE || !x_.Owned("CLIPBOARD")) return {};
    xcb_connection_t* c = x_.Connection();
    const xcb_atom_t property = x_.Atom("LX_COPIED");
    xcb_convert_selection(c, window_, x_.Atom("CLIPBOARD"), x_.Atom("image/png"), property, XCB_CURRENT_TIME);
    xcb_flush(c);
    bool answered = false, given = false;
    WaitUntil(
        [&] {
          while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
              const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
              if (notify->requestor == window_) {
                answered = true;
                given = notify->property == property;
              }
            }
            free(event);
          }
          return answered;
        },
        e2e::kAnswerMs);
    if (!given) return {};
    QImage picture;
    // Whole, in one property: a few kilobytes of PNG.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 1, window_, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 16 * 1024 * 1024), nullptr);
    if (reply && reply->type != x_.Atom("INCR"))
      picture = QImage::fromData(static_cast<const uchar*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply), "PNG");
    free(reply);
    return picture;
  }

  e2e::XPeer x_;
  xcb_window_t window_ = XCB_WINDOW_NONE;
};

class CompositedCopyE2E : public e2e::E2ETest {
 protected:
  CompositedCopyE2E() : E2ETest({"Xvfb", "xdotool"}) {}
};

// Ctrl+C copies the screen under the overlay without the overlay's frame. The frame
// goes as the copy begins; the manager draws the frameless overlay a little later, the
// top of it first: a copy that does not wait until the manager has drawn all of it
// holds the frame, or part of it.
TEST_F(CompositedCopyE2E, ACopyWaitsUntilASlowCompositingManagerHasDrawnTheGridWithoutItsFrame) {
  const e2e::OwnDisplay screen(QStringLiteral("%1x%2").arg(kScreen.width()).arg(kScreen.height()), e2e::kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  const e2e::StandInCompositor manager(screen.Name(), kBelowColour, kHalfDelayMs);
  ASSERT_TRUE(manager.Ok()) << "the display cannot be composited (Composite, DAMAGE, XRender)";
  e2e::LaunchedProgram program(FramedGrid(), {{}, {}, screen.Name()});
  ASSERT_TRUE(program.WaitForWindows());
  e2e::XPeer& x = program.Peer();
  ASSERT_TRUE(x.Owned("_NET_WM_CM_S0"));
  ASSERT_EQ(program.Geometry(program.Overlay()), kOverlay);
  QImage shown;
  // Both halves of the screen show the frame: its top bar and its bottom one.
  ASSERT_TRUE(WaitUntil(
      [&] {
        shown = ScreenArea(x, kOverlay);
        return FramePixels(shown, 0, kBorder) > 0 && FramePixels(shown, kHeight - kBorder) > 0;
      },
      e2e::kAnswerMs))
      << "the screen never showed the overlay's frame";
  e2e::SaveArtifact(shown, QStringLiteral("composited-copy-screen-before.png"));

  ClipboardPicture clipboard(screen.Name());
  ASSERT_TRUE(program.FocusMainWindow());
  ASSERT_TRUE(e2e::Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+c")},
                           screen.Name()));
  const QImage copied = clipboard.Wait(kPatienceMs).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(copied.isNull()) << "Ctrl+C put no picture on the clipboard";
  e2e::SaveArtifact(copied, QStringLiteral("composited-copy.png"));
  ASSERT_EQ(copied.size(), kOverlay.size());
  EXPECT_EQ(FramePixels(copied), 0) << "the copy holds the frame the screen showed before";
  // Above the middle of the screen and below it, down and across.
  EXPECT_TRUE(FramelessGrid(copied, 60, 50));
  EXPECT_TRUE(FramelessGrid(copied, 300, 180));
}

}  // namespace
