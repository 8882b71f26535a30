#pragma once

#include <QImage>
#include <QString>
#include <memory>

// The clipboard of the desktop in place (platform/desktop/Desktop.h).
class ClipboardBackend {
 public:
  virtual ~ClipboardBackend() = default;
  virtual void SetText(const QString& text) = 0;
  virtual QString Text() const = 0;
  virtual void SetPicture(const QImage& picture) = 0;
  virtual QImage Picture() const = 0;
};

namespace Clipboard {
void SetText(const QString& text);
QString Text();
// Puts the picture on the clipboard in place of whatever it held.
void SetPicture(const QImage& picture);
QImage Picture();
}  // namespace Clipboard

