#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FreshStateFixture.h"
#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/KeyState.h"
#include "platform/floating/OverlayWindow.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/drawing/Surface.h"

namespace {

// What the overlay shows for one pixel: the picture at opacity alpha * (255 - red of mask) / 255,
// premultiplied.
struct Expected {
  double a, r, g, b;
};

Expected Formula(QRgb pict, QRgb mask, double alpha) {
  const double opacity = alpha * (255 - qRed(mask)) / 255.0;
  return {255 * opacity, qRed(pict) * opacity, qGreen(pict) * opacity, qBlue(pict) * opacity};
}

::testing::AssertionResult Near(QRgb got, const Expected& want, double tolerance) {
  const double parts[4][2] = {{double(qAlpha(got)), want.a},
                              {double(qRed(got)), want.r},
                              {double(qGreen(got)), want.g},
                              {double(qBlue(got)), want.b}};
  for (const auto& p : parts)
    if (std::abs(p[0] - p[1]) > tolerance)
      return ::testing::AssertionFailure() << "got " << std::hex << got << std::dec << ", want a=" << want.a
                                           << " r=" << want.r << " g=" << want.g << " b=" << want.b;
  return ::testing::AssertionSuccess();
}

QImage Filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(QColor::fromRgb(colour));
  return image;
}

QRgb FramePixel(const QImage& frame, int x, int y) {
  return reinterpret_cast<const QRgb*>(frame.constScanLine(y))[x];
}

struct ComposeCase {
  const char* name;
  QRgb pict;
  QRgb mask;
  QImage::Format maskFormat;
  double alpha;
  QRgb exact;      // the premultiplied pixel expected exactly, when known
  bool exactKnown;
};

}  // namespace

// The named cases of the mask's meaning, each checked exactly where the result is exact
// and against the formula everywhere.
TEST(OverlayCompose, MaskAndAlphaCases) {
  const ComposeCase cases[] = {
      {"black shows the picture", 0xFF2040C0, 0xFF000000, QImage::Format_RGB32, 1.0, 0xFF2040C0, true},
      {"white hides", 0xFF2040C0, 0xFFFFFFFF, QImage::Format_RGB32, 1.0, 0x00000000, true},
      {"red 255 hides whatever green and blue say", 0xFF2040C0, 0xFFFF0000, QImage::Format_RGB32, 1.0, 0, true},
      {"a colour with red 0 shows fully", 0xFFE01010, 0xFF00C080, QImage::Format_RGB32, 1.0, 0xFFE01010, true},
      {"grey 0x80 shows about half", 0xFFE01010, 0xFF808080, QImage::Format_RGB32, 1.0, 0, false},
      {"grey from an 8-bit grey mask", 0xFFE01010, 0xFF808080, QImage::Format_Grayscale8, 1.0, 0, false},
      {"alpha 0 shows nothing", 0xFFE01010, 0xFF000000, QImage::Format_RGB32, 0.0, 0x00000000, true},
      {"alpha 0.5 black mask is half opaque", 0xFFE01010, 0xFF000000, QImage::Format_RGB32, 0.5, 0, false},
      {"alpha 0.5 through grey", 0xFFFFFFFF, 0xFF404040, QImage::Format_RGB32, 0.5, 0, false},
      {"white picture through black", 0xFFFFFFFF, 0xFF000000, QImage::Format_RGB32, 1.0, 0xFFFFFFFF, true},
  };
  for (const ComposeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage pict = Filled(7, 5, c.pict);
    const QImage mask = Filled(7, 5, c.mask, c.maskFormat);
    QImage frame;
    ComposeImages(pict, mask, c.alpha, frame);
    ASSERT_EQ(frame.size(), pict.size());
    ASSERT_EQ(frame.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) {
        const QRgb got = FramePixel(frame, x, y);
        if (c.exactKnown) {
          ASSERT_EQ(got, c.exact) << "at " << x << "," << y;
        }
        ASSERT_TRUE(Near(got, Formula(c.pict, mask.pixel(x, y), c.alpha), 1.0)) << "at " << x << "," << y;
      }
  }
}

// Every mask level at several alphas, over pixels of differing colours and at every
// position in a row, so that a swapped channel, a wrong table entry, a rounding slip
// or a row's ragged end shows.
TEST(OverlayCompose, EveryMaskLevelFollowsTheFormula) {
  constexpr int kWidth = 263;  // not a multiple of the groups the compose works in
  QImage pict(kWidth, 3, QImage::Format_RGB32);
  QImage mask(kWidth, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < kWidth; ++x) {
      pict.setPixel(x, y, qRgb((x * 7 + y * 50) & 0xFF, (x * 13 + 90) & 0xFF, (255 - x + y * 30) & 0xFF));
      mask.setPixel(x, y, qRgb((x + y * 3) % 256, (x * 3) & 0xFF, y * 100));
    }
  for (double alpha : {1.0, 0.73, 0.5, 0.01, 0.0}) {
    SCOPED_TRACE("alpha " + std::to_string(alpha));
    QImage frame;
    ComposeImages(pict, mask, alpha, frame);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const QRgb got = FramePixel(frame, x, y);
        ASSERT_TRUE(Near(got, Formula(pict.pixel(x, y), mask.pixel(x, y), alpha), 1.0)) << "at " << x << "," << y;
        // A premultiplied pixel never has a colour component above its alpha.
        ASSERT_LE(qRed(got), qAlpha(got));
        ASSERT_LE(qGreen(got), qAlpha(got));
        ASSERT_LE(qBlue(got), qAlpha(got));
      }
  }
}

// Frames larger than the caches are written another way (aligned streaming stores
// after a per-row lead-in); rows of such a frame must equal the same rows composed
// on their own.
TEST(OverlayCompose, LargeFramesComposeLikeSmallOnes) {
  constexpr int kWidth = 2101;  // odd, so that rows start at every alignment
  constexpr int kHeight = 2100;
  QImage pict(kWidth, kHeight, QImage::Format_RGB32);
  QImage mask(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    auto* p = reinterpret_cast<QRgb*>(pict.scanLine(y));
    auto* m = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      p[x] = qRgb((x * 5 + y) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF);
      const int band = (x / 13 + y / 17) % 4;
      m[x] = band == 0 ? 0xFF000000u : band == 1 ? qRgb((x + y) & 0xFF, 9, 9) : 0xFFFFFFFFu;
    }
  }
  QImage frame;
  ComposeImages(pict, mask, 0.8, frame);
  ASSERT_EQ(frame.size(), pict.size());
  for (int y = 0; y < kHeight; y += 97) {
    QImage rowFrame;
    ComposeImages(pict.copy(0, y, kWidth, 1), mask.copy(0, y, kWidth, 1), 0.8, rowFrame);
    ASSERT_EQ(std::memcmp(frame.constScanLine(y), rowFrame.constScanLine(0), kWidth * 4), 0) << "row " << y;
  }
  EXPECT_TRUE(Near(FramePixel(frame, 2100, 2099), Formula(pict.pixel(2100, 2099), mask.pixel(2100, 2099), 0.8), 1));
}

