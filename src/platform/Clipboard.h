#pragma once

#include <QString>
#include <functional>

// The system clipboard. Tests replace it so that a run leaves the desktop's
// clipboard alone and can read what was put there.
namespace Clipboard {

// Replaces the clipboard's contents with one text.
void SetText(const QString& text);

// An empty function puts the real clipboard back.
void SetTextSink(std::function<void(const QString&)> sink);

}  // namespace Clipboard
