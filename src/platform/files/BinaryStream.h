#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The field encodings of our binary files:
//   text     one length byte n, then n bytes of UTF-8 (no terminator)
//   single   IEEE 754 binary32, big-endian
//   byte     one unsigned byte
//   boolean  one byte, 00 or 01 when written; any non-zero byte reads true

// The most bytes a text field can hold behind its length byte.
inline constexpr int kMaxTextBytes = 255;

// Multi-line texts are stored with a carriage return between lines. WriteText takes
// the text as given; these turn a widget's "\n" / "\r\n" line ends into "\r" and back.
QString ToCarriageReturns(const QString& text);
QString FromCarriageReturns(const QString& text);

// Appends fields to a byte array it owns.
class BinaryWriter {
 public:
  // The text's UTF-8 bytes. Past kMaxTextBytes the bytes are cut at the last whole
  // character that fits, so the field never ends inside a character.
  void WriteText(const QString& text);
  // Narrowed to single precision; NaN and infinities are kept, finite values beyond
  // the single range become infinities of their sign.
  void WriteSingle(double value);
  // Clamped to 0..255.
  void WriteByte(int value);
  void WriteBoolean(bool value);

  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

// Reads fields from a byte array and never past its end. A read that would pass the
// end gives nullopt, leaves the position where it was and marks the reader failed;
// once failed, every later read gives nullopt too, so a caller may read all its
// fields and check Failed() once at the end without taking misaligned bytes.
class BinaryReader {
 public:
  explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}

  // Bytes that are not valid UTF-8 decode to replacement characters.
  std::optional<QString> ReadText();
  // The stored single widened to double; NaN and infinities come back as stored.
  std::optional<double> ReadSingle();
  std::optional<int> ReadByte();
  std::optional<bool> ReadBoolean();

  bool AtEnd() const { return position_ >= data_.size(); }
  qsizetype Position() const { return position_; }
  bool Failed() const { return failed_; }

 private:
  // The next n bytes, or nullptr (and failed) when fewer remain.
  const char* Take(qsizetype n);

  QByteArray data_;
  qsizetype position_ = 0;
  bool failed_ = false;
};