// A paint composes the pictures a band of rows at a time, in two buffers kept from
// paint to paint. Whatever sizes the bands come in, fresh or after others larger or
// smaller, all the rows of a band lie within its buffer: a buffer a row short takes a
// paint past its end. Every pixel is written, as a paint writes them.
TEST(OverlayCompose, EveryBandLiesWithinItsBuffer) {
  const auto expectWithin = [](BandBuffer& buffer, const QSize& size) {
    QImage band = buffer.Band(size);
    ASSERT_EQ(band.size(), size);
    ASSERT_EQ(band.format(), QImage::Format_RGB32);
    const auto* room = reinterpret_cast<const uchar*>(buffer.Pixels());
    ASSERT_GE(band.constBits(), room);
    ASSERT_LE(band.constBits() + band.sizeInBytes(), room + buffer.Room() * sizeof(std::uint32_t))
        << size.width() << " x " << size.height();
    band.fill(0xFF123456u);
    ASSERT_EQ(band.constBits(), reinterpret_cast<const uchar*>(buffer.Pixels())) << "the band is the buffer's";
    ASSERT_EQ(band.pixel(size.width() - 1, size.height() - 1), 0xFF123456u);
  };
  for (const int width : {1, 3, 348, 7000, kMaxPictureSide})
    for (int rows = 1; rows <= kIndexRows; ++rows) {
      SCOPED_TRACE(testing::Message() << "a fresh buffer, " << width << " x " << rows);
      BandBuffer fresh;
      expectWithin(fresh, QSize(width, rows));
    }
  BandBuffer kept;
  for (const QSize& size : {QSize(7, 1), QSize(7, 2), QSize(8, 2), QSize(348, 3), QSize(348, kIndexRows), QSize(1, 1),
                            QSize(7000, 4), QSize(7000, 5), QSize(7000, kIndexRows), QSize(kMaxPictureSide, 1),
                            QSize(kMaxPictureSide, kIndexRows), QSize(2, 2)}) {
    SCOPED_TRACE(testing::Message() << "a kept buffer, " << size.width() << " x " << size.height());
    expectWithin(kept, size);
  }
}

