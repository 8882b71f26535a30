#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "TestDesktop.h"
#include "platform/desktop/Clipboard.h"

// The last text and picture put on the clipboard and how many of each, for tests
// that look at what one action left there.
struct ClipboardRecord {
  QString Text;
  QImage Image;
  int Texts = 0;
  int Images = 0;
};

class ClipboardRecorder : public ClipboardBackend {
 public:
  explicit ClipboardRecorder(ClipboardRecord* record) : record_(record) {}
  static void Install(ClipboardRecord* record) { Desk().ClipboardInPlace = std::make_unique<ClipboardRecorder>(record); }

  void SetText(const QString& text) override {
    record_->Text = text;
    record_->Image = QImage();
    ++record_->Texts;
  }
  QString Text() const override { return record_->Text; }
  void SetPicture(const QImage& picture) override {
    record_->Image = picture;
    record_->Text.clear();
    ++record_->Images;
  }
  QImage Picture() const override { return record_->Image; }

 private:
  ClipboardRecord* record_;
};
