#include "platform/widgets/TabPanel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyleOptionTab>
#include <QTabBar>

#include "platform/widgets/FittedText.h"

namespace {

// Qt's tab bar, whose widest caption gives way when the captions do not fit: it is
// elided, and shown whole as its tooltip (Qt would take the room from every tab
// alike, and elide captions that fit). While the bar has the focus its arrow keys are
// its own: left and right turn the page, up and down do nothing, and none of them
// reaches the window's keys.
class PanelTabBar : public QTabBar {
 public:
  explicit PanelTabBar(QWidget* parent) : QTabBar(parent) { setElideMode(Qt::ElideRight); }

 protected:
  QSize minimumTabSizeHint(int index) const override {
    int widest = 0;
    for (int i = 1; i < count(); ++i)
      if (tabSizeHint(i).width() > tabSizeHint(widest).width()) widest = i;
    return index == widest ? QTabBar::minimumTabSizeHint(index) : tabSizeHint(index);
  }

  void keyPressEvent(QKeyEvent* event) override {
    QTabBar::keyPressEvent(event);
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) event->accept();
  }

  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const int index = tabAt(help->pos());
      if (index >= 0 && FittedText::ShowWholeText(this, help, tabText(index), ShownCaption(index))) return true;
    }
    return QTabBar::event(event);
  }

 private:
  QString ShownCaption(int index) const {
    QStyleOptionTab option;
    initStyleOption(&option, index);
    return option.text;
  }
};

// Whether the panel shows all of the control: the Tab key passes over what lies,
// even in part, outside it.
bool ShowsWhole(const QWidget* panel, const QWidget* control) {
  return panel->rect().contains(QRect(control->mapTo(panel, QPoint(0, 0)), control->size()));
}

}  // namespace

TabPanelWidget::TabPanelWidget(const QStringList& captions, QWidget* parent)
    : QWidget(parent), bar_(new PanelTabBar(this)), pages_(new QStackedLayout(this)) {
  // A click on a tab or a page gives the panel the focus, and with it the window's
  // arrow keys; the Tab key gives it to the bar.
  setFocusPolicy(Qt::ClickFocus);
  bar_->setObjectName(QStringLiteral("TabPanelBar"));
  bar_->setDrawBase(true);
  bar_->setExpanding(false);
  // Three captions must fit the narrow window: tabs with little padding, and no scroll
  // arrows hiding the last one.
  bar_->setUsesScrollButtons(false);
  bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
  pages_->setContentsMargins(0, 0, 0, 0);
  for (const QString& caption : captions) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabPanelPage%1").arg(pages_->count()));
    pages_->addWidget(page);
  }
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    pages_->setCurrentIndex(index);
    // The page shown comes to the top; the bar lies above it and covers its top.
    bar_->raise();
    emit PageChanged(index);
  });
  connect(bar_, &QTabBar::tabBarClicked, this, [this](int) { setFocus(Qt::MouseFocusReason); });
  const struct {
    QKeyCombination keys;
    int step;
  } turns[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  };
  for (const auto& turn : turns) {
    auto* shortcut = new QShortcut(QKeySequence(turn.keys), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step = turn.step] { Turn(step); });
  }
  bar_->raise();
  Arrange();
}

int TabPanelWidget::PageCount() const { return pages_->count(); }

QWidget* TabPanelWidget::Page(int index) const { return pages_->widget(index); }

int TabPanelWidget::Value() const { return bar_->currentIndex(); }

void TabPanelWidget::SetValue(int index) {
  if (index < 0 || index >= pages_->count()) return;
  bar_->setCurrentIndex(index);
}

QString TabPanelWidget::Caption(int index) const { return bar_->tabText(index); }

void TabPanelWidget::SetCaption(int index, const QString& caption) { bar_->setTabText(index, caption); }

void TabPanelWidget::Turn(int step) {
  const int count = pages_->count();
  if (count > 1) SetValue((Value() + step + count) % count);
}

// Every page, shown or not, takes the panel's size: the layout sizes only the page
// it shows, and what a hidden page's controls show of their texts is measured too.
void TabPanelWidget::Arrange() {
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
  for (int i = 0; i < pages_->count(); ++i) pages_->widget(i)->setGeometry(rect());
}

void TabPanelWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

// The captions are set in the panel's font. A widget with a style sheet of its own,
// as the bar is, takes no font from a parent without one: it is handed over here.
void TabPanelWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    bar_->setFont(font());
    Arrange();
  }
}

// The panel shows nothing of its focus, which it holds whenever no control does: Qt's
// own handlers would repaint the whole panel, every page's controls with it, each time
// a menu opens or closes or another window takes the keyboard.
void TabPanelWidget::focusInEvent(QFocusEvent* event) { event->accept(); }
void TabPanelWidget::focusOutEvent(QFocusEvent* event) { event->accept(); }

// Qt's walk along the focus chain, passing over what the panel does not show whole.
bool TabPanelWidget::focusNextPrevChild(bool next) {
  QWidget* from = window()->focusWidget();
  if (!from) return QWidget::focusNextPrevChild(next);
  for (QWidget* at = next ? from->nextInFocusChain() : from->previousInFocusChain(); at != from;
       at = next ? at->nextInFocusChain() : at->previousInFocusChain()) {
    const bool takesTab = (at->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !at->focusProxy();
    if (!takesTab || !at->isEnabled() || !at->isVisibleTo(window()) || at->window() != window()) continue;
    if (isAncestorOf(at) && !ShowsWhole(this, at)) continue;
    at->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}