// Over a target that needs nothing where the mask hides (Qt's cleared store of a
// translucent window), a grid's lines go straight into it as the frame pixels they make,
// however densely they lie: the band buffers compose only what the records do not know
// as lines in their own colours (here the picture's line of another colour, a column of
// it). Elsewhere a band the lines cover much of is composed whole, every pixel written.
// A grid drawn twice over, as a figure's two passes draw it, is the same grid. The
// frames are held to the formula at every pixel.
TEST(OverlayCompose, OverAClearTargetADenseGridsLinesGoStraightIn) {
  constexpr int kW = 300, kH = 70;  // three bands of rows, the last part of one
  struct Case {
    const char* name;
    bool clear;                 // the target transparent black where the compose begins
    std::uint32_t maskColour;   // the mask's own colour
    bool pictLine;              // the picture's line in another colour, at column 101
    long long composed;         // pixels through the band buffers
  };
  const Case cases[] = {
      {"a clear target", true, 0xFFFFFF, false, 0},
      {"a clear target, a line of the picture's own", true, 0xFFFFFF, true, kH},
      {"a target holding pixels", false, 0xFFFFFF, false, kW * kH},
      {"a clear target, the mask's own colour showing", true, 0x808080, false, kW * kH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface pict(Picture::Create(kW, kH));
    Surface mask(Picture::Create(kW, kH, PictureUse::Mask));
    pict.ForeColor = Color::FromHex(0x20A0E0);
    pict.FillRect(0, 0, kW, kH);
    mask.ForeColor = Color::FromHex(c.maskColour);
    mask.FillRect(0, 0, kW, kH);
    for (int pass = 0; pass < 2; ++pass) {
      // A line on every other column and row: they cover every row of each band whole.
      mask.ForeColor = Color::FromHex(0x000000);
      for (int x = 0; x < kW; x += 2) mask.DrawLine(x, 0, x, kH - 1);
      for (int y = 0; y < kH; y += 2) mask.DrawLine(0, y, kW - 1, y);
    }
    if (c.pictLine) {
      pict.ForeColor = Color::FromHex(0xE0A000);
      pict.DrawLine(101, 0, 101, kH - 1);
    }
    QImage frame(kW, kH, QImage::Format_ARGB32_Premultiplied);
    frame.fill(c.clear ? 0u : 0x12345678u);
    BandBuffer bandPict, bandMask;
    const long long composed =
        ComposeRecords(pict.Target()->Drawn().get(), mask.Target()->Drawn().get(), FrameTable(false, 1.0),
                       frame.rect(), frame, QPoint(), bandPict, bandMask, c.clear);
    EXPECT_EQ(composed, c.composed);
    const QImage p = std::as_const(*pict.Target()).Image(), m = std::as_const(*mask.Target()).Image();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        ASSERT_TRUE(Near(FramePixel(frame, x, y), Formula(p.pixel(x, y), m.pixel(x, y), 1.0), 1.0))
            << "at " << x << "," << y;
  }
}

TEST(OverlayCompose, AlphaOutsideRangeIsClamped) {
  const QImage pict = Filled(3, 3, 0xFF806040);
  const QImage mask = Filled(3, 3, 0xFF000000);
  struct {
    double alpha;
    QRgb want;
  } const cases[] = {{2.5, 0xFF806040}, {-1.0, 0}, {std::numeric_limits<double>::infinity(), 0xFF806040},
                     {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    QImage frame;
    ComposeImages(pict, mask, c.alpha, frame);
    EXPECT_EQ(FramePixel(frame, 1, 1), c.want) << "alpha " << c.alpha;
  }
}

// Picture and mask of different sizes: the overlap is composed, the rest of the
// frame (the picture's size) is transparent; nothing is read outside either image.
TEST(OverlayCompose, MismatchedOrMissingImagesComposeTheOverlap) {
  const QImage pict = Filled(10, 8, 0xFF112233);
  struct {
    const char* name;
    QImage mask;
    int overlapW, overlapH;
  } const cases[] = {
      {"mask narrower and taller", Filled(6, 12, 0xFF000000), 6, 8},
      {"mask larger both ways", Filled(30, 30, 0xFF000000), 10, 8},
      {"mask smaller both ways", Filled(3, 2, 0xFF000000), 3, 2},
      {"no mask", QImage(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QImage frame = Filled(50, 50, 0xFFFFFFFF);  // a stale frame of another size is replaced
    ComposeImages(pict, c.mask, 1.0, frame);
    ASSERT_EQ(frame.size(), pict.size());
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool inside = x < c.overlapW && y < c.overlapH;
        ASSERT_EQ(FramePixel(frame, x, y), inside ? 0xFF112233u : 0u) << "at " << x << "," << y;
      }
  }
  QImage frame = Filled(4, 4, 0xFFFFFFFF);
  ComposeImages(QImage(), Filled(4, 4, 0xFF000000), 1.0, frame);
  EXPECT_TRUE(frame.isNull());
}

namespace {

// Counts the show and hide events a widget receives.
class ShowHideCounter : public QObject {
 public:
  int shows = 0;
  int hides = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shows;
    if (event->type() == QEvent::Hide) ++hides;
    return QObject::eventFilter(watched, event);
  }
};

// An overlay that records the mouse events the component hands on.
class RecordingOverlay : public OverlayWindow {
 public:
  RecordingOverlay() : OverlayWindow(200, 150, 120, 80, false, true) {}
  bool answer = false;
  std::vector<std::string> log;

 protected:
  bool MouseDown(int x, int y) override {
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return answer;
  }
  void MouseDragged(int x, int y) override { log.push_back("drag " + std::to_string(x) + "," + std::to_string(y)); }
  void MouseMoved(int x, int y) override { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void MouseUp(int x, int y) override { log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
};

void Send(QWidget& w, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(local), QPointF(w.mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

// An event whose local position is stale: the window moved after the window system
// placed the pointer in it, and only the screen position is still right.
void SendAt(QWidget& w, QEvent::Type type, QPoint staleLocal, QPoint onScreen, Qt::MouseButton button,
            Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(staleLocal), QPointF(onScreen), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &event);
}

// Lets the event loop come round: every event posted so far is delivered, with what
// it posts in turn, and the window has ended any turn asked for. What a test checks
// afterwards has happened, or will not come of what was done before.
::testing::AssertionResult Settled(const FloatingWindow* w = nullptr) {
  const bool ended = QTest::qWaitFor(
      [w] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return !w || !w->RenderPending();
      },
      kPatienceMs);
  if (!ended) return ::testing::AssertionFailure() << "the window's turn never ended";
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return ::testing::AssertionSuccess();
}

PicturePtr FilledPicture(int w, int h, QRgb colour) {
  PicturePtr p = Picture::Create(w, h);
  p->Image().fill(colour);
  return p;
}

}  // namespace

TEST(OverlayWindowTest, ConstructionPlacesAnUnshownFramelessWindow) {
  OverlayWindow w(40, 30, 348, 224, false, true);
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Left(), 40);
  EXPECT_EQ(w.Top(), 30);
  EXPECT_EQ(w.Width(), 348);
  EXPECT_EQ(w.Height(), 224);
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowDoesNotAcceptFocus);
  EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));

  OverlayWindow passive(0, 0, 10, 10, true, false);
  EXPECT_FALSE(passive.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(passive.windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

TEST(OverlayWindowTest, GeometrySettersAndSizeLimits) {
  OverlayWindow w(0, 0, 100, 50, false, true);
  w.Move(-20, 300);
  EXPECT_EQ(w.Left(), -20);
  EXPECT_EQ(w.Top(), 300);
  w.SetLeft(15);
  w.SetTop(25);
  w.SetWidth(77);
  w.SetHeight(33);
  EXPECT_EQ(QRect(w.Left(), w.Top(), w.Width(), w.Height()), QRect(15, 25, 77, 33));
  w.SetWidth(0);
  w.SetHeight(-5);
  EXPECT_EQ(w.Width(), 1);
  EXPECT_EQ(w.Height(), 1);
  w.SetWidth(1 << 20);
  EXPECT_EQ(w.Width(), kMaxPictureSide);
  OverlayWindow tiny(0, 0, -3, 0, false, true);
  EXPECT_EQ(tiny.size(), QSize(1, 1));
}

TEST(OverlayWindowTest, AlphaIsClampedAndNaNIgnored) {
  OverlayWindow w(0, 0, 10, 10, false, true);
  w.SetAlpha(0.4);
  EXPECT_DOUBLE_EQ(w.Alpha(), 0.4);
  w.SetAlpha(std::numeric_limits<double>::quiet_NaN());
  EXPECT_DOUBLE_EQ(w.Alpha(), 0.4);
  w.SetAlpha(7);
  EXPECT_DOUBLE_EQ(w.Alpha(), 1.0);
  w.SetAlpha(-7);
  EXPECT_DOUBLE_EQ(w.Alpha(), 0.0);
}

// Only Update composes: changing the pictures, the alpha or the position leaves the
// shown frame as it was.
TEST(OverlayWindowTest, FrameChangesOnlyAtUpdate) {
  OverlayWindow w(10, 10, 4, 4, false, true);
  PicturePtr pict = FilledPicture(4, 4, 0xFF336699);
  PicturePtr mask = FilledPicture(4, 4, 0xFF000000);
  w.SetPict(pict);
  w.SetMask(mask);
  EXPECT_TRUE(w.Frame().isNull());
  w.UpdateShow();
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(FramePixel(w.Frame(), 2, 2), 0xFF336699u);

  pict->Image().fill(0xFFFF0000);
  w.SetAlpha(0);
  w.Move(60, 70);
  w.SetLeft(61);
  ASSERT_TRUE(Settled(&w));
  EXPECT_EQ(FramePixel(w.Frame(), 2, 2), 0xFF336699u);

  w.Update();
  EXPECT_EQ(FramePixel(w.Frame(), 2, 2), 0u);
  w.SetAlpha(1);
  w.Update();
  EXPECT_EQ(FramePixel(w.Frame(), 2, 2), 0xFFFF0000u);
  // The redraw draws into the same pictures it got back.
  EXPECT_EQ(w.Pict(), pict);
  EXPECT_EQ(w.Mask(), mask);
}

namespace {

// One round of random drawing on both pictures of an overlay: a background, then up
// to 60 lines, rects, diagonals, ovals or texts from the seed. Every third round of
// the tests below draws what the round before drew.
void DrawRound(Surface& pict, Surface& mask, int round, std::uint32_t seed) {
  const int kW = pict.Width(), kH = pict.Height();
  std::mt19937 draw(seed);
  const Color backgrounds[] = {Color::FromHex(0x102030), Color::FromHex(0x405060)};
  pict.ForeColor = backgrounds[round % 7 == 6];
  mask.ForeColor = Color::FromHex(round % 5 == 4 ? 0xC0C0C0 : 0xFFFFFF);
  pict.FillRect(0, 0, kW, kH);
  mask.FillRect(0, 0, kW, kH);
  const int lines = static_cast<int>(draw() % 60);
  for (int k = 0; k < lines; ++k) {
    const int at = static_cast<int>(draw() % kW);
    const int grey = static_cast<int>(draw() % 3) * 0x404040;
    // Lines in the picture's own colour now and then, which change none of its pixels.
    pict.ForeColor = draw() % 4 == 0 ? backgrounds[round % 7 == 6]
                                     : Color::FromHex(0xE0A000 + static_cast<std::uint32_t>(k % 2) * 0x20);
    mask.ForeColor = Color::FromHex(static_cast<std::uint32_t>(grey));
    // Diagonals, ovals and text, painted otherwise than plain fills, only in some rounds.
    switch (draw() % (round % 4 == 0 ? 6 : 3)) {
      case 0:
        for (Surface* s : {&pict, &mask}) s->DrawLine(at, 0, at, kH - 1);
        break;
      case 1:
        for (Surface* s : {&pict, &mask}) s->DrawLine(0, at % kH, kW - 1, at % kH);
        break;
      case 2:
        for (Surface* s : {&pict, &mask}) s->FillRect(at - 10, at % kH - 5, 25, 12);
        break;
      case 3:
        for (Surface* s : {&pict, &mask}) s->DrawLine(at, 0, kW - 1 - at, kH - 1);
        break;
      case 4:
        for (Surface* s : {&pict, &mask}) s->DrawOval(at - 30, at % kH - 20, 60, 40);
        break;
      default:
        for (Surface* s : {&pict, &mask}) s->DrawString(QStringLiteral("0.618"), at, at % kH);
        break;
    }
  }
}

QImage WholeCompose(const Surface& pict, const Surface& mask, double alpha) {
  QImage whole;
  ComposeImages(std::as_const(*pict.Target()).Image(), std::as_const(*mask.Target()).Image(), alpha, whole);
  return whole;
}

// Pixels of the window's backing store that differ from `whole`; -1 when the window has
// no store of images. (An RGB32 store, as the offscreen platform gives, ignores the
// alpha.)
int PixelsOffTheStore(QWidget& w, const QImage& whole) {
  const auto* store = w.backingStore() ? dynamic_cast<const QImage*>(w.backingStore()->paintDevice()) : nullptr;
  if (!store || store->width() < whole.width() || store->height() < whole.height()) return -1;
  const QRgb ignored = store->hasAlphaChannel() ? 0u : 0xFF000000u;
  int off = 0;
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) off += ((store->pixel(x, y) ^ whole.pixel(x, y)) & ~ignored) != 0;
  return off;
}

}  // namespace

// The overlay composes only what changed, or the pictures' layouts where they know
// them: after any drawing, the same drawing again, a new background or new pictures,
// the frame is the whole compose of the pictures as they stand.
TEST(OverlayWindowTest, EveryFrameIsTheWholeComposeOfThePictures) {
  constexpr int kW = 200, kH = 120;
  OverlayWindow w(0, 0, kW, kH, false, true);
  Surface pict(Picture::Create(kW, kH));
  Surface mask(Picture::Create(kW, kH));
  w.SetPict(pict.Target());
  w.SetMask(mask.Target());
  w.SetAlpha(0.7);
  std::mt19937 random(2160);
  std::uint32_t seed = 0;
  for (int round = 0; round < 120; ++round) {
    // Now and then new pictures, as a new size makes.
    if (round % 17 == 16) {
      pict = Surface(Picture::Create(kW, kH));
      mask = Surface(Picture::Create(kW, kH));
      w.SetPict(pict.Target());
      w.SetMask(mask.Target());
    }
    if (round % 3 != 2) seed = static_cast<std::uint32_t>(random());
    DrawRound(pict, mask, round, seed);
    w.Update();
    const QImage frame = w.Frame().copy();
    ASSERT_TRUE(frame == WholeCompose(pict, mask, 0.7)) << "round " << round;
  }
}

// The window's paints compose the pictures straight into its backing store, only where
// they changed: after each round of drawing, a few small rects drawn, and now and then
// new pictures of a new size, the store holds the whole compose of the pictures as
// they stand. (An RGB32 store, as the offscreen platform gives, ignores the alpha.)
TEST(OverlayWindowTest, ThePaintsLeaveTheWholeComposeInTheWindow) {
  OverlayWindow w(0, 0, 200, 120, false, true);
  Surface pict(Picture::Create(200, 120));
  Surface mask(Picture::Create(200, 120));
  w.SetPict(pict.Target());
  w.SetMask(mask.Target());
  w.SetAlpha(0.7);
  w.UpdateShow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  std::mt19937 random(4320);
  std::uint32_t seed = 0;
  for (int round = 0; round < 60; ++round) {
    if (round % 13 == 12) {
      const QSize size(200 + round, 120 + round / 2);
      pict = Surface(Picture::Create(size.width(), size.height()));
      mask = Surface(Picture::Create(size.width(), size.height()));
      w.SetPict(pict.Target());
      w.SetMask(mask.Target());
      w.SetSize(size.width(), size.height());
    }
    if (round % 4 == 3) {
      // A few small rects on what the round before drew: only they are painted.
      for (int k = 0; k < 1 + round % 3; ++k) {
        const int x = static_cast<int>(random() % 180), y = static_cast<int>(random() % 100);
        pict.ForeColor = Color::FromHex(0x20C040 + static_cast<std::uint32_t>(k));
        mask.ForeColor = Color::FromHex(0x404040);
        for (Surface* s : {&pict, &mask}) s->FillRect(x, y, 7, 5);
      }
    } else {
      if (round % 3 != 2) seed = static_cast<std::uint32_t>(random());
      DrawRound(pict, mask, round, seed);
    }
    w.Update();
    ASSERT_TRUE(Settled(&w));
    ASSERT_EQ(PixelsOffTheStore(w, WholeCompose(pict, mask, 0.7)), 0) << "round " << round;
  }
}

// A redraw of a few lines on a large picture: the frame is made from what each picture
// knows of itself (one colour and a few drawn rects), reading the pictures only there,
// though they hold back fills (a picture filled anew, lines not yet painted) and though
// the mask's own colour may show. Each case draws a first frame, then the next.
TEST(OverlayWindowTest, AFrameMadeFromWhatThePicturesKnowReadsThemAsTheyStand) {
  constexpr int kW = 400, kH = 300;
  struct Case {
    const char* name;
    std::uint32_t pictBefore, pictAfter;  // the picture's colour in each frame
    std::uint32_t maskAfter;              // the mask's colour in the second frame
    bool pictOnlyLine;                    // a line on the picture where the mask has none
  };
  const Case cases[] = {
      {"the picture filled anew in another colour", 0x102030, 0x405060, 0xFFFFFF, false},
      {"the same colour again, the lines moved", 0x102030, 0x102030, 0xFFFFFF, false},
      {"a mask whose own colour shows", 0x102030, 0x405060, 0x808080, true},
      {"a mask whose own colour shows, the picture as before", 0x102030, 0x102030, 0x808080, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OverlayWindow w(0, 0, kW, kH, false, true);
    Surface pict(Picture::Create(kW, kH));
    Surface mask(Picture::Create(kW, kH));
    w.SetPict(pict.Target());
    w.SetMask(mask.Target());
    w.SetAlpha(0.8);
    for (int frame = 0; frame < 2; ++frame) {
      pict.ForeColor = Color::FromHex(frame == 0 ? c.pictBefore : c.pictAfter);
      mask.ForeColor = Color::FromHex(frame == 0 ? 0xFFFFFF : c.maskAfter);
      pict.FillRect(0, 0, kW, kH);
      mask.FillRect(0, 0, kW, kH);
      // A plain line and a diagonal on both, somewhere else in each frame; the
      // diagonal in another colour on the picture, as the arcs of a spiral are.
      const int at = 40 + 150 * frame;
      pict.ForeColor = Color::FromHex(0xE0A000);
      mask.ForeColor = Color::FromHex(0x000000);
      for (Surface* s : {&pict, &mask}) s->DrawLine(at, 0, at, kH - 1);
      pict.ForeColor = Color::FromHex(0x00A0E0);
      for (Surface* s : {&pict, &mask}) s->DrawLine(at, 0, at + 120, kH - 1);
      if (c.pictOnlyLine) {
        pict.ForeColor = Color::FromHex(0xE0A000);
        pict.DrawLine(0, 20 + 200 * frame, kW - 1, 20 + 200 * frame);
      }
      w.Update();
      const QImage shown = w.Frame().copy();
      QImage whole;
      ComposeImages(std::as_const(*pict.Target()).Image(), std::as_const(*mask.Target()).Image(), 0.8,
                             whole);
      ASSERT_TRUE(shown == whole) << "frame " << frame;
    }
  }
}

TEST(OverlayWindowTest, UpdateAndPaintWithMissingOrMismatchedPictures) {
  OverlayWindow w(0, 0, 40, 30, false, true);
  w.Update();
  EXPECT_TRUE(w.Frame().isNull());
  w.Show(0);
  ASSERT_TRUE(Settled(&w));
  w.SetMask(FilledPicture(40, 30, 0xFF000000));
  w.Update();
  EXPECT_TRUE(w.Frame().isNull());
  w.SetPict(FilledPicture(60, 10, 0xFF00FF00));
  w.Update();
  EXPECT_EQ(w.Frame().size(), QSize(60, 10));
  EXPECT_EQ(FramePixel(w.Frame(), 39, 9), 0xFF00FF00u);
  EXPECT_EQ(FramePixel(w.Frame(), 40, 0), 0u);
  w.SetMask(nullptr);
  w.Update();
  w.repaint();
  EXPECT_EQ(FramePixel(w.Frame(), 0, 0), 0u);
  // The window shows the frame over its whole size, the rest transparent.
  QImage shown(w.size(), QImage::Format_ARGB32_Premultiplied);
  shown.fill(0xFF123456);
  w.SetMask(FilledPicture(40, 30, 0xFF000000));
  w.Update();
  w.render(&shown);
  EXPECT_EQ(shown.pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(shown.pixel(5, 20), 0u);
}

TEST(OverlayWindowTest, VisibilityShowCloseAndSetVisible) {
  OverlayWindow w(0, 0, 20, 20, true, true);
  w.Show(0);
  EXPECT_TRUE(w.Visible());
  w.SetVisible(false);
  EXPECT_FALSE(w.Visible());
  w.SetVisible(true);
  EXPECT_TRUE(w.Visible());
  w.Close();
  EXPECT_FALSE(w.Visible());
  // A closed splash may be shown again; the object stays usable.
  w.Update();
}

// A close request as the window system hands it on (Alt+F4, a taskbar's or pager's
// close): a spontaneous close event to the native window. Answers whether it was accepted.
namespace {
bool WindowSystemClose(QWidget& w) {
  QCloseEvent request;
  QSpontaneKeyEvent::setSpontaneous(&request);
  QCoreApplication::instance()->notify(w.windowHandle(), &request);
  return request.isAccepted();
}
}  // namespace

// Nothing in the program shows the overlay again once the user has closed it, so the
// user's close is refused; the program's own closes still close it.
TEST(OverlayWindowTest, RefusesTheWindowSystemsCloseButNotTheProgramsOwn) {
  OverlayWindow w(0, 0, 30, 30, false, true);
  w.SetPict(FilledPicture(30, 30, 0xFF000000));
  w.SetMask(FilledPicture(30, 30, 0xFF000000));
  w.UpdateShow();
  ASSERT_TRUE(Settled(&w));
  ASSERT_NE(w.windowHandle(), nullptr);
  QWindow* native = w.windowHandle();

  for (int request = 0; request < 2; ++request) {
    EXPECT_FALSE(WindowSystemClose(w));
    ASSERT_TRUE(Settled(&w));
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.windowHandle(), native);
    EXPECT_TRUE(native->isVisible()) << "the native window was closed under the widget";
  }

  w.Close();
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(native->isVisible());

  // Qt closes every window with QWidget::close() when the program quits; a refusal
  // there would keep the program running.
  w.UpdateShow();
  w.FlushRender();  // the window is shown when the turn ends
  ASSERT_TRUE(w.Visible());
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.Visible());
}

TEST(OverlayWindowTest, IgnoreMouseClicksTogglesWithoutHidingTheWindow) {
  OverlayWindow w(0, 0, 50, 50, false, true);
  w.SetPict(FilledPicture(50, 50, 0xFF000000));
  w.SetMask(FilledPicture(50, 50, 0xFF000000));
  w.UpdateShow();
  ASSERT_TRUE(Settled(&w));
  ShowHideCounter counter;
  w.installEventFilter(&counter);
  QWindow* native = w.windowHandle();
  ASSERT_NE(native, nullptr);

  for (bool ignore : {true, false, true, true, false}) {
    w.SetIgnoreMouseClicks(ignore);
    ASSERT_TRUE(Settled(&w));
    EXPECT_EQ(w.IgnoreMouseClicks(), ignore);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(native->isVisible());
    EXPECT_EQ(w.windowHandle(), native) << "the native window was made anew";
    EXPECT_EQ(w.testAttribute(Qt::WA_TransparentForMouseEvents), ignore);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      EXPECT_EQ(bool(native->flags() & Qt::WindowTransparentForInput), ignore);
    }
  }
  EXPECT_EQ(counter.shows, 0);
  EXPECT_EQ(counter.hides, 0);
  w.removeEventFilter(&counter);
}

TEST(OverlayWindowTest, IgnoreMouseClicksSetBeforeShowTakesEffectAtShow) {
  OverlayWindow w(0, 0, 50, 50, false, true);
  w.SetIgnoreMouseClicks(true);
  w.Show(0);
  w.FlushRender();  // the window is shown when the turn ends
  ASSERT_NE(w.windowHandle(), nullptr);
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    EXPECT_TRUE(w.windowHandle()->flags() & Qt::WindowTransparentForInput);
  }
  EXPECT_TRUE(w.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(OverlayWindowMouse, UnansweredPressGetsNoDragOrRelease) {
  RecordingOverlay w;
  w.answer = false;
  Send(w, QEvent::MouseButtonPress, {10, 12}, Qt::LeftButton, Qt::LeftButton);
  Send(w, QEvent::MouseMove, {20, 22}, Qt::NoButton, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, {20, 22}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(w.log, (std::vector<std::string>{"down 10,12"}));
}

// Drags and the release report the event's screen position less the window's
// current corner, so they stay right while the drag moves the window.
TEST(OverlayWindowMouse, AnsweredPressGetsDragsFromThePointerAndOneRelease) {
  RecordingOverlay w;
  w.answer = true;
  Send(w, QEvent::MouseMove, {3, 4}, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseButtonPress, {10, 12}, Qt::LeftButton, Qt::LeftButton);
  SendAt(w, QEvent::MouseMove, {99, 99}, {215, 170}, Qt::NoButton, Qt::LeftButton);
  w.Move(190, 140);  // as a drag handler would
  SendAt(w, QEvent::MouseMove, {99, 99}, {195, 145}, Qt::NoButton, Qt::LeftButton);
  SendAt(w, QEvent::MouseButtonRelease, {99, 99}, {195, 145}, Qt::LeftButton, Qt::NoButton);
  SendAt(w, QEvent::MouseButtonRelease, {99, 99}, {195, 145}, Qt::LeftButton, Qt::NoButton);  // no second release
  Send(w, QEvent::MouseMove, {7, 8}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(w.log, (std::vector<std::string>{"move 3,4", "down 10,12", "drag 15,20", "drag 5,5", "up 5,5",
                                             "move 7,8"}));
}

// While a mouse event is handled, the pointer the handlers ask for is the event's,
// wherever the window system's cursor stands: a drag step asks several times, and
// each answer from the window system would be a round trip to it. Out of the event,
// the window system is asked again.
TEST(OverlayWindowMouse, HandlersReadThePointerFromTheEventTheyHandle) {
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
  struct PointerRecorder : RecordingOverlay {
    std::vector<QPoint> pointers;
    bool MouseDown(int x, int y) override {
      pointers.push_back(KeyState::PointerPosition());
      return RecordingOverlay::MouseDown(x, y);
    }
    void MouseDragged(int x, int y) override {
      pointers.push_back(KeyState::PointerPosition());
      RecordingOverlay::MouseDragged(x, y);
    }
    void MouseMoved(int x, int y) override {
      pointers.push_back(KeyState::PointerPosition());
      RecordingOverlay::MouseMoved(x, y);
    }
    void MouseUp(int x, int y) override {
      pointers.push_back(KeyState::PointerPosition());
      RecordingOverlay::MouseUp(x, y);
    }
  } w;
  w.answer = true;
  QCursor::setPos(5, 6);
  const QPoint system = QCursor::pos();
  SendAt(w, QEvent::MouseMove, {1, 2}, {201, 152}, Qt::NoButton, Qt::NoButton);
  SendAt(w, QEvent::MouseButtonPress, {10, 12}, {210, 162}, Qt::LeftButton, Qt::LeftButton);
  SendAt(w, QEvent::MouseMove, {10, 12}, {240, 172}, Qt::NoButton, Qt::LeftButton);
  SendAt(w, QEvent::MouseButtonRelease, {10, 12}, {241, 173}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(w.pointers, (std::vector<QPoint>{{201, 152}, {210, 162}, {240, 172}, {241, 173}}));
  EXPECT_EQ(w.log, (std::vector<std::string>{"move 1,2", "down 10,12", "drag 40,22", "up 41,23"}));
  EXPECT_EQ(KeyState::PointerPosition(), system);
}

TEST(OverlayWindowMouse, OnlyALeftButtonPressStartsADrag) {
  RecordingOverlay w;
  w.answer = true;
  Send(w, QEvent::MouseButtonPress, {10, 12}, Qt::RightButton, Qt::RightButton);
  Send(w, QEvent::MouseMove, {20, 22}, Qt::NoButton, Qt::RightButton);
  Send(w, QEvent::MouseButtonRelease, {20, 22}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(w.log, (std::vector<std::string>{"down 10,12"}));
}

// A release that never arrives (the grab broken elsewhere) must not leave the
// window dragging on plain moves.
TEST(OverlayWindowMouse, MoveWithoutTheButtonEndsALostDrag) {
  RecordingOverlay w;
  w.answer = true;
  Send(w, QEvent::MouseButtonPress, {10, 12}, Qt::LeftButton, Qt::LeftButton);
  QCursor::setPos(230, 160);
  Send(w, QEvent::MouseMove, {30, 10}, Qt::NoButton, Qt::NoButton);
  Send(w, QEvent::MouseMove, {31, 11}, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(w.log, (std::vector<std::string>{"down 10,12", "up 30,10", "move 31,11"}));
}

namespace {

// The real grabber at the start of each test, and no window of the program over the
// screen it captures.
using ScreenCaptureTest = FreshStateTest;

class FakeGrabber : public ScreenGrabber {
 public:
  explicit FakeGrabber(int* calls) : calls_(calls) {}
  PicturePtr Grab(int, int, int width, int height) override {
    ++*calls_;
    return FilledPicture(width, height, 0xFF445566);
  }

 private:
  int* calls_;
};

}  // namespace

TEST_F(ScreenCaptureTest, InstalledGrabberServesValidRectanglesOnly) {
  int calls = 0;
  Desk().ScreensInPlace = std::make_unique<FakeGrabber>(&calls);
  PicturePtr shot = ScreenshotRect(10, 20, 30, 40);
  ASSERT_TRUE(shot);
  EXPECT_EQ(QSize(shot->Width(), shot->Height()), QSize(30, 40));
  EXPECT_EQ(shot->Image().pixel(0, 0), 0xFF445566u);

  const QRect bad[] = {{0, 0, 0, 10},     {0, 0, 10, -1},          {0, 0, kMaxPictureSide + 1, 5},
                       {0, 0, 5, 100000}, {2000000000, 0, 10, 10}, {0, -2000000000, 10, 10}};
  for (const QRect& r : bad) EXPECT_EQ(ScreenshotRect(r.x(), r.y(), r.width(), r.height()), nullptr);
  EXPECT_EQ(calls, 1);
}

// The real grabber pastes what the screens show into a black picture of the asked
// size; the part beyond every screen stays black.
TEST_F(ScreenCaptureTest, CaptureReachingPastTheScreenIsBlackBeyondIt) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect geometry = screen->geometry();
  QWidget below(nullptr, Qt::FramelessWindowHint);
  below.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x20, 0xC0, 0x40));
  below.setPalette(palette);
  below.setGeometry(geometry.right() - 39, geometry.top(), 40, 20);
  below.show();

  PicturePtr shot;
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    shot = ScreenshotRect(geometry.right() - 39, geometry.top(), 80, 20);
  } while ((!shot || shot->Image().pixel(5, 5) != 0xFF20C040u) && timer.elapsed() < kPatienceMs);
  ASSERT_TRUE(shot);
  ASSERT_EQ(QSize(shot->Width(), shot->Height()), QSize(80, 20));
  EXPECT_EQ(shot->Image().pixel(5, 5), 0xFF20C040u);
  EXPECT_EQ(shot->Image().pixel(39, 19), 0xFF20C040u);
  EXPECT_EQ(shot->Image().pixel(40, 0), 0xFF000000u);
  EXPECT_EQ(shot->Image().pixel(79, 19), 0xFF000000u);

  EXPECT_EQ(ScreenshotRect(geometry.right() + 100, geometry.bottom() + 100, 10, 10), nullptr)
      << "a rectangle on no screen captures nothing";
}

namespace {

// A window that draws its own pictures: each render fills the picture with the next
// colour and shows it.
class RenderingWindow : public OverlayWindow {
 public:
  RenderingWindow() : OverlayWindow(10, 10, 6, 4, false, true) {
    SetPict(FilledPicture(6, 4, 0xFF000000));
    SetMask(FilledPicture(6, 4, 0xFF000000));
  }
  using OverlayWindow::AskToPresent;
  QRgb colour = 0xFF102030;
  int renders = 0;

 protected:
  void Render() override {
    ++renders;
    Surface s(Pict());
    s.ForeColor = Color::FromHex(colour & 0xFFFFFFu);
    s.FillRect(0, 0, 6, 4);
    Update();
  }
};

}  // namespace

// However often a render is asked for, it runs once: when the loop comes round, or
// before what the window shows is read, whichever comes first; the reader sees it.
TEST(OverlayWindowRender, ARenderAskedForRunsOnceBeforeAnythingReadsItsResults) {
  struct Case {
    const char* reader;
    std::function<QRgb(RenderingWindow&)> read;
  };
  const Case cases[] = {
      {"the loop",
       [](RenderingWindow& w) {
         EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.RenderPending(); }, kPatienceMs)) << "the loop never came round";
         return w.Pict()->Image().pixel(1, 1);
       }},
      {"the frame", [](RenderingWindow& w) { return FramePixel(w.Frame(), 1, 1); }},
      {"a paint",
       [](RenderingWindow& w) {
         QImage shown(w.size(), QImage::Format_ARGB32_Premultiplied);
         w.render(&shown);
         return shown.pixel(1, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    RenderingWindow w;
    for (int k = 0; k < 3; ++k) w.AskToPresent();
    EXPECT_TRUE(w.RenderPending());
    EXPECT_EQ(w.renders, 0);
    EXPECT_EQ(c.read(w), 0xFF102030u);
    EXPECT_EQ(w.renders, 1);
    EXPECT_EQ(w.RenderCount(), 1);
    // Nothing more to run: a later change shows only when asked for.
    w.colour = 0xFF405060;
    ASSERT_TRUE(Settled(&w));
    EXPECT_EQ(c.read(w), 0xFF102030u);
    EXPECT_EQ(w.renders, 1);
  }
}

// A window that goes with a render pending runs it nowhere, though its pictures stay.
TEST(OverlayWindowRender, AWindowGoneTakesItsPendingRenderWithIt) {
  PicturePtr pict;
  {
    RenderingWindow w;
    pict = w.Pict();
    w.AskToPresent();
  }
  EXPECT_EQ(std::as_const(*pict).Image().pixel(1, 1), 0xFF000000u);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(std::as_const(*pict).Image().pixel(1, 1), 0xFF000000u);
}

namespace {

// Records the region of each paint.
class PaintRecordingWindow : public OverlayWindow {
 public:
  PaintRecordingWindow() : OverlayWindow(20, 20, 120, 80, false, true) {}
  std::vector<QRegion> painted;

 protected:
  void paintEvent(QPaintEvent* event) override {
    painted.push_back(event->region());
    OverlayWindow::paintEvent(event);
  }
};

}  // namespace

// What a change paints: only the rects drawn since the last frame, where they are few;
// the whole window when the pictures or their size are new.
TEST(OverlayWindowRender, AChangeRepaintsOnlyWhatItChanged) {
  PaintRecordingWindow w;
  PicturePtr pict = FilledPicture(120, 80, 0xFF336699);
  PicturePtr mask = FilledPicture(120, 80, 0xFFFFFFFF);
  w.SetPict(pict);
  w.SetMask(mask);
  w.UpdateShow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.painted.empty(); }, kPatienceMs));
  const auto paintsOf = [&](const std::function<void()>& change) {
    EXPECT_TRUE(Settled(&w));
    w.painted.clear();
    change();
    w.Update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.painted.empty(); }, kPatienceMs)) << "nothing painted";
    EXPECT_TRUE(Settled(&w));
    QRegion all;
    for (const QRegion& r : w.painted) all += r;
    return all;
  };

  Surface maskSurface(mask);
  maskSurface.ForeColor = Color::FromHex(0x000000);
  EXPECT_EQ(paintsOf([&] { maskSurface.FillRect(30, 10, 4, 6); }), QRegion(30, 10, 4, 6));
  EXPECT_EQ(paintsOf([&] {
              maskSurface.FillRect(2, 2, 3, 3);
              maskSurface.FillRect(100, 70, 5, 5);
            }),
            QRegion(2, 2, 3, 3) + QRegion(100, 70, 5, 5));
  EXPECT_EQ(FramePixel(w.Frame(), 101, 71), 0xFF336699u);

  // New pictures: the whole window.
  EXPECT_EQ(paintsOf([&] {
              w.SetPict(FilledPicture(120, 80, 0xFF102030));
              w.SetMask(FilledPicture(120, 80, 0xFF000000));
            }),
            QRegion(w.rect()));
  EXPECT_EQ(FramePixel(w.Frame(), 60, 40), 0xFF102030u);
}

