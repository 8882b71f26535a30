#pragma once

// Settings files read in turn by a program launched anew, with menu entries chosen among
// them, and what each read or choice leaves that anyone can see, read or save; shared
// by SettingsReadRedrawsTest and the program it compares itself with (tests/everyredraw),
// which hand it on through a file.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QAction>
#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "SettingsReaderChecks.h"
#include "menus/CWMenu.h"
#include "overlay/OverlayPictures.h"

namespace settings_reads_in_turn {

// What one read leaves that anyone can see, read or save; the overlay's frame by its
// digest, as the programs hand it on.
struct AfterRead {
  bool Read = false;
  QByteArray Frame;
  QString ListX, ListY;
  QByteArray Written;
  std::vector<std::string> State;
  // The read's redraws held back, and those drawn (not sketched: they drew the notes).
  int Held = 0;
  int Drawn = 0;
};

// Two frames have the same digest exactly when they have the same size, format and
// pixels.
inline QByteArray FrameDigest(const QImage& frame) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  const int header[] = {frame.width(), frame.height(), static_cast<int>(frame.format())};
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(header), sizeof header));
  const qsizetype rowBytes = static_cast<qsizetype>(frame.width()) * frame.depth() / 8;
  for (int y = 0; y < frame.height(); ++y)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(frame.constScanLine(y)), rowBytes));
  return hash.result();
}

// The program's state, one item a line (settings_reader_checks::StateLines), as another
// process can compare it. The held line counts are left out: they are the redraw's
// scratch, which it sets before it reads, so what the last redraw left there is seen
// by nothing. Two items name this process: the active settings file, here within the
// settings folder, and the words in force, by their address, here by their texts.
inline std::vector<std::string> ComparableState() {
  std::vector<std::string> state = settings_reader_checks::StateLines();
  std::erase_if(state, [](const std::string& line) {
    return line.starts_with("LineCountHHold=") || line.starts_with("LineCountVHold=");
  });
  const std::string dataHome = qgetenv("XDG_DATA_HOME").toStdString();
  for (std::string& line : state) {
    if (line.starts_with("FileActive=") && !dataHome.empty() && line.find(dataHome) == 11)
      line.replace(11, dataHome.size(), "<settings home>");
    if (line.starts_with("WordsInForce=")) {
      line = "WordsInForce=";
      if (!LanguageModule::Choice.WordsInForce) line += "none";
      for (std::size_t i = 0; LanguageModule::Choice.WordsInForce && i < LanguageModule::kWordCount; ++i)
        line += LanguageModule::Words()[static_cast<LanguageModule::Word>(i)].toStdString() + "|";
    }
  }
  return state;
}

// A step that chooses a menu entry (a View preset, a language) in place of a read: its
// bytes are this mark and the entry's name.
inline constexpr char kMenuEntryMark[] = "menu entry:";

inline QByteArray MenuEntryStep(const char* entry) { return QByteArray(kMenuEntryMark) + entry; }

// Reads the file, or chooses the menu entry the step names, as the menu does; whether
// it read the file, or found the entry.
inline bool Take(const QByteArray& step) {
  if (!step.startsWith(kMenuEntryMark)) return ControlModule::ReadSettingsBytes(step);
  QAction* entry = CWMenu::Instance().Item(QString::fromLatin1(step.mid(qsizetype(sizeof kMenuEntryMark) - 1)));
  if (!entry) return false;
  entry->trigger();
  return true;
}

// A program launched anew reads the files in turn, the coordinates window hidden and
// then shown.
inline std::vector<AfterRead> ReadInTurn(const std::vector<QByteArray>& files) {
  namespace CM = ControlModule;
  settings_reader_checks::LaunchFresh(settings_reader_checks::SessionScreens());
  std::vector<AfterRead> seen;
  for (const bool listsShown : {false, true}) {
    if (listsShown != CM::Places.VisibleStatusDW) ControlWindow::Instance().CWDataWindowBttn_Action();
    for (const QByteArray& file : files) {
      AfterRead after;
      std::vector<QString> redraws;
      CM::Pictures.o->RedrawTrace = &redraws;
      after.Read = Take(file);
      CM::Pictures.o->RedrawTrace = nullptr;
      after.Held = static_cast<int>(std::ranges::count(redraws, QStringLiteral("Held")));
      after.Drawn = static_cast<int>(std::ranges::count(redraws, QStringLiteral("DrawNotes")));
      after.Frame = FrameDigest(CM::Pictures.o->Frame());
      const CoordinateLists& lists = CoordinateLists::Instance();
      after.ListX = lists.ListX;
      after.ListY = lists.ListY;
      after.Written = CM::EncodeSettings(CM::CaptureSettings());
      after.State = ComparableState();
      seen.push_back(std::move(after));
    }
  }
  return seen;
}

inline QDataStream& operator<<(QDataStream& out, const AfterRead& a) {
  QStringList state;
  for (const std::string& line : a.State) state << QString::fromStdString(line);
  return out << a.Read << a.Frame << a.ListX << a.ListY << a.Written << state << qint32(a.Held) << qint32(a.Drawn);
}

inline QDataStream& operator>>(QDataStream& in, AfterRead& a) {
  QStringList state;
  qint32 held = 0, drawn = 0;
  in >> a.Read >> a.Frame >> a.ListX >> a.ListY >> a.Written >> state >> held >> drawn;
  a.Held = held;
  a.Drawn = drawn;
  a.State.clear();
  for (const QString& line : state) a.State.push_back(line.toStdString());
  return in;
}

inline bool Save(const QString& path, const std::vector<AfterRead>& seen) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QDataStream out(&file);
  out << static_cast<quint32>(seen.size());
  for (const AfterRead& a : seen) out << a;
  return out.status() == QDataStream::Ok && file.flush();
}

// Empty when the file cannot be read whole.
inline std::vector<AfterRead> Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QDataStream in(&file);
  quint32 count = 0;
  in >> count;
  std::vector<AfterRead> seen;
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) in >> seen.emplace_back();
  if (in.status() != QDataStream::Ok || !in.atEnd()) return {};
  return seen;
}

// The files of a folder, in the order of their names.
inline std::vector<QByteArray> FilesIn(const QString& folder) {
  QDir dir(folder);
  std::vector<QByteArray> files;
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    files.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
  }
  return files;
}

}  // namespace settings_reads_in_turn
