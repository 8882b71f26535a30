/*
 * Shortens the captions of labels and buttons to the room that is really visible, and offers the
 * whole text as a tooltip when something was cut. Each control finds the line its text stands on,
 * cuts it down to the part that parents and overlapping siblings leave visible, and elides only if
 * the text does not fit there. The shown text is worked out anew for each paint and each tooltip
 * from the present geometry, so there is nothing to refresh after a resize. A shown text equal to
 * the whole one means that nothing was elided.
 */
#include "platform/widgets/FittedText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace FittedText {
namespace {

constexpr QChar kEllipsis(0x2026);

// Where the text's number begins, with the blanks before it; -1 when the text has
// no digit or begins with its number.
qsizetype NumberStart(const QString& text) {
  // Goes from the first digit back to the start of its word, then over the blanks before it:
  // "Farbton 12" has its digit at 8 and gives 7, so it splits into "Farbton" and " 12". In "Typ
  // A12" the whole word "A12" counts as the number.
  qsizetype digit = 0;
  while (digit < text.size() && !text[digit].isDigit()) ++digit;
  if (digit == text.size()) return -1;
  qsizetype start = digit;
  while (start > 0 && !text[start - 1].isSpace()) --start;
  while (start > 0 && text[start - 1].isSpace()) --start;
  return start > 0 ? start : -1;
}

bool KeepsALetter(const QString& elided) { return !elided.isEmpty() && elided != QString(kEllipsis); }

// The digits of a text, in order: a text elided past one of them reads as another
// text ("F…" for both "Farbton 1" and "Farbton 2").
QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c.isDigit()) digits += c;
  return digits;
}

// What a text with shortcut marks shows: "&&" is one ampersand, a lone "&" marks the
// shortcut letter and takes no room.
QString WithoutMarks(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The increment steps over the mark, so the sign after it is taken as it is: "A&&B" gives
    // "A&B" and "&Open" gives "Open". A single mark at the very end is dropped.
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
    shown += text[i];
  }
  return shown;
}

// The pixels a line of text takes: its advance, rounded up.
int Width(const QString& text, const QFontMetrics& metrics, int flags) {
  const QString shown = (flags & Qt::TextShowMnemonic) ? WithoutMarks(text) : text;
  // The small deduction keeps rounding noise from costing a pixel: 40.0000001 stays 40, while 40.2
  // becomes 41.
  return static_cast<int>(std::ceil(QFontMetricsF(metrics).horizontalAdvance(shown) - 1e-6));
}

}  // namespace

bool Fits(const QString& text, const QFontMetrics& metrics, int room, Qt::Alignment alignment, int flags) {
  if (Width(text, metrics, flags) <= room) return true;
  // The last glyph's advance may end in blank space. Text that starts at the left can do without
  // it, so the edge of its ink decides: an advance of 41 with ink up to 39.4 fits a room of 40.
  // Centred or right-aligned text is placed by its full advance, so this does not hold there.
  if (alignment & (Qt::AlignHCenter | Qt::AlignRight)) return false;
  const QString shown = (flags & Qt::TextShowMnemonic) ? WithoutMarks(text) : text;
  return static_cast<int>(std::ceil(QFontMetricsF(metrics).tightBoundingRect(shown).right() - 1e-6)) <= room;
}

QString Elided(const QString& text, const QFontMetrics& metrics, int room, Qt::TextElideMode mode, int flags) {
  if (Width(text, metrics, flags) <= room) return text;
  // The number and all that follows it are kept whole, and only the words before it give way, as
  // in "Farb… 12". If nothing but the ellipsis would be left of them, the whole text is elided in
  // the mode asked for.
  if (const qsizetype number = NumberStart(text); number > 0) {
    const QString tail = text.mid(number);
    const QString head =
        metrics.elidedText(text.left(number), Qt::ElideRight, room - Width(tail, metrics, flags), flags);
    if (KeepsALetter(head)) return head + tail;
  }
  const QString elided = metrics.elidedText(text, mode, room, flags);
  // An elision that loses a digit or every letter is refused. The full text comes back instead and
  // is cut off where its room ends, which callers treat as not elided.
  return KeepsALetter(elided) && DigitsOf(elided) == DigitsOf(text) ? elided : text;
}

QRect LineIn(const QRect& rect, const QFontMetrics& metrics, Qt::Alignment alignment) {
  QRect line(rect.left(), rect.top(), rect.width(), metrics.height());
  if (alignment & Qt::AlignBottom)
    line.moveBottom(rect.bottom());
  else if (!(alignment & Qt::AlignTop))
    line.moveTop(rect.top() + (rect.height() - metrics.height()) / 2);
  return line;
}