// What a show paints: the backing store still holds what the window showed before it was
// hidden, so only what changed meanwhile is painted; a window never painted yet is
// painted whole. Each time the window holds the whole compose of its pictures.
TEST(OverlayWindowRender, AShowPaintsOnlyWhatChangedWhileTheWindowWasHidden) {
  PaintRecordingWindow w;
  PicturePtr pict = FilledPicture(120, 80, 0xFF336699);
  PicturePtr mask = FilledPicture(120, 80, 0xFF000000);
  w.SetPict(pict);
  w.SetMask(mask);
  w.UpdateShow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  ASSERT_TRUE(Settled(&w));
  QRegion first;
  for (const QRegion& r : w.painted) first += r;
  EXPECT_EQ(first, QRegion(w.rect())) << "the first show left part of the window unpainted";

  const auto paintsOfAShow = [&](const std::function<void()>& whileHidden) {
    w.SetVisible(false);
    EXPECT_TRUE(Settled(&w));
    whileHidden();
    w.Update();
    EXPECT_TRUE(Settled(&w));
    w.painted.clear();
    w.SetVisible(true);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
    EXPECT_TRUE(Settled(&w));
    QRegion all;
    for (const QRegion& r : w.painted) all += r;
    return all;
  };
  EXPECT_EQ(paintsOfAShow([] {}), QRegion()) << "nothing changed";
  Surface pictSurface(pict);
  pictSurface.ForeColor = Color::FromHex(0xE0A020);
  EXPECT_EQ(paintsOfAShow([&] { pictSurface.FillRect(40, 20, 6, 3); }), QRegion(40, 20, 6, 3));
  EXPECT_EQ(FramePixel(w.Frame(), 42, 21), 0xFFE0A020u);
}

