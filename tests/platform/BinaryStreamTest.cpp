/*
 * Pins down the byte format shared by BinaryWriter and BinaryReader, both by round trips and
 * against fixed bytes. A text is one length byte followed by that many UTF-8 bytes, a single is
 * four bytes, and a byte or boolean is one. Fields carry no tags, so reads must come in the order
 * of the writes. Each read gives an optional, and the tests also follow the reader's position and
 * its failed state, which lasts once set.
 */
#include "platform/files/BinaryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

QByteArray TextField(const QString& text) {
  BinaryWriter writer;
  writer.WriteText(text);
  return writer.Bytes();
}

TEST(BinaryStreamTest, FieldsRoundTrip) {
  // The numbers are all exactly representable as 32-bit floats, 16777216 being 2 to the 24th, so
  // the doubles can be compared for equality after narrowing and widening.
  const struct {
    QString text;
    double single;
    int byte;
    bool boolean;
  } records[] = {
      {QString(), 0.0, 0, false},
      {QStringLiteral("Basic"), 1.0, 255, true},
      {QStringLiteral("Größe"), -1440.0, 127, true},
      {QStringLiteral("grid \U0001F600 \u00E9t\u00E9"), 16777216.0, 1, false},
      {QStringLiteral("first line\rsecond line\r\rfourth"), 0.5, 200, true},
      {QString(255, QLatin1Char('x')), -3.25, 64, false},
  };
  BinaryWriter writer;
  for (const auto& r : records) {
    writer.WriteText(r.text);
    writer.WriteSingle(r.single);
    writer.WriteByte(r.byte);
    writer.WriteBoolean(r.boolean);
  }

  BinaryReader reader(writer.Bytes());
  for (const auto& r : records) {
    SCOPED_TRACE(r.text.toStdString());
    // An empty optional never equals a plain value, so a failed read also fails these comparisons.
    EXPECT_EQ(reader.ReadText(), r.text);
    EXPECT_EQ(reader.ReadSingle(), r.single);
    EXPECT_EQ(reader.ReadByte(), r.byte);
    EXPECT_EQ(reader.ReadBoolean(), r.boolean);
  }
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(reader.Position(), writer.Bytes().size());
}

TEST(BinaryStreamTest, ExactBytes) {
  // The length byte counts UTF-8 bytes, not characters: "Größe" has five characters, but ö and ß
  // take two bytes each, so its field starts with 07.
  const struct {
    const char* what;
    std::function<void(BinaryWriter&)> write;
    QByteArray bytes;
  } cases[] = {
      {"single 1.0 is big-endian binary32", [](BinaryWriter& w) { w.WriteSingle(1.0); }, Hex("3F800000")},
      {"single -2.5", [](BinaryWriter& w) { w.WriteSingle(-2.5); }, Hex("C0200000")},
      {"single 309", [](BinaryWriter& w) { w.WriteSingle(309); }, Hex("439A8000")},
      {"single 0", [](BinaryWriter& w) { w.WriteSingle(0.0); }, Hex("00000000")},
      {"single past the range is infinity", [](BinaryWriter& w) { w.WriteSingle(1e300); }, Hex("7F800000")},
      {"single below the range is -infinity", [](BinaryWriter& w) { w.WriteSingle(-1e300); }, Hex("FF800000")},
      {"booleans", [](BinaryWriter& w) { w.WriteBoolean(false); w.WriteBoolean(true); }, Hex("0001")},
      {"bytes clamp", [](BinaryWriter& w) { w.WriteByte(-5); w.WriteByte(128); w.WriteByte(300); }, Hex("0080FF")},
      {"text", [](BinaryWriter& w) { w.WriteText(QStringLiteral("Hi")); }, Hex("024869")},
      {"text counts bytes", [](BinaryWriter& w) { w.WriteText(QStringLiteral("Größe")); }, Hex("074772C3B6C39F65")},
      {"text keeps line ends as given", [](BinaryWriter& w) { w.WriteText(QStringLiteral("a\nb\rc")); },
       Hex("05610A620D63")},
  };
  for (const auto& c : cases) {
    BinaryWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.Bytes().toHex(' '), c.bytes.toHex(' ')) << c.what;
  }
}

TEST(BinaryStreamTest, LongTextsAreCutAtACharacterBoundary) {
  const QString a253(253, QLatin1Char('a'));
  const QString a254(254, QLatin1Char('a'));
  // A character that would pass byte 255 is left out whole. With 254 letters, the first ß would
  // end at byte 256, so 254 bytes are stored. 200 two-byte characters shrink to 127, or 254 bytes,
  // while 85 three-byte ones fill exactly 255.
  const struct {
    const char* what;
    QString text;
    int storedBytes;
  } cases[] = {
      {"255 bytes fit", QString(255, QLatin1Char('a')), 255},
      {"256 bytes are cut", QString(256, QLatin1Char('a')), 255},
      {"300 bytes are cut", QString(300, QLatin1Char('a')), 255},
      {"two-byte character ending on byte 255 fits", a253 + QStringLiteral("ß"), 255},
      {"two-byte character straddling byte 255 is dropped", a254 + QStringLiteral("ßß"), 254},
      {"four-byte character straddling byte 255 is dropped", a253 + QStringLiteral("\U0001F600"), 253},
      {"all two-byte characters", QString(200, QChar(0x00F6)), 254},
      {"all three-byte characters", QString(100, QChar(0x20AC)), 255},
  };
  for (const auto& c : cases) {
    const QByteArray field = TextField(c.text);
    // Where char is signed, a length byte of 255 would compare as -1 without the cast.
    ASSERT_EQ(static_cast<unsigned char>(field[0]), c.storedBytes) << c.what;
    ASSERT_EQ(field.size(), 1 + c.storedBytes) << c.what;
    const auto read = BinaryReader(field).ReadText();
    ASSERT_TRUE(read) << c.what;
    EXPECT_TRUE(c.text.startsWith(*read)) << c.what;
    // A character cut in half would decode to a replacement character.
    EXPECT_FALSE(read->contains(QChar::ReplacementCharacter)) << c.what;
    EXPECT_EQ(read->toUtf8().size(), c.storedBytes) << c.what;
  }
}

