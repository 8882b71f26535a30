#pragma once

#include <QString>
#include <memory>

#include "overlay/CrossHairModes.h"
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

// Procedures
void LaunchOverlay();

}  // namespace ControlModule