namespace {

// A shown window of PaintRecordingWindow's size with a grid of lines on its picture and
// a mask that shows some of them fully, some partly and hides the rest.
struct ShownGrid {
  Surface pict{Picture::Create(120, 80)};
  Surface mask{Picture::Create(120, 80)};

  explicit ShownGrid(PaintRecordingWindow& w, double alpha) {
    pict.ForeColor = Color::FromHex(0x336699);
    mask.ForeColor = Color::FromHex(0xFFFFFF);
    pict.FillRect(0, 0, 120, 80);
    mask.FillRect(0, 0, 120, 80);
    pict.ForeColor = Color::FromHex(0xE0A020);
    const std::uint32_t greys[] = {0x000000, 0x808080, 0x404040};
    for (int k = 0; k < 6; ++k) {
      mask.ForeColor = Color::FromHex(greys[k % 3]);
      for (Surface* s : {&pict, &mask}) {
        s->DrawLine(10 + 20 * k, 0, 10 + 20 * k, 79);
        s->DrawLine(0, 8 + 13 * k, 119, 8 + 13 * k);
      }
    }
    w.SetPict(pict.Target());
    w.SetMask(mask.Target());
    w.SetAlpha(alpha);
    w.UpdateShow();
  }
};

}  // namespace

// The transparency scales every pixel the overlay shows: a change of it alone, with the
// same pictures, paints the whole window anew, and the window then holds the whole
// compose at the new transparency; with a small drawing besides, too.
TEST(OverlayWindowRender, AChangeOfTransparencyAloneRepaintsEverything) {
  PaintRecordingWindow w;
  ShownGrid grid(w, 0.9);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  ASSERT_TRUE(Settled(&w));
  ASSERT_EQ(PixelsOffTheStore(w, WholeCompose(grid.pict, grid.mask, 0.9)), 0);
  struct Step {
    double alpha;
    bool drawToo;  // a small rect drawn in the same turn
  };
  for (const Step& step : {Step{0.5, false}, Step{0.2, false}, Step{1.0, true}, Step{0.35, true}}) {
    SCOPED_TRACE(step.alpha);
    ASSERT_TRUE(Settled(&w));
    w.painted.clear();
    w.SetAlpha(step.alpha);
    if (step.drawToo) {
      grid.pict.ForeColor = Color::FromHex(0x20C040);
      grid.mask.ForeColor = Color::FromHex(0x000000);
      for (Surface* s : {&grid.pict, &grid.mask}) s->FillRect(50, 30, 6, 4);
    }
    w.Update();
    ASSERT_TRUE(Settled(&w));
    QRegion painted;
    for (const QRegion& r : w.painted) painted += r;
    EXPECT_EQ(painted, QRegion(w.rect()));
    EXPECT_EQ(PixelsOffTheStore(w, WholeCompose(grid.pict, grid.mask, step.alpha)), 0)
        << "pixels on the screen keep the transparency before";
  }
}

