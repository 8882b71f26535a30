#include "menus/MenuBarKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace MenuBarKeys {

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
}

}  // namespace MenuBarKeys
