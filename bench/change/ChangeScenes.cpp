// The end-to-end change benchmark's preparer (bench/change/run), for one grid and one
// change, in two steps, each a process of its own on the benchmark's screen:
//
//   XDG_DATA_HOME=<folder> change_scenes settings GRID LINES MAIN_LEFT MAIN_TOP DATA_LEFT DATA_TOP [W H [LEFT]]
//     writes the default settings file the program is launched with (kit/DefaultSettings.h):
//     a W x H grid (default 3840 x 2160) at (LEFT, 0) (default 0) with LINES lines each way, line width 1, no border,
//     the main window in its second size mode (tall enough to show the line-width row)
//     and the coordinates window standing at the places given. GRID is
//     "even" (the evenly spaced grid: rectangle, ratio 1) or "labelled" (the price/time
//     grid, ratio phi, whose labels the coordinates window's percent lists put beside it).
//
//   XDG_DATA_HOME=<folder> change_scenes scenes GRID CHANGE OUT_FOLDER
//     starts the program as main() does, from that file; for the labelled grid opens the
//     coordinates window with its percent lists; then turns the wheel a notch over the
//     change's control and back, after one such pair, as the driver will (CHANGE: "colour" the colour button,
//     "width" the line-width field, "count" the field of the horizontal lines; "gridwidth" the grid's width
//     field (H Width), a pixel more and back; "edge" the same, which is what the space bar with the right
//     arrow and Option with the left arrow do; "hide" the View menu's Hide the Grid and Show the Grid, the
//     second picture empty; "language" the Act menu's German and English; "preset" the View menu's Phi
//     Grid, 1 Outward by 1.618 and 1 Inward by 0.618, the first picture the inward grid), and
//     writes the two pictures the overlay shows (calls/ProgramScene.h) as scene0 and
//     scene1 in OUT_FOLDER, each distinct line and text once, for the reference to draw.
//     It reports on standard output, a fact a line:
//       calls N                   the calls of the pictures' records after the change
//       distinct N                the lines and texts of scene1
//       launch L T W H            the overlay on the screen as launched
//       overlay L T W H           the overlay on the screen, showing scene0
//       overlay1 L T W H          the same, showing scene1 (a wider line makes it larger)
//       area L T W H              what the change repaints, in the overlay (none
//                                 where the pictures' distinct lines and texts are alike)
//       main W H                  the main window's size
//       control L T W H           the wheeled control, in the main window
//       notch B                   the X button (4 away from the user, 5 toward) whose notch
//                                 goes to scene1; the other comes back
//       looks A B                 what the control shows in each scene (a colour as #rrggbb)
//       tip L T W H               the control with a tip (a tooltip) that reaches furthest
//                                 right in the main window, the highest of those, in it
//       fields L,T,W,H,A,B;...    the main window's controls showing on its page that show
//                                 other texts in the two scenes (a field's, a list's, a
//                                 label's, a button's; a slider's number), each's place in
//                                 the window and its texts, percent-encoded (none: no line)
//       data W H                  the coordinates window's size (labelled grid)
//       data_button L T W H       its button, in the main window (labelled grid)
//       percent L T W H           its percent lists' button, in it (labelled grid)
//     and last "ok", or a line saying what went wrong.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "../kit/DefaultSettings.h"
#include "../PaintWatch.h"
#include "../calls/ProgramScene.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/IconButton.h"
#include "settings/SizeModes.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace {

namespace CM = ControlModule;
namespace OC = OptionControls;
namespace LM = LanguageModule;

[[noreturn]] void Finish(const std::string& last) {
  std::printf("%s\n", last.c_str());
  std::fflush(stdout);
  _exit(last == "ok" ? 0 : 1);
}

void Fact(const char* name, const QRect& r) {
  std::printf("%s %d %d %d %d\n", name, r.left(), r.top(), r.width(), r.height());
}

// The widget's place in its window.
QRect InWindow(const QWidget* widget) { return QRect(widget->mapTo(widget->window(), QPoint()), widget->size()); }

// What each control of the window shows, by its text: the fields' (but a list's own), the
// lists', the labels', the buttons' (with whether they are checked), the sliders' numbers.
// Those on a page not shown, or hidden, show nothing.
std::map<QWidget*, QString> Shown(QWidget& window) {
  std::map<QWidget*, QString> shown;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible()) continue;
    if (auto* list = qobject_cast<QComboBox*>(w)) shown[w] = list->currentText();
    else if (auto* field = qobject_cast<QLineEdit*>(w); field && !qobject_cast<QComboBox*>(w->parentWidget()))
      shown[w] = field->text();
    else if (auto* label = qobject_cast<QLabel*>(w)) shown[w] = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      shown[w] = button->text() + (button->isChecked() ? QStringLiteral("\n1") : QString());
    else if (auto* slider = qobject_cast<QSlider*>(w)) shown[w] = QString::number(slider->value());
  }
  return shown;
}

