// The palette window: its controls as made, the palette and gradients that the
// sliders produce, the pick, the colour entry, the exported picture, copy and save.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "TestDesktop.h"
#include "overlay/OverlayPictures.h"
#include "palette/PaletteFixture.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/FullDisk.h"
#include "platform/files/ImageWriters.h"
#include "platform/ReadOnlyFolder.h"
#include "platform/RealMessageBox.h"
#include "settings/FileTypes.h"
#include "texts/ReplacedWords.h"

namespace PC = PaletteColors;

namespace {

Color Hex(std::uint32_t rgb) { return Color::FromHex(rgb); }
constexpr double kF = 1 / 1.618033988749895;

// The colour the palette should show in column c of a row whose colour is `row`,
// at the tint (upper) or shade (lower) half, with Color 1 `color1`.
Color ExpectedCell(Color row, Color color1, int column, bool lower) {
  using reference::Hsv;
  using reference::Read;
  reference::HsvOf hsv = Read(row);
  if (column >= 6) {
    const Color complement = Color::FromRgb(255 - row.Red, 255 - row.Green, 255 - row.Blue);
    const reference::HsvOf base = Read(color1);
    const Color inverse = Hsv(Read(complement).h, base.s, base.v);
    if (column == 6) return inverse;
    hsv = Read(inverse);
    column -= 5;  // tints 1..4 of the inverse at columns 7..10
  }
  if (column == 0) return Hsv(hsv.h, 1, 1);
  if (column == 1) return Hsv(hsv.h, hsv.s, hsv.v);
  const int k = column - 1;
  const double f = std::pow(kF, k);
  return lower ? Hsv(hsv.h, hsv.s * f, hsv.v * f) : Hsv(hsv.h, hsv.s * f, hsv.v);
}

using PaletteWindowTest = PaletteTest;

TEST_F(PaletteWindowTest, MadeWithItsStartValues) {
  PaletteWindow& w = W();
  EXPECT_EQ(w.size(), QSize(1020, 395));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Lunavarex Color Palette Creator"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.SliderColor1()->value(), 38);
  EXPECT_EQ(w.SliderColor2()->value(), 38);
  EXPECT_EQ(w.SliderSaturation()->value(), 460);
  EXPECT_EQ(w.SliderLuminosity()->value(), 460);
  EXPECT_EQ(w.SliderColor1()->maximum(), 255);
  EXPECT_EQ(w.SliderSaturation()->maximum(), 511);
  for (const char* name : {"Hue1SliderValue", "Hue2SliderValue"}) EXPECT_EQ(Label(name)->text(), "0.149");
  for (const char* name : {"SaturationSliderValue", "ValueSliderValue"}) EXPECT_EQ(Label(name)->text(), "0.900");
  for (const char* name : {"RGB1VR", "RGB1VG", "RGB1VB", "RGB2VR", "RGB2VG", "RGB2VB"})
    EXPECT_TRUE(Field(name)->text().isEmpty()) << name;
  // Only the red field of Color 1 has dark red digits.
  EXPECT_EQ(Field("RGB1VR")->palette().color(QPalette::Text), QColor(64, 0, 0));
  EXPECT_EQ(Field("RGB2VR")->palette().color(QPalette::Text), QColor(0, 0, 0));
  // The open computation has run: Color 1 is (230, 208, 23) in every row, and the
  // derived sliders stand where its read-back hue puts them.
  for (const char* name : {"RGBColor1", "RGBColor2", "RGBColor382", "RGBColor618", "RGBColor1618", "RGBColor2618"})
    EXPECT_EQ(Label(name)->text(), "230 208 023") << name;
  for (const char* name : {"SliderPhi382", "SliderPhi618", "SliderPhi1618", "SliderPhi2618"}) {
    EXPECT_EQ(Slider(name)->value(), 37) << name;
    EXPECT_FALSE(Slider(name)->isEnabled()) << name;
    EXPECT_EQ(Slider(name)->focusPolicy(), Qt::NoFocus) << name;
  }
}

TEST_F(PaletteWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  struct Place {
    const char* name;
    QRect rect;
  } places[] = {
      {"PWTitle", {5, 0, 344, 20}},          {"RGB1VR", {80, 30, 32, 17}},
      {"RGB2VB", {184, 52, 32, 17}},         {"CanvasColorSelect2", {225, 52, 60, 17}},
      {"UpdateColorBttn", {292, 30, 62, 42}}, {"HelpPaletteBttn", {525, 30, 80, 42}},
      {"SliderColor1", {87, 88, 524, 20}},   {"CanvasHue", {93, 126, 512, 60}},
      {"SliderPhi2618", {87, 262, 524, 20}}, {"CanvasSaturation", {93, 288, 512, 25}},
      {"CanvasLuminosity", {93, 346, 512, 25}}, {"SliderLuminosity", {87, 373, 524, 20}},
      {"Separator5", {612, 23, 6, 370}},     {"Canvas1", {692, 58, 314, 320}},
      {"RGBColor2618", {622, 358, 58, 20}},  {"PWCanvasInverse", {859, 33, 155, 22}},
  };
  for (const Place& p : places) {
    QWidget* control = W().Control<QWidget>(p.name);
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), p.rect) << p.name;
  }
  // Made in the layout's order: later controls lie above earlier ones.
  const QObjectList& children = W().children();
  auto index = [&](const char* name) { return children.indexOf(W().Control<QWidget>(name)); };
  EXPECT_LT(index("CanvasHue"), index("PWTitle"));
  EXPECT_LT(index("PWTitle"), index("Canvas1"));
  EXPECT_LT(index("Canvas1"), index("Separator6"));
}

