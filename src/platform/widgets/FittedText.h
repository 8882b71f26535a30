#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

class QFontMetrics;
class QHelpEvent;

// Texts longer than the room their control shows them in. Such a text is shown
// elided, with an ellipsis where letters are left out, and the control's tooltip
// then begins with the whole text; a text that fits is shown as it is. The controls
// below keep their whole text (text() answers it) and elide only what they paint.
namespace FittedText {

// How `text` shows in `room` pixels: whole when it fits; else elided by `mode`, but
// for a text with a number in it, whose words before the number give way so that
// every digit stays ("Farb… 1" and "Farb… 2", not "Farbto…" twice). A text that would
// keep none of its letters shows whole: an ellipsis alone tells nothing. `flags` may
// hold Qt::TextShowMnemonic for a caption with shortcut marks.
QString Elided(const QString& text, const QFontMetrics& metrics, int room, Qt::TextElideMode mode = Qt::ElideRight,
               int flags = 0);

// Whether `text` shows whole in `room` pixels: its advance fits, or, laid from the
// room's left, its letters do (the blank side of the last letter may stand past the
// room). `flags` as for Elided.
bool Fits(const QString& text, const QFontMetrics& metrics, int room, Qt::Alignment alignment, int flags = 0);

// The part of `line` (a text's line, in the control's coordinates) that shows on the
// screen: it ends where one of the control's parents ends, or where a control stacked
// above the control, or above one of its parents, covers the line.
QRect ShownPart(const QWidget* control, const QRect& line);

// The line a text of `metrics` takes in `rect` with that vertical alignment.
QRect LineIn(const QRect& rect, const QFontMetrics& metrics, Qt::Alignment alignment);

// Shows the tooltip of a control whose text shows elided: the whole text, then the
// control's help tag. False when `shown` is the whole text, which leaves the tooltip
// to the control.
bool ShowWholeText(QWidget* control, QHelpEvent* event, const QString& whole, const QString& shown);

}  // namespace FittedText

// A one-line label that elides its text to the room it shows in. Word-wrapped and
// rich texts are painted as QLabel paints them.
class FitLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // What the label shows of its text now.
  QString ShownText() const;
  // At the end unless set: in the middle where the end tells the label from another.
  void SetElideMode(Qt::TextElideMode mode) { mode_ = mode; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect TextRect() const;

  Qt::TextElideMode mode_ = Qt::ElideRight;
};

// Check boxes, radio buttons and push buttons that elide their caption the same way.
template <class Button>
class FitButton : public Button {
 public:
  using Button::Button;
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

using FitCheckBox = FitButton<QCheckBox>;
using FitRadioButton = FitButton<QRadioButton>;
using FitPushButton = FitButton<QPushButton>;
