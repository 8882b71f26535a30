#pragma once

// What the end-to-end tests share: a plain window of one colour to lay the overlay
// over, polling instead of fixed sleeps, colour comparison and saved screenshots.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <sys/prctl.h>
#include <xcb/xcb.h>

#include "Patience.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/ScreenCapture.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace e2e {

// A bare overlay over a window of one colour: where each stands and the colours.
inline constexpr QRgb kBelowColour = 0xFF2040C0;
inline constexpr QRgb kPictColour = 0xFFE01010;
inline const QRect kBelowRect(100, 100, 400, 300);
inline const QRect kOverlayRect(150, 150, 200, 100);

// A frameless window of one colour that counts the presses reaching it.
class BelowWindow : public QWidget {
 public:
  BelowWindow(const QRect& geometry, QRgb colour) : QWidget(nullptr, Qt::FramelessWindowHint), colour_(colour) {
    setGeometry(geometry);
  }
  int presses = 0;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor::fromRgb(colour_)); }
  void mousePressEvent(QMouseEvent*) override { ++presses; }

 private:
  QRgb colour_;
};

inline bool WaitUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (done()) return true;
    if (timer.elapsed() > ms) return false;
    QThread::msleep(10);
  }
}

// Whether scripts/test started a compositing manager on the display:
// LX_E2E_COMPOSITOR=1 when it did, 0 when it did not; unknown without the variable.
enum class Compositor { Unknown, Running, None };
inline Compositor CompositorOnDisplay() {
  const QByteArray said = qgetenv("LX_E2E_COMPOSITOR");
  if (said.isEmpty()) return Compositor::Unknown;
  return said == "1" ? Compositor::Running : Compositor::None;
}

// Whether scripts/test started a window manager on the display (its last pass runs
// openbox): LX_E2E_WINDOW_MANAGER=1 when it did. The tests of what a window manager
// changes skip themselves without one; those that must hold either way run in both.
inline bool WindowManagerOnDisplay() { return qgetenv("LX_E2E_WINDOW_MANAGER") == "1"; }

// Has a process the test starts (set before it starts) end with the test's process,
// killed even while held stopped: a test that dies on the way never leaves it behind,
// a window manager stopped with the X server grabbed among them.
inline void EndsWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Returns once the X server has handled every request this program sent so far.
inline void SyncWithServer() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  xcb_flush(connection);
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Returns once everything sent to this program so far has been handled: the X server
// has answered a round trip, so every event it owed the program for what came before
// is queued ahead of that answer; then every event posted before a marker posted at
// the lowest priority has been delivered, as Qt delivers posted events by priority.
// Twice, for what the first round's events set off. A test that checks that something
// did not happen calls it first; answers false when the marker never came.
inline bool DeliverPending() {
  class Marker : public QObject {
   public:
    bool arrived = false;
    bool event(QEvent* event) override {
      if (event->type() != QEvent::User) return QObject::event(event);
      arrived = true;
      return true;
    }
  };
  for (int round = 0; round < 2; ++round) {
    SyncWithServer();
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), std::numeric_limits<int>::min());
    if (!WaitUntil([&marker] { return marker.arrived; }, kPatienceMs)) return false;
  }
  return true;
}

inline bool Near(QRgb got, QRgb want, int tolerance = 3) {
  return std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
         std::abs(qBlue(got) - qBlue(want)) <= tolerance;
}

// Keeps a picture for people to look at when the test script asks for artifacts.
inline void SaveArtifact(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("LX_ARTIFACTS");
  if (folder.isEmpty() || image.isNull()) return;
  QDir().mkpath(folder);
  image.save(QDir(folder).filePath(name));
}

// The screen's pixels in that rectangle, or a null image.
inline QImage Capture(int left, int top, int w, int h) {
  PicturePtr shot = ScreenshotRect(left, top, w, h);
  return shot ? shot->Image() : QImage();
}

// Pixels of `a` and `b` (of one size) whose colours are not Near; -1 for sizes that differ.
inline int PixelsApart(const QImage& a, const QImage& b) {
  if (a.isNull() || a.size() != b.size()) return -1;
  int apart = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!Near(a.pixel(x, y), b.pixel(x, y))) ++apart;
  return apart;
}