// Every cell of the palette canvas, tint and shade halves, for a few slider settings.
TEST_F(PaletteWindowTest, PaletteCellsFollowTheSliders) {
  struct Setting {
    int hue1, hue2, sat, val;
    std::uint32_t rows[6];
  } settings[] = {
      {38, 38, 460, 460, {0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017, 0xE6D017}},
      {0, 85, 511, 511, {0xFF0000, 0x00FF00, 0xFFC300, 0xC3FF00, 0x00C3FF, 0xFF00C3}},
      {200, 30, 300, 400, {0xA552C8, 0xC8A552, 0x52C86E, 0x52B3C8, 0x6E52C8, 0xC86E52}},
  };
  for (const Setting& s : settings) {
    SCOPED_TRACE(testing::Message() << s.hue1 << " " << s.hue2 << " " << s.sat << " " << s.val);
    SetSliders(s.hue1, s.hue2, s.sat, s.val);
    int wrong = 0;
    for (int r = 0; r < 6; ++r) {
      const int top = 54 * r;
      for (int c = 0; c < 11; ++c) {
        const int left = 29 * c;
        for (bool lower : {false, true}) {
          const Color want = ExpectedCell(Hex(s.rows[r]), Hex(s.rows[0]), c, lower);
          for (int x : {left, left + 12, std::min(left + 24, 313)}) {
            for (int y : lower ? std::vector<int>{top + 27, top + 49} : std::vector<int>{top, top + 22}) {
              if (!(Shown("Canvas1", x, y) == want)) {
                if (++wrong < 5) ADD_FAILURE() << "row " << r << " column " << c << " at " << x << "," << y;
              }
            }
          }
        }
        // The gap right of the cell and, but in the full columns, between tint and shade.
        if (c < 10) {
          EXPECT_EQ(Shown("Canvas1", left + 26, top + 10), Hex(0x000000));
        }
        if (c != 0 && c != 1 && c != 6) {
          EXPECT_EQ(Shown("Canvas1", left + 10, top + 24), Hex(0x000000));
        }
      }
      if (r < 5) {
        EXPECT_EQ(Shown("Canvas1", 10, top + 51), Hex(0x000000));
      }
    }
    EXPECT_EQ(wrong, 0);
  }
  // The last column is clipped to 24 pixel columns; the last row ends at 320.
  const PicturePtr& picture = Canvas("Canvas1")->Shown();
  EXPECT_EQ(picture->Width(), 314);
  EXPECT_EQ(picture->Height(), 320);
}

