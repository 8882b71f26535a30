/*
 * Reads and writes the main window's controls for code that does not handle the widgets itself.
 * For the option controls an id finds a table row, the row fetches the live widget, and the
 * widget's class decides between combo box and text field. Writing an option runs the control's
 * handler, which makes the setting. The remaining functions reach the same window instance
 * directly, for its other controls, its place, its size and its stacking.
 */
#include "controlwindow/OptionControls.h"

#include "controlwindow/ControlWindow.h"
#include "settings/CrossHairModes.h"
#include "platform/files/BinaryStream.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "settings/SizeModes.h"
#include "texts/LanguageModule.h"
#include "windows/WindowExtensions.h"

namespace OptionControls {
namespace {

namespace LM = LanguageModule;

ControlWindow& Cw() { return ControlWindow::Instance(); }

// A row of the table: the control's name is its accessor's.
#define LX_OPTION(name, rows)                                \
  {Option::name, #name, SettingsField(Option::name), rows, \
   [] { return static_cast<QObject*>(ControlWindow::Instance().name()); }}

// Null for a text field, which is what sends Text and Write on to FieldOf. They use that second
// result unchecked, so a table row must name a combo box or a line edit.
QComboBox* BoxOf(Option id) { return qobject_cast<QComboBox*>(Entry(id).Control()); }
QLineEdit* FieldOf(Option id) { return qobject_cast<QLineEdit*>(Entry(id).Control()); }

}  // namespace

const std::array<OptionControl, kOptionCount>& Table() {
  // Rows hold a function instead of a widget pointer, so the window is looked up at each use, not
  // when the table is built. Their order has to agree with IndexOf, since Entry picks by index
  // without comparing ids.
  static const std::array<OptionControl, kOptionCount> kTable = {{
      LX_OPTION(CWAspect, LM::AspectRows),
      LX_OPTION(CWAxisH, LM::AxisHRows),
      LX_OPTION(CWAxisV, LM::AxisVRows),
      LX_OPTION(CWBorder, nullptr),
      LX_OPTION(CWBorderType, LM::BorderTypeRows),
      LX_OPTION(CWBrush, nullptr),
      LX_OPTION(CWProgressionH, LM::ProgressionRows),
      LX_OPTION(CWProgressionV, LM::ProgressionRows),
      LX_OPTION(CWGridWidth, nullptr),
      LX_OPTION(CWGridHeight, nullptr),
      LX_OPTION(CWLineCountH, nullptr),
      LX_OPTION(CWLineCountV, nullptr),
      LX_OPTION(CWOrientation, LM::OrientationRows),
      LX_OPTION(CWRatio, LM::RatioRows),
      LX_OPTION(CWShape, LM::ShapeRows),
  }};
#undef LX_OPTION
  return kTable;
}

const OptionControl& Entry(Option id) { return Table()[static_cast<std::size_t>(IndexOf(id))]; }

QString Text(Option id) {
  if (QComboBox* box = BoxOf(id)) return box->currentText();
  return FieldOf(id)->text();
}

void Write(Option id, const QString& text) {
  if (QComboBox* box = BoxOf(id)) {
    WriteKit::SetText(box, text);
  } else {
    WriteKit::SetText(FieldOf(id), text);
  }
}

int Transparency() { return Cw().CWTransparency()->value(); }
void WriteTransparency(int value) { WriteKit::SetValue(Cw().CWTransparency(), value); }
// The edit gives line feeds while callers get and pass carriage returns, so this conversion and
// the one in WriteTitle belong together.
QString Title() { return ToCarriageReturns(Cw().CWGridTitle()->toPlainText()); }
void WriteTitle(const QString& text) { WriteKit::SetText(Cw().CWGridTitle(), FromCarriageReturns(text)); }
QString Footer() { return Cw().CWGridFooter()->text(); }
void WriteFooter(const QString& text) { WriteKit::SetText(Cw().CWGridFooter(), text); }
bool Indicator() { return Cw().CWIndicator()->isChecked(); }
void WriteIndicator(bool checked) { WriteKit::SetValue(Cw().CWIndicator(), checked); }
bool SaveLast() { return Cw().CWSaveLast()->isChecked(); }
void WriteSaveLast(bool checked) { WriteKit::SetValue(Cw().CWSaveLast(), checked); }

QPoint WindowPlace() { return Cw().pos(); }
// Qt marks a window that was moved by the program; that mark is what tells its first
// show to leave it where it is, also at the place it happens to have already.
void PlaceWindow(QPoint topLeft) {
  if (topLeft != Cw().pos() || !WindowPlaced()) Cw().move(topLeft);
}
bool WindowPlaced() { return Cw().testAttribute(Qt::WA_Moved); }
QSize WindowFrameSize() { return Cw().frameGeometry().size(); }
QSize WindowContentSize() { return {Cw().Width(), Cw().Height()}; }
QRect WindowTitleAndMenuBar(QPoint topLeft) {
  const ControlWindow& w = Cw();
  // The inner height leaves out the menu bar: height() 622 and Height() 600 give 22, and a title
  // bar of 28 then makes the strip 50 high.
  const int menuBar = w.height() - w.Height();
  return QRect(topLeft, QSize(w.frameGeometry().width(), TitleBarHeight(&w) + menuBar));
}
void ApplySizeMode(bool restored) {
  // An unknown mode name leaves the size alone. The mode sets the height; its own width counts
  // only on a restore and when not 0, otherwise the stored CWWidth is used.
  const SizeMode* mode = SizeModeNamed(ControlModule::Figure.CWHeight);
  if (!mode) return;
  // The tab panel follows the window's content size.
  Cw().SetSize(restored && mode->RestoredWidth ? mode->RestoredWidth : ControlModule::Figure.CWWidth, mode->Height);
}
void StandWindowWhole() { StandWhole(Cw()); }

void ShowWindow() {
  ControlWindow& cw = Cw();
  cw.setVisible(true);
  cw.show();
  cw.raise();
}

void RepaintWindow() { Cw().update(); }
bool WindowTopmost() { return WindowExtensions::Topmost(Cw()); }
void SetWindowTopmost(bool value) { WindowExtensions::SetTopmost(Cw(), value); }
void RepaintSwatch() { Cw().CWColor()->update(); }

// Changes only the button's picture, so callers redraw the grid themselves. A name outside the
// table arrives here as position 0.
void ShowCrossHairMode() {
  Cw().CWCrossBttn()->SetPictureNamed(CrossHairButtonIcon(CrossHairPosition(ControlModule::Figure.CWCrossHair)));
}

void SetSizeModeMenuValue(int value) { Cw().CWAppWidthBttn()->setProperty("MenuValue", value); }

}  // namespace OptionControls
