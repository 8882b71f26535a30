/*
 * Passes each notice and its kind to the desktop object.
 */
#include "platform/Messages.h"

#include "platform/Desktop.h"

namespace Messages {

void Show(const QString& text, Kind kind) { TheDesktop().ShowMessage(text, kind); }

}  // namespace Messages
