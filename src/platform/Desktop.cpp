#include "platform/Desktop.h"

#include <utility>

#include "platform/QtDesktop.h"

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
