/*
 * Turns a settings record into the bytes of a settings file and back, and carries such bytes
 * between the file named by FileActive and the bound view. Saving goes from capture through
 * encoding to an atomic write; opening goes from a bounded read through decoding to applying,
 * which a record that fails to decode never reaches. The bytes carry no field tags, so the encoder
 * and the decoder must list the same fields, with the same types, in the same order.
 */
#include "settings/SettingsFileFormat.h"

#include "platform/files/BinaryStream.h"
#include "platform/desktop/Desktop.h"
#include "platform/files/FileStore.h"
#include "settings/ControlModule.h"
#include "settings/MainWindowView.h"
#include "texts/LanguageFunctions.h"
#include "texts/LanguageModule.h"

namespace ControlModule {
namespace {

using OptionControls::Option;

// The decoder expects these in fields 28 and 29. They must stay equal to the defaults of Extra5
// and Extra6 in SettingsRecord, or a record written with those defaults would be refused on
// reading.
const QString kExtra5 = QStringLiteral("ExtraPString5");
const QString kExtra6 = QStringLiteral("ExtraPString6");

}  // namespace

QByteArray EncodeSettings(const SettingsRecord& r) {
  BinaryWriter out;
  // CWShape is left out here because its field number, 27, is above the 14 leading ones; CWRatio,
  // with index 13, becomes field 14 and ends the run.
  for (int i = 0; i < OptionControls::kOptionCount; ++i)
    if (const Option id = Option(i); SettingsField(id) <= OptionControls::kLeadingOptionFields)
      out.WriteText(r.Option(id));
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
  out.WriteText(r.Option(Option::CWShape));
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
  // Repeats the limit of the file read because bytes can also come straight through
  // ReadSettingsBytes; exactly 65536 bytes still pass.
  if (bytes.size() > kMaxSettingsFileBytes) return std::nullopt;
  BinaryReader in(bytes);
  SettingsRecord r;
  // After a failed read every later read fails too, so one test at the end suffices.
  auto text = [&in](QString& field) { field = in.ReadText().value_or(QString()); };
  auto single = [&in](double& field) { field = in.ReadSingle().value_or(0.0); };
  auto byte = [&in](int& field) { field = in.ReadByte().value_or(0); };
  auto boolean = [&in](bool& field) { field = in.ReadBoolean().value_or(false); };

  for (int i = 0; i < OptionControls::kOptionCount; ++i)
    if (const Option id = Option(i); SettingsField(id) <= OptionControls::kLeadingOptionFields) text(r.Option(id));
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
  text(r.Option(Option::CWShape));
  text(r.Extra5);
  text(r.Extra6);
  single(r.WindowLeft);
  single(r.WindowTop);
  single(r.DataWindowLeft);
  single(r.DataWindowTop);
  // Both 5.0 and 6.0 have exact single-precision forms, so the equality test below still holds
  // after they widen to double.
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

// The main window and the overlay hold the settings; the view the application binds
// reads them out and writes them in.
SettingsRecord CaptureSettings() { return MainWindowView::Capture(); }
void ApplySettings(const SettingsRecord& r) { MainWindowView::Apply(r); }

bool ReadSettingsBytes(const QByteArray& bytes) {
  const std::optional<SettingsRecord> record = DecodeSettings(bytes);
  if (!record) return false;
  ApplySettings(*record);
  return true;
}

// The caller must set Files.FileActive first, as the path is taken from there.
FileOutcome SaveSubSharedCode(QString* error) {
  const QByteArray bytes = EncodeSettings(CaptureSettings());
  return FileStore::WriteAtomically(Files.FileActive, bytes, error) ? FileOutcome::Done : FileOutcome::CannotWrite;
}

FileOutcome OpenSubSharedCode() {
  const FileStore::ReadOutcome read = FileStore::ReadAtMost(Files.FileActive, kMaxSettingsFileBytes);
  if (read.status == FileStore::ReadOutcome::CannotOpen) return FileOutcome::CannotOpen;
  // An oversized file gets the same answer as bytes that do not decode, while a file that cannot
  // be opened keeps its own, so that the caller can word the two failures differently.
  if (read.status == FileStore::ReadOutcome::TooLarge) return FileOutcome::NotSettings;
  return ReadSettingsBytes(read.bytes) ? FileOutcome::Done : FileOutcome::NotSettings;
}

// Hands over the function instead of calling it, which leaves the call to the desktop.
void ReapplyStoredLanguage() { TheDesktop().ReapplyStoredLanguage(&LanguageModule::Language1SetWindow); }

}  // namespace ControlModule
