#include "settings/SettingsFileFormat.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/BinaryStream.h"
#include "platform/FileStore.h"
#include "platform/Numbers.h"
#include "platform/ScreenAreas.h"
#include "platform/Screen.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace ControlModule {
namespace {

const QString kExtra4 = QStringLiteral("ExtraPString4");
const QString kExtra5 = QStringLiteral("ExtraPString5");
const QString kExtra6 = QStringLiteral("ExtraPString6");

// Stored coordinates beyond this are no screen position at all.
constexpr double kPositionLimit = 1 << 20;
// The same bound the number fields' handlers put on their values, so that doubling a
// border and adding a size cannot overflow.
constexpr int kFieldLimit = 1 << 20;

// The coordinates window's size, by which a stored position of it is judged.
constexpr int kDataWindowWidth = 619;
constexpr int kDataWindowHeight = 68;

// The size modes as the reader applies them: main window width and height.
struct SizeMode {
  const char* Name;
  int Width;  // 0: the module's CWWidth
  int Height;
};
constexpr SizeMode kSizeModes[] = {
    {"Basic", 0, 277}, {"Advanced", 0, 418}, {"Expert", 0, 534}, {"Icons", 28, 702}};

std::function<void()>& LanguageReapplier() {
  static std::function<void()> reapplier;
  return reapplier;
}

// A stored coordinate, or nothing when it is no usable number.
std::optional<int> StoredPosition(double value) {
  if (!std::isfinite(value) || std::fabs(value) > kPositionLimit) return std::nullopt;
  return Int(value);
}

int FieldNumber(const QString& text) { return std::clamp(Int(Val(text)), -kFieldLimit, kFieldLimit); }

// The nine option boxes in file order, with the stored word of each.
struct OptionWrite {
  OptionBox* Box;
  const QString* Word;
};

void WriteShape(OptionBox* shape, const QString& word) {
  WriteKit::SetText(shape, word);
  // Old files name the rectangle shape by a placeholder.
  if (shape->currentText() == kExtra4) WriteKit::SetText(shape, LanguageModule::WordRectangle);
}

// The stored option words once more, in file order, after the language has been
// re-applied: the re-application refills the boxes, and the file's words must stand.
void WriteOptionWordsAgain(ControlWindow& cw, const SettingsRecord& r) {
  const OptionWrite writes[] = {{cw.CWAspect(), &r.CWAspect},
                                {cw.CWAxisH(), &r.CWAxisH},
                                {cw.CWAxisV(), &r.CWAxisV},
                                {cw.CWBorderType(), &r.CWBorderType},
                                {cw.CWProgressionH(), &r.CWProgressionH},
                                {cw.CWProgressionV(), &r.CWProgressionV},
                                {cw.CWOrientation(), &r.CWOrientation},
                                {cw.CWRatio(), &r.CWRatio}};
  for (const OptionWrite& w : writes) WriteKit::SetText(w.Box, *w.Word);
  WriteShape(cw.CWShape(), r.CWShape);
}

void PlaceOverlay(const SettingsRecord& r) {
  if (!o) return;
  const int left = StoredPosition(r.OverlayLeft).value_or(o->Left());
  const int top = StoredPosition(r.OverlayTop).value_or(o->Top());
  if (OnSomeScreen(QRect(left, top, std::max(1, o->Width()), std::max(1, o->Height())))) {
    o->Move(left, top);
  } else {
    int launchLeft = 0;
    int launchTop = 0;
    OverlayLaunchPosition(launchLeft, launchTop);
    o->Move(launchLeft, launchTop);
  }
}

// 1.0 and 2.0 are placeholders: the window then stays where it is.
void PlaceMainWindow(ControlWindow& cw, const SettingsRecord& r) {
  int left = cw.x();
  int top = cw.y();
  // Stored as singles: these compare exactly.
  if (r.WindowLeft != 1.0)
    if (auto v = StoredPosition(r.WindowLeft)) left = *v;
  if (r.WindowTop != 2.0)
    if (auto v = StoredPosition(r.WindowTop)) top = *v;
  const QSize size = cw.frameGeometry().size();
  if (!OnSomeScreen(QRect(QPoint(left, top), size.expandedTo(QSize(1, 1))))) MainWindowCentredPosition(left, top);
  if (left != cw.x() || top != cw.y()) cw.move(left, top);
}

// 3.0 and 4.0 are placeholders for the window's place, but its remembered place
// takes them all the same.
void PlaceDataWindow(const SettingsRecord& r) {
  int left = PositionDWLeft;
  int top = PositionDWTop;
  if (auto v = StoredPosition(r.DataWindowLeft)) left = *v;
  if (auto v = StoredPosition(r.DataWindowTop)) top = *v;
  if (!OnSomeScreen(QRect(left, top, kDataWindowWidth, kDataWindowHeight))) {
    // Where the window opens when no place was ever stored.
    left = 100;
    top = 100;
  }
  PositionDWLeft = left;
  PositionDWTop = top;
}

void ApplySizeMode(ControlWindow& cw) {
  for (const SizeMode& mode : kSizeModes) {
    if (CWHeight == QLatin1String(mode.Name)) {
      // The tab panel follows the window's content size.
      cw.SetSize(mode.Width ? mode.Width : CWWidth, mode.Height);
      return;
    }
  }
}

}  // namespace

