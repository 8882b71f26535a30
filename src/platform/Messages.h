#pragma once

#include <QString>
#include <functional>

// Short notices to the user in a message box. Tests replace the box so that nothing
// waits for a person.
namespace Messages {

// What a message tells, which its icon shows: that something failed or was refused,
// or a note that something asked for was done.
enum class Kind { Failure, Note };

// The text shows as plain text, whatever it holds, and can be selected for copying.
void Show(const QString& text, Kind kind = Kind::Failure);

// An empty function puts the real message box back.
void SetSink(std::function<void(const QString&)> sink);

}  // namespace Messages
