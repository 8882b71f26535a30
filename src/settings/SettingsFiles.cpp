#include "settings/SettingsFiles.h"

#include <cstdio>

#include "platform/desktop/FileDialogs.h"
#include "platform/files/FileStore.h"
#include "platform/desktop/Messages.h"
#include "settings/ControlModule.h"
#include "settings/FileTypes.h"
#include "settings/MainWindowView.h"
#include "settings/SettingsFileFormat.h"

namespace ControlModule {
namespace {

const QString kProposedName = QStringLiteral("LXSettings");

// Points FileActive at a file of the settings folder, making the folder when
// missing; empty when there is no folder to be had.
QString FolderFile(const QString& name) {
  const QString folder = SettingsFolder();
  Files.FileActive = (folder.isEmpty() || !FileStore::MakeFolder(folder)) ? QString() : folder + QLatin1Char('/') + name;
  return Files.FileActive;
}

// Why no settings file can be written when the system names no folder for them.
constexpr char kNoFolder[] =
    "there is no folder to keep them in: they go to $XDG_DATA_HOME/Lunavarex or $HOME/.local/share/Lunavarex, and "
    "neither names an absolute folder here";

// The file that stood there, if any, is whole: a failed save never touches it.
QString SaveFailure(const QString& path, const QString& error) {
  if (path.isEmpty()) return QStringLiteral("The settings could not be saved: %1.").arg(QLatin1String(kNoFolder));
  const QString failure =
      QStringLiteral("The settings could not be saved to \"%1\": %2.")
          .arg(FileStore::Readable(path), error.isEmpty() ? QStringLiteral("the folder cannot be written") : error);
  return FileStore::FileExists(path) ? failure + QStringLiteral(" The previous file is unchanged.") : failure;
}

QString OpenFailure(FileOutcome outcome, const QString& path) {
  if (outcome == FileOutcome::CannotOpen)
    return QStringLiteral("The settings file \"%1\" could not be opened. Nothing was changed.")
        .arg(FileStore::Readable(path));
  return QStringLiteral("\"%1\" is not a complete settings file. Nothing was changed.").arg(FileStore::Readable(path));
}

// The default file. A damaged one is reported when the user asked for it; at launch
// the factory settings take its place.
enum class DefaultRead { Read, Missing, Failed };

DefaultRead ReadDefaultFile(bool userAsked) {
  const QString path = FolderFile(ProgramDefault);
  if (!FileStore::FileExists(path)) return DefaultRead::Missing;
  const FileOutcome outcome = OpenSubSharedCode();
  if (outcome == FileOutcome::Done) {
    Files.DefaultSettings = true;
    return DefaultRead::Read;
  }
  if (userAsked) Messages::Show(OpenFailure(outcome, path));
  return DefaultRead::Failed;
}

}  // namespace

void RemoveSaveLeftovers() {
  const QString folder = SettingsFolder();
  if (folder.isEmpty()) return;
  for (const QString& file : {ProgramDefault, ProgramLast})
    FileStore::RemoveSaveLeftovers(folder + QLatin1Char('/') + file);
}

QString SettingsFolder() {
  const QString data = FileStore::AppDataFolder();
  return data.isEmpty() ? QString() : data + QLatin1Char('/') + ProgramFolder;
}

QString DefaultFilePath() {
  const QString folder = SettingsFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + ProgramDefault;
}

QString LastFilePath() {
  const QString folder = SettingsFolder();
  return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + ProgramLast;
}

void SaveSettingsSub() {
  const FileType& type = FileTypesData::lvx();
  const QString chosen = FileDialogs::SaveFileName(kProposedName, type.Filter(), type.Ending());
  if (chosen.isEmpty()) return;
  Files.FileActive = chosen;
  QString error;
  if (SaveSubSharedCode(&error) != FileOutcome::Done) {
    Messages::Show(SaveFailure(chosen, error));
    return;
  }
  Files.DefaultSettings = false;
}

void OpenSettingsSub() {
  const QString chosen = FileDialogs::OpenFileName(FileTypesData::lvx().Filter());
  if (chosen.isEmpty()) return;
  Files.FileActive = chosen;
  const FileOutcome outcome = OpenSubSharedCode();
  if (outcome != FileOutcome::Done) {
    Messages::Show(OpenFailure(outcome, chosen));
    return;
  }
  Files.DefaultSettings = false;
}

void SaveDefaultSub() {
  const QString path = FolderFile(ProgramDefault);
  QString error;
  if (path.isEmpty() || SaveSubSharedCode(&error) != FileOutcome::Done) {
    Messages::Show(SaveFailure(path.isEmpty() ? DefaultFilePath() : path, error));
    return;
  }
  Files.DefaultSettings = true;
}

void OpenDefaultSub() {
  if (ReadDefaultFile(true) == DefaultRead::Missing) MainWindowView::FactoryReset();
}

void SaveLastSub() {
  const QString path = FolderFile(ProgramLast);
  QString error;
  if (path.isEmpty() || SaveSubSharedCode(&error) != FileOutcome::Done) {
    // At quit there is no one left to show a message to. The path goes out as the
    // system's bytes, as other programs print it.
    const QString last = path.isEmpty() ? LastFilePath() : path;
    const QString why = error.isEmpty() ? QStringLiteral("the folder cannot be written") : error;
    const QByteArray line =
        last.isEmpty() ? "Lunavarex: the last settings could not be saved: " + QByteArray(kNoFolder) + '\n'
                       : "Lunavarex: the last settings could not be saved to \"" + FileStore::EncodePath(last) +
                             "\": " + why.toLocal8Bit() + '\n';
    std::fputs(line.constData(), stderr);
    return;
  }
  Files.DefaultSettings = false;
}

void OpenLastSub() {
  const QString path = FolderFile(ProgramLast);
  const FileStore::ReadOutcome read = FileStore::FileExists(path)
                                          ? FileStore::ReadAtMost(path, kMaxSettingsFileBytes)
                                          : FileStore::ReadOutcome{};
  const std::optional<SettingsRecord> last =
      read.status == FileStore::ReadOutcome::Read ? DecodeSettings(read.bytes) : std::nullopt;

  // A last file that is missing or not whole counts as none: the default file, else
  // the factory settings.
  auto defaultOrFactory = [] {
    if (ReadDefaultFile(false) != DefaultRead::Read) MainWindowView::FactoryReset();
  };
  if (!last) {
    defaultOrFactory();
    return;
  }

  MainWindowView::WriteSaveLast(last->CWSaveLast);
  Files.SaveLastSettings = MainWindowView::SaveLast();
  if (MainWindowView::SaveLast()) {
    Files.FileActive = path;
    ApplySettings(*last);
    Files.DefaultSettings = false;
  } else {
    defaultOrFactory();
    Files.DefaultSettings = true;
  }
}

}  // namespace ControlModule
