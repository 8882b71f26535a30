/*
 * Hands the notice to the desktop in place, which shows it.
 */
#include "platform/desktop/Messages.h"

#include "platform/desktop/Desktop.h"

namespace Messages {

void Show(const QString& text, Kind kind) { TheDesktop().ShowMessage(text, kind); }

}  // namespace Messages
