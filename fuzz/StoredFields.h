#pragma once

// A settings file as stored, field by field, read from the documented layout and
// encodings alone (settings/SettingsFileFormat.h, platform/files/BinaryStream.h): the fuzz
// checks' own view of the bytes, against which the program's reader and writer are
// judged. Nothing here calls the program's reader or writer.

#include <QByteArray>
#include <QString>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "settings/SettingsFileFormat.h"

namespace stored_fields {

enum class Encoding { Text, Single, Boolean, Byte };

struct FieldLayout {
  const char* Name;
  Encoding Kind;
};

inline constexpr int kFieldCount = 41;

// Fields 1 to 41 in file order (index 0 is field 1).
inline constexpr std::array<FieldLayout, kFieldCount> kFields = {{
    {"CWAspect", Encoding::Text},        {"CWAxisH", Encoding::Text},
    {"CWAxisV", Encoding::Text},         {"CWBorder", Encoding::Text},
    {"CWBorderType", Encoding::Text},    {"CWBrush", Encoding::Text},
    {"CWProgressionH", Encoding::Text},  {"CWProgressionV", Encoding::Text},
    {"CWGridWidth", Encoding::Text},     {"CWGridHeight", Encoding::Text},
    {"CWLineCountH", Encoding::Text},    {"CWLineCountV", Encoding::Text},
    {"CWOrientation", Encoding::Text},   {"CWRatio", Encoding::Text},
    {"CWTransparency", Encoding::Single}, {"CWGridTitle", Encoding::Text},
    {"CWGridFooter", Encoding::Text},    {"CWIndicator", Encoding::Boolean},
    {"OverlayLeft", Encoding::Single},   {"OverlayTop", Encoding::Single},
    {"Red", Encoding::Byte},             {"Green", Encoding::Byte},
    {"Blue", Encoding::Byte},            {"CWHeight", Encoding::Text},
    {"LanguageSetting", Encoding::Text}, {"CWCrossHair", Encoding::Text},
    {"CWShape", Encoding::Text},         {"Extra5", Encoding::Text},
    {"Extra6", Encoding::Text},          {"WindowLeft", Encoding::Single},
    {"WindowTop", Encoding::Single},     {"DataWindowLeft", Encoding::Single},
    {"DataWindowTop", Encoding::Single}, {"Extra50", Encoding::Single},
    {"Extra60", Encoding::Single},       {"CWSaveLast", Encoding::Boolean},
    {"Topmost", Encoding::Boolean},      {"ExtraTrue", Encoding::Boolean},
    {"Extra1", Encoding::Byte},          {"Extra2", Encoding::Byte},
    {"Extra3", Encoding::Byte},
}};

// Field numbers of the fields the checks name.
enum FieldNumber : int {
  kAspect = 1, kAxisH, kAxisV, kBorder, kBorderType, kBrush, kProgressionH, kProgressionV, kGridWidth,
  kGridHeight, kLineCountH, kLineCountV, kOrientation, kRatio, kTransparency, kTitle, kFooter, kIndicator,
  kOverlayLeft, kOverlayTop, kRed, kGreen, kBlue, kSizeMode, kLanguage, kCrossHair, kShape, kExtra5, kExtra6,
  kWindowLeft, kWindowTop, kDataWindowLeft, kDataWindowTop, kExtra50, kExtra60, kSaveLast, kTopmost,
  kExtraTrue, kExtra1, kExtra2, kExtra3
};

inline const FieldLayout& Layout(int field) { return kFields[static_cast<std::size_t>(field - 1)]; }

// One field's value: a text as its UTF-8 bytes, a single as its bits, a boolean or a
// byte as its byte.
struct Stored {
  QByteArray Text;
  std::uint32_t Bits = 0;
  int Byte = 0;

