#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

#include "settings/OptionIds.h"

// The settings file: 41 fields in a fixed order, with no magic number and no version.
// Twenty of them are the texts and values of the main window's controls; reading a
// file writes them back into the controls, whose handlers turn them into settings.
//
//   field  type     content                           field  type     content
//    1-14  text     the option and number controls     27    text     CWShape
//    15    single   CWTransparency                     28-29 text     "ExtraPString5", "ExtraPString6"
//    16-17 text     title (lines split by CR), footer  30-31 single   main window left, top
//    18    boolean  CWIndicator                        32-33 single   coordinates window left, top
//    19-20 single   overlay left, top                  34-35 single   5.0, 6.0
//    21-23 byte     grid colour red, green, blue       36    boolean  CWSaveLast
//    24-26 text     size mode, language, cross-hair    37    boolean  always on top (false)
//                                                      38    boolean  true;  39-41 byte 1, 2, 3
namespace ControlModule {

// One whole settings file, field for field. Texts are held as stored (the title with
// carriage returns between its lines); singles as the doubles they widen to.
struct SettingsRecord {
  // The option controls' texts (fields 1 to 14 and 27), in the option table's order.
  std::array<QString, OptionControls::kOptionCount> Options;
  QString& Option(OptionControls::Option id) { return Options[static_cast<std::size_t>(OptionControls::IndexOf(id))]; }
  const QString& Option(OptionControls::Option id) const {
    return Options[static_cast<std::size_t>(OptionControls::IndexOf(id))];
  }

  double CWTransparency = 100;  // 15
  QString CWGridTitle;       // 16
  QString CWGridFooter;      // 17
  bool CWIndicator = true;   // 18
  double OverlayLeft = 0;    // 19
  double OverlayTop = 0;     // 20
  int Red = 0;               // 21
  int Green = 0;             // 22
  int Blue = 0;              // 23
  QString CWHeight;          // 24
  QString LanguageSetting;   // 25
  QString CWCrossHair;       // 26
  QString Extra5 = QStringLiteral("ExtraPString5");  // 28
  QString Extra6 = QStringLiteral("ExtraPString6");  // 29
  double WindowLeft = 0;     // 30
  double WindowTop = 0;      // 31
  double DataWindowLeft = 0; // 32
  double DataWindowTop = 0;  // 33
  double Extra50 = 5.0;      // 34
  double Extra60 = 6.0;      // 35
  bool CWSaveLast = false;   // 36
  bool Topmost = false;      // 37
  bool ExtraTrue = true;     // 38
  int Extra1 = 1;            // 39
  int Extra2 = 2;            // 40
  int Extra3 = 3;            // 41
};

// Settings files are small; anything larger is not one of ours.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// The state as the writer stores it: the controls' texts and values, the overlay's
// and the windows' positions, the colour and the module's names, as the main window
// and the overlay hold them (read through MainWindowView).
SettingsRecord CaptureSettings();
// The 41 fields in file order.
QByteArray EncodeSettings(const SettingsRecord& record);
// The record when the bytes hold all 41 fields and the placeholders that every
// settings file carries; nullopt for a short, empty, oversized or foreign file.
std::optional<SettingsRecord> DecodeSettings(const QByteArray& bytes);
// Writes the record into the controls in file order and runs the closing steps
// (through MainWindowView).
void ApplySettings(const SettingsRecord& record);

// Decodes the bytes and applies them only when they make a whole settings file;
// answers whether they did. The reader's core, and the fuzz target's entry point.
bool ReadSettingsBytes(const QByteArray& bytes);

// The outcome of reading or writing the file named by FileActive.
enum class FileOutcome { Done, CannotOpen, NotSettings, CannotWrite };

// Writes the settings to FileActive; the old file stays whole when the write fails.
FileOutcome SaveSubSharedCode(QString* error = nullptr);
// Reads FileActive and applies it when it is a whole settings file; otherwise
// nothing changes.
FileOutcome OpenSubSharedCode();

// Re-applies the stored language after a file is read, through
// LanguageModule::Language1SetWindow, by way of the desktop in place (which lets a
// test see when it happens).
void ReapplyStoredLanguage();

// Where the overlay stands right after the launch, on the main screen.
QPoint OverlayLaunchPosition();
QSize OverlayLaunchSize();

}  // namespace ControlModule
