#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Clipboard.h"

// A clipboard that keeps, in order, every text and picture put on it, in vectors the
// test owns; install it with SetClipboardBackend (the module reset takes it away).
class RecordingClipboard : public ClipboardBackend {
 public:
  RecordingClipboard(std::vector<QString>* texts, std::vector<QImage>* pictures = nullptr)
      : texts_(texts), pictures_(pictures) {}

  static void Install(std::vector<QString>* texts, std::vector<QImage>* pictures = nullptr) {
    SetClipboardBackend(std::make_unique<RecordingClipboard>(texts, pictures));
  }

  void SetText(const QString& text) override {
    if (texts_) texts_->push_back(text);
    last_ = text;
    picture_ = QImage();
  }
  QString Text() const override { return last_; }
  void SetPicture(const QImage& picture) override {
    if (pictures_) pictures_->push_back(picture);
    last_.clear();
    picture_ = picture;
  }
  QImage Picture() const override { return picture_; }

 private:
  std::vector<QString>* texts_;
  std::vector<QImage>* pictures_;
  QString last_;
  QImage picture_;
};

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
  static void Install(ClipboardRecord* record) { SetClipboardBackend(std::make_unique<ClipboardRecorder>(record)); }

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
