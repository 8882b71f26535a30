#pragma once

// The program as a user starts it: its own process on the tests' display, with a
// settings folder of its own, watched and driven from outside as a window manager and
// the keyboard and mouse reach it. A file that includes this header is given the
// built program's path (LX_PROGRAM) by tests/CMakeLists.txt; LX_E2E_PROGRAM names
// another build of it to launch instead (an older one, to show what it did).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2EFixture.h"
#include "e2e/XPeer.h"
#include "settings/SettingsFileFormat.h"

namespace e2e {

// How long the program may take to come up, and to answer once up, on a loaded machine.
inline constexpr int kLaunchMs = 30000;
inline constexpr int kAnswerMs = 15000;

// The program the tests launch.
inline QString ProgramPath() {
  const QString other = qEnvironmentVariable("LX_E2E_PROGRAM");
  return other.isEmpty() ? QStringLiteral(LX_PROGRAM) : other;
}

class LaunchedProgram {
 public:
  // What the program is started with beyond its own settings folder: its command line,
  // changes to the environment it inherits, and the display it runs on (DISPLAY's, the
  // tests' own, where none is named), which the test watches it on and types into.
  struct Start {
    QStringList Arguments;
    std::function<void(QProcessEnvironment&)> Environment;
    QByteArray Display;
  };

