#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Links.h"

// A clipboard that keeps every text and picture put on it, in order.
class KeepingClipboard : public ClipboardBackend {
 public:
  KeepingClipboard(std::vector<QString>* texts, std::vector<QImage>* pictures) : texts_(texts), pictures_(pictures) {}
  void SetText(const QString& text) override { texts_->push_back(text); }
  QString Text() const override { return texts_->empty() ? QString() : texts_->back(); }
  void SetPicture(const QImage& picture) override { pictures_->push_back(picture); }
  QImage Picture() const override { return pictures_->empty() ? QImage() : pictures_->back(); }

 private:
  std::vector<QString>* texts_;
  std::vector<QImage>* pictures_;
};

// Every secondary-window test, on top of its own fixture: what would reach the
// clipboard, the browser or the mail client is kept here instead.
template <class Base>
class WindowsTestOn : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    Desk().ClipboardInPlace = std::make_unique<KeepingClipboard>(&texts, &pictures);
    Desk().OnOpenLink = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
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
