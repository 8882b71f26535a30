#pragma once

#include <QString>
#include <memory>

#include "settings/CrossHairModes.h"
#include "platform/base/Color.h"
#include "settings/SizeModes.h"

// How large the overlay may grow: no side past Side pixels and no more than Area
// pixels in all (an 8K screen), so that no typed, wheeled or stored number can ask
// for pictures that take gigabytes or seconds to draw. Tests lower them to stay fast.
struct OverlaySizeLimits {
  int Side = 16384;
  long long Area = 7680LL * 4320;
};

// The program's module state, in a few typed objects owned here and reached through
// them (CM::Grid.GridWidth, CM::Mouse.LastX, ...). Each member's initialiser is its
// value when the program starts; a fresh object ({}) is that state again, which is
// how the module-state reset puts it back. Everything runs on the event thread.
namespace ControlModule {

// The grid and the overlay around it.
struct GridGeometry {
  int GridWidth = 324;
  int GridHeight = 200;
  int OverlayWidth = 324;
  int OverlayHeight = 200;
  int Border = 0;
  int GridXYOrigin = 0;
  int Brush = 1;
  int Handle = 12;
  double Aspect = 1.6180339887;
  bool AspectLockStatus = false;
  int Orientation = 0;
  int GridCenterX = 0;
  int GridCenterY = 0;
};

// What the figures draw and how.
struct FigureOptions {
  int AxisH = 0;
  int AxisV = 0;
  int SymmetryH = 1;
  int SymmetryV = 1;
  int ProgressionH = 0;
  int ProgressionV = 0;
  int LineCountH = 1;
  int LineCountV = 1;
  int LineCountHHold = 0;
  int LineCountVHold = 0;
  double Ratio = 1.61803398874989;
  QString BorderType;
  Color GridColor = Color::FromHex(0xFFCC00);
  Color GridColorHold = Color::FromHex(0xFF0000);
  QString CWCrossHair = QLatin1String(kNoCrossHair);
  QString CWHeight = QLatin1String(kFirstSizeMode);
  int CWWidth = 190;
};

// The mouse on the overlay and the capture area.
struct MouseState {
  QString BorderSelect;
  int LastX = 0;
  int LastY = 0;
  bool GridLockStatus = false;
  int ImageX = 0;
  int ImageY = 0;
  int ImageW = 0;
  int ImageH = 0;
};

// The settings files.
struct SettingsFileFlags {
  QString FileActive;  // path of the settings file being written or read
  bool DefaultSettings = false;
  bool SaveLastSettings = false;
};

// The secondary windows' remembered places and visibility.
struct WindowPlaces {
  int PositionDWLeft = 100;
  int PositionDWTop = 100;
  int PositionAWLeft = 100;
  int PositionAWTop = 100;
  int PositionPWLeft = 100;
  int PositionPWTop = 100;
  int PositionPHLeft = 100;
  int PositionPHTop = 100;
  bool VisibleStatusDW = false;
  bool VisibleStatusAW = false;
  bool VisibleStatusPW = false;
  bool VisibleStatusPH = false;
};

// The main window's flags and counters.
struct MainWindowCounters {
  bool ClosingFlag = false;
  int BorderHold = 0;
  bool GridVisibleStatus = false;
  int AxisHNow = 0;
  int AxisVNow = 0;
  int GridColorNow = 0;
  int DiagonalNow = 0;
};

// The owners: every use of the state goes through one of these.
inline GridGeometry Grid;
inline FigureOptions Figure;
inline MouseState Mouse;
inline SettingsFileFlags Files;
inline WindowPlaces Places;
inline MainWindowCounters Counters;
inline OverlaySizeLimits Limits;

// The settings files' folder and names.
inline const QString ProgramFolder = QStringLiteral("Lunavarex");
inline const QString ProgramDefault = QStringLiteral("default.lvx");
inline const QString ProgramLast = QStringLiteral("last.lvx");

}  // namespace ControlModule