QRect ShownPart(const QWidget* control, const QRect& line) {
  QRect part = line;
  QPoint offset;  // from the control's coordinates to those of the parent reached
  for (const QWidget* at = control; at && !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
    const QWidget* parent = at->parentWidget();
    offset += at->pos();
    // From here on the part is in the parent's coordinates, as are the siblings' geometries. The
    // offset sums these moves so that the result can be taken back to the control's own.
    part.translate(at->pos());
    // The parent's children are in stacking order: those after `at` lie above it.
    bool above = false;
    for (const QObject* child : parent->children()) {
      if (child == at) {
        above = true;
        continue;
      }
      const auto* sibling = qobject_cast<const QWidget*>(child);
      // Visibility is asked relative to the window, so the answer is the same before the window
      // itself is shown.
      if (!above || !sibling || sibling->isWindow() || !sibling->isVisibleTo(control->window())) continue;
      const QRect covers = sibling->geometry();
      if (covers.bottom() < part.top() || covers.top() > part.bottom()) continue;
      if (covers.right() < part.left() || covers.left() > part.right()) continue;
      // Everything right of the sibling's left edge is given up, even if the sibling is narrow: a
      // part from 10 to 109 under one starting at 80 ends at 79. A sibling that covers the start
      // leaves a width of 0.
      part.setRight(std::max(covers.left(), part.left()) - 1);
    }
    part.setLeft(std::max(part.left(), 0));
    part.setRight(std::min(part.right(), parent->width() - 1));
  }
  return part.translated(-offset);
}

bool ShowWholeText(QWidget* control, QHelpEvent* event, const QString& whole, const QString& shown) {
  // False leaves the event to the caller's base class, which shows the control's ordinary tooltip.
  // Otherwise that tooltip follows the whole text after a blank line.
  if (shown == whole) return false;
  const QString tag = control->toolTip();
  QToolTip::showText(event->globalPos(), tag.isEmpty() ? whole : whole + QStringLiteral("\n\n") + tag, control);
  return true;
}

}  // namespace FittedText

// --- Label ---

QRect FitLabel::TextRect() const {
  return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QString FitLabel::ShownText() const {
  const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
  // Wrapped text has more than one line and rich text holds markup that an elision could cut
  // through, so both stay as they are.
  if (wordWrap() || rich || text().isEmpty()) return text();
  const QRect line = FittedText::LineIn(TextRect(), fontMetrics(), alignment());
  const int room = FittedText::ShownPart(this, line).width();
  if (FittedText::Fits(text(), fontMetrics(), room, QStyle::visualAlignment(layoutDirection(), alignment())))
    return text();
  return FittedText::Elided(text(), fontMetrics(), room, mode_);
}

void FitLabel::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // QLabel's own painting is passed over here, so the frame has to be drawn too.
  drawFrame(&painter);
  const QRect line = FittedText::LineIn(TextRect(), fontMetrics(), alignment());
  const QRect part = FittedText::ShownPart(this, line);
  QRect room = TextRect();
  // Only the sides are narrowed to the visible part; height and vertical alignment stay the
  // label's. Centred or right-aligned text thus lies within what can be seen.
  room.setLeft(part.left());
  room.setRight(part.right());
  style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), shown, foregroundRole());
}

bool FitLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      FittedText::ShowWholeText(this, static_cast<QHelpEvent*>(event), text(), ShownText()))
    return true;
  return QLabel::event(event);
}

// --- Buttons ---

namespace {

// What the style draws of each kind of button: the whole button, the part its caption
// goes in, and how the caption lies there.
template <class Button>
struct Drawn;
// The general template has no body, so a further kind of button does not compile until it has its
// own specialisation here.
template <>
struct Drawn<QCheckBox> {
  static constexpr QStyle::ControlElement kWhole = QStyle::CE_CheckBox;
  static constexpr QStyle::SubElement kCaption = QStyle::SE_CheckBoxContents;
  static constexpr Qt::Alignment kAlignment = Qt::AlignLeft;
};
template <>
struct Drawn<QRadioButton> {
  static constexpr QStyle::ControlElement kWhole = QStyle::CE_RadioButton;
  static constexpr QStyle::SubElement kCaption = QStyle::SE_RadioButtonContents;
  static constexpr Qt::Alignment kAlignment = Qt::AlignLeft;
};
template <>
struct Drawn<QPushButton> {
  static constexpr QStyle::ControlElement kWhole = QStyle::CE_PushButton;
  static constexpr QStyle::SubElement kCaption = QStyle::SE_PushButtonContents;
  static constexpr Qt::Alignment kAlignment = Qt::AlignHCenter;
};

}  // namespace

template <class Button>
QString FitButton<Button>::ShownText() const {
  QStyleOptionButton option;
  this->initStyleOption(&option);
  const QRect contents = this->style()->subElementRect(Drawn<Button>::kCaption, &option, this);
  const QRect line = FittedText::LineIn(contents, this->fontMetrics(), Qt::AlignVCenter);
  const int room = FittedText::ShownPart(this, line).width();
  if (FittedText::Fits(this->text(), this->fontMetrics(), room, Drawn<Button>::kAlignment, Qt::TextShowMnemonic))
    return this->text();
  return FittedText::Elided(this->text(), this->fontMetrics(), room, Qt::ElideRight, Qt::TextShowMnemonic);
}

template <class Button>
void FitButton<Button>::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  this->initStyleOption(&option);
  // Only the style option gets the shortened caption; the button's text stays whole for the next
  // measuring and the tooltip.
  option.text = ShownText();
  painter.drawControl(Drawn<Button>::kWhole, option);
}

template <class Button>
bool FitButton<Button>::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip &&
      FittedText::ShowWholeText(this, static_cast<QHelpEvent*>(event), FittedText::WithoutMarks(this->text()),
                                FittedText::WithoutMarks(ShownText())))
    return true;
  return Button::event(event);
}

// The member bodies are in this source file, so other files can link only against the kinds
// instantiated here.
template class FitButton<QCheckBox>;
template class FitButton<QRadioButton>;
template class FitButton<QPushButton>;
