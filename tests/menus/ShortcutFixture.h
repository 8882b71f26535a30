#pragma once

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>

#include "Patience.h"
#include "RecordingClipboard.h"
#include "TestDesktop.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/SettingsFixture.h"

// Counts the requests to close the window it watches and refuses them, so that the
// Quit item's key leaves the window to the keys after it.
class CloseRefuser : public QObject {
 public:
  int requests = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    ++requests;
    event->ignore();
    return true;
  }
};

// Menu shortcuts pressed in the main window: the clipboard is recorded instead of
// written, and the Quit item's close is refused.
class ShortcutTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    ClipboardRecorder::Install(&record_);
    Cw().installEventFilter(&closes_);
  }
  void TearDown() override {
    Desk().ClipboardInPlace = nullptr;
    // Without a keyboard the application takes the held modifiers from the last key
    // event, which still held Ctrl: the key is let go, or the tests after this one
    // would find Ctrl held.
    QTest::keyRelease(&Cw(), Qt::Key_Control);
    EXPECT_EQ(QGuiApplication::queryKeyboardModifiers(), Qt::NoModifier);
    SettingsTest::TearDown();
  }

  // The main window in front and active, as the user works in it. The overlay a
  // command showed appears when the turn ends, and the offscreen platform activates a
  // window it shows: that comes first.
  static void MainWindowToTheFront() {
    if (CM::Pictures.o) CM::Pictures.o->FlushRender();
    if (Cw().isMinimized()) Cw().showNormal();
    Cw().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw(), kPatienceMs));
  }

  ClipboardRecord record_;
  CloseRefuser closes_;
};