// The turn's end gives the window system the window's new place and size and the pixels
// the turn drew together: once it has ended the window stands at its new place and its
// store already holds the new drawing, with no paint left to come in a later turn (the
// screen would show the new place with the old pixels meanwhile, or the reverse).
TEST(OverlayWindowRender, TheTurnsEndPaintsTogetherWithThePlace) {
  PaintRecordingWindow w;
  ShownGrid grid(w, 0.8);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kPatienceMs));
  struct Step {
    const char* name;
    QRect place;  // where the window is to stand
  };
  const Step steps[] = {
      {"moved", QRect(60, 45, 120, 80)},
      {"moved again", QRect(30, 70, 120, 80)},
      {"in place", QRect(30, 70, 120, 80)},
      {"moved and grown", QRect(25, 65, 140, 90)},
  };
  std::uint32_t colour = 0x10A0F0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    ASSERT_TRUE(Settled(&w));
    w.painted.clear();
    // One turn: a new drawing, on new pictures where the size changes, and a new place;
    // then the turn's end.
    if (step.place.size() != w.size()) {
      const QSize size = step.place.size();
      grid.pict = Surface(Picture::Create(size.width(), size.height()));
      grid.mask = Surface(Picture::Create(size.width(), size.height()));
      grid.pict.ForeColor = Color::FromHex(0x336699);
      grid.mask.ForeColor = Color::FromHex(0x808080);
      for (Surface* s : {&grid.pict, &grid.mask}) s->FillRect(0, 0, size.width(), size.height());
      w.SetPict(grid.pict.Target());
      w.SetMask(grid.mask.Target());
    }
    grid.pict.ForeColor = Color::FromHex(colour += 0x102010);
    grid.mask.ForeColor = Color::FromHex(0x000000);
    for (Surface* s : {&grid.pict, &grid.mask}) s->FillRect(40, 20, 30, 25);
    w.Move(step.place.left(), step.place.top());
    w.SetSize(step.place.width(), step.place.height());
    w.Update();
    w.FlushRender();
    EXPECT_EQ(w.geometry(), step.place);
    EXPECT_FALSE(w.painted.empty()) << "the turn ended with the paint still to come";
    EXPECT_EQ(PixelsOffTheStore(w, WholeCompose(grid.pict, grid.mask, 0.8)), 0)
        << "the window took its place with the pixels of the turn before";
  }
}
