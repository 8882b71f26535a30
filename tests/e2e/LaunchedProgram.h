#pragma once

// The program as a user starts it: its own process on the tests' display, with a
// settings folder of its own, watched and driven from outside as a window manager and
// the keyboard and mouse reach it. A file that includes this header is given the
// built program's path (LX_PROGRAM) by tests/CMakeLists.txt.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "settings/SettingsFileFormat.h"

namespace e2e {

// How long the program may take to come up, and to answer once up, on a loaded machine.
inline constexpr int kLaunchMs = 30000;
inline constexpr int kAnswerMs = 15000;

class LaunchedProgram {
 public:
  // Starts the program with an empty settings folder; with `defaults`, that folder
  // holds them as the default settings file, which the launch reads.
  explicit LaunchedProgram(const std::optional<ControlModule::SettingsRecord>& defaults = std::nullopt) {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_) || !data_.isValid()) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    // Answers to pings come back to the root window, to those watching its structure.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    if (defaults) {
      QDir().mkpath(data_.filePath(QStringLiteral("Lunavarex")));
      QFile file(data_.filePath(QStringLiteral("Lunavarex/default.lvx")));
      if (!file.open(QIODevice::WriteOnly) || file.write(ControlModule::EncodeSettings(*defaults)) <= 0) return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral(LX_PROGRAM), {});
    started_ = process_.waitForStarted(kAnswerMs);
  }
  ~LaunchedProgram() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(kAnswerMs);
    }
    if (connection_) xcb_disconnect(connection_);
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
        const std::vector<std::uint32_t> types = Property(w, "_NET_WM_WINDOW_TYPE");
        if (Has(types, "_NET_WM_WINDOW_TYPE_UTILITY")) {
          tool = true;
        } else if (Has(types, "_NET_WM_WINDOW_TYPE_NORMAL")) {
          main_ = w;
        }
      }
      return tool && main_ != XCB_WINDOW_NONE;
    };
    if (!WaitUntil(shown, kLaunchMs)) return ::testing::AssertionFailure() << "the program's windows never showed";

    if (!Settle()) return ::testing::AssertionFailure() << "the program does not answer";
    std::vector<xcb_window_t> tools;
    for (xcb_window_t w : Windows())
      if (Has(Property(w, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_UTILITY")) tools.push_back(w);
    if (tools.size() != 1u) return ::testing::AssertionFailure() << tools.size() << " tool windows show";
    overlay_ = tools.front();
    return ::testing::AssertionSuccess();
  }

  // Returns once the program has handled everything sent to it so far, and what that
  // set off: two pings answered in a row (Qt answers a ping as it reads it, and handles
  // the keys read with it only after).
  ::testing::AssertionResult Settle() {
    if (Ping() && Ping()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the program does not answer pings";
  }

  // Gives the main window the keyboard, as a window manager does when the user turns
  // to it without a click.
  ::testing::AssertionResult FocusMainWindow() {
    xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_PARENT, main_, XCB_CURRENT_TIME);
    xcb_flush(connection_);
    if (!WaitUntil([&] { return FocusedWindow() == main_; }, kAnswerMs))
      return ::testing::AssertionFailure() << "the main window did not take the keyboard";
    return Settle();
  }

  // Types the keys (xdotool's names, "ctrl+Tab") one after another on the X display.
  ::testing::AssertionResult Type(const QStringList& keys) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) return ::testing::AssertionFailure() << "xdotool is not installed";
    if (QProcess::execute(xdotool, QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys) != 0)
      return ::testing::AssertionFailure() << "xdotool could not type " << keys.join(QLatin1Char(' ')).toStdString();
    return ::testing::AssertionSuccess();
  }

  // Moves the pointer to that point of the screen and clicks the left button.
  ::testing::AssertionResult Click(QPoint at) {
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty()) return ::testing::AssertionFailure() << "xdotool is not installed";
    if (QProcess::execute(xdotool, {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")}) != 0)
      return ::testing::AssertionFailure() << "xdotool could not click";
    return ::testing::AssertionSuccess();
  }

  // Where the window's own area (a window manager's frame left out) stands on the screen.
  QRect Geometry(xcb_window_t window) {
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
    const QRect rect = size && at ? QRect(at->dst_x, at->dst_y, size->width, size->height) : QRect();
    free(size);
    free(at);
    return rect;
  }

  // The window's own pixels, as the program last drew them, whatever lies over it and
  // whenever a compositing manager gets to showing them.
  QImage Image(xcb_window_t window) {
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
    if (!size) return {};
    const int w = size->width;
    const int h = size->height;
    const bool alpha = size->depth == 32;
    free(size);
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection_, xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, w, h, ~0u), nullptr);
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
    if (::testing::AssertionResult typed = Type({QStringLiteral("ctrl+q")}); !typed) return typed;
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

 private:
  xcb_atom_t Atom(const char* name) {
    if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    atoms_[name] = atom;
    return atom;
  }

  std::vector<std::uint32_t> Property(xcb_window_t window, const char* name) {
    std::vector<std::uint32_t> items;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr);
    if (reply && reply->format == 32) {
      const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
      items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return items;
  }

  bool Has(const std::vector<std::uint32_t>& items, const char* atom) {
    const xcb_atom_t wanted = Atom(atom);
    for (std::uint32_t item : items)
      if (item == wanted) return true;
    return false;
  }

  bool Viewable(xcb_window_t window) {
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    free(reply);
    return viewable;
  }

  // The program's viewable top-level windows: children of the root, or, under a window
  // manager, of the frames it puts them in.
  std::vector<xcb_window_t> Windows() {
    std::vector<xcb_window_t> found;
    const auto pid = static_cast<std::uint32_t>(process_.processId());
    const std::function<void(xcb_window_t, int)> walk = [&](xcb_window_t parent, int depth) {
      xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, parent), nullptr);
      if (!tree) return;
      const xcb_window_t* children = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        const std::vector<std::uint32_t> owner = Property(children[i], "_NET_WM_PID");
        if (!owner.empty()) {
          if (owner[0] == pid && Viewable(children[i])) found.push_back(children[i]);
        } else if (depth < 3) {
          walk(children[i], depth + 1);
        }
      }
      free(tree);
    };
    walk(root_, 0);
    return found;
  }

  xcb_window_t FocusedWindow() {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t{XCB_WINDOW_NONE};
    free(reply);
    return focus;
  }

  // A window manager's ping to the main window; true once the program has answered it.
  bool Ping() {
    const std::uint32_t token = ++pings_;
    const xcb_atom_t ping = Atom("_NET_WM_PING");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = main_;
    message.type = Atom("WM_PROTOCOLS");
    message.data.data32[0] = ping;
    message.data.data32[1] = token;
    message.data.data32[2] = main_;
    xcb_send_event(connection_, 0, main_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    bool answered = false;
    WaitUntil(
        [&] {
          while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
              const auto* reply = reinterpret_cast<const xcb_client_message_event_t*>(event);
              answered = answered || (reply->data.data32[0] == ping && reply->data.data32[1] == token);
            }
            free(event);
          }
          return answered;
        },
        kAnswerMs);
    return answered;
  }

  QTemporaryDir data_;
  QProcess process_;
  bool started_ = false;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_window_t main_ = XCB_WINDOW_NONE;
  xcb_window_t overlay_ = XCB_WINDOW_NONE;
  std::uint32_t pings_ = 0;
  std::map<std::string, xcb_atom_t> atoms_;
};

}  // namespace e2e