// Waits until the screen shows the window as the window draws itself, every pixel,
// and answers whether it came to; `shown` gets the screen's picture of it. A window
// just resized or re-texted reaches the screen some frames later.
inline bool ScreenShows(QWidget& window, QImage* shown = nullptr) {
  QImage shot;
  const bool same = WaitUntil(
      [&] {
        const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot = Capture(window.x(), window.y(), window.width(), window.height());
        return PixelsApart(shot.convertToFormat(QImage::Format_RGB32), drawn) == 0;
      },
      kPatienceMs);
  if (shown) *shown = shot;
  return same;
}

// The grid overlay as the launch makes it, 348 x 224 with its top left at (left,
// top), with a picture and a mask of its size; not shown yet.
inline void MakeOverlay(int left, int top) {
  namespace CM = ControlModule;
  CM::Pictures.o = std::make_shared<MyOverlay>(left, top, 348, 224, false, true);
  CM::Pictures.o->GridCenter();
  CM::Pictures.p = Picture::Create(348, 224);
  CM::Pictures.m = Picture::Create(348, 224);
  CM::Pictures.o->SetPict(CM::Pictures.p);
  CM::Pictures.o->SetMask(CM::Pictures.m);
}

// The overlay as the launch makes it (MakeOverlay), taking the mouse, with the main
// window's boxes at a plain rectangle grid in golden sections and no indicator notes
// over the border, so that only the lines show.
inline void MakePlainOverlay(int left, int top) {
  namespace CM = ControlModule;
  namespace LM = LanguageModule;
  MakeOverlay(left, top);
  CM::Pictures.o->SetIgnoreMouseClicks(false);
  CM::Pictures.o->SetAutoCaptureMouse(true);
  ControlWindow& cw = ControlWindow::Instance();
  WriteKit::SetQuietly(cw.CWShape(), LM::Text(LM::WordRectangle));
  WriteKit::SetQuietly(cw.CWRatio(), LM::Text(LM::WordPhi));
  WriteKit::SetQuietly(cw.CWIndicator(), false);
}

// The grid the overlay tests draw on: a ring of `border` round a gw x gh grid with two
// lines each way from the top and the left edges, in `color`, pen 1, no frame, no
// aspect lock, nothing locked, the overlay opaque. A test sets what differs after it.
inline void SetPlainGrid(int border, int gw, int gh, const Color& color) {
  namespace CM = ControlModule;
  CM::Grid.Aspect = 0;
  CM::Grid.Border = border;
  CM::Grid.Brush = 1;
  CM::Grid.GridXYOrigin = border;
  CM::Grid.GridWidth = gw;
  CM::Grid.GridHeight = gh;
  CM::Figure.LineCountH = 2;
  CM::Figure.LineCountV = 2;
  CM::Figure.AxisH = 2;
  CM::Figure.AxisV = 2;
  CM::Figure.SymmetryH = 1;
  CM::Figure.SymmetryV = 1;
  CM::Figure.Ratio = 1.618033988749895;
  CM::Figure.BorderType.clear();
  CM::Figure.GridColor = color;
  CM::Mouse.GridLockStatus = false;
  CM::Pictures.o->SetAlpha(1);
}

// Over a window of one colour, a plain overlay at (left, top) whose grid, of the given
// colour, runs 12 pixels in from its edges; succeeds once the screen shows the window,
// then the grid.
inline ::testing::AssertionResult ShowPlainGridOver(std::unique_ptr<BelowWindow>& below, const QRect& area,
                                                    QRgb belowColour, int left, int top, const Color& grid) {
  below = std::make_unique<BelowWindow>(area, belowColour);
  below->show();
  if (!WaitUntil([&] { return Near(Capture(left, top, 1, 1).pixel(0, 0), belowColour); }, kPatienceMs))
    return ::testing::AssertionFailure() << "the window below never showed";
  MakePlainOverlay(left, top);
  SetPlainGrid(12, 324, 200, grid);
  ControlModule::Pictures.o->RecreateGrid();
  ControlModule::Pictures.o->UpdateShow();
  if (!WaitUntil([&] { return Near(Capture(left + 12, top + 60, 1, 1).pixel(0, 0), grid.Argb()); }, kPatienceMs))
    return ::testing::AssertionFailure() << "the overlay never showed";
  return ::testing::AssertionSuccess();
}

inline void CloseOverlay() {
  namespace CM = ControlModule;
  if (!CM::Pictures.o) return;
  CM::Pictures.o->close();
  CM::Pictures.o.reset();
}

}  // namespace e2e