void MainWindowCentredPosition(int& left, int& top) {
  const QSize screen = MainScreenSize();
  const ControlWindow& cw = ControlWindow::Instance();
  top = Int((screen.height() - cw.Height()) / 2.0);
  left = Int((screen.width() - cw.Width()) / 2.0);
}

SettingsRecord CaptureSettings() {
  ControlWindow& cw = ControlWindow::Instance();
  SettingsRecord r;
  r.CWAspect = cw.CWAspect()->currentText();
  r.CWAxisH = cw.CWAxisH()->currentText();
  r.CWAxisV = cw.CWAxisV()->currentText();
  r.CWBorder = cw.CWBorder()->text();
  r.CWBorderType = cw.CWBorderType()->currentText();
  r.CWBrush = cw.CWBrush()->text();
  r.CWProgressionH = cw.CWProgressionH()->currentText();
  r.CWProgressionV = cw.CWProgressionV()->currentText();
  r.CWGridWidth = cw.CWGridWidth()->text();
  r.CWGridHeight = cw.CWGridHeight()->text();
  r.CWLineCountH = cw.CWLineCountH()->text();
  r.CWLineCountV = cw.CWLineCountV()->text();
  r.CWOrientation = cw.CWOrientation()->currentText();
  r.CWRatio = cw.CWRatio()->currentText();
  r.CWTransparency = cw.CWTransparency()->value();
  r.CWGridTitle = ToCarriageReturns(cw.CWGridTitle()->toPlainText());
  r.CWGridFooter = cw.CWGridFooter()->text();
  r.CWIndicator = cw.CWIndicator()->isChecked();
  if (o) {
    r.OverlayLeft = o->Left();
    r.OverlayTop = o->Top();
  }
  r.Red = GridColor.Red;
  r.Green = GridColor.Green;
  r.Blue = GridColor.Blue;
  r.CWHeight = CWHeight;
  r.LanguageSetting = LanguageModule::LanguageSetting;
  r.CWCrossHair = CWCrossHair;
  r.CWShape = cw.CWShape()->currentText();
  r.WindowLeft = cw.x();
  r.WindowTop = cw.y();
  // The coordinates window keeps its place in the module while it is not shown.
  r.DataWindowLeft = PositionDWLeft;
  r.DataWindowTop = PositionDWTop;
  r.CWSaveLast = cw.CWSaveLast()->isChecked();
  // The main window is never kept on top by us, so the stored state is always false.
  r.Topmost = false;
  return r;
}