// A notch of the wheel over the widget's middle, as X's button 4 (away from the user)
// or 5 (toward) makes Qt deliver it.
void Notch(QWidget* widget, int button) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, button == 4 ? 120 : -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(widget, &wheel);
}

int WriteSettings(const QStringList& args) {
  if (args.size() != 8 && args.size() != 10 && args.size() != 11) return 2;
  const bool labelled = args[2] == QLatin1String("labelled");
  const QString path = kit::WriteDefaultSettings([&](CM::SettingsRecord& record) {
    record.Option(OC::Option::CWBorder) = QStringLiteral("0");
    record.Option(OC::Option::CWBrush) = QStringLiteral("1");
    record.Option(OC::Option::CWGridWidth) = args.size() >= 10 ? args[8] : QStringLiteral("3840");
    record.Option(OC::Option::CWGridHeight) = args.size() >= 10 ? args[9] : QStringLiteral("2160");
    record.Option(OC::Option::CWLineCountH) = args[3];
    record.Option(OC::Option::CWLineCountV) = args[3];
    record.Option(OC::Option::CWShape) = LM::Text(labelled ? LM::WordPriceTime : LM::WordRectangle);
    record.Option(OC::Option::CWRatio) = LM::Text(labelled ? LM::WordPhi : LM::Word1);
    record.Option(OC::Option::CWProgressionH) = LM::Text(LM::WordInward);
    record.Option(OC::Option::CWProgressionV) = LM::Text(LM::WordInward);
    record.OverlayLeft = args.size() == 11 ? args[10].toDouble() : 0;
    record.OverlayTop = 0;
    record.WindowLeft = args[4].toDouble();
    record.WindowTop = args[5].toDouble();
    record.DataWindowLeft = args[6].toDouble();
    record.DataWindowTop = args[7].toDouble();
    // Tall enough to show the line-width row.
    record.CWHeight = QString::fromLatin1(kSizeModes[1].Name);
  });
  if (path.isEmpty()) Finish("cannot write the default settings file");
  Finish("ok");
}