TEST_F(PaletteWindowTest, SliderHandlersWriteLabelsReadOutsAndDerivedSliders) {
  SetSliders(0, 85, 511, 511);
  EXPECT_EQ(Label("Hue1SliderValue")->text(), "0.000");
  EXPECT_EQ(Label("Hue2SliderValue")->text(), "0.333");
  EXPECT_EQ(Label("SaturationSliderValue")->text(), "1.000");
  EXPECT_EQ(Label("ValueSliderValue")->text(), "1.000");
  EXPECT_EQ(Label("RGBColor1")->text(), "255 000 000");
  EXPECT_EQ(Label("RGBColor2")->text(), "000 255 000");
  EXPECT_EQ(Label("RGBColor382")->text(), "255 195 000");
  EXPECT_EQ(Label("RGBColor618")->text(), "195 255 000");
  EXPECT_EQ(Label("RGBColor1618")->text(), "000 195 255");
  EXPECT_EQ(Label("RGBColor2618")->text(), "255 000 195");
  EXPECT_EQ(Slider("SliderPhi382")->value(), 32);
  EXPECT_EQ(Slider("SliderPhi618")->value(), 52);
  EXPECT_EQ(Slider("SliderPhi1618")->value(), 137);
  EXPECT_EQ(Slider("SliderPhi2618")->value(), 222);
  // Writing a slider its own value runs its handler all the same.
  Label("Hue2SliderValue")->setText(QStringLiteral("stale"));
  WriteKit::SetValue(W().SliderColor2(), 85);
  EXPECT_EQ(Label("Hue2SliderValue")->text(), "0.333");
}

TEST_F(PaletteWindowTest, GradientsAndSpectrum) {
  SetSliders(0, 85, 300, 400);
  const double s = 300 / 511.0, v = 400 / 511.0;
  for (int x : {0, 100, 255, 511}) {
    for (int y : {0, 24}) {
      EXPECT_EQ(Shown("CanvasSaturation", x, y), reference::Hsv(0, x / 511.0, v)) << x;
      EXPECT_EQ(Shown("CanvasLuminosity", x, y), reference::Hsv(0, s, x / 511.0)) << x;
    }
  }
  // Value at 0: the saturation gradient is black; the value gradient still runs up.
  SetSliders(0, 85, 300, 0);
  EXPECT_EQ(Shown("CanvasSaturation", 400, 10), Hex(0x000000));
  EXPECT_EQ(Shown("CanvasLuminosity", 511, 10), reference::Hsv(0, s, 1));
  // Every palette colour is black but for the pure-hue column.
  EXPECT_EQ(Shown("Canvas1", 40, 10), Hex(0x000000));
  EXPECT_EQ(Shown("Canvas1", 180, 10), Hex(0x000000));
  EXPECT_EQ(Shown("Canvas1", 10, 10), Hex(0xFF0000));

  // The spectrum: saturation rises over the top 30 rows, value falls below them.
  EXPECT_EQ(Shown("CanvasHue", 0, 0), Hex(0xFFFFFF));
  EXPECT_EQ(Shown("CanvasHue", 170, 29), reference::Hsv(170 / 511.0, 29 / 30.0, 1));
  EXPECT_EQ(Shown("CanvasHue", 300, 30), reference::Hsv(300 / 511.0, 1, 1));
  EXPECT_EQ(Shown("CanvasHue", 511, 59), reference::Hsv(1, 1, 31 / 60.0));
}

TEST_F(PaletteWindowTest, SaturationZeroMakesGreysAndHueZeroEverywhere) {
  SetSliders(100, 200, 0, 511);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(Shown("Canvas1", 10, 54 * r + 10), Hex(0xFF0000)) << r;  // pure hue of a grey's hue 0
    EXPECT_EQ(Shown("Canvas1", 40, 54 * r + 10), Hex(0xFFFFFF)) << r;
  }
  for (const char* name : {"SliderPhi382", "SliderPhi618", "SliderPhi1618", "SliderPhi2618"})
    EXPECT_EQ(Slider(name)->value(), 0) << name;
}

// --- Pick ---

