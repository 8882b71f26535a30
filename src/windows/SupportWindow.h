#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include "platform/base/SingleWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The problem-report form: five fields, a report of them on the clipboard, one
// picture of the overlay and the main window together (the overlay without its
// frame), the support mail link and two FAQ pages. English in every language; keeps
// nothing but what is typed into it. Reached only through SingleWindow<SupportWindow>;
// closing it discards it.
class SupportWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<SupportWindow>;

 public:
  // Opening logic, run once when the instance is made.
  void Event_Open();

  void SupportCopyBttn_Action();
  void SupportEmailBttn_Action();
  void ScreenshotBttn_Action();
  void SupportCloseBttn_Action();
  void InstallFAQbttn_Action();
  void GenSupportBttn_Action();

  // The report: each line closed by a carriage return, the fields as typed (line
  // breaks within the issue as carriage returns too), ending with the build code.
  static QString ReportText(const QString& name, const QString& email, const QString& os, const QString& firewall,
                            const QString& issue);
  // The area of the screenshot: the smallest rectangle holding both windows, cut to
  // what lies on the screens (nothing cut when no screen is known). Empty when
  // nothing of it is on a screen.
  static QRect CaptureArea(const QRect& overlay, const QRect& mainWindow, const QList<QRect>& screens);

  QLineEdit* NameFld() const { return wNameFld; }
  QLineEdit* EmailFld() const { return wEmailFld; }
  QLineEdit* ComputerOSFld() const { return wComputerOSFld; }
  QLineEdit* FirewallFld() const { return wFirewallFld; }
  QPlainTextEdit* IssueFld() const { return wIssueFld; }
  // The issue as the program keeps multi-line texts: lines parted by carriage returns.
  QString IssueText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  SupportWindow();
  void CreateControls();

  QLineEdit* wNameFld = nullptr;
  QLineEdit* wEmailFld = nullptr;
  QLineEdit* wComputerOSFld = nullptr;
  QLineEdit* wFirewallFld = nullptr;
  QPlainTextEdit* wIssueFld = nullptr;
  QPushButton* wSupportEmailBttn = nullptr;
  QPushButton* wSupportCopyBttn = nullptr;
  QPushButton* wSupportCloseBttn = nullptr;
  QPushButton* wScreenshotBttn = nullptr;
  QPushButton* wInstallFAQbttn = nullptr;
  QPushButton* wGenSupportBttn = nullptr;
  bool capturing_ = false;
};