void WriteScenes(const QStringList& args) {
  PaintWatch& watch = PaintWatch::Instance();
  watch.Settle(0, 500);
  if (!CM::Pictures.o) Finish("no overlay");
  MyOverlay& overlay = *CM::Pictures.o;
  watch.Watch(&overlay);
  Fact("launch", QRect(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height()));
  ControlWindow& main = ControlWindow::Instance();
  const bool labelled = args[2] == QLatin1String("labelled");
  if (labelled) {
    CM::DataWindowOpenSub();
    DataWindow* data = DataWindow::Instance();
    data->DisplayModeBttn(1)->click();
    watch.Settle(watch.Flushed(), 200);
    Fact("data", QRect(QPoint(), data->size()));
    Fact("data_button", InWindow(main.CWDataWindowBttn()));
    Fact("percent", InWindow(data->DisplayModeBttn(1)));
  }

  QWidget* control = nullptr;
  int toScene1 = 4;
  std::function<QString()> look;
  // Goes to the second picture, or back to the first; a notch of the wheel over the
  // control unless a menu entry makes the change.
  std::function<void(bool)> make;
  const auto entry = [](const char* name) {
    QAction* item = CWMenu::Instance().Item(QLatin1String(name));
    if (!item) Finish(std::string("no menu entry ") + name);
    item->trigger();
  };
  const QString change = args[3];
  if (change == QLatin1String("edge") || change == QLatin1String("gridwidth")) {
    control = main.CWGridWidth();
    look = [&main] { return main.CWGridWidth()->text(); };
  } else if (change == QLatin1String("hide")) {
    control = main.CWGridWidth();
    look = [&overlay] { return QString::fromLatin1(overlay.Visible() ? "shown" : "hidden"); };
    make = [entry](bool) { entry("GridVisible"); };
  } else if (change == QLatin1String("language")) {
    control = main.CWGridWidth();
    // A word of the language shown, which a field of the reference shows in its place.
    look = [] { return QString(LM::Text(LM::WordRectangle)).replace(QLatin1Char(' '), QLatin1Char('_')); };
    make = [entry](bool there) { entry(there ? "LanguageGermanDeutsch" : "LanguageEnglish"); };
  } else if (change == QLatin1String("preset")) {
    // The horizontal progression, which the two presets set apart.
    control = main.CWGridWidth();
    look = [&main] { return main.CWProgressionH()->currentText(); };
    make = [entry](bool there) { entry(there ? "PhiGridPhiGrid1Outwardby1618" : "PhiGridPhi1Inwardby618"); };
  } else if (change == QLatin1String("colour")) {
    control = main.CWColorBttn();
    toScene1 = 5;
    look = [] { return CM::Figure.GridColor.ToQColor().name(); };
  } else if (change == QLatin1String("width")) {
    control = main.CWBrush();
    look = [&main] { return main.CWBrush()->text(); };
  } else if (change == QLatin1String("count")) {
    // A line fewer: the price/time figure draws no more lines than show.
    control = main.CWLineCountH();
    toScene1 = 5;
    look = [&main] { return main.CWLineCountH()->text(); };
  } else {
    Finish("no such change: " + change.toStdString());
  }

  if (!make) make = [control, toScene1](bool there) { Notch(control, there ? toScene1 : 9 - toScene1); };
  // A notch there and back first, as the driver's first notches: the colour ring's
  // first step starts from no place on the ring, and the first wider line widens the
  // border round the grid for good.
  make(true);
  make(false);
  Scene scenes[3];
  QString looks[3];
  QRect places[3];
  std::map<QWidget*, QString> controls[2];
  std::string odd;
  for (int k = 0; k < 3; ++k) {
    if (k > 0) make(k == 1);
    watch.Settle(watch.Flushed(), 200);
    if (!SceneShown(scenes[k], odd)) Finish("the reference cannot draw what the program drew: " + odd);
    if (!overlay.Visible()) scenes[k] = Scene{};  // a hidden window shows nothing
    looks[k] = look();
    places[k] = QRect(overlay.Left(), overlay.Top(), overlay.Width(), overlay.Height());
    if (k < 2) controls[k] = Shown(main);
  }
  const QRect window(QPoint(), places[0].size().expandedTo(places[1].size()));
  if (looks[0] == looks[1] || looks[2] != looks[0] || places[2] != places[0] ||
      !ChangedArea(scenes[0], scenes[2], window).isEmpty())
    Finish("the notch and the notch back do not come back to the first picture (" + looks[0].toStdString() + ", " +
           looks[1].toStdString() + ", " + looks[2].toStdString() + ")");
  if ((change == QLatin1String("edge") || change == QLatin1String("gridwidth")) &&
      places[1] != places[0].adjusted(0, 0, 1, 0))
    Finish("a notch of the width field does not move the right edge a pixel out, as the space bar with the right arrow does");

  const QDir out(args[4]);
  for (int k = 0; k < 2; ++k)
    if (!WriteScene(Distinct(scenes[k]), out.filePath(QStringLiteral("scene%1").arg(k))))
      Finish("cannot write the scenes in " + args[4].toStdString());
  std::printf("calls %lld\n", static_cast<long long>(overlay.Pict()->Drawn()->Calls.size() +
                                                      overlay.Mask()->Drawn()->Calls.size()));
  const Scene distinct = Distinct(scenes[1]);
  std::printf("distinct %lld\n", static_cast<long long>(distinct.Fills.size() + distinct.Texts.size()));
  Fact("overlay", places[0]);
  Fact("overlay1", places[1]);
  // Where what the reference draws differs: a line drawn again over itself shows nothing
  // new (the price/time grid's line count), and the reference repaints only what shows.
  Fact("area", ChangedArea(Distinct(scenes[0]), Distinct(scenes[1]), window));
  Fact("main", QRect(QPoint(), main.size()));
  Fact("control", InWindow(control));
  std::printf("notch %d\n", toScene1);
  std::printf("looks %s %s\n", qPrintable(looks[0]), qPrintable(looks[1]));
  const QWidget* tip = nullptr;
  for (const QWidget* w : main.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->toolTip().isEmpty()) continue;
    const QRect at = InWindow(w), best = tip ? InWindow(tip) : QRect();
    if (!tip || at.right() > best.right() || (at.right() == best.right() && at.top() < best.top())) tip = w;
  }
  if (tip) Fact("tip", InWindow(tip));
  QStringList changed;
  for (const auto& [widget, text] : controls[0]) {
    const auto after = controls[1].find(widget);
    if (after == controls[1].end() || after->second == text) continue;
    const QRect at = InWindow(widget);
    changed.push_back(QStringLiteral("%1,%2,%3,%4,%5,%6")
                          .arg(at.left()).arg(at.top()).arg(at.width()).arg(at.height())
                          .arg(QString::fromLatin1(QUrl::toPercentEncoding(text)),
                               QString::fromLatin1(QUrl::toPercentEncoding(after->second))));
  }
  if (!changed.isEmpty()) std::printf("fields %s\n", qPrintable(changed.join(QLatin1Char(';'))));
  Finish("ok");
}

}  // namespace

int main(int argc, char** argv) {
  PaintWatch app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  const QStringList args = QApplication::arguments();
  if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME") || args.size() < 2 ||
      !((args[1] == QLatin1String("settings") && (args.size() == 8 || args.size() == 10 || args.size() == 11)) ||
        (args[1] == QLatin1String("scenes") && args.size() == 5))) {
    std::fputs("usage: XDG_DATA_HOME=<folder> change_scenes settings GRID LINES MAIN_LEFT MAIN_TOP DATA_LEFT DATA_TOP"
               " [W H [LEFT]]\n"
               "       XDG_DATA_HOME=<folder> change_scenes scenes GRID CHANGE OUT_FOLDER\n",
               stderr);
    return 2;
  }
  if (args[1] == QLatin1String("settings")) return WriteSettings(args);
  StartUp();
  QTimer::singleShot(0, [args] { WriteScenes(args); });
  return QApplication::exec();
}