TEST_F(PaletteWindowTest, PickMakesThePixelTheGridAndHeldColourAndCopiesItsText) {
  SetSliders(0, 85, 511, 511);
  Redraws();
  CM::Figure.GridColor = Hex(0x123456);
  CM::Figure.GridColorHold = Hex(0x654321);

  EXPECT_FALSE(W().Canvas1_MouseDown(40, 10));  // Color 1's own cell: pure red
  EXPECT_EQ(CM::Figure.GridColor, Hex(0xFF0000));
  EXPECT_EQ(CM::Figure.GridColorHold, Hex(0xFF0000));
  EXPECT_EQ(Redraws(), 2);
  EXPECT_EQ(PictAt(100, 50), Hex(0xFF0000));
  const QImage swatch = Cw().CWColor()->Shown()->Image();
  EXPECT_EQ(swatch.pixel(0, 0) & 0xFFFFFFu, 0x7F9DB9u);
  EXPECT_EQ(swatch.pixel(10, 10) & 0xFFFFFFu, 0xFF0000u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LM::Text(LM::WordGridcolorsettoRGB) + " 255 000 000 / 0FFFF and copied to clipboard");
  EXPECT_EQ(clipboard.Text, "255 000 000 / 0FFFF ");
}

// The pick reports what it did, so its box carries the note's icon; a save that
// cannot be done carries the warning's.
TEST_F(PaletteWindowTest, ThePickTellsAsANoteAndARefusedSaveAsAWarning) {
  SetSliders(0, 85, 511, 511);
  const ShownBox pick = AnswerTheRealBox([] { W().Canvas1_MouseDown(40, 10); });
  ASSERT_TRUE(pick.shown);
  EXPECT_EQ(pick.icon, QMessageBox::Information) << pick.labelText.toStdString();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Desk().OnSaveDialog = [&](const QString&, const QString&, const QString&) { return dir.filePath(QStringLiteral("palette.txt")); };
  const ShownBox refused = AnswerTheRealBox([] { W().SavePaletteBttn_Action(); });
  ASSERT_TRUE(refused.shown);
  EXPECT_EQ(refused.icon, QMessageBox::Warning) << refused.labelText.toStdString();
}

TEST_F(PaletteWindowTest, PickInAGapTakesTheBlackAndOutsideTheCanvasDoesNothing) {
  EXPECT_FALSE(W().Canvas1_MouseDown(26, 10));
  EXPECT_EQ(CM::Figure.GridColor, Hex(0x000000));
  EXPECT_EQ(CM::Figure.GridColorHold, Hex(0x000000));
  EXPECT_EQ(clipboard.Text, "000 000 000 / 000 ");

  CM::Figure.GridColor = Hex(0x00FF00);
  for (auto [x, y] : {std::pair{-1, 10}, {314, 10}, {10, 320}, {5000, -5000}}) {
    EXPECT_FALSE(W().Canvas1_MouseDown(x, y));
  }
  EXPECT_EQ(CM::Figure.GridColor, Hex(0x00FF00));
  EXPECT_EQ(messages.size(), 1u);
}

// --- Colour entry ---

TEST_F(PaletteWindowTest, UpdateClampsTheFieldsFillsTheSwatchesAndSetsTheSliders) {
  struct Case {
    const char* typed[6];
    const char* after[6];
    std::uint32_t swatch1;
    std::uint32_t swatch2[3];  // left, middle, right parts
    int hue1, saturation, value, hue2;
  } cases[] = {
      // Empty: both colours black; hue 2 read from black too.
      {{"", "", "", "", "", ""}, {"", "", "", "", "", ""}, 0x000000, {0x000000, 0xFF0000, 0x000000}, 0, 0, 0, 0},
      // Below 0 becomes "0", above 255 "255"; no number stays and counts 0; 255 and 0 stay.
      {{"-5", "300", "abc", "255", "0", "12.7"},
       {"0", "255", "abc", "255", "0", "12.7"},
       0x00FF00,
       {0xFF000C, 0xFF000C, 0xFF000C},
       85, 511, 511, 253},
      // Hue 2 comes from Color 2 at Color 1's saturation and value.
      {{"200", "100", "50", "10", "20", "200"},
       {"200", "100", "50", "10", "20", "200"},
       0xC86432,
       {0x0A14C8, 0x000DFF, 0x323AC8},
       14, 383, 400, 167},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    const char* names[] = {"RGB1VR", "RGB1VG", "RGB1VB", "RGB2VR", "RGB2VG", "RGB2VB"};
    for (int i = 0; i < 6; ++i) Field(names[i])->setText(QString::fromLatin1(c.typed[i]));
    W().UpdateColorBttn_Action();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Field(names[i])->text(), QString::fromLatin1(c.after[i])) << names[i];
    EXPECT_EQ(Shown("CanvasColorSelect1", 30, 8), Hex(c.swatch1));
    EXPECT_EQ(Shown("CanvasColorSelect2", 0, 8), Hex(c.swatch2[0]));
    EXPECT_EQ(Shown("CanvasColorSelect2", 19, 8), Hex(c.swatch2[0]));
    EXPECT_EQ(Shown("CanvasColorSelect2", 20, 8), Hex(c.swatch2[1]));
    EXPECT_EQ(Shown("CanvasColorSelect2", 39, 8), Hex(c.swatch2[1]));
    EXPECT_EQ(Shown("CanvasColorSelect2", 40, 8), Hex(c.swatch2[2]));
    EXPECT_EQ(Shown("CanvasColorSelect2", 59, 16), Hex(c.swatch2[2]));
    EXPECT_EQ(W().SliderColor1()->value(), c.hue1);
    EXPECT_EQ(W().SliderSaturation()->value(), c.saturation);
    EXPECT_EQ(W().SliderLuminosity()->value(), c.value);
    EXPECT_EQ(W().SliderColor2()->value(), c.hue2);
    // The handlers ran: the labels and the palette show the new values.
    EXPECT_EQ(Label("Hue2SliderValue")->text(), PC::SliderText(c.hue2, 255));
    EXPECT_EQ(Label("RGBColor1")->text(),
              PC::ReadOut(reference::Hsv(c.hue1 / 255.0, c.saturation / 511.0, c.value / 511.0)));
  }
}

