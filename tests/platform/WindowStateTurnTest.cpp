/*
 * Drives a widget from one window state to another and compares what WindowStateTurn::Of reads
 * from the change with a table. setWindowState sends the change event before it returns, so the
 * recorder's stored turn can be read on the next line. Events of other types are handed to Of
 * directly.
 */
#include "platform/base/WindowStateTurn.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <optional>

namespace {

// A window that notes the turn of each change event it is sent.
class TurnRecorder : public QWidget {
 public:
  std::optional<WindowStateTurn> Last;

 protected:
  void changeEvent(QEvent* event) override {
    // The widget already holds its new state here while the event carries the old one, so Of is
    // given both.
    if (event->type() == QEvent::WindowStateChange) Last = WindowStateTurn::Of(*event, *this);
    QWidget::changeEvent(event);
  }
};

// A state change is a turn only where minimised or maximised came or went; a
// maximised window minimised and restored turns only the minimised state.
TEST(WindowStateTurn, ReadsWhatTheChangeDidToMinimisedAndMaximised) {
  const Qt::WindowStates normal = Qt::WindowNoState;
  const Qt::WindowStates min = Qt::WindowMinimized;
  const Qt::WindowStates max = Qt::WindowMaximized;
  const Qt::WindowStates full = Qt::WindowFullScreen;
  struct Case {
    Qt::WindowStates from, to;
    bool minimized, restored, maximized;
  };
  const Case cases[] = {
      {normal, min, true, false, false},      {min, normal, false, true, false},
      {normal, max, false, false, true},      {max, normal, false, false, false},
      {max, min | max, true, false, false},   {min | max, max, false, true, false},
      {min, max, false, true, true},          {normal, full, false, false, false},
      {min, min | full, false, false, false}, {full, min | max, true, false, true},
  };
  for (const Case& c : cases) {
    TurnRecorder window;
    window.setWindowState(c.from);
    // Reaching the starting state can itself send a change event, whose turn must not pass for the
    // one under test.
    window.Last.reset();
    window.setWindowState(c.to);
    // The states are flag bits, so hex shows a mix: minimised to minimised and full screen reads
    // "1 -> 5".
    const auto states = [](Qt::WindowStates s) { return QString::number(s.toInt(), 16).toStdString(); };
    SCOPED_TRACE(states(c.from) + " -> " + states(c.to));
    ASSERT_TRUE(window.Last.has_value());
    EXPECT_EQ(window.Last->Minimized, c.minimized);
    EXPECT_EQ(window.Last->Restored, c.restored);
    EXPECT_EQ(window.Last->Maximized, c.maximized);
  }
}

TEST(WindowStateTurn, OtherEventsTurnNothing) {
  QWidget window;
  // The window is minimised throughout, so a turn judged from its state alone would wrongly report
  // Minimized.
  window.setWindowState(Qt::WindowMinimized);
  for (QEvent::Type type : {QEvent::ActivationChange, QEvent::FontChange, QEvent::WindowTitleChange}) {
    const QEvent event(type);
    const WindowStateTurn turn = WindowStateTurn::Of(event, window);
    EXPECT_FALSE(turn.Minimized || turn.Restored || turn.Maximized) << type;
  }
}

}  // namespace
