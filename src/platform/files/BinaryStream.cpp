/*
 * Writes and reads a plain byte sequence of texts, singles, bytes and booleans. Values carry no
 * type mark, so they must be read in the order they were written. The writer appends to bytes_;
 * the reader advances position_, and after one failed read every later read fails too. The two
 * line-break converters stand apart, and neither side calls them.
 */
#include "platform/files/BinaryStream.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

QString ToCarriageReturns(const QString& text) {
  QString result = text;
  // Pairs go first; otherwise "\r\n" would end up as two carriage returns.
  result.replace(QLatin1String("\r\n"), QLatin1String("\r"));
  result.replace(QLatin1Char('\n'), QLatin1Char('\r'));
  return result;
}

QString FromCarriageReturns(const QString& text) {
  QString result = text;
  result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

void BinaryWriter::WriteText(const QString& text) {
  // QString::toUtf8 turns lone surrogates into U+FFFD, so the bytes are well formed
  // and a character boundary is any byte that is not a continuation byte (10xxxxxx).
  QByteArray utf8 = text.toUtf8();
  qsizetype length = utf8.size();
  if (length > kMaxTextBytes) {
    // utf8[length] is the first byte cut off. If it continues a character, the cut moves back to
    // that character's lead byte, so the character is dropped whole.
    length = kMaxTextBytes;
    while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
  }
  bytes_.append(static_cast<char>(length));
  bytes_.append(utf8.constData(), length);
}

void BinaryWriter::WriteSingle(double value) {
  float single;
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isfinite(value) && std::fabs(value) > kMax) {
    // The cast would be undefined here; IEEE narrowing would give the infinity anyway.
    single = value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  } else {
    single = static_cast<float>(value);
  }
  // Written highest byte first: 1.0 is 0x3F800000 and goes out as 3F 80 00 00.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(single);
  bytes_.append(static_cast<char>((bits >> 24) & 0xFF));
  bytes_.append(static_cast<char>((bits >> 16) & 0xFF));
  bytes_.append(static_cast<char>((bits >> 8) & 0xFF));
  bytes_.append(static_cast<char>(bits & 0xFF));
}

void BinaryWriter::WriteByte(int value) {
  // Values out of range are held, not wrapped: 300 writes 255 and -3 writes 0.
  const int clamped = value < 0 ? 0 : (value > 255 ? 255 : value);
  bytes_.append(static_cast<char>(clamped));
}

void BinaryWriter::WriteBoolean(bool value) { bytes_.append(value ? '\x01' : '\x00'); }

const char* BinaryReader::Take(qsizetype n) {
  // Compares with what remains instead of adding to position_, so a large n cannot overflow. A
  // failure leaves position_ where it was.
  if (failed_ || n > data_.size() - position_) {
    failed_ = true;
    return nullptr;
  }
  const char* start = data_.constData() + position_;
  position_ += n;
  return start;
}

std::optional<QString> BinaryReader::ReadText() {
  if (failed_ || position_ >= data_.size()) {
    failed_ = true;
    return std::nullopt;
  }
  const qsizetype length = static_cast<unsigned char>(data_[position_]);
  // Length byte and bytes are taken together, so a short text leaves the position alone.
  if (length > data_.size() - position_ - 1) {
    failed_ = true;
    return std::nullopt;
  }
  // The check above ensures that Take succeeds here, so adding 1 to step over the length byte
  // never starts from null. Length 0 gives an empty text, not a failure.
  const char* bytes = Take(1 + length) + 1;
  return QString::fromUtf8(bytes, length);
}

std::optional<double> BinaryReader::ReadSingle() {
  const char* bytes = Take(4);
  if (!bytes) return std::nullopt;
  std::uint32_t bits = 0;
  // Without the unsigned cast, a byte of 0x80 or more could be sign-extended and overwrite the
  // higher bits.
  for (int i = 0; i < 4; ++i) bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
  return static_cast<double>(std::bit_cast<float>(bits));
}

std::optional<int> BinaryReader::ReadByte() {
  const char* bytes = Take(1);
  if (!bytes) return std::nullopt;
  return static_cast<unsigned char>(bytes[0]);
}

std::optional<bool> BinaryReader::ReadBoolean() {
  const char* bytes = Take(1);
  if (!bytes) return std::nullopt;
  // Any byte but 0 reads as true, though WriteBoolean writes only 1 or 0.
  return bytes[0] != 0;
}
