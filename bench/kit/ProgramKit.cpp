// What the benchmarks that drive the program from outside need to know of it, told by
// the program's own code:
//
//   XDG_DATA_HOME=<folder> program_kit settings [preset=ENTRY] [width=N] [height=N]
//       [lines=N] [border=N] [left=N] [top=N] [mode=NAME] [window=LEFT,TOP] [aspect=variable]
//     writes the default settings file that a launch with that XDG_DATA_HOME reads: the
//     state a launch without settings files leaves, then the View menu's preset of that
//     entry run as its menu item runs it, the aspect made variable (so that a fixed aspect
//     does not derive one side from the other), then the numbers typed into their fields
//     (width, height, both line counts, border), the overlay placed at (left, top),
//     the main window in that size mode and at (LEFT, TOP) on the screen. Prints the
//     grid's size as the program holds it then.
//   program_kit read FILE
//     prints the grid's width and height a settings file holds ("WIDTH HEIGHT").
//   program_kit layout
//     prints where a user finds the controls (below), one per line:
//       control NAME PAGE X Y   the centre of a main-window control, from the window's
//                               top left; PAGE: the tab page it lies on (-1: none)
//       tab PAGE X Y            the centre of a page's tab, from the window's top left
//       menu MENU HEIGHT        a menu's height, the same in every language
//       item MENU ENTRY X Y     the centre of a menu entry, from its menu's top left
//       data NAME X Y           the centre of a coordinates-window control, from its top left
//     MENU is the menu's or submenu's name; its entries are listed in their order, and
//     the menu bar's titles in theirs.
//
// Run on the display the program will run on, so that fonts and sizes are the same.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <cstdio>

#include "app/App.h"
#include "app/Wiring.h"
#include "controlwindow/ControlTable.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "menus/MenuTable.h"
#include "menus/ViewPresets.h"
#include "overlay/OverlayLaunch.h"
#include "platform/widgets/TabPanel.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

#include "DefaultSettings.h"

namespace CM = ControlModule;
namespace OC = OptionControls;
using OC::Option;

namespace {

// The program's state as a launch without settings files leaves it.
void Launched() {
  WireModules();  // the main window is made through the views it binds
  ControlWindow::Instance();
  WireModules();
  CM::LaunchOverlay();
}

QString Argument(const QStringList& args, const QString& name) {
  for (const QString& arg : args)
    if (arg.startsWith(name + QLatin1Char('='))) return arg.mid(name.size() + 1);
  return QString();
}

int Settings(const QStringList& args) {
  Launched();
  const QString preset = Argument(args, QStringLiteral("preset"));
  if (!preset.isEmpty() && !ViewPresets::Run(preset)) {
    std::fprintf(stderr, "program_kit: no preset entry %s\n", qPrintable(preset));
    return 2;
  }
  if (Argument(args, QStringLiteral("aspect")) == QLatin1String("variable"))
    OC::Write(Option::CWAspect, LanguageModule::Text(LanguageModule::WordVariable2));
  // Typed as a user types them, in the order a user would: the size, then the counts.
  const std::pair<const char*, Option> typed[] = {
      {"border", Option::CWBorder},     {"width", Option::CWGridWidth},   {"height", Option::CWGridHeight},
      {"lines", Option::CWLineCountH}, {"lines", Option::CWLineCountV},
  };
  for (const auto& [name, option] : typed)
    if (const QString value = Argument(args, QLatin1String(name)); !value.isEmpty()) OC::Write(option, value);

  CM::SettingsRecord record = CM::CaptureSettings();
  if (const QString left = Argument(args, QStringLiteral("left")); !left.isEmpty()) record.OverlayLeft = left.toDouble();
  if (const QString top = Argument(args, QStringLiteral("top")); !top.isEmpty()) record.OverlayTop = top.toDouble();
  if (const QString mode = Argument(args, QStringLiteral("mode")); !mode.isEmpty()) record.CWHeight = mode;
  // The placeholders (1, 2) let the launch centre the main window.
  record.WindowLeft = 1.0;
  record.WindowTop = 2.0;
  if (const QStringList at = Argument(args, QStringLiteral("window")).split(QLatin1Char(',')); at.size() == 2) {
    record.WindowLeft = at[0].toDouble();
    record.WindowTop = at[1].toDouble();
  }

  if (kit::WriteDefaultSettings(record).isEmpty()) {
    std::fputs("program_kit: could not write the default settings file\n", stderr);
    return 1;
  }
  std::printf("%s %s\n", qPrintable(record.Option(Option::CWGridWidth)), qPrintable(record.Option(Option::CWGridHeight)));
  return 0;
}

int Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const std::optional<CM::SettingsRecord> record = CM::DecodeSettings(file.read(CM::kMaxSettingsFileBytes));
  if (!record) return 1;
  std::printf("%s %s\n", qPrintable(record->Option(Option::CWGridWidth)),
              qPrintable(record->Option(Option::CWGridHeight)));
  return 0;
}

