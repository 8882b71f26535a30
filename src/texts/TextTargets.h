#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <array>

#include "texts/TextSteps.h"

class QObject;
class QWidget;

// Finding and writing the targets of the text steps. Nothing here makes a window:
// a target in a window that does not exist is no target.
namespace TextSteps {

// How the engine finds a holder's window: the window, when one exists, else nullptr.
using WindowFinder = QWidget* (*)();

// Each window registers its holder when it is made, with the finder of its instance;
// the steps look for their targets among the named controls of what the finder
// answers. Registering a holder again replaces its finder.
void RegisterWindow(Holder holder, WindowFinder existing);

// How the engine reaches the menu bar's entries by name: the entry (made if need be),
// and the text an entry shows (kept for one not made yet). The application binds them
// at start-up; until then menu steps find no target and write nowhere.
struct MenuBarBinding {
  QObject* (*Item)(const QString& name) = nullptr;
  void (*SetText)(const QString& name, const QString& text) = nullptr;
};
void BindMenuBar(MenuBarBinding binding);

// The window a step's holder names, when it exists; nullptr for the module, the
// menu bar and a window that has no instance (or was never made).
QWidget* ExistingWindow(Holder holder);

// What the step writes into, when it exists now: the menu entry, the window itself
// for a title, else the window's control of that name (not one inside another
// window that this one parents). nullptr for module steps and missing targets.
QObject* ExistingTarget(const Step& step);

// Writes the text into the step's target; a target that is missing, or not of the
// kind the step writes, is left alone. Module steps write the module's texts.
void Write(const Step& step, const QString& text);

// The targets of a run of steps, each window's named controls found by one walk of its
// tree (when a step first asks for that window) instead of one walk a step: a
// language's texts are hundreds of steps into the same few windows. It answers what
// ExistingTarget answers: a window made or replaced during the run is walked when a
// step asks for it, and a name it does not hold, or whose control has gone or been
// renamed, is looked for as ExistingTarget looks. Made for one run and dropped after it.
class TargetIndex {
 public:
  QObject* Target(const Step& step);
  void Write(const Step& step, const QString& text);

 private:
  struct Walked {
    QPointer<QWidget> Window;
    QHash<QString, QPointer<QObject>> Named;
  };
  std::array<Walked, static_cast<std::size_t>(Holder::AboutBox) + 1> windows_;
};

}  // namespace TextSteps
