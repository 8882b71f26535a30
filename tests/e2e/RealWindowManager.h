#pragma once

// The window managers people run, each started on an X server of the test's own: openbox,
// which frames its windows; xfwm4, a desktop's window manager that is its own compositing
// manager, with its compositor on or off; and i3, which tiles. One started to replace
// another takes the display from it, as a user does with --replace.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

#include "e2e/E2ESupport.h"
#include "e2e/XPeer.h"

namespace e2e {

enum class Manager { Openbox, CompositingXfwm, PlainXfwm, I3 };

inline const char* NameOf(Manager manager) {
  switch (manager) {
    case Manager::Openbox:
      return "openbox";
    case Manager::CompositingXfwm:
      return "xfwm4 with its compositor";
    case Manager::PlainXfwm:
      return "xfwm4 without its compositor";
    case Manager::I3:
      return "i3";
  }
  return "";
}

// The programs the window managers need: xfwm4 reads its settings over a session bus of
// its own.
inline const std::vector<const char*> kManagerPrograms = {"openbox", "xfwm4", "dbus-daemon", "i3"};

class RealWindowManager {
 public:
  // Starts the manager on the display; with `replace`, it takes the display from the
  // manager there.
  RealWindowManager(Manager manager, const QByteArray& display, bool replace = false)
      : manager_(manager), display_(display), before_(SelectionOwner()) {
    EndsWithTheTest(process_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // Settings of its own run, never the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    // No accessibility bus, whose daemons would outlive the test.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GTK_A11Y"), QStringLiteral("none"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(folder_.filePath(QStringLiteral("said")));
    bus_.setStandardErrorFile(QProcess::nullDevice());
    const QStringList also = replace ? QStringList{QStringLiteral("--replace")} : QStringList{};
    switch (manager) {
      case Manager::Openbox:
        process_.start(QStandardPaths::findExecutable(QStringLiteral("openbox")), also);
        break;
      case Manager::CompositingXfwm:
      case Manager::PlainXfwm: {
        // Its settings come over a session bus of its own, which ends with it.
        EndsWithTheTest(bus_);
        bus_.start(QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QByteArray address;
        WaitUntil([&] { return (address += bus_.readAllStandardOutput()).contains('\n'); }, kPatienceMs);
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address.trimmed()));
        process_.setProcessEnvironment(environment);
        const QString compositor = manager == Manager::CompositingXfwm ? QStringLiteral("--compositor=on")
                                                                        : QStringLiteral("--compositor=off");
        process_.start(QStandardPaths::findExecutable(QStringLiteral("xfwm4")), QStringList{compositor} + also);
        break;
      }
      case Manager::I3: {
        const QString config = folder_.filePath(QStringLiteral("i3.conf"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) file.write("font pango:DejaVu Sans 8\n");
        file.close();
        process_.start(QStandardPaths::findExecutable(QStringLiteral("i3")),
                       QStringList{QStringLiteral("-c"), config} + (replace ? QStringList{QStringLiteral("--replace")}
                                                                            : QStringList{}));
        break;
      }
    }
  }
  ~RealWindowManager() { Quit(); }
  RealWindowManager(const RealWindowManager&) = delete;
  RealWindowManager& operator=(const RealWindowManager&) = delete;

  // Ends the manager, as a crash would; true once it has ended.
  bool Quit() {
    for (QProcess* process : {&process_, &bus_})
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kPatienceMs);
      }
    return process_.state() == QProcess::NotRunning;
  }

  // Waits until the manager holds the display and takes a window on: it owns WM_S0, a
  // window of the test's own mapped now gets its WM_STATE, and, composited, it owns
  // _NET_WM_CM_S0 (not, plain). What it said goes with a failure.
  ::testing::AssertionResult Manages(int ms = kPatienceMs) {
    ::testing::AssertionResult managed = TakesOn(ms);
    if (!managed) {
      QFile said(folder_.filePath(QStringLiteral("said")));
      if (said.open(QIODevice::ReadOnly)) managed << "; it said: " << said.readAll().right(2000).toStdString();
    }
    return managed;
  }

 private:
  ::testing::AssertionResult TakesOn(int ms) {
    if (!process_.waitForStarted(ms)) return ::testing::AssertionFailure() << NameOf(manager_) << " did not start";
    XPeer& x = peer_;
    if (!x.Ok()) return ::testing::AssertionFailure() << "no connection to the display";
    if (!WaitUntil([&] { return SelectionOwner() != XCB_WINDOW_NONE && SelectionOwner() != before_; }, ms))
      return ::testing::AssertionFailure() << NameOf(manager_) << " never took the display";
    const bool composited = manager_ == Manager::CompositingXfwm;
    if (!WaitUntil([&] { return x.Owned("_NET_WM_CM_S0") == composited; }, ms))
      return ::testing::AssertionFailure() << NameOf(manager_) << (composited ? " never composited" : " composites");
    // A window of the test's own, managed once the manager handles what it is sent.
    xcb_connection_t* c = x.Connection();
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, x.Root(), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    int polls = 0;
    const bool managed = WaitUntil(
        [&] {
          // Sent again now and then: a manager still starting may drop a map request.
          if (polls++ % 50 == 0) {
            xcb_map_window(c, probe);
            xcb_flush(c);
          }
          return !x.Property(probe, "WM_STATE").empty() || HasWmState(x, probe);
        },
        ms);
    xcb_destroy_window(c, probe);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!managed) return ::testing::AssertionFailure() << NameOf(manager_) << " took no window on";
    return ::testing::AssertionSuccess();
  }

  // The window that owns WM_S0: the window manager's.
  xcb_window_t SelectionOwner() {
    auto* owner = xcb_get_selection_owner_reply(
        peer_.Connection(), xcb_get_selection_owner(peer_.Connection(), peer_.Atom("WM_S0")), nullptr);
    const xcb_window_t window = owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
    free(owner);
    return window;
  }

  // WM_STATE is of its own type, which XPeer::Property reads as 32-bit items too; this
  // reads whether it is there at all.
  static bool HasWmState(XPeer& x, xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x.Connection(),
        xcb_get_property(x.Connection(), 0, window, x.Atom("WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 2), nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    free(reply);
    return has;
  }

  Manager manager_;
  QByteArray display_;
  // Kept open with the manager: the server gives a client that connects later the ids of
  // one that left, and a manager that took on the window of that id before may take the
  // new one for it.
  XPeer peer_{display_};
  // The window manager it replaces, by its window.
  xcb_window_t before_ = XCB_WINDOW_NONE;
  QTemporaryDir folder_;
  QProcess bus_;
  QProcess process_;
};

// xcompmgr on the display named, from now until the object goes or it quits.
class Xcompmgr {
 public:
  explicit Xcompmgr(const QByteArray& display) {
    EndsWithTheTest(process_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    process_.setProcessEnvironment(environment);
    process_.start(QStandardPaths::findExecutable(QStringLiteral("xcompmgr")), {});
  }
  ~Xcompmgr() { Quit(); }
  Xcompmgr(const Xcompmgr&) = delete;
  Xcompmgr& operator=(const Xcompmgr&) = delete;

  bool Started() { return process_.waitForStarted(kPatienceMs); }
  bool Quit() {
    if (process_.state() == QProcess::NotRunning) return true;
    process_.kill();
    return process_.waitForFinished(kPatienceMs);
  }

 private:
  QProcess process_;
};

}  // namespace e2e