void PrintCentre(const char* kind, const QString& name, QWidget* widget, QWidget* window, const char* extra = "") {
  const QPoint at = widget->mapTo(window, widget->rect().center());
  std::printf("%s %s%s %d %d\n", kind, qPrintable(name), extra, at.x(), at.y());
}

// The entries of a menu and of its submenus, each from its own menu's top left.
void PrintMenu(QMenu* menu) {
  std::printf("menu %s %d\n", qPrintable(menu->objectName()), menu->sizeHint().height());
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->objectName().isEmpty()) continue;
    const QPoint at = menu->actionGeometry(action).center();
    std::printf("item %s %s %d %d\n", qPrintable(menu->objectName()), qPrintable(action->objectName()), at.x(), at.y());
    if (action->menu()) PrintMenu(action->menu());
  }
}

int Layout() {
  Launched();
  ControlWindow& window = ControlWindow::Instance();
  window.show();
  QApplication::processEvents();
  for (const ControlTable::Row& row : ControlTable::Rows()) {
    QWidget* widget = ControlTable::Made(window, row);
    if (!widget) continue;
    const QByteArray page = " " + QByteArray::number(static_cast<int>(row.On));
    PrintCentre("control", QLatin1String(row.Name), widget, &window, page.constData());
  }
  TabPanelWidget* panel = window.findChild<TabPanelWidget*>();
  for (int k = 0; panel && k < panel->PageCount(); ++k) {
    const QPoint at = panel->TabBar()->mapTo(&window, panel->TabBar()->tabRect(k).center());
    std::printf("tab %d %d %d\n", k, at.x(), at.y());
  }
  // Asking for an entry makes its menu's entries, as opening the menu would.
  for (const MenuEntry& entry : MenuTable::Entries()) CWMenu::Instance().Item(QLatin1String(entry.Name));
  QMenuBar* bar = CWMenu::Instance().MenuBar();
  for (QAction* title : bar->actions()) {
    if (!title->menu()) continue;
    const QPoint at = bar->mapTo(&window, bar->actionGeometry(title).center());
    std::printf("title %s %d %d\n", qPrintable(title->objectName()), at.x(), at.y());
    PrintMenu(title->menu());
  }
  CM::DataWindowOpenSub();
  if (DataWindow* data = DataWindow::Instance()) {
    for (int k = 0; k < 3; ++k)
      if (QRadioButton* button = data->DisplayModeBttn(k))
        PrintCentre("data", QStringLiteral("DisplayModeBttn%1").arg(k), button, data);
  }
  std::fflush(stdout);
  ShutDown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  const QStringList args = QApplication::arguments().mid(1);
  if (!args.isEmpty() && args[0] == QLatin1String("settings") && !qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
    return Settings(args.mid(1));
  if (args.size() == 2 && args[0] == QLatin1String("read")) return Read(args[1]);
  if (args.size() == 1 && args[0] == QLatin1String("layout")) return Layout();
  std::fputs("usage: XDG_DATA_HOME=<folder> program_kit settings [NAME=VALUE...] | program_kit read FILE | "
             "program_kit layout\n",
             stderr);
  return 2;
}
