#include "texts/TextTargets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <array>

#include "platform/widgets/WriteKit.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/TabPanel.h"
#include "texts/LanguageModule.h"

namespace TextSteps {
namespace {

// The control of that name below parent, depth first, not entering other windows.
QObject* ControlNamed(const QObject* parent, const QString& name) {
  for (QObject* child : parent->children()) {
    if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) continue;
    if (child->objectName() == name) return child;
    if (QObject* found = ControlNamed(child, name)) return found;
  }
  return nullptr;
}

// Every control below parent by name, the first in ControlNamed's order where names
// repeat.
void CollectNamed(const QObject* parent, QHash<QString, QPointer<QObject>>& named) {
  for (QObject* child : parent->children()) {
    if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow()) continue;
    if (!child->objectName().isEmpty() && !named.contains(child->objectName())) named.insert(child->objectName(), child);
    CollectNamed(child, named);
  }
}

// The finders the windows registered, by holder.
std::array<WindowFinder, static_cast<std::size_t>(Holder::AboutBox) + 1> finders{};
MenuBarBinding menuBar;

// A menu entry's text shows an ampersand only when doubled.
QString MenuShown(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return shown;
}

}  // namespace

void BindMenuBar(MenuBarBinding binding) { menuBar = binding; }

void RegisterWindow(Holder holder, WindowFinder existing) {
  if (holder == Holder::Module || holder == Holder::MenuBar) return;
  finders[static_cast<std::size_t>(holder)] = existing;
}

QWidget* ExistingWindow(Holder holder) {
  const WindowFinder find = finders[static_cast<std::size_t>(holder)];
  return find ? find() : nullptr;
}

QObject* ExistingTarget(const Step& step) {
  if (step.Where == Holder::Module) return nullptr;
  if (step.Where == Holder::MenuBar) return menuBar.Item ? menuBar.Item(QString::fromLatin1(step.Name)) : nullptr;
  QWidget* window = ExistingWindow(step.Where);
  if (!window) return nullptr;
  if (step.What == Property::WindowTitle) return window;
  return ControlNamed(window, QString::fromLatin1(step.Name));
}

namespace {

// Writes the text into the target the step found; module and menu steps find none
// and write here.
void WriteTo(QObject* target, const Step& step, const QString& text) {
  switch (step.What) {
    case Property::LanguageName:
      LanguageModule::Choice.LanguageSetting = text;
      return;
    case Property::WordText:  // a language's words come with its table
    case Property::Refill:
      return;
    case Property::MenuText:
      // Kept for an entry whose menu has not opened yet, which is made with it.
      if (menuBar.SetText) menuBar.SetText(QString::fromLatin1(step.Name), MenuShown(text));
      return;
    default:
      break;
  }
  if (!target) return;
  switch (step.What) {
    case Property::WindowTitle:
      if (auto* window = qobject_cast<QWidget*>(target)) window->setWindowTitle(text);
      break;
    case Property::LabelText:
      if (auto* label = qobject_cast<QLabel*>(target)) label->setText(text);
      break;
    case Property::BoxText:
      if (auto* box = qobject_cast<QComboBox*>(target)) WriteKit::SetText(box, text);
      break;
    case Property::InitialValue:
      // Kept beside the rows; the closing refill sets what the box shows.
      if (auto* box = qobject_cast<QComboBox*>(target)) box->setProperty("initialValue", text);
      break;
    case Property::TabCaption:
      if (auto* panel = qobject_cast<TabPanelWidget*>(target)) panel->SetCaption(step.Index, text);
      break;
    case Property::HelpTag:
      if (auto* widget = qobject_cast<QWidget*>(target)) HelpTag::Set(widget, text);
      break;
    case Property::Caption:
      if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setText(text);
      break;
    case Property::AreaText:
      if (auto* area = qobject_cast<QPlainTextEdit*>(target)) {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        WriteKit::SetQuietly(area, shown);
      }
      break;
    default:
      break;
  }
}

// Whether the step writes into a control it finds; the others WriteTo handles alone.
bool Targeted(const Step& step) {
  return step.What != Property::LanguageName && step.What != Property::WordText && step.What != Property::Refill &&
         step.What != Property::MenuText;
}

}  // namespace

void Write(const Step& step, const QString& text) {
  WriteTo(Targeted(step) ? ExistingTarget(step) : nullptr, step, text);
}

QObject* TargetIndex::Target(const Step& step) {
  if (step.Where == Holder::Module || step.Where == Holder::MenuBar || step.What == Property::WindowTitle)
    return ExistingTarget(step);
  QWidget* window = ExistingWindow(step.Where);
  if (!window) return nullptr;
  Walked& walked = windows_[static_cast<std::size_t>(step.Where)];
  if (walked.Window != window) {
    walked.Window = window;
    walked.Named.clear();
    CollectNamed(window, walked.Named);
  }
  const QString name = QString::fromLatin1(step.Name);
  if (QObject* found = walked.Named.value(name); found && found->objectName() == name) return found;
  // Made after the walk, renamed or gone since: looked for afresh.
  QObject* found = ControlNamed(window, name);
  if (found) walked.Named.insert(name, found);
  return found;
}

void TargetIndex::Write(const Step& step, const QString& text) {
  WriteTo(Targeted(step) ? Target(step) : nullptr, step, text);
}

}  // namespace TextSteps
