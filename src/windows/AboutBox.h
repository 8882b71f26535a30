#pragma once

#include <QWidget>

#include "platform/base/SingleWindow.h"

class QLabel;
class QPushButton;

// The about box: the product's name and version, the build code and a short notice,
// with a mail link for comments and the download page. It comes back where it was
// when last closed (for the rest of the run) and keeps ControlModule::Places.VisibleStatusAW,
// by which the main window's restore brings it back.
// Reached only through SingleWindow<AboutBox>; closing it discards it.
class AboutBox : public QWidget {
  Q_OBJECT
  friend class SingleWindow<AboutBox>;

 public:
  // The product and build, the same in every language. The problem report ends with
  // this same build code.
  static const QString& VersionText();
  static const QString& BuildCode();
  // The notice as the program keeps it, each line closed by a carriage return; the
  // label shows those ends as line breaks.
  static QString Notice();

  // Opening logic, run once when the instance is made.
  void Event_Open();

  void AWNoticeText_Open();
  void AWCloseBttn_Action();
  void AWDownloadBttn_Action();
  void AWEmailBttn_Action();
  void Event_Close();
  void Event_Restore();

  QLabel* AWNoticeText() const { return wAWNoticeText; }
  QPushButton* AWCloseBttn() const { return wAWCloseBttn; }
  QPushButton* AWDownloadBttn() const { return wAWDownloadBttn; }
  QPushButton* AWEmailBttn() const { return wAWEmailBttn; }
  QLabel* Version() const { return wVersion; }
  QLabel* LXBuildCode() const { return wLXBuildCode; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  AboutBox();
  void MoveToRememberedPosition();

  QLabel* wAWNoticeText = nullptr;
  QPushButton* wAWCloseBttn = nullptr;
  QPushButton* wAWDownloadBttn = nullptr;
  QPushButton* wAWEmailBttn = nullptr;
  QLabel* wVersion = nullptr;
  QLabel* wLXBuildCode = nullptr;
  QLabel* wAWLogo = nullptr;
};