// --- Picture, copy and save ---

TEST_F(PaletteWindowTest, PictureIsThePaletteUnderAGoldHeadingOnBlack) {
  SetSliders(0, 85, 511, 511);
  const QString labelsBefore = Label("RGBColor1")->text();
  W().PalettePicture();
  ASSERT_TRUE(CM::Pictures.PalettePic);
  const QImage image = CM::Pictures.PalettePic->Image();
  ASSERT_EQ(image.size(), QSize(314, 355));
  auto at = [&](int x, int y) { return Hex(image.pixel(x, y) & 0xFFFFFFu); };

  // The band: black but for gold text on the heading's and the parameter line's rows.
  int heading = 0, parameters = 0, foreign = 0;
  for (int y = 0; y < 35; ++y) {
    for (int x = 0; x < 314; ++x) {
      const Color c = at(x, y);
      if (c == Hex(0x000000)) continue;
      // Antialiased gold: no blue, green at most red, green about 200/255 of red.
      if (c.Blue != 0 || c.Green > c.Red || std::abs(c.Green - c.Red * 200 / 255) > 2) ++foreign;
      if (y < 19) ++heading;
      if (y >= 19) ++parameters;
    }
  }
  EXPECT_GT(heading, 50);
  EXPECT_GT(parameters, 30);
  EXPECT_EQ(foreign, 0);
  // The palette, 35 pixels lower than on the canvas.
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 11; ++c) {
      EXPECT_EQ(at(29 * c + 10, 35 + 54 * r + 5), Shown("Canvas1", 29 * c + 10, 54 * r + 5)) << r << " " << c;
      EXPECT_EQ(at(29 * c + 10, 35 + 54 * r + 45), Shown("Canvas1", 29 * c + 10, 54 * r + 45)) << r << " " << c;
    }
  }
  EXPECT_EQ(at(26, 40), Hex(0x000000));   // gap between columns
  EXPECT_EQ(at(70, 35 + 24), Hex(0x000000));  // gap between tint and shade
  EXPECT_EQ(at(10, 35 + 52), Hex(0x000000));  // gap between rows
  EXPECT_EQ(at(313, 354), at(300, 354));      // the clipped last column reaches the edge
  EXPECT_NE(at(10, 354), Hex(0x000000));      // the bottom row ends at the picture's edge
  // Nothing of the window changes.
  EXPECT_EQ(Label("RGBColor1")->text(), labelsBefore);
}

TEST_F(PaletteWindowTest, LongHeadingStaysOnOneShortenedLine) {
  const ReplacedWords words{{LM::WordLunavarexGoldenRatioColorPalette, QString(80, QLatin1Char('W'))}};
  W().PalettePicture();
  const QImage image = CM::Pictures.PalettePic->Image();
  for (int y = 0; y < 35; ++y) EXPECT_EQ(image.pixel(313, y) & 0xFFFFFFu, 0u) << y;
  for (int x = 0; x < 314; ++x) EXPECT_EQ(image.pixel(x, 34) & 0xFFFFFFu, 0u) << x;
}

