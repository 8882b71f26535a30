/*
 * Sends synthetic Control and A key events to a shown widget's window and checks after them what
 * KeyState reports for Control.
 */
#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/KeyState.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "FreshStateFixture.h"

// The Control key as the program's own key events told it, held and let go.
using KeyStateTest = FreshStateTest;

TEST_F(KeyStateTest, ControlFollowsTheKeyEventsTheProgramReceives) {
  // With these hooks empty, no handler set on the desktop can supply the key state.
  Desk().OnControlKey = Desk().OnShiftKey = Desk().OnOptionKey = Desk().OnSpaceBar = nullptr;
  Desk().OnPointer = nullptr;
  QWidget widget;
  widget.resize(20, 20);
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, kPatienceMs));
  // The handle is null until the widget has a native window, which show() creates.
  QWindow* window = widget.windowHandle();
  ASSERT_NE(window, nullptr);

  QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(KeyState::ControlKeyDown());
  // A second key pressed while Control is held must not clear it.
  QTest::keyPress(window, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(KeyState::ControlKeyDown());
  QTest::keyRelease(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
  EXPECT_FALSE(KeyState::ControlKeyDown());
}
