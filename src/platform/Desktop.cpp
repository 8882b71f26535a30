#include "platform/Desktop.h"

#include <utility>

#include "platform/Clipboard.h"
#include "platform/NativeWindow.h"
#include "platform/Printing.h"
#include "platform/QtDesktop.h"
#include "platform/ScreenCapture.h"

namespace {

// The one desktop every service asks. Empty until something puts one in place or a
// service is first asked for, which puts the real one there.
std::unique_ptr<Desktop> theDesktop;

}  // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

Desktop& TheDesktop() {
  if (!theDesktop) theDesktop = std::make_unique<QtDesktop>();
  return *theDesktop;
}

std::unique_ptr<Desktop> UseDesktop(std::unique_ptr<Desktop> desktop) {
  return std::exchange(theDesktop, std::move(desktop));
}