  QString AsText() const { return QString::fromUtf8(Text); }
  double AsSingle() const { return static_cast<double>(std::bit_cast<float>(Bits)); }
  bool AsBoolean() const { return Byte != 0; }
};

struct StoredFile {
  std::array<Stored, kFieldCount> Fields;
  qsizetype End = 0;  // where field 41 ends; bytes after it are no field
  const Stored& operator[](int field) const { return Fields[static_cast<std::size_t>(field - 1)]; }
};

// The 41 fields, or nothing when the bytes end before field 41 does.
inline std::optional<StoredFile> Walk(const QByteArray& bytes) {
  StoredFile file;
  qsizetype at = 0;
  const auto left = [&] { return bytes.size() - at; };
  const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  for (int field = 1; field <= kFieldCount; ++field) {
    Stored& s = file.Fields[static_cast<std::size_t>(field - 1)];
    switch (Layout(field).Kind) {
      case Encoding::Text: {
        if (left() < 1) return std::nullopt;
        const qsizetype length = byteAt(at);
        if (left() < 1 + length) return std::nullopt;
        s.Text = bytes.mid(at + 1, length);
        at += 1 + length;
        break;
      }
      case Encoding::Single:
        if (left() < 4) return std::nullopt;
        s.Bits = (std::uint32_t{byteAt(at)} << 24) | (std::uint32_t{byteAt(at + 1)} << 16) |
                 (std::uint32_t{byteAt(at + 2)} << 8) | std::uint32_t{byteAt(at + 3)};
        at += 4;
        break;
      case Encoding::Boolean:
      case Encoding::Byte:
        if (left() < 1) return std::nullopt;
        s.Byte = byteAt(at);
        at += 1;
        break;
    }
  }
  file.End = at;
  return file;
}

// Whether the fields carry the placeholders every settings file carries, which are
// what tells one from a file of another kind.
inline bool CarriesPlaceholders(const StoredFile& f) {
  return f[kExtra5].AsText() == QLatin1String("ExtraPString5") && f[kExtra6].AsText() == QLatin1String("ExtraPString6") &&
         f[kExtra50].AsSingle() == 5.0 && f[kExtra60].AsSingle() == 6.0 && f[kExtraTrue].AsBoolean() &&
         f[kExtra1].Byte == 1 && f[kExtra2].Byte == 2 && f[kExtra3].Byte == 3;
}

// Whether the program's reader must take these bytes as a settings file: all 41 fields,
// with the placeholders, in a file no larger than a settings file can be.
inline bool IsSettingsFile(const QByteArray& bytes, const std::optional<StoredFile>& f) {
  return f && bytes.size() <= ControlModule::kMaxSettingsFileBytes && CarriesPlaceholders(*f);
}

// A field's value as the program's record holds it, in the field's own terms.
inline Stored FromRecord(const ControlModule::SettingsRecord& r, int field) {
  using OptionControls::Option;
  Stored s;
  const auto text = [&s](const QString& t) { s.Text = t.toUtf8(); };
  const auto single = [&s](double v) { s.Bits = std::bit_cast<std::uint32_t>(static_cast<float>(v)); };
  if (field <= OptionControls::kLeadingOptionFields) {
    text(r.Options[static_cast<std::size_t>(field - 1)]);
    return s;
  }
  switch (field) {
    case kTransparency: single(r.CWTransparency); break;
    case kTitle: text(r.CWGridTitle); break;
    case kFooter: text(r.CWGridFooter); break;
    case kIndicator: s.Byte = r.CWIndicator; break;
    case kOverlayLeft: single(r.OverlayLeft); break;
    case kOverlayTop: single(r.OverlayTop); break;
    case kRed: s.Byte = r.Red; break;
    case kGreen: s.Byte = r.Green; break;
    case kBlue: s.Byte = r.Blue; break;
    case kSizeMode: text(r.CWHeight); break;
    case kLanguage: text(r.LanguageSetting); break;
    case kCrossHair: text(r.CWCrossHair); break;
    case kShape: text(r.Option(Option::CWShape)); break;
    case kExtra5: text(r.Extra5); break;
    case kExtra6: text(r.Extra6); break;
    case kWindowLeft: single(r.WindowLeft); break;
    case kWindowTop: single(r.WindowTop); break;
    case kDataWindowLeft: single(r.DataWindowLeft); break;
    case kDataWindowTop: single(r.DataWindowTop); break;
    case kExtra50: single(r.Extra50); break;
    case kExtra60: single(r.Extra60); break;
    case kSaveLast: s.Byte = r.CWSaveLast; break;
    case kTopmost: s.Byte = r.Topmost; break;
    case kExtraTrue: s.Byte = r.ExtraTrue; break;
    case kExtra1: s.Byte = r.Extra1; break;
    case kExtra2: s.Byte = r.Extra2; break;
    case kExtra3: s.Byte = r.Extra3; break;
  }
  return s;
}

// How a field's value reads in a fault's description.
inline std::string Describe(int field, const Stored& s) {
  switch (Layout(field).Kind) {
    case Encoding::Text: return "\"" + s.AsText().toStdString() + "\" (" + s.Text.toHex(' ').toStdString() + ")";
    case Encoding::Single: {
      char bits[16];
      std::snprintf(bits, sizeof bits, "%08x", static_cast<unsigned>(s.Bits));
      return std::to_string(s.AsSingle()) + " (" + bits + ")";
    }
    case Encoding::Boolean:
    case Encoding::Byte: return std::to_string(s.Byte);
  }
  return {};
}

inline std::string Name(int field) { return "field " + std::to_string(field) + " (" + Layout(field).Name + ")"; }

// Whether the program's record holds the field as the file stores it: texts as their
// characters (bytes that are no UTF-8 read as U+FFFD), singles as stored, a boolean
// as true for any byte but 00.
inline bool ReadAsStored(int field, const Stored& stored, const ControlModule::SettingsRecord& r) {
  const Stored got = FromRecord(r, field);
  switch (Layout(field).Kind) {
    case Encoding::Text: return QString::fromUtf8(got.Text) == stored.AsText();
    case Encoding::Single: {
      const double a = stored.AsSingle();
      const double b = FromRecord(r, field).AsSingle();
      return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    case Encoding::Boolean: return got.AsBoolean() == stored.AsBoolean();
    case Encoding::Byte: return got.Byte == stored.Byte;
  }
  return false;
}

// The first field in which two files differ, with both values; for the bytes that are
// no whole file, the first byte that differs.
inline std::string FirstDifference(const QByteArray& was, const QByteArray& now) {
  const std::optional<StoredFile> a = Walk(was);
  const std::optional<StoredFile> b = Walk(now);
  if (a && b) {
    for (int field = 1; field <= kFieldCount; ++field) {
      const Stored& x = (*a)[field];
      const Stored& y = (*b)[field];
      if (x.Text != y.Text || x.Bits != y.Bits || x.Byte != y.Byte)
        return Name(field) + ": " + Describe(field, x) + " became " + Describe(field, y);
    }
    if (was.size() != now.size())
      return "the bytes after field 41: " + std::to_string(was.size() - a->End) + " became " +
             std::to_string(now.size() - b->End);
  }
  qsizetype at = 0;
  while (at < was.size() && at < now.size() && was[at] == now[at]) ++at;
  return "from byte " + std::to_string(at) + ": " + was.mid(at, 24).toHex(' ').toStdString() + " became " +
         now.mid(at, 24).toHex(' ').toStdString();
}

}  // namespace stored_fields
