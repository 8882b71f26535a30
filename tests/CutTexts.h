#pragma once

// The texts of a window that do not show whole: a label, check box, radio button, push
// button, caption button or tab caption whose text, set in the control's own font, is
// wider than the room the window shows it in. That room is the control's own, cut
// where a parent of the control ends or a control stacked above it covers the line of
// text. A control may show such a text elided (what it paints is asked of it); a text
// it paints wider than its room is cut there, at the end, the start or both ends by
// the text's alignment. Controls that would not show with the window are left out
// (hidden ones, and those on a page not shown), and so are texts wholly outside the
// window. A
// word-wrapped label is cut when its wrapped lines are taller than the label or one
// of its words is wider.
//
// What a cut text must not do: lose a digit of its whole text, show as the same text
// as a neighbour (a control of the same window whose whole text differs), or be cut
// at both ends.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/widgets/FittedText.h"
#include "platform/widgets/IconButton.h"

struct CutText {
  QString Control;  // the control's name; a tab caption is "<bar>[<index>]"
  QString Text;     // the whole text
  QString Shown;    // what the control shows of it
  int Needs = 0;    // pixels the text shown takes
  int Room = 0;     // pixels the window shows it in
  // What is wrong with it, if anything: "cut at the end", "cut at the start", "cut at
  // both ends", "loses a digit", "reads like <neighbour>". Empty for a text that is
  // elided and fits.
  QStringList Faults;
  bool Elided() const { return Shown != Text; }
};

namespace cut_texts {

// What a button shows of its text: "&&" is one ampersand, a lone "&" marks the
// shortcut letter and takes no room.
inline QString Shown(const QString& text) {
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) shown += QLatin1Char('&'), ++i;
      continue;
    }
    shown += text[i];
  }
  return shown;
}

// The advance of the widest line, in whole pixels.
inline int Needs(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  for (const QString& line : QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return static_cast<int>(std::ceil(widest - 1e-6));
}

// A text of the window as it reads (a button's shortcut marks taken out), what the
// control shows of it, the rectangle it is laid in (in the control's coordinates) and
// how it is aligned there.
struct Laid {
  const QWidget* Control;
  QString Name;
  QString Text;
  QString Shown;
  QRect Rect;
  Qt::Alignment Align;
};

// How many pixels of the text's line, from the left of its rectangle, the window
// shows whole: the line is cut where a parent of the control ends, and wherever a
// control made after it on the same parent (or after one of its parents) covers any
// of its rows. A line partly below or above the window counts by its rows inside it;
// -1 when none of it shows.
inline int ShownWidth(const Laid& laid) {
  const QWidget* window = laid.Control->window();
  const int height = QFontMetrics(laid.Control->font()).height();
  const QRect rect = laid.Rect.translated(laid.Control->mapTo(window, QPoint(0, 0)));
  QRect line(rect.left(), rect.top() + (rect.height() - height) / 2, rect.width(), height);
  QRegion covered;
  for (const QWidget* w = laid.Control; w != window; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    line &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    const QObjectList& children = parent->children();
    for (qsizetype i = children.indexOf(const_cast<QWidget*>(w)) + 1; i < children.size(); ++i) {
      const auto* above = qobject_cast<const QWidget*>(children[i]);
      if (!above || above->isWindow() || !above->isVisibleTo(window)) continue;
      covered += QRect(above->mapTo(window, QPoint(0, 0)), above->size());
    }
  }
  if (line.isEmpty()) return -1;
  if (line.left() > rect.left()) return 0;
  int x = rect.left();
  while (x <= line.right() && !covered.intersects(QRect(x, line.top(), 1, line.height()))) ++x;
  return std::max(0, x - rect.left());
}

inline void Add(const QWidget* control, const QString& text, const QString& shownText, const QRect& rect,
                Qt::Alignment align, std::vector<Laid>& texts) {
  if (!text.isEmpty()) texts.push_back({control, control->objectName(), text, shownText, rect, align});
}

inline void Label(const QLabel* label, std::vector<Laid>& texts, std::vector<CutText>& cut) {
  const QString text = label->text();
  if (text.isEmpty() || label->textFormat() == Qt::RichText) return;
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
  if (!label->wordWrap()) {
    const auto* fits = dynamic_cast<const FitLabel*>(label);
    Add(label, text, fits ? fits->ShownText() : text, room, label->alignment(), texts);
    return;
  }
  // Wrapped as the label wraps: a word that no break can split still sticks out.
  const QRectF wrapped =
      QFontMetricsF(label->font()).boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
  const int wide = static_cast<int>(std::ceil(wrapped.width() - 1e-6));
  if (wide > room.width() || std::ceil(wrapped.height() - 1e-6) > room.height())
    cut.push_back({label->objectName(), text, text, wide, room.width(), {QStringLiteral("wraps past its label")}});
}

template <class Button>
QString ShownBy(const QAbstractButton* button) {
  const auto* fits = dynamic_cast<const FitButton<Button>*>(button);
  return fits ? fits->ShownText() : button->text();
}

inline void Button(const QAbstractButton* button, std::vector<Laid>& texts) {
  if (Shown(button->text()).isEmpty()) return;
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const QStyle* style = button->style();
  if (qobject_cast<const QCheckBox*>(button)) {
    Add(button, Shown(button->text()), Shown(ShownBy<QCheckBox>(button)),
        style->subElementRect(QStyle::SE_CheckBoxContents, &option, button), Qt::AlignLeft, texts);
  } else if (qobject_cast<const QRadioButton*>(button)) {
    Add(button, Shown(button->text()), Shown(ShownBy<QRadioButton>(button)),
        style->subElementRect(QStyle::SE_RadioButtonContents, &option, button), Qt::AlignLeft, texts);
  } else if (qobject_cast<const QPushButton*>(button)) {
    Add(button, Shown(button->text()), Shown(ShownBy<QPushButton>(button)),
        style->subElementRect(QStyle::SE_PushButtonContents, &option, button), Qt::AlignHCenter, texts);
  } else if (const auto* icon = qobject_cast<const IconButton*>(button)) {
    // Inside the one-pixel outline.
    Add(button, Shown(button->text()), Shown(icon->ShownText()), button->rect().adjusted(1, 1, -1, -1),
        Qt::AlignHCenter, texts);
  }
}

// The caption a tab paints and where, which the bar keeps to itself: reached through
// a member pointer taken in a derived class's scope.
struct TabPeek : QTabBar {
  static QStyleOptionTab Option(const QTabBar* bar, int index) {
    QStyleOptionTab option;
    (bar->*(&TabPeek::initStyleOption))(&option, index);
    return option;
  }
};

inline void Tabs(const QTabBar* bar, std::vector<Laid>& texts) {
  for (int i = 0; i < bar->count(); ++i) {
    const QStyleOptionTab option = TabPeek::Option(bar, i);
    const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
    if (bar->tabText(i).isEmpty()) continue;
    texts.push_back({bar, QStringLiteral("%1[%2]").arg(bar->objectName()).arg(i), Shown(bar->tabText(i)),
                     Shown(option.text), room, Qt::AlignHCenter});
  }
}

// Where the letters of a line end, in whole pixels from where it starts.
inline int InkRight(const QFont& font, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(font).tightBoundingRect(text).right() - 1e-6));
}

