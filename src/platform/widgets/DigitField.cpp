/*
 * Holds what the user enters in a line edit to digits that fit the mask. Typed keys, the paste
 * shortcut and the context menu's paste go through one check against the text already there,
 * before the line edit changes. The hooks see keys and wheel steps ahead of all this.
 */
#include "platform/widgets/DigitField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include "platform/widgets/WheelSteps.h"

DigitField::DigitField(QWidget* parent) : QLineEdit(parent) {
  // Dropped text would pass round the mask.
  setAcceptDrops(false);
}

void DigitField::SetMask(const QString& mask) {
  mask_ = mask;
  // Other signs in the mask do not count: "##:##" allows four digits, and a mask without '#' sets
  // no limit.
  maxDigits_ = static_cast<int>(mask.count(QLatin1Char('#')));
}

bool DigitField::AcceptsTyped(const QString& typed) const {
  if (maxDigits_ <= 0) return true;
  for (const QChar c : typed)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  // What is typed replaces the selection, which so frees its places: with "###", text "123" and
  // the 2 selected, two characters stay and one more digit is accepted.
  const qsizetype kept = text().size() - selectedText().size();
  return kept + typed.size() <= maxDigits_;
}

void DigitField::keyPressEvent(QKeyEvent* event) {
  if (keyHook_ && keyHook_(event->text())) {
    event->accept();
    return;
  }
  if (maxDigits_ > 0) {
    if (event->matches(QKeySequence::Paste)) {
      const QString pasted = QGuiApplication::clipboard()->text();
      if (AcceptsTyped(pasted)) insert(pasted);
      event->accept();
      return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Backspace, the arrows and Ctrl combinations go on to the line edit: their text is empty or
    // unprintable, or a command modifier is down.
    if (printable && !command && !AcceptsTyped(typed)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void DigitField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (maxDigits_ > 0) {
    // The standard paste would skip the mask: route it through the same check.
    for (QAction* action : menu->actions()) {
      if (action->objectName() != QLatin1String("edit-paste")) continue;
      // Without this the menu's own paste would still run beside the checked one.
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (!isReadOnly() && AcceptsTyped(pasted)) insert(pasted);
      });
    }
  }
  // popup returns while the menu is still open, so the menu has to delete itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void DigitField::wheelEvent(QWheelEvent* event) {
  const QPoint steps = WheelSteps(event);
  const QPoint at = event->position().toPoint();
  if (wheelHook_ && wheelHook_(at.x(), at.y(), steps.x(), steps.y())) {
    event->accept();
    return;
  }
  QLineEdit::wheelEvent(event);
}