TEST_F(PaletteWindowTest, CopyPutsAFreshPictureOnTheClipboardEachTime) {
  W().CopyPaletteBttn_Action();
  ASSERT_TRUE(CM::Pictures.PalettePic);
  const PicturePtr first = CM::Pictures.PalettePic;
  EXPECT_EQ(clipboard.Images, 1);
  EXPECT_EQ(clipboard.Image, first->Image());
  WriteKit::SetValue(W().SliderColor2(), 200);
  W().CopyPaletteBttn_Action();
  EXPECT_NE(CM::Pictures.PalettePic, first);
  EXPECT_EQ(clipboard.Images, 2);
  EXPECT_EQ(clipboard.Image, CM::Pictures.PalettePic->Image());
  EXPECT_NE(clipboard.Image, first->Image());
}

TEST_F(PaletteWindowTest, SaveWritesTheFormatTheEndingNames) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString offeredName, offeredFilter;
  QString answer;
  Desk().OnSaveDialog = [&](const QString& name, const QString& filter, const QString&) {
    offeredName = name;
    offeredFilter = filter;
    return answer;
  };

  struct Case {
    const char* name;
    const char* format;  // what the written file reads as; nullptr: nothing written
    bool message;
  } cases[] = {
      {"palette.png", "png", false},
      {"palette.bmp", "bmp", false},
      {"palette.jpg", "jpeg", false},
      {"palette", nullptr, true},       // no ending: nothing saved, and the user is told
      {"palette.txt", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    answer = dir.filePath(QString::fromLatin1(c.name));
    W().SavePaletteBttn_Action();
    EXPECT_EQ(offeredName, "Untitled");
    EXPECT_EQ(offeredFilter, FileTypesImage::AllFilter());
    EXPECT_EQ(clipboard.Image, CM::Pictures.PalettePic->Image());
    EXPECT_EQ(QFile::exists(answer), c.format != nullptr);
    EXPECT_EQ(messages.size(), c.message ? 1u : 0u);
    if (c.format) {
      QImage read(answer, c.format);
      ASSERT_FALSE(read.isNull());
      EXPECT_EQ(read.size(), QSize(314, 355));
      if (QByteArray(c.format) != "jpeg") {
        EXPECT_EQ(read.pixel(40, 45) & 0xFFFFFFu, CM::Pictures.PalettePic->Image().pixel(40, 45) & 0xFFFFFFu);
      }
    }
  }

  // A folder that does not exist: the write fails and says so.
  messages.clear();
  answer = dir.filePath(QStringLiteral("missing/palette.png"));
  W().SavePaletteBttn_Action();
  EXPECT_FALSE(QFile::exists(answer));
  EXPECT_EQ(messages.size(), 1u);

  // Cancelled: no file and no message, but the picture is on the clipboard.
  messages.clear();
  clipboard = ClipboardRecord{};
  ClipboardRecorder::Install(&clipboard);
  answer.clear();
  W().SavePaletteBttn_Action();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(clipboard.Images, 1);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

}  // namespace

