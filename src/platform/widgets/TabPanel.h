#pragma once

#include <QStringList>
#include <QWidget>

class QTabBar;

// A tab panel, as the main window has one. The tab bar lies across the top, and every
// page has its origin at the panel's own top left, under the bar, so the places given
// to a page's controls are the same as the window's content coordinates.
class TabPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit TabPanelWidget(const QStringList& captions, QWidget* parent = nullptr);

  int PageCount() const;
  QWidget* Page(int index) const;
  int Value() const;            // the page shown
  void SetValue(int index);     // shows that page; an index out of range is ignored
  QString Caption(int index) const;
  void SetCaption(int index, const QString& caption);
  QTabBar* TabBar() const { return bar_; }
  // Fits the bar and the pages to the panel's size now; a hidden panel gets its
  // resize event only when it shows.
  void Arrange();

 signals:
  void PageChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowPage(int index);

  QTabBar* bar_;
  QList<QWidget*> pages_;
};
