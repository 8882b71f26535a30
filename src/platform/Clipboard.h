#pragma once

#include <QImage>
#include <QString>
#include <functional>

// The system clipboard, as the program writes it. Tests replace the sink so that
// what would go to the clipboard can be looked at byte by byte.
namespace Clipboard {

// Puts the text on the clipboard exactly as given: no line ends are changed.
void SetText(const QString& text);
// Puts the picture on the clipboard; a null picture is not put there.
void SetPicture(const QImage& picture);

struct Sink {
  std::function<void(const QString&)> Text;
  std::function<void(const QImage&)> Picture;
};
// A sink with empty functions puts the system clipboard back.
void SetSink(Sink sink);

}  // namespace Clipboard