QByteArray EncodeSettings(const SettingsRecord& r) {
  BinaryWriter out;
  for (const QString* text : {&r.CWAspect, &r.CWAxisH, &r.CWAxisV, &r.CWBorder, &r.CWBorderType, &r.CWBrush,
                              &r.CWProgressionH, &r.CWProgressionV, &r.CWGridWidth, &r.CWGridHeight,
                              &r.CWLineCountH, &r.CWLineCountV, &r.CWOrientation, &r.CWRatio})
    out.WriteText(*text);
  out.WriteSingle(r.CWTransparency);
  out.WriteText(r.CWGridTitle);
  out.WriteText(r.CWGridFooter);
  out.WriteBoolean(r.CWIndicator);
  out.WriteSingle(r.OverlayLeft);
  out.WriteSingle(r.OverlayTop);
  out.WriteByte(r.Red);
  out.WriteByte(r.Green);
  out.WriteByte(r.Blue);
  out.WriteText(r.CWHeight);
  out.WriteText(r.LanguageSetting);
  out.WriteText(r.CWCrossHair);
  out.WriteText(r.CWShape);
  out.WriteText(r.Extra5);
  out.WriteText(r.Extra6);
  out.WriteSingle(r.WindowLeft);
  out.WriteSingle(r.WindowTop);
  out.WriteSingle(r.DataWindowLeft);
  out.WriteSingle(r.DataWindowTop);
  out.WriteSingle(r.Extra50);
  out.WriteSingle(r.Extra60);
  out.WriteBoolean(r.CWSaveLast);
  out.WriteBoolean(r.Topmost);
  out.WriteBoolean(r.ExtraTrue);
  out.WriteByte(r.Extra1);
  out.WriteByte(r.Extra2);
  out.WriteByte(r.Extra3);
  return out.Bytes();
}

std::optional<SettingsRecord> DecodeSettings(const QByteArray& bytes) {
  if (bytes.size() > kMaxSettingsFileBytes) return std::nullopt;
  BinaryReader in(bytes);
  SettingsRecord r;
  // After a failed read every later read fails too, so one test at the end suffices.
  auto text = [&in](QString& field) { field = in.ReadText().value_or(QString()); };
  auto single = [&in](double& field) { field = in.ReadSingle().value_or(0.0); };
  auto byte = [&in](int& field) { field = in.ReadByte().value_or(0); };
  auto boolean = [&in](bool& field) { field = in.ReadBoolean().value_or(false); };

  for (QString* field : {&r.CWAspect, &r.CWAxisH, &r.CWAxisV, &r.CWBorder, &r.CWBorderType, &r.CWBrush,
                         &r.CWProgressionH, &r.CWProgressionV, &r.CWGridWidth, &r.CWGridHeight, &r.CWLineCountH,
                         &r.CWLineCountV, &r.CWOrientation, &r.CWRatio})
    text(*field);
  single(r.CWTransparency);
  text(r.CWGridTitle);
  text(r.CWGridFooter);
  boolean(r.CWIndicator);
  single(r.OverlayLeft);
  single(r.OverlayTop);
  byte(r.Red);
  byte(r.Green);
  byte(r.Blue);
  text(r.CWHeight);
  text(r.LanguageSetting);
  text(r.CWCrossHair);
  text(r.CWShape);
  text(r.Extra5);
  text(r.Extra6);
  single(r.WindowLeft);
  single(r.WindowTop);
  single(r.DataWindowLeft);
  single(r.DataWindowTop);
  single(r.Extra50);
  single(r.Extra60);
  boolean(r.CWSaveLast);
  boolean(r.Topmost);
  boolean(r.ExtraTrue);
  byte(r.Extra1);
  byte(r.Extra2);
  byte(r.Extra3);
  if (in.Failed()) return std::nullopt;

  // With no magic number, the placeholders that every settings file carries are what
  // tells one from a file of another kind.
  const bool ours = r.Extra5 == kExtra5 && r.Extra6 == kExtra6 && r.Extra50 == 5.0 && r.Extra60 == 6.0 &&
                    r.ExtraTrue && r.Extra1 == 1 && r.Extra2 == 2 && r.Extra3 == 3;
  if (!ours) return std::nullopt;
  return r;
}

