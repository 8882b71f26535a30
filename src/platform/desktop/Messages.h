#pragma once

#include <QString>

// Short notices to the user in a message box, shown by the desktop in place
// (platform/desktop/Desktop.h): a test's shows nothing and waits for no one.
namespace Messages {

// What a message tells, which its icon shows: that something failed or was refused,
// or a note that something asked for was done.
enum class Kind { Failure, Note };

// The text shows as plain text, whatever it holds, and can be selected for copying.
void Show(const QString& text, Kind kind = Kind::Failure);

}  // namespace Messages
