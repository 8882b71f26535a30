#include "texts/TextTargets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

#include "controlwindow/ControlWindow.h"
#include "menus/CWMenu.h"
#include "palette/PaletteHelpWindow.h"
#include "palette/PaletteWindow.h"
#include "platform/WriteKit.h"
#include "texts/LanguageModule.h"
#include "windows/AboutBox.h"
#include "windows/DataWindow.h"
#include "windows/SingleWindow.h"
#include "windows/ZoomWindow.h"

namespace TextSteps {
namespace {

// The control of that name below parent, depth first, not entering other windows.
QObject* ControlNamed(const QObject* parent, const QString& name) {
  for (QObject* child : parent->children()) {
    if (const auto* widget = qobject_cast<const QWidget*>(child); widget && widget->isWindow()) continue;
    if (child->objectName() == name) return child;
    if (QObject* found = ControlNamed(child, name)) return found;
  }
  return nullptr;
}

// A menu entry's text shows an ampersand only when doubled.
QString MenuShown(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return shown;
}

}  // namespace

QWidget* ExistingWindow(Holder holder) {
  switch (holder) {
    case Holder::ControlWindow:
      return ControlWindow::Exists() ? &ControlWindow::Instance() : nullptr;
    case Holder::DataWindow:
      return DataWindow::Exists() ? DataWindow::Instance() : nullptr;
    case Holder::PaletteWindow:
      return SingleWindow<PaletteWindow>::Existing();
    case Holder::PaletteHelpWindow:
      return SingleWindow<PaletteHelpWindow>::Existing();
    case Holder::ZoomWindow:
      return SingleWindow<ZoomWindow>::Existing();
    case Holder::AboutBox:
      return SingleWindow<AboutBox>::Existing();
    case Holder::Module:
    case Holder::MenuBar:
      break;
  }
  return nullptr;
}

QObject* ExistingTarget(const Step& step) {
  if (step.Where == Holder::Module) return nullptr;
  if (step.Where == Holder::MenuBar) return CWMenu::Instance().Item(QString::fromLatin1(step.Name));
  QWidget* window = ExistingWindow(step.Where);
  if (!window) return nullptr;
  if (step.What == Property::WindowTitle) return window;
  return ControlNamed(window, QString::fromLatin1(step.Name));
}

void Write(const Step& step, const QString& text) {
  switch (step.What) {
    case Property::LanguageName:
      LanguageModule::LanguageSetting = text;
      return;
    case Property::WordText:
      if (step.Word) *step.Word = text;
      return;
    case Property::Refill:
      return;
    case Property::MenuText:
      // Kept for an entry whose menu has not opened yet, which is made with it.
      CWMenu::Instance().SetText(QString::fromLatin1(step.Name), MenuShown(text));
      return;
    default:
      break;
  }
  QObject* target = ExistingTarget(step);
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
      if (auto* widget = qobject_cast<QWidget*>(target)) ControlWindow::SetHelpTag(widget, text);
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

}  // namespace TextSteps
