#include "controlwindow/ControlWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>

#include "controlwindow/MenuView.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/FloatedAtItsSize.h"
#include "platform/desktop/KeyState.h"
#include "platform/floating/OverlayWindow.h"
#include "settings/ControlModule.h"
#include "settings/SizeModes.h"
#include "texts/TextTargets.h"
#include "windows/DataWindow.h"

namespace {

// Content limits, below the menu bar.
constexpr int kMinWidth = 28;
constexpr int kMinHeight = 0;
constexpr int kMaxWidth = 240;
constexpr int kMaxHeight = 702;

// Cleared when the window is deleted, so that a fresh start makes it anew.
QPointer<ControlWindow> theWindow;

}  // namespace

ControlWindow& ControlWindow::Instance() {
  if (!theWindow) {
    theWindow = new ControlWindow();
    theWindow->Layout();
    theWindow->CreateControls();
    theWindow->FillLists();
    MenuView::AddHandlers(theWindow);
    KeyState::FollowHeldKeys();
  }
  return *theWindow;
}

bool ControlWindow::Exists() { return !theWindow.isNull(); }

ControlWindow::ControlWindow() : QMainWindow(nullptr) {
  setObjectName(QStringLiteral("ControlWindow"));
  TextSteps::RegisterWindow(TextSteps::Holder::ControlWindow, []() -> QWidget* { return theWindow.data(); });
}

void ControlWindow::Layout() {
  if (QMenuBar* bar = MenuView::Bar()) setMenuBar(bar);
  setWindowTitle(QStringLiteral("Lunavarex"));
  setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) &
                 ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
  auto* content = new QWidget(this);
  content->setObjectName(QStringLiteral("ControlWindowContent"));
  setCentralWidget(content);
  // Made in the first size mode, whose name the module starts with.
  SetSize(ControlModule::Figure.CWWidth, kSizeModes[0].Height);
}

int ControlWindow::MenuBarHeight(int width) const {
  const QWidget* bar = menuWidget();
  if (!bar) return 0;
  if (const auto* menuBar = qobject_cast<const QMenuBar*>(bar); menuBar && menuBar->isNativeMenuBar()) return 0;
  // The layout is not active while the window is hidden, so ask the bar itself as the
  // main window's layout will.
  const int forWidth = bar->heightForWidth(qMax(width, bar->minimumWidth()));
  return forWidth >= 0 ? forWidth : bar->sizeHint().height();
}

int ControlWindow::Width() const { return width(); }

int ControlWindow::Height() const { return qMax(0, height() - MenuBarHeight(width())); }

void ControlWindow::SetSize(int w, int h) {
  const int bar = MenuBarHeight(w);
  // Resizable by hand, yet floated by a tiling window manager at the size given here.
  FloatedAtItsSize::Size(*this, QSize(w, h + bar), QSize(kMinWidth, kMinHeight + bar),
                         QSize(kMaxWidth, kMaxHeight + bar));
  FollowContentSize();
}

void ControlWindow::FollowContentSize() {
  if (!wTabPanel) return;
  wTabPanel->setGeometry(0, 0, Width(), Height());
  wTabPanel->Arrange();
  // The small icons at the right end of the rows keep the distance to the right edge
  // that they have in the width the rows are laid out for.
  for (const ControlTable::Row& row : ControlTable::Rows()) {
    if (!row.With.KeepsRightEdge) continue;
    if (QWidget* icon = ControlTable::Made(*this, row))
      icon->move(Width() - (ControlTable::kLayoutWidth - row.At.Left), icon->y());
  }
}

void ControlWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FollowContentSize();
}

void ControlWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // At start-up the settings or the factory reset place the window before it is first
  // shown, and that place stands; only a window that nothing has placed is centred.
  if (!centred_) {
    centred_ = true;
    if (testAttribute(Qt::WA_Moved)) return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      QRect frame = frameGeometry();
      frame.moveCenter(area.center());
      move(frame.topLeft());
    }
  }
}

void ControlWindow::Event_Open() {
  if (ControlModule::Pictures.SplashO) ControlModule::Pictures.SplashO->Close();
}

void ControlWindow::Event_Close() {
  ControlModule::Counters.ClosingFlag = true;
  // Hidden directly, not through its show-and-hide procedure, which is idle while
  // closing: the border it widened stays and its shown flag keeps its value.
  if (DataWindow::Exists() && DataWindow::Instance()->Visible()) DataWindow::Instance()->SetVisible(false);
  emit Closed();
}

void ControlWindow::closeEvent(QCloseEvent* event) {
  Event_CancelClose(false);
  Event_Close();
  event->accept();
}