  // Starts the program with an empty settings folder; with `defaults`, that folder
  // holds them as the default settings file, which the launch reads.
  explicit LaunchedProgram(const std::optional<ControlModule::SettingsRecord>& defaults = std::nullopt,
                           const Start& start = {})
      : display_(start.Display), x_(start.Display, kAnswerMs) {
    if (!x_.Ok() || !data_.isValid()) return;
    if (defaults) {
      QDir().mkpath(data_.filePath(QStringLiteral("Lunavarex")));
      QFile file(data_.filePath(QStringLiteral("Lunavarex/default.lvx")));
      if (!file.open(QIODevice::WriteOnly) || file.write(ControlModule::EncodeSettings(*defaults)) <= 0) return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!display_.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    if (start.Environment) start.Environment(environment);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(ProgramPath(), start.Arguments);
    started_ = process_.waitForStarted(kAnswerMs);
  }
  ~LaunchedProgram() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kAnswerMs);
    }
  }
  LaunchedProgram(const LaunchedProgram&) = delete;
  LaunchedProgram& operator=(const LaunchedProgram&) = delete;

  xcb_window_t MainWindow() const { return main_; }
  xcb_window_t Overlay() const { return overlay_; }

  // Waits until the main window and the overlay show and the program answers. The
  // splash is a tool window too and closes as the overlay launches: the overlay is
  // the one tool window left once the program has answered.
  ::testing::AssertionResult WaitForWindows() {
    if (!started_) return ::testing::AssertionFailure() << "the program did not start";
    const auto shown = [&] {
      main_ = XCB_WINDOW_NONE;
      bool tool = false;
      for (xcb_window_t w : Windows()) {
        // Read in one go: a splash closed between the listing and this read has none.
        const std::vector<std::uint32_t> types = x_.Property(w, "_NET_WM_WINDOW_TYPE");
        if (x_.Has(types, "_NET_WM_WINDOW_TYPE_UTILITY")) {
          tool = true;
        } else if (x_.Has(types, "_NET_WM_WINDOW_TYPE_NORMAL")) {
          main_ = w;
        }
      }
      return tool && main_ != XCB_WINDOW_NONE;
    };
    if (!WaitUntil(shown, kLaunchMs)) return ::testing::AssertionFailure() << "the program's windows never showed";

    if (!Settle()) return ::testing::AssertionFailure() << "the program does not answer";
    if (FindOverlay() == XCB_WINDOW_NONE) return ::testing::AssertionFailure() << "not one tool window shows";
    return ::testing::AssertionSuccess();
  }

  // The overlay as it shows now, found again: the program makes its window anew when a
  // compositing manager comes or goes. None while not exactly one tool window shows.
  xcb_window_t FindOverlay() {
    std::vector<xcb_window_t> tools;
    for (xcb_window_t w : Windows())
      if (x_.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY")) tools.push_back(w);
    overlay_ = tools.size() == 1u ? tools.front() : xcb_window_t{XCB_WINDOW_NONE};
    return overlay_;
  }

  // Returns once the program has handled everything sent to it so far, and what that
  // set off: two pings answered in a row (Qt answers a ping as it reads it, and handles
  // the keys read with it only after).
  ::testing::AssertionResult Settle() {
    if (x_.Settle(main_)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program does not answer pings";
  }

  // Gives the main window the keyboard, as a window manager does when the user turns
  // to it without a click.
  ::testing::AssertionResult FocusMainWindow() { return Focus(main_); }

  // Gives that window of the program the keyboard, the same way.
  ::testing::AssertionResult Focus(xcb_window_t window) {
    xcb_set_input_focus(x_.Connection(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    xcb_flush(x_.Connection());
    if (!WaitUntil([&] { return x_.FocusedWindow() == window; }, kAnswerMs))
      return ::testing::AssertionFailure() << "the window did not take the keyboard";
    return Settle();
  }

  // Waits until the program shows a dialog window (a file dialog, a message) and
  // answers it; XCB_WINDOW_NONE when none shows.
  xcb_window_t WaitForDialog() {
    xcb_window_t dialog = XCB_WINDOW_NONE;
    WaitUntil(
        [&] {
          for (xcb_window_t w : Windows())
            if (x_.HasType(w, "_NET_WM_WINDOW_TYPE_DIALOG")) dialog = w;
          return dialog != XCB_WINDOW_NONE;
        },
        kAnswerMs);
    return dialog;
  }

  // Whether the window is still shown.
  bool Shows(xcb_window_t window) { return x_.Viewable(window); }

  // Where the window stands with the frame a window manager put round it (its own area
  // grown by the frame's extents, as the window manager gives them); its own area where
  // there is none.
  QRect FrameGeometry(xcb_window_t window) {
    const std::vector<std::uint32_t> extents = x_.Property(window, "_NET_FRAME_EXTENTS");
    const QRect own = Geometry(window);
    if (extents.size() != 4u) return own;
    // Left, right, top, bottom.
    return own.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                        static_cast<int>(extents[3]));
  }

  // Where the window's own area (a window manager's frame left out) stands on the screen.
  QRect Geometry(xcb_window_t window) { return x_.Geometry(window); }

  // The window's own pixels, as the program last drew them, whatever lies over it and
  // whenever a compositing manager gets to showing them.
  QImage Image(xcb_window_t window) {
    xcb_connection_t* connection = x_.Connection();
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!size) return {};
    const int w = size->width;
    const int h = size->height;
    const bool alpha = size->depth == 32;
    free(size);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, w, h, ~0u), nullptr);
    if (!image) return {};
    QImage copy;
    if (xcb_get_image_data_length(image) == w * h * 4)
      copy = QImage(xcb_get_image_data(image), w, h, w * 4,
                    alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
                 .copy();
    free(image);
    return copy;
  }

  // The window's pixels once the program has settled and they stay as they are over
  // one more settling; a null image when they never come to rest.
  QImage SettledImage(xcb_window_t window) {
    QImage settled;
    WaitUntil(
        [&] {
          if (!Settle()) return false;
          const QImage before = Image(window);
          if (!Settle()) return false;
          settled = Image(window);
          return !settled.isNull() && settled == before;
        },
        kAnswerMs);
    return settled;
  }

  // Quits as a user does, by Ctrl+Q on the main window, and waits for the end.
  ::testing::AssertionResult Quit() {
    if (::testing::AssertionResult typed = Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                                     QStringLiteral("ctrl+q")},
                                                    display_);
        !typed)
      return typed;
    if (!process_.waitForFinished(kLaunchMs)) return ::testing::AssertionFailure() << "the program did not end";
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
      return ::testing::AssertionFailure() << "the program ended with status " << process_.exitCode();
    return ::testing::AssertionSuccess();
  }

  // The last settings file, as the quit wrote it.
  std::optional<ControlModule::SettingsRecord> LastSettings() const {
    QFile file(data_.filePath(QStringLiteral("Lunavarex/last.lvx")));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ControlModule::DecodeSettings(file.readAll());
  }

  // The connection the test watches the program on.
  XPeer& Peer() { return x_; }

  // The program's viewable top-level windows, the menus it shows among them.
  std::vector<xcb_window_t> Windows() { return x_.WindowsOf(process_.processId()); }

 private:
  QByteArray display_;
  QTemporaryDir data_;
  QProcess process_;
  bool started_ = false;
  // Watches the program as a window manager does; a ping's answer may take as long as
  // any other.
  XPeer x_;
  xcb_window_t main_ = XCB_WINDOW_NONE;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
};

}  // namespace e2e
