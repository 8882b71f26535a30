/*
 * Passes each clipboard call to the backend of the desktop in place, looked up anew so that a
 * replaced desktop takes effect at once.
 */
#include "platform/desktop/Clipboard.h"

#include "platform/desktop/Desktop.h"

namespace Clipboard {
void SetText(const QString& text) { TheDesktop().Clipboard().SetText(text); }
QString Text() { return TheDesktop().Clipboard().Text(); }
void SetPicture(const QImage& picture) { TheDesktop().Clipboard().SetPicture(picture); }
QImage Picture() { return TheDesktop().Clipboard().Picture(); }
}  // namespace Clipboard