void ApplySettings(const SettingsRecord& r) {
  ControlWindow& cw = ControlWindow::Instance();
  const QString languageBefore = LanguageModule::LanguageSetting;

  // Each write runs the control's handler before the next field: the size fields'
  // handlers size the overlay from the border just set.
  WriteKit::SetText(cw.CWAspect(), r.CWAspect);
  WriteKit::SetText(cw.CWAxisH(), r.CWAxisH);
  WriteKit::SetText(cw.CWAxisV(), r.CWAxisV);
  WriteKit::SetText(cw.CWBorder(), r.CWBorder);
  // Later handlers may widen the border; the closing steps restore this text.
  const QString heldBorder = cw.CWBorder()->text();
  WriteKit::SetText(cw.CWBorderType(), r.CWBorderType);
  WriteKit::SetText(cw.CWBrush(), r.CWBrush);
  WriteKit::SetText(cw.CWProgressionH(), r.CWProgressionH);
  WriteKit::SetText(cw.CWProgressionV(), r.CWProgressionV);
  WriteKit::SetText(cw.CWGridWidth(), r.CWGridWidth);
  WriteKit::SetText(cw.CWGridHeight(), r.CWGridHeight);
  WriteKit::SetText(cw.CWLineCountH(), r.CWLineCountH);
  WriteKit::SetText(cw.CWLineCountV(), r.CWLineCountV);
  WriteKit::SetText(cw.CWOrientation(), r.CWOrientation);
  WriteKit::SetText(cw.CWRatio(), r.CWRatio);
  if (std::isfinite(r.CWTransparency) && r.CWTransparency >= 0 && r.CWTransparency <= 100)
    WriteKit::SetValue(cw.CWTransparency(), Int(r.CWTransparency));
  WriteKit::SetText(cw.CWGridTitle(), FromCarriageReturns(r.CWGridTitle));
  WriteKit::SetText(cw.CWGridFooter(), r.CWGridFooter);
  WriteKit::SetValue(cw.CWIndicator(), r.CWIndicator);
  PlaceOverlay(r);
  CWHeight = r.CWHeight;
  LanguageModule::LanguageSetting = r.LanguageSetting;
  CWCrossHair = r.CWCrossHair;
  // The shape comes after the boxes its presets touch, so its presets win.
  WriteShape(cw.CWShape(), r.CWShape);
  PlaceMainWindow(cw, r);
  PlaceDataWindow(r);
  WriteKit::SetValue(cw.CWSaveLast(), r.CWSaveLast);
  // Field 37, always on top, has no effect: the main window is never kept on top.

  // Closing steps.
  if (LanguageModule::LanguageSetting != QLatin1String("English") ||
      LanguageModule::LanguageSetting != languageBefore) {
    ReapplyStoredLanguage();
    WriteOptionWordsAgain(cw, r);
  }
  WriteKit::SetText(cw.CWBorder(), heldBorder);
  GridColor = Color::FromRgb(r.Red, r.Green, r.Blue);
  cw.CWColor()->update();
  if (o) o->RedrawGrid();
  ApplySizeMode(cw);
  Border = FieldNumber(heldBorder);
  // The grid's size as stored, not as the size fields show it now: the orientation
  // comes after the sizes in the file, and its handler swaps a size that disagrees
  // with it, while the aspect lock has sized the height for the orientation of
  // before. A portrait grid would come back turned or shrunk.
  GridWidth = FieldNumber(r.CWGridWidth);
  GridHeight = FieldNumber(r.CWGridHeight);
  if (!o) return;
  o->ApplySize(2LL * Border + GridWidth, 2LL * Border + GridHeight);
  OverlayWidth = o->Width();
  OverlayHeight = o->Height();
  o->GridCenter();
  o->ResizeGrid(0, 0);
}

bool ReadSettingsBytes(const QByteArray& bytes) {
  const std::optional<SettingsRecord> record = DecodeSettings(bytes);
  if (!record) return false;
  ApplySettings(*record);
  return true;
}

FileOutcome SaveSubSharedCode(QString* error) {
  const QByteArray bytes = EncodeSettings(CaptureSettings());
  return FileStore::WriteAtomically(FileActive, bytes, error) ? FileOutcome::Done : FileOutcome::CannotWrite;
}

FileOutcome OpenSubSharedCode() {
  const FileStore::ReadOutcome read = FileStore::ReadAtMost(FileActive, kMaxSettingsFileBytes);
  if (read.status == FileStore::ReadOutcome::CannotOpen) return FileOutcome::CannotOpen;
  if (read.status == FileStore::ReadOutcome::TooLarge) return FileOutcome::NotSettings;
  return ReadSettingsBytes(read.bytes) ? FileOutcome::Done : FileOutcome::NotSettings;
}

void ReapplyStoredLanguage() {
  // LanguageModule::Language1SetWindow belongs here once the language tables exist.
  if (LanguageReapplier()) LanguageReapplier()();
}

void SetLanguageReapplier(std::function<void()> reapplier) { LanguageReapplier() = std::move(reapplier); }

}  // namespace ControlModule
