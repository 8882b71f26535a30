#pragma once

// The texts of a window that lose their ends: a label, check box, radio button, push
// button, caption button or tab caption whose text, set in the control's own font,
// is wider than the room the control gives it. Hidden controls are left out (a page
// that is not shown is not hidden: its controls count). A word-wrapped label is cut
// when its wrapped lines are taller than the label or one of its words is wider.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>
#include <cmath>
#include <vector>

#include "platform/widgets/IconButton.h"

struct CutText {
  QString Control;  // the control's name; a tab caption is "<bar>[<index>]"
  QString Text;
  int Needs = 0;  // pixels the text takes
  int Room = 0;   // pixels the control gives it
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

inline void Label(const QLabel* label, std::vector<CutText>& cut) {
  const QString text = label->text();
  if (text.isEmpty() || label->textFormat() == Qt::RichText) return;
  const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
  if (!label->wordWrap()) {
    const int needs = Needs(label->font(), text);
    if (needs > room.width()) cut.push_back({label->objectName(), text, needs, room.width()});
    return;
  }
  // Wrapped as the label wraps: a word that no break can split still sticks out.
  const QRectF wrapped =
      QFontMetricsF(label->font()).boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
  const int wide = static_cast<int>(std::ceil(wrapped.width() - 1e-6));
  if (wide > room.width() || std::ceil(wrapped.height() - 1e-6) > room.height())
    cut.push_back({label->objectName(), text, wide, room.width()});
}

inline void Button(const QAbstractButton* button, std::vector<CutText>& cut) {
  const QString text = Shown(button->text());
  if (text.isEmpty()) return;
  int room = button->width();
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  if (qobject_cast<const QCheckBox*>(button)) {
    room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
  } else if (qobject_cast<const QRadioButton*>(button)) {
    room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
  } else if (qobject_cast<const QPushButton*>(button)) {
    room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  } else if (qobject_cast<const IconButton*>(button)) {
    room = button->width() - 2;  // inside the one-pixel outline
  }
  const int needs = Needs(button->font(), text);
  if (needs > room) cut.push_back({button->objectName(), text, needs, room});
}

// The size a tab asks for, which the bar keeps to itself: a member pointer taken in
// a derived class's scope reaches it on any bar.
struct TabHint : QTabBar {
  static QSize Of(const QTabBar* bar, int index) { return (bar->*(&TabHint::tabSizeHint))(index); }
};

// A caption is cut where its tab is narrower than the tab it asks for, or runs past
// the end of the bar.
inline void Tabs(const QTabBar* bar, std::vector<CutText>& cut) {
  for (int i = 0; i < bar->count(); ++i) {
    const QRect tab = bar->tabRect(i);
    const int shown = std::min(tab.right(), bar->width() - 1) - tab.left() + 1;
    const int needs = TabHint::Of(bar, i).width();
    if (shown < needs)
      cut.push_back({QStringLiteral("%1[%2]").arg(bar->objectName()).arg(i), bar->tabText(i), needs, shown});
  }
}

}  // namespace cut_texts

inline std::vector<CutText> CutTexts(const QWidget* window) {
  std::vector<CutText> cut;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Hidden on purpose, not only for want of a shown window or page.
    if (w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) cut_texts::Label(label, cut);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) cut_texts::Button(button, cut);
    else if (const auto* bar = qobject_cast<const QTabBar*>(w)) cut_texts::Tabs(bar, cut);
  }
  return cut;
}
