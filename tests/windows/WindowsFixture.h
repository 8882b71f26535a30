#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "FreshStateFixture.h"
#include "platform/Clipboard.h"
#include "platform/Links.h"
#include "platform/ScreenSettle.h"

// Every secondary-window test, on top of its own fixture: what would reach the
// clipboard, the browser or the mail client is kept here instead, and a capture does
// not wait for a compositor.
template <class Base>
class WindowsTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    Clipboard::SetSink({[this](const QString& text) { texts.push_back(text); },
                        [this](const QImage& picture) { pictures.push_back(picture); }});
    Links::SetOpener([this](const QUrl& url) { opened.push_back(url); });
    SetScreenSettle([] {});
  }

  // Windows that closed themselves go once their handler has returned.
  static void FlushClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // How many windows of that kind are alive, shown or not.
  template <typename W>
  static int Alive() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<W*>(widget)) ++count;
    return count;
  }

  std::vector<QString> texts;
  std::vector<QImage> pictures;
  std::vector<QUrl> opened;
};

using WindowsTest = WindowsTestOn<FreshStateTest>;
