// The lock and visibility icons at the right edge of the Controls page. Each keeps
// its View menu item's text in step; the menu items run these same handlers.
#include <QAction>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/MenuView.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

const QString kGridLockItem = QStringLiteral("GridLock");
const QString kGridVisibleItem = QStringLiteral("GridVisible");
const QString kLockOpenIcon = QStringLiteral("lxicon15lockopen");
const QString kLockClosedIcon = QStringLiteral("lxicon15lockclosed");
const QString kOnOffIcon = QStringLiteral("lxicon16onoff");
// The same in every language.
const QString kShowTheGrid = QStringLiteral("Show the Grid");
const QString kHideTheGrid = QStringLiteral("Hide the Grid");

void SetItemText(const QString& item, const QString& text) {
  if (QAction* action = MenuView::Item(item)) action->setText(text);
}

}  // namespace

// The grid is not redrawn: a locked grid looks the same, it only lets clicks through.
void ControlWindow::CWGridLockBttn_Action() {
  const bool locking = !CM::Mouse.GridLockStatus;
  CM::Mouse.GridLockStatus = locking;
  SetItemText(kGridLockItem, locking ? LM::Text(LM::WordUnlockActivate) : LM::Text(LM::WordLockDeactivate));
  wCWGridLockBttn->SetPictureNamed(locking ? kLockClosedIcon : kLockOpenIcon);
  if (CM::Pictures.o) CM::Pictures.o->SetIgnoreMouseClicks(locking);
}

// Decided by whether the overlay really shows, since the palette window hides it too.
void ControlWindow::CWGridVisibleBttn_Action() {
  if (!CM::Pictures.o) return;
  wCWGridVisibleBttn->SetPictureNamed(kOnOffIcon);
  if (CM::Pictures.o->Visible()) {
    CM::Pictures.o->SetVisible(false);
    SetItemText(kGridVisibleItem, kShowTheGrid);
    return;
  }
  CM::Pictures.o->SetVisible(true);
  SetItemText(kGridVisibleItem, kHideTheGrid);
  CM::Pictures.o->RedrawGrid();
}