inline int Digits(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

}  // namespace cut_texts

inline std::vector<CutText> CutTexts(const QWidget* window) {
  using namespace cut_texts;
  std::vector<Laid> texts;
  std::vector<CutText> cut;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Shown once the window is: not hidden, nor on a page of a tab panel not shown.
    if (!w->isVisibleTo(window)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) cut_texts::Label(label, texts, cut);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) cut_texts::Button(button, texts);
    else if (const auto* bar = qobject_cast<const QTabBar*>(w)) cut_texts::Tabs(bar, texts);
  }

  // What each whole text shows as, to tell a text from its neighbours.
  std::multimap<QString, QString> wholeByShown;
  for (const Laid& t : texts) wholeByShown.emplace(t.Shown, t.Text);

  for (const Laid& t : texts) {
    const int room = ShownWidth(t);
    if (room < 0) continue;  // out of sight
    const QString& whole = t.Text;
    const QString& shown = t.Shown;
    const int needs = Needs(t.Control->font(), shown);
    // Laid from the left, a text whose letters all show is whole, the blank side of
    // its last letter past the room or not.
    const bool fromTheLeft = !(t.Align & (Qt::AlignHCenter | Qt::AlignRight));
    const bool fits = needs <= room || (fromTheLeft && InkRight(t.Control->font(), shown) <= room);
    if (shown == whole && fits) continue;
    CutText text{t.Name, whole, shown, needs, room, {}};
    if (!fits) {
      text.Faults << (t.Align & Qt::AlignHCenter  ? QStringLiteral("cut at both ends")
                      : t.Align & Qt::AlignRight ? QStringLiteral("cut at the start")
                                                 : QStringLiteral("cut at the end"));
    }
    if (Digits(shown) < Digits(whole)) text.Faults << QStringLiteral("loses a digit");
    const auto [from, to] = wholeByShown.equal_range(shown);
    for (auto it = from; it != to; ++it)
      if (it->second != whole) text.Faults << QStringLiteral("reads like \"%1\"").arg(it->second);
    cut.push_back(text);
  }
  return cut;
}
