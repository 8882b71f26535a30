#include "menus/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>

namespace MenuBarKeys {
namespace {

// A text area that shows its text without letting it be edited; its text can still
// be selected and copied.
bool IsShownTextArea(const QObject* object) {
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(object)) return plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(object)) return rich->isReadOnly();
  return false;
}

// Editable fields claim their editing keys before the shortcuts are looked up; a
// text area that only shows its text claims none, so it is claimed for here, in any
// window (the menus' shortcuts work from every window) and for copy and select all
// alone.
class TextAreaKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !IsShownTextArea(watched)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy) && !key->matches(QKeySequence::SelectAll)) return false;
    event->accept();
    return true;
  }
};

}  // namespace

bool OpenFirstMenu(QMenuBar* bar) {
  if (!bar || bar->isNativeMenuBar()) return false;
  for (QAction* title : bar->actions()) {
    if (!title->menu() || !title->isVisible() || !title->isEnabled()) continue;
    // The bar's own opening: its arrow keys and Escape then work as after a click.
    // A title that a narrow bar has moved into its overflow button opens its menu
    // below the bar just the same.
    bar->setActiveAction(title);
    return title->menu()->isVisible();
  }
  return false;
}

void Install(QMenuBar* bar) {
  if (!bar) return;
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
  f10->setObjectName(QStringLiteral("MenuBarF10"));
  f10->setContext(Qt::WindowShortcut);
  QObject::connect(f10, &QShortcut::activated, bar, [bar] { OpenFirstMenu(bar); });
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new TextAreaKeys(bar));
}

}  // namespace MenuBarKeys
