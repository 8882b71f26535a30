#include "platform/widgets/TabPanel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QStyleOptionTab>
#include <QTabBar>

#include "platform/widgets/FittedText.h"

namespace {

// Qt's tab bar, whose widest caption gives way when the captions do not fit: it is
// elided, and shown whole as its tooltip (Qt would take the room from every tab
// alike, and elide captions that fit).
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

}  // namespace

TabPanelWidget::TabPanelWidget(const QStringList& captions, QWidget* parent)
    : QWidget(parent), bar_(new PanelTabBar(this)) {
  setFocusPolicy(Qt::StrongFocus);
  bar_->setObjectName(QStringLiteral("TabPanelBar"));
  bar_->setDrawBase(true);
  bar_->setExpanding(false);
  // Three captions must fit the narrow window: tabs with little padding, and no scroll
  // arrows hiding the last one.
  bar_->setUsesScrollButtons(false);
  bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
  // The panel, not the bar, holds the focus: the page's keys go to the panel.
  bar_->setFocusPolicy(Qt::NoFocus);
  for (const QString& caption : captions) {
    bar_->addTab(caption);
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("TabPanelPage%1").arg(pages_.size()));
    pages_ << page;
  }
  // Pages share the panel's origin; the bar lies above them and covers their top.
  bar_->raise();
  connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
    ShowPage(index);
    emit PageChanged(index);
  });
  connect(bar_, &QTabBar::tabBarClicked, this, [this](int) { setFocus(Qt::MouseFocusReason); });
  ShowPage(bar_->currentIndex());
  Arrange();
}

int TabPanelWidget::PageCount() const { return static_cast<int>(pages_.size()); }

QWidget* TabPanelWidget::Page(int index) const {
  return index >= 0 && index < pages_.size() ? pages_[index] : nullptr;
}

int TabPanelWidget::Value() const { return bar_->currentIndex(); }

void TabPanelWidget::SetValue(int index) {
  if (index < 0 || index >= pages_.size()) return;
  bar_->setCurrentIndex(index);
}

QString TabPanelWidget::Caption(int index) const { return bar_->tabText(index); }

void TabPanelWidget::SetCaption(int index, const QString& caption) { bar_->setTabText(index, caption); }

void TabPanelWidget::ShowPage(int index) {
  for (int i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
}

void TabPanelWidget::Arrange() {
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
  for (QWidget* page : pages_) page->setGeometry(0, 0, width(), height());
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
