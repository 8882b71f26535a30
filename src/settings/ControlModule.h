#pragma once

#include <QString>
#include <memory>

#include "settings/CrossHairModes.h"
#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/Surface.h"
#include "settings/SizeModes.h"

class MyOverlay;
class OverlayWindow;

// The one shared store of the program: the grid's geometry and drawing options, the
// overlay and its pictures, the drawers' scratch values, the mouse and capture
// state, the settings files and the secondary windows' remembered state. Every part
// of the program reads and writes these directly, on the event thread.
namespace ControlModule {

// Grid and overlay geometry
inline int GridWidth = 324;
inline int GridHeight = 200;
inline int OverlayWidth = 324;
inline int OverlayHeight = 200;
inline int Border = 0;
inline int GridXYOrigin = 0;
inline int Brush = 1;
inline int Handle = 12;
inline double Aspect = 1.6180339887;
inline bool AspectLockStatus = false;
inline int Orientation = 0;
inline int GridCenterX = 0;
inline int GridCenterY = 0;
inline int x1 = 0;
inline int y1 = 0;
inline int x2 = 0;
inline int y2 = 0;

// Figure options
inline int AxisH = 0;
inline int AxisV = 0;
inline int SymmetryH = 1;
inline int SymmetryV = 1;
inline int ProgressionH = 0;
inline int ProgressionV = 0;
inline int LineCountH = 1;
inline int LineCountV = 1;
inline int LineCountHHold = 0;
inline int LineCountVHold = 0;
inline double Ratio = 1.61803398874989;
inline QString BorderType;
inline Color GridColor = Color::FromHex(0xFFCC00);
inline Color GridColorHold = Color::FromHex(0xFF0000);
inline QString CWCrossHair = QLatin1String(kNoCrossHair);
inline QString CWHeight = QLatin1String(kFirstSizeMode);
inline int CWWidth = 190;

// Overlay and pictures
inline std::shared_ptr<MyOverlay> o;
inline std::shared_ptr<OverlayWindow> SplashO;
inline PicturePtr p;
inline PicturePtr m;
inline Surface pg;
inline Surface mg;
inline PicturePtr PalettePic;

// Mouse and capture
inline QString BorderSelect;
inline int LastX = 0;
inline int LastY = 0;
inline bool GridLockStatus = false;
inline int ImageX = 0;
inline int ImageY = 0;
inline int ImageW = 0;
inline int ImageH = 0;

// Coordinate labels
inline QString GridPointX;
inline QString GridPointY;
inline int GridPointWidth = 0;
inline int LastGridPointX = 0;
inline int LastGridPointY = 0;

// Settings files
inline QString FileActive;  // path of the settings file being written or read
inline const QString ProgramFolder = QStringLiteral("Lunavarex");
inline const QString ProgramDefault = QStringLiteral("default.lvx");
inline const QString ProgramLast = QStringLiteral("last.lvx");
inline bool DefaultSettings = false;
inline bool SaveLastSettings = false;

// Secondary windows and main-window counters
inline int PositionDWLeft = 100;
inline int PositionDWTop = 100;
inline int PositionAWLeft = 100;
inline int PositionAWTop = 100;
inline int PositionPWLeft = 100;
inline int PositionPWTop = 100;
inline int PositionPHLeft = 100;
inline int PositionPHTop = 100;
inline bool VisibleStatusDW = false;
inline bool VisibleStatusAW = false;
inline bool VisibleStatusPW = false;
inline bool VisibleStatusPH = false;
inline bool ClosingFlag = false;
inline int BorderHold = 0;
inline bool GridVisibleStatus = false;
inline int AxisHNow = 0;
inline int AxisVNow = 0;
inline int GridColorNow = 0;
inline int DiagonalNow = 0;

}  // namespace ControlModule

// The globals above that change while the program runs, each named once. The
// module-state reset records their values as declared before main() runs and puts
// them back; a global added above belongs here too (a unit test compares the two).
// X(name) is applied to each.
#define LX_CONTROL_MODULE_STATE(X)                                                                          \
  X(GridWidth) X(GridHeight) X(OverlayWidth) X(OverlayHeight) X(Border) X(GridXYOrigin) X(Brush) X(Handle)   \
  X(Aspect) X(AspectLockStatus) X(Orientation) X(GridCenterX) X(GridCenterY) X(x1) X(y1) X(x2) X(y2)        \
  X(AxisH) X(AxisV) X(SymmetryH) X(SymmetryV) X(ProgressionH) X(ProgressionV) X(LineCountH) X(LineCountV)    \
  X(LineCountHHold) X(LineCountVHold) X(Ratio) X(BorderType) X(GridColor) X(GridColorHold) X(CWCrossHair)    \
  X(CWHeight) X(CWWidth)                                                                                     \
  X(o) X(SplashO) X(p) X(m) X(pg) X(mg) X(PalettePic)                                                       \
  X(BorderSelect) X(LastX) X(LastY) X(GridLockStatus) X(ImageX) X(ImageY) X(ImageW) X(ImageH)               \
  X(GridPointX) X(GridPointY) X(GridPointWidth) X(LastGridPointX) X(LastGridPointY)                         \
  X(FileActive) X(DefaultSettings) X(SaveLastSettings)                                                       \
  X(PositionDWLeft) X(PositionDWTop) X(PositionAWLeft) X(PositionAWTop) X(PositionPWLeft) X(PositionPWTop)  \
  X(PositionPHLeft) X(PositionPHTop) X(VisibleStatusDW) X(VisibleStatusAW) X(VisibleStatusPW)               \
  X(VisibleStatusPH) X(ClosingFlag) X(BorderHold) X(GridVisibleStatus) X(AxisHNow) X(AxisVNow)              \
  X(GridColorNow) X(DiagonalNow)
