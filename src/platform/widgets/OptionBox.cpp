#include "platform/widgets/OptionBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "platform/widgets/WriteKit.h"

OptionBox::OptionBox(QWidget* parent) : QComboBox(parent) {
  WriteKit::ConfigureOptionBox(this, true);
  HomeWhenIdle();
}

void OptionBox::HomeWhenIdle() {
  // A word longer than the box would otherwise show its end ("dscape"): while the
  // user is not typing, show its beginning.
  QLineEdit* edit = lineEdit();
  if (!edit || edit->property("homesWhenIdle").toBool()) return;
  edit->setProperty("homesWhenIdle", true);
  connect(edit, &QLineEdit::textChanged, edit, [edit] {
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  });
  edit->installEventFilter(this);
}

bool OptionBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && watched == lineEdit()) lineEdit()->setCursorPosition(0);
  return QComboBox::eventFilter(watched, event);
}

void OptionBox::SetCompletion(bool on) {
  completion_ = on;
  WriteKit::ConfigureOptionBox(this, on);
  HomeWhenIdle();
}

QStringList OptionBox::Rows() const {
  QStringList rows;
  for (int i = 0; i < count(); ++i) rows << itemText(i);
  return rows;
}

void OptionBox::showPopup() {
  FitListToRows();
  // Qt places the wider list inside the screen.
  QComboBox::showPopup();
}

void OptionBox::FitListToRows() {
  // The rows' words are cut when the list is only as wide as the box. The list's own
  // minimum width widens its window and leaves the box as it is; measured afresh at
  // every opening, it follows the rows as they change.
  QAbstractItemView* list = view();
  int widest = 0;
  for (int row = 0; row < count(); ++row)
    widest = std::max(widest, list->sizeHintForIndex(model()->index(row, modelColumn())).width());
  int margins = 2 * list->frameWidth();
  if (count() > maxVisibleItems()) margins += list->verticalScrollBar()->sizeHint().width();
  list->setMinimumWidth(widest + margins);
}
