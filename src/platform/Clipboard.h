#pragma once

#include <QImage>
#include <QString>
#include <functional>

// The system clipboard. Tests replace it with a sink of their own so that nothing
// reaches the desktop's clipboard and what was put there can be looked at.
namespace Clipboard {

// Replaces the clipboard's content with this text.
void SetText(const QString& text);
// Replaces the clipboard's content, text included, with this picture.
void SetImage(const QImage& image);

struct Sink {
  std::function<void(const QString&)> Text;
  std::function<void(const QImage&)> Image;
};
// A sink with both functions set takes every write; an empty one puts the system
// clipboard back.
void SetSink(Sink sink);

// A sink that keeps the last text and picture put on the clipboard, for tests.
struct Recorder {
  QString Text;
  QImage Image;
  int Texts = 0;
  int Images = 0;
  Sink AsSink() {
    return Sink{[this](const QString& text) {
                  Text = text;
                  Image = QImage();
                  ++Texts;
                },
                [this](const QImage& image) {
                  Image = image;
                  Text.clear();
                  ++Images;
                }};
  }
};

}  // namespace Clipboard