namespace {

// What is typed shows in the swatches at once, held to 0..255, without clamping the
// fields or moving a slider.
// In the real save dialog, the suggested "Untitled" accepted as offered saves
// Untitled.gif, the first type of the filter; a type the user chooses gives its ending
// instead; a name with an ending keeps it.
TEST_F(PaletteWindowTest, TheSaveDialogAddsTheChosenTypesEnding) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Desk().OnSaveDialog = nullptr;
  struct Case {
    const char* typed;   // nullptr: the suggested name as offered
    int typeDowns;       // steps down the type list: GIF, PICT, PNG, BMP, JPEG
    const char* saved;
    const char* format;  // as Qt reads the file back; nullptr: through Magick
  };
  const Case cases[] = {
      {nullptr, 0, "Untitled.gif", nullptr},
      {"palette", 2, "palette.png", "png"},
      {"palette", 4, "palette.jpg", "jpeg"},
      {"shot.bmp", 0, "shot.bmp", "bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    messages.clear();
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      dialog->setDirectory(dir.path());
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      if (!name || !types) return;
      if (c.typed) name->setText(QLatin1String(c.typed));
      for (int i = 0; i < c.typeDowns; ++i) QTest::keyClick(types, Qt::Key_Down);
      answered = true;
      QTest::keyClick(name, Qt::Key_Return);
    });
    W().SavePaletteBttn_Action();
    ASSERT_TRUE(answered) << "the dialog was not the one expected";
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    const QString path = dir.filePath(QLatin1String(c.saved));
    ASSERT_TRUE(QFile::exists(path)) << QDir(dir.path()).entryList(QDir::Files).join(u' ').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QImage read = c.format ? QImage::fromData(bytes, c.format)
                                 : ImageWriters::DecodeWithMagick(bytes, ImageWriters::Format::Gif);
    EXPECT_EQ(read.size(), QSize(314, 355));
    QFile::remove(path);
  }
}

// The palette picture is small enough to wait in the write buffer for the last flush,
// where a full disk refuses it: the earlier file stays whole and the user is told.
TEST_F(PaletteWindowTest, ASaveOnAFullDiskKeepsTheEarlierFileAndSaysSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("palette.png"));
  Desk().OnSaveDialog = [&](const QString&, const QString&, const QString&) { return path; };
  W().SavePaletteBttn_Action();
  ASSERT_TRUE(messages.empty());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray before = file.readAll();
  file.close();
  ASSERT_GT(before.size(), 16);
  WriteKit::SetValue(W().SliderColor2(), 200);
  {
    const FullDisk full;
    ASSERT_TRUE(full.Active());
    W().SavePaletteBttn_Action();
  }
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("palette.png")});
}

// A save that fails says which file, in which folder, and why, in the system's words.
TEST_F(PaletteWindowTest, AFailedSaveNamesTheFolderAndTheReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString locked = dir.filePath(QStringLiteral("locked"));
  const ReadOnlyFolder readOnly(locked);
  ASSERT_TRUE(readOnly.Active());
  QString answer;
  Desk().OnSaveDialog = [&](const QString&, const QString&, const QString&) { return answer; };
  const struct {
    QString folder;
    int reason;
  } cases[] = {
      {dir.filePath(QStringLiteral("no-such-folder")), ENOENT},
      {locked, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.toStdString());
    messages.clear();
    answer = c.folder + QStringLiteral("/palette.png");
    W().SavePaletteBttn_Action();
    EXPECT_FALSE(QFileInfo::exists(answer));
    ASSERT_EQ(messages.size(), 1u);
    const QString expected =
        QStringLiteral("The palette picture could not be written to \"palette.png\" in the folder \"") + c.folder +
        QStringLiteral("\": ") + QString::fromLocal8Bit(std::strerror(c.reason)) + QLatin1Char('.');
    EXPECT_EQ(messages[0].toStdString(), expected.toStdString());
  }
}

TEST_F(PaletteWindowTest, TypingRepaintsTheSwatchesFromTheFields) {
  EXPECT_EQ(Shown("CanvasColorSelect1", 30, 8), Hex(0x000000));
  QTest::keyClicks(Field("RGB1VR"), QStringLiteral("300"));
  QTest::keyClicks(Field("RGB1VB"), QStringLiteral("-4"));
  QTest::keyClicks(Field("RGB2VG"), QStringLiteral("128"));
  EXPECT_EQ(Field("RGB1VR")->text(), "300");
  EXPECT_EQ(Shown("CanvasColorSelect1", 30, 8), Hex(0xFF0000));
  EXPECT_EQ(Shown("CanvasColorSelect2", 50, 8), Hex(0x008000));
  EXPECT_EQ(W().SliderColor1()->value(), 38);
  // After Update the second swatch shows three parts until a field is typed in again.
  W().UpdateColorBttn_Action();
  EXPECT_EQ(Shown("CanvasColorSelect2", 50, 8), PC::FromHsv(1.0 / 3, 1, 1));
  QTest::keyClicks(Field("RGB2VR"), QStringLiteral("1"));
  EXPECT_EQ(Shown("CanvasColorSelect2", 50, 8), Hex(0x018000));
}

}  // namespace
