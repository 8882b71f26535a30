#pragma once

// The program's overlay on an X server of the test's own (OwnDisplay), as the tests that
// launch it there set it up and read it: the settings it starts with, the pointer put over
// a field of the main window, and the overlay's shape as the server holds it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QLayout>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "e2e/LaunchedProgram.h"
#include "e2e/XPeer.h"
#include "e2e/XRequestRecord.h"
#include "platform/widgets/TabPanel.h"
#include "settings/OptionIds.h"
#include "settings/SettingsFileFormat.h"

namespace e2e {

// The screen's pixels over `area`, as the X server shows them to the user; a null image
// where they cannot be read.
inline QImage ScreenOver(XPeer& x, const QRect& area) {
  QImage copy;
  if (auto* image = xcb_get_image_reply(
          x.Connection(),
          xcb_get_image(x.Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root(), static_cast<std::int16_t>(area.x()),
                        static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                        static_cast<std::uint16_t>(area.height()), ~0u),
          nullptr)) {
    if (xcb_get_image_data_length(image) == area.width() * area.height() * 4)
      copy = QImage(xcb_get_image_data(image), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
                 .copy();
    free(image);
  }
  return copy;
}

// The settings the program starts with: the overlay's grid in pure red (255, 0, 0), no
// notes over its border, and what `alsoSet` sets.
inline ControlModule::SettingsRecord RedGrid(const std::function<void(ControlModule::SettingsRecord&)>& alsoSet = {}) {
  ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
  record.Red = 255;
  record.Green = 0;
  record.Blue = 0;
  record.CWIndicator = false;
  record.CWSaveLast = false;
  if (alsoSet) alsoSet(record);
  return record;
}

// A shape of the window as the server holds it: its whole area where it has none.
inline QRegion ServerShapeOf(XPeer& x, xcb_window_t window, xcb_shape_sk_t kind) {
  QRegion region;
  if (auto* reply = xcb_shape_get_rectangles_reply(x.Connection(),
                                                   xcb_shape_get_rectangles(x.Connection(), window, kind), nullptr)) {
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
      region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    free(reply);
  }
  return region;
}

// Where a control of the main window's first page stands in the window, laid out as this
// process lays out its own main window.
inline QRect FirstPageRect(QWidget* control) {
  ControlWindow& w = ControlWindow::Instance();
  if (w.layout()) w.layout()->activate();
  w.TabPanel()->SetValue(0);
  w.TabPanel()->Arrange();
  return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
}

// The requests by name, with how many of each, in the order they first came.
inline std::string Named(const std::vector<XRequest>& requests) {
  std::vector<std::pair<std::string, int>> named;
  for (const XRequest& r : requests) {
    auto it = std::find_if(named.begin(), named.end(), [&](const auto& n) { return n.first == r.name; });
    if (it == named.end()) named.emplace_back(r.name, 1);
    else ++it->second;
  }
  std::string text;
  for (const auto& [name, count] : named) text += name + " x" + std::to_string(count) + ", ";
  return text;
}

// The pixels of the window that show, by the bounding shape the server holds.
inline std::size_t ShownPixels(XPeer& x, xcb_window_t window) {
  std::size_t shown = 0;
  if (auto* reply = xcb_shape_get_rectangles_reply(
          x.Connection(), xcb_shape_get_rectangles(x.Connection(), window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
      shown += std::size_t{rects[i].width} * rects[i].height;
    free(reply);
  }
  return shown;
}

// The number of rects of the window's bounding shape, as the server holds it.
inline std::size_t ShapeRects(XPeer& x, xcb_window_t window) {
  std::size_t rects = 0;
  if (auto* reply = xcb_shape_get_rectangles_reply(
          x.Connection(), xcb_shape_get_rectangles(x.Connection(), window, XCB_SHAPE_SK_BOUNDING), nullptr)) {
    rects = static_cast<std::size_t>(xcb_shape_get_rectangles_rectangles_length(reply));
    free(reply);
  }
  return rects;
}

// The pointer put over a control of the main window's first page, and the program settled.
inline ::testing::AssertionResult PointAt(LaunchedProgram& program, const QByteArray& display, QWidget* control) {
  const QPoint at = program.Geometry(program.MainWindow()).topLeft() + FirstPageRect(control).center();
  if (::testing::AssertionResult moved =
          Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}, display);
      !moved)
    return moved;
  return program.Settle();
}

// A grid of 1-pixel lines, a 10-pixel ring round 1200 x 760, at the screen's corner of a
// 2560 x 1600 screen, the main window beside it, where no line crosses its fields.
inline constexpr int kRing = 10, kW = 1200, kH = 760;

inline ControlModule::SettingsRecord GridBesideTheWindow(
    const std::function<void(ControlModule::SettingsRecord&)>& alsoSet = {}) {
  return RedGrid([&](ControlModule::SettingsRecord& r) {
    r.Option(OptionControls::Option::CWBorder) = QString::number(kRing);
    r.Option(OptionControls::Option::CWBrush) = QStringLiteral("1");
    r.Option(OptionControls::Option::CWGridWidth) = QString::number(kW);
    r.Option(OptionControls::Option::CWGridHeight) = QString::number(kH);
    r.OverlayLeft = 0;
    r.OverlayTop = 0;
    r.WindowLeft = 1400;
    r.WindowTop = 100;
    if (alsoSet) alsoSet(r);
  });
}

}  // namespace e2e