TEST(BinaryStreamTest, LineBreakHelpers) {
  // A CR LF pair is one line break and must become a single CR, not two.
  EXPECT_EQ(ToCarriageReturns(QStringLiteral("a\nb\r\nc\rd")), QStringLiteral("a\rb\rc\rd"));
  EXPECT_EQ(ToCarriageReturns(QStringLiteral("\n\n")), QStringLiteral("\r\r"));
  EXPECT_EQ(FromCarriageReturns(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
  // The round trip restores this text because its breaks are all LF; a CR in the input would come
  // back as LF.
  EXPECT_EQ(FromCarriageReturns(ToCarriageReturns(QStringLiteral("one\ntwo\n"))), QStringLiteral("one\ntwo\n"));
}

TEST(BinaryStreamTest, ReadsWhatOtherWritersMayHaveStored) {
  for (const char* nonZero : {"01", "02", "80", "FF"}) {
    EXPECT_EQ(BinaryReader(Hex(nonZero)).ReadBoolean(), true) << nonZero;
  }
  EXPECT_EQ(BinaryReader(Hex("00")).ReadBoolean(), false);
  EXPECT_EQ(BinaryReader(Hex("FF")).ReadByte(), 255);

  // Non-finite singles come back as stored; the caller decides what to do with them.
  EXPECT_TRUE(std::isnan(*BinaryReader(Hex("7FC00000")).ReadSingle()));
  EXPECT_EQ(BinaryReader(Hex("7F800000")).ReadSingle(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(BinaryReader(Hex("FF800000")).ReadSingle(), -std::numeric_limits<double>::infinity());
  // Widening a float is exact, so the result equals 0.1f as a double, not the double 0.1.
  EXPECT_EQ(BinaryReader(Hex("3DCCCCCD")).ReadSingle(), static_cast<double>(0.1f));

  // Broken UTF-8 decodes with replacement characters and keeps the rest.
  BinaryReader broken(Hex("03FF41C3") + Hex("0142"));
  // The length 03 covers FF, 41 and C3. C3 opens a two-byte sequence that the field's end cuts
  // off, and decoding must not reach into the next field, which still reads as "B".
  const auto text = broken.ReadText();
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->contains(QChar::ReplacementCharacter));
  EXPECT_TRUE(text->contains(QLatin1Char('A')));
  EXPECT_EQ(broken.ReadText(), QStringLiteral("B"));
  EXPECT_TRUE(broken.AtEnd());
}

// Cutting a record anywhere must fail cleanly: every field that lies wholly inside the
// cut reads right, the first one that does not gives nothing, and so does every one after.
TEST(BinaryStreamTest, TruncatedInputFailsCleanlyAtEveryLength) {
  BinaryWriter writer;
  writer.WriteText(QStringLiteral("Größe"));
  writer.WriteSingle(855);
  writer.WriteByte(7);
  writer.WriteBoolean(true);
  writer.WriteText(QStringLiteral("\U0001F600"));
  writer.WriteSingle(-1);
  const QByteArray full = writer.Bytes();
  // Where each field ends.
  const qsizetype ends[] = {8, 12, 13, 14, 19, 23};
  // The ends add up as 1+7, 4, 1, 1, 1+4 and 4 bytes. Changing a field written above means
  // changing this table too.
  ASSERT_EQ(full.size(), ends[5]);

  // The full length is left out, so at least the last field is always incomplete and Failed() must
  // hold on every pass.
  for (qsizetype cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    BinaryReader reader(full.left(cut));
    // Braced initializers are evaluated left to right, which keeps the reads in field order.
    const bool ok[] = {
        reader.ReadText().has_value(),   reader.ReadSingle().has_value(), reader.ReadByte().has_value(),
        reader.ReadBoolean().has_value(), reader.ReadText().has_value(),  reader.ReadSingle().has_value(),
    };
    qsizetype lastWhole = 0;
    for (int field = 0; field < 6; ++field) {
      // With a cut of 10, the text ending at 8 reads, the single needing 12 fails, and the byte
      // after it fails too although two bytes remain.
      EXPECT_EQ(ok[field], ends[field] <= cut) << "field " << field;
      if (ends[field] <= cut) lastWhole = ends[field];
    }
    EXPECT_TRUE(reader.Failed());
    // A failed read consumes nothing, not even a text's length byte: with a cut of 16 the position
    // stays at 14.
    EXPECT_EQ(reader.Position(), lastWhole);
    // Still failed: a later read never resumes in the middle of the bytes.
    EXPECT_FALSE(reader.ReadByte().has_value());
  }
}

}  // namespace
