// The nine option lists: each box is made with its start-up word as its one row, and
// its Open handler appends the other rows once and selects the first row. The first
// row is the word the box already shows, so nothing changes and no handler runs.
#include <QSignalBlocker>

#include "controlwindow/ControlWindow.h"
#include "texts/LanguageModule.h"

namespace {

void AppendRows(OptionBox* box, const QStringList& rows) {
  if (!box) return;
  const QSignalBlocker quiet(box);
  // The first row of the list is the one the box was made with.
  box->addItems(rows.mid(1));
  box->setCurrentIndex(0);
}

}  // namespace

void ControlWindow::FillLists() {
  CWAxisH_Open();
  CWAxisV_Open();
  CWBorderType_Open();
  CWProgressionV_Open();
  CWProgressionH_Open();
  CWOrientation_Open();
  CWAspect_Open();
  CWRatio_Open();
  CWShape_Open();
}

void ControlWindow::CWAxisH_Open() { AppendRows(wCWAxisH, LanguageModule::AxisHRows()); }
void ControlWindow::CWAxisV_Open() { AppendRows(wCWAxisV, LanguageModule::AxisVRows()); }
void ControlWindow::CWBorderType_Open() { AppendRows(wCWBorderType, LanguageModule::BorderTypeRows()); }
void ControlWindow::CWProgressionV_Open() { AppendRows(wCWProgressionV, LanguageModule::ProgressionRows()); }
void ControlWindow::CWProgressionH_Open() { AppendRows(wCWProgressionH, LanguageModule::ProgressionRows()); }
void ControlWindow::CWOrientation_Open() { AppendRows(wCWOrientation, LanguageModule::OrientationRows()); }
void ControlWindow::CWAspect_Open() { AppendRows(wCWAspect, LanguageModule::AspectRows()); }
void ControlWindow::CWRatio_Open() { AppendRows(wCWRatio, LanguageModule::RatioRows()); }
void ControlWindow::CWShape_Open() { AppendRows(wCWShape, LanguageModule::ShapeStartUpRows()); }
