#pragma once

#include <QStringList>
#include <QWidget>

class QStackedLayout;
class QTabBar;

// A tab panel, as the main window has one. The tab bar lies across the top, and every
// page has its origin at the panel's own top left, under the bar, so the places given
// to a page's controls are the same as the window's content coordinates.
//
// The keyboard reaches the pages as in Qt's own tab widgets: Ctrl+Tab and
// Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one before,
// round the end, wherever the focus is in the window; Tab reaches the bar, whose left
// and right arrows then turn the page. The Tab key passes over the controls that lie
// outside what the panel shows of its pages.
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
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Turn(int step);

  QTabBar* bar_;
  QStackedLayout* pages_;
};
