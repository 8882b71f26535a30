#include "platform/desktop/Desktop.h"

#include <utility>

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ColorPicker.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Printing.h"
#include "platform/desktop/QtDesktop.h"

namespace {

// The one desktop every service asks. Empty until something puts one in place or a
// service is first asked for, which puts the real one there.
std::unique_ptr<Desktop> theDesktop;

}  // namespace

Desktop& TheDesktop() {
  if (!theDesktop) theDesktop = std::make_unique<QtDesktop>();
  return *theDesktop;
}

std::unique_ptr<Desktop> UseDesktop(std::unique_ptr<Desktop> desktop) {
  return std::exchange(theDesktop, std::move(desktop));
}

// The services that only pass the program's question to the desktop in place.

namespace Messages {

void Show(const QString& text, Kind kind) { TheDesktop().ShowMessage(text, kind); }

}  // namespace Messages

namespace FileDialogs {

QString SaveFileName(const QString& proposedName, const QString& filter, const QString& defaultSuffix) {
  return SaveFileName(QString(), QString(), proposedName, filter, defaultSuffix);
}

QString SaveFileName(const QString& title, const QString& prompt, const QString& proposedName, const QString& filter,
                     const QString& defaultSuffix) {
  return TheDesktop().SaveFileName(title, prompt, proposedName, filter, defaultSuffix);
}

QString OpenFileName(const QString& filter) { return TheDesktop().OpenFileName(filter); }

}  // namespace FileDialogs

namespace ColorPicker {

std::optional<QColor> Pick(const QString& title, const QColor& start, QWidget* parent) {
  return TheDesktop().PickColor(title, start, parent);
}

}  // namespace ColorPicker

namespace Clipboard {
void SetText(const QString& text) { TheDesktop().Clipboard().SetText(text); }
QString Text() { return TheDesktop().Clipboard().Text(); }
void SetPicture(const QImage& picture) { TheDesktop().Clipboard().SetPicture(picture); }
QImage Picture() { return TheDesktop().Clipboard().Picture(); }
}  // namespace Clipboard

Printer& CurrentPrinter() { return TheDesktop().Printing(); }
