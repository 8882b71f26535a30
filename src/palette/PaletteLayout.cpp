// Makes every control of the palette window, in creation order (a control made later
// lies above those made before it), gives it its start-up properties and only then
// binds its handlers, so that no start-up value runs a handler.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <vector>

#include "palette/PaletteWindow.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/KitFont.h"
#include "platform/widgets/PictureCanvas.h"

namespace {

// Make has one case for each kind and no default: a new kind needs a case there, or made stays
// null and is used right after the switch.
enum class Kind { Label, Field, Button, Slider, Canvas, Separator };

// Help tags by number.
QString HelpTag(int tag) {
  // Tag 0, the default in ControlRow, means no help tag, and Make then skips this function. One
  // number may serve several rows: 1 is shared by the derived-hue captions and their disabled
  // sliders.
  switch (tag) {
    case 1:
      return QStringLiteral(
          "This slider moves automatically with changes in the sliders for Hue 1 and Hue 2 and cannot be moved by "
          "the user.");
    case 2:
      return QStringLiteral(
          "Click on any color on the palette to display its RGB color values and apply that color to the "
          "Grid.\r\r\r");
    case 3: return QStringLiteral("Copy palette to clipboard for pasting into other programs.");
    case 4:
      return QStringLiteral(
          "Click on update to adjust the sliders below to the colors represented by the RGB values of Color 1 and "
          "Color 2.");
    case 5: return QStringLiteral("This color is based on the RGB values entered for Color 1");
    case 6:
      return QStringLiteral(
          "The left color is based on the RGB values entered for Color 2.  The middle color is the pure Hue of "
          "Color 2.  The right color is Color 2 adjusted to match the Saturation and Value of Color 1.");
    case 7: return QStringLiteral("Save color palette to an image file.");
    case 8: return QStringLiteral("Instructions for using the Lunavarex Color Palatte Creator");
    default: return QString();
  }
}

// These carry no alpha byte; QColor::fromRgb ignores alpha and makes them opaque.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kGoldText = 0xFFC800;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kDarkRed = 0x400000;

// Rows in Layout fill these fields by position, so a field inserted in the middle shifts the
// values behind it. Trailing fields that a row leaves out take the defaults, and a row that needs
// a late field must spell out the ones before it.
struct ControlRow {
  int Order;
  const char* Name;
  Kind What;
  int Left, Top, Width, Height;
  const char* Text = "";  // label text or caption
  int Size = 0;           // text size
  bool Bold = false;
  // Applied to labels and fields; a button's value only fills the place before Tag.
  QRgb TextColor = kWhite;
  int Tag = 0;
  // Read for labels alone, as is MultiLine; fields are right-aligned whatever the row says.
  bool RightAligned = false;
  bool MultiLine = false;
  // The range starts at 0. 255 for hues and 511 for saturation and value match
  // PaletteColors::kHueSteps and kLevelSteps, by which RowsOf divides; changing one side alone
  // would skew the fractions.
  int Maximum = 0;  // sliders
  int Value = 0;
  bool Disabled = false;
  // The two hue sliders set 1, so a page step there moves a single hue step; the saturation and
  // value sliders keep 20.
  int PageStep = 20;
};

// Every control of the window, band by band; # is the creation order.
std::vector<ControlRow> Layout() {
  using K = Kind;
  // The lines follow the screen, and Order alone decides creation. SliderColor2 (28) covers y 108
  // to 128 and CanvasHue (1) starts at y 126, so the slider lies on top where they meet. The label
  // texts agree with the start values: 38 / 255 = 0.149 and 460 / 511 = 0.900. The 512-pixel
  // canvases at x 93 give one column to each level from 0 to 511, and the 524-pixel sliders at x
  // 87 reach 6 pixels past them at both ends.
  std::vector<ControlRow> rows = {
      // Title band
      {16, "PWTitle", K::Label, 5, 0, 344, 20, "Lunavarex Color Palette Creator", 16, true},
      {66, "Separator6", K::Separator, 0, 18, 1020, 6},
      // Colour entry rows
      {52, "PWColor1Text", K::Label, 5, 27, 55, 25, "Color 1", 11, true},
      {37, "RGB1R", K::Label, 65, 30, 9, 21, "R", 10, true},
      {40, "RGB1VR", K::Field, 80, 30, 32, 17, "", 10, true, kDarkRed},
      {38, "RGB1G", K::Label, 116, 30, 7, 21, "G", 10, true},
      {41, "RGB1VG", K::Field, 131, 30, 32, 17, "", 10, true, kBlack},
      {39, "RGB1B", K::Label, 171, 30, 10, 21, "B", 10, true},
      {42, "RGB1VB", K::Field, 184, 30, 32, 17, "", 10, true, kBlack},
      {44, "CanvasColorSelect1", K::Canvas, 225, 30, 60, 17, "", 0, false, kWhite, 5},
      {53, "PWColor2Text", K::Label, 5, 48, 54, 25, "Color 2", 11, true},
      {50, "RGB1R2", K::Label, 65, 51, 9, 21, "R", 10, true},
      {47, "RGB2VR", K::Field, 80, 52, 32, 17, "", 10, true, kBlack},
      {45, "RGB1G2", K::Label, 116, 51, 7, 21, "G", 10, true},
      {48, "RGB2VG", K::Field, 131, 52, 32, 17, "", 10, true, kBlack},
      {46, "RGB1B2", K::Label, 171, 51, 10, 21, "B", 10, true},
      {49, "RGB2VB", K::Field, 184, 52, 32, 17, "", 10, true, kBlack},
      {51, "CanvasColorSelect2", K::Canvas, 225, 52, 60, 17, "", 0, false, kWhite, 6},
      // Buttons
      {43, "UpdateColorBttn", K::Button, 292, 30, 62, 42, "Update", 10, false, kBlack, 4},
      {36, "CopyPaletteBttn", K::Button, 358, 30, 80, 42, "Copy Palette", 10, false, kBlack, 3},
      {61, "SavePaletteBttn", K::Button, 442, 30, 80, 42, "Save Palette", 10, false, kBlack, 7},
      {64, "HelpPaletteBttn", K::Button, 525, 30, 80, 42, "Instructions", 10, false, kBlack, 8},
      {27, "Separator3", K::Separator, 0, 75, 615, 6},
      // Hue sliders and spectrum
      {17, "PWHue1Text", K::Label, 5, 80, 37, 25, "Hue 1", 11, true},
      {58, "Hue1SliderValue", K::Label, 48, 85, 37, 18, "0.149", 11, true, kWhite, 0, false, true},
      {11, "SliderColor1", K::Slider, 87, 88, 524, 20, "", 0, false, kWhite, 0, false, false, 255, 38, false, 1},
      {18, "PWHue2Text", K::Label, 5, 100, 37, 25, "Hue 2", 11, true},
      {57, "Hue2SliderValue", K::Label, 48, 100, 37, 25, "0.149", 11, true},
      {28, "SliderColor2", K::Slider, 87, 108, 524, 20, "", 0, false, kWhite, 0, false, false, 255, 38, false, 1},
      {1, "CanvasHue", K::Canvas, 93, 126, 512, 60},
      {26, "Separator4", K::Separator, 0, 191, 615, 6},
      // Derived hues
      {62, "PWHue0382Text", K::Label, 5, 194, 96, 25, "Hue at 0.382", 11, true, kGoldText, 1},
      {63, "SliderPhi382", K::Slider, 87, 202, 524, 20, "", 0, false, kWhite, 1, false, false, 255, 128, true},
      {19, "PWHue0618Text", K::Label, 5, 214, 96, 25, "Hue at 0.618", 11, true, kGoldText, 1},
      {13, "SliderPhi618", K::Slider, 87, 222, 524, 20, "", 0, false, kWhite, 1, false, false, 255, 128, true},
      {20, "PWHue1618Text", K::Label, 5, 234, 96, 25, "Hue at 1.618", 11, true, kGoldText, 1},
      {14, "SliderPhi1618", K::Slider, 87, 242, 524, 20, "", 0, false, kWhite, 1, false, false, 255, 128, true},
      {21, "PWHue2618Text", K::Label, 5, 254, 96, 25, "Hue at 2.618", 11, true, kGoldText, 1},
      {15, "SliderPhi2618", K::Slider, 87, 262, 524, 20, "", 0, false, kWhite, 1, false, false, 255, 128, true},
      {25, "Separator2", K::Separator, 0, 276, 615, 6},
      // Saturation and value
      {22, "PWSaturationText", K::Label, 5, 284, 96, 25, "Saturation", 11, true},
      {8, "CanvasSaturation", K::Canvas, 93, 288, 512, 25},
      {60, "SaturationSliderValue", K::Label, 5, 306, 37, 25, "0.900", 11, true},
      {10, "SliderSaturation", K::Slider, 87, 316, 524, 20, "", 0, false, kWhite, 0, false, false, 511, 460},
      {24, "Separator1", K::Separator, 0, 334, 615, 6},
      {23, "PWValueText", K::Label, 5, 342, 96, 25, "Value", 11, true},
      {9, "CanvasLuminosity", K::Canvas, 93, 346, 512, 25},
      {59, "ValueSliderValue", K::Label, 5, 362, 37, 25, "0.900", 11, true},
      {12, "SliderLuminosity", K::Slider, 87, 373, 524, 20, "", 0, false, kWhite, 0, false, false, 511, 460},
      // Divider and palette area
      {65, "Separator5", K::Separator, 612, 23, 6, 370},
      {54, "PWCanvasHue", K::Label, 694, 33, 27, 22, "Hue", 9, true},
      {55, "PWCanvasHSV", K::Label, 738, 33, 122, 22, "Phi Ratio HSV colors", 9, true},
      {56, "PWCanvasInverse", K::Label, 859, 33, 155, 22, "Inverse complimentary colors", 9, true},
      {35, "Canvas1", K::Canvas, 692, 58, 314, 320, "", 0, false, kWhite, 2},
      // Row captions and read-outs
      {3, "PWPanelColor1Text", K::Label, 623, 67, 58, 22, "Color 1", 9, false, kWhite, 0, true},
      {29, "RGBColor1", K::Label, 623, 89, 58, 20, "Color 1", 9, false, kWhite, 0, true},
      {2, "PWPanelColor2Text", K::Label, 623, 121, 58, 22, "Color 2", 9, false, kWhite, 0, true},
      {30, "RGBColor2", K::Label, 623, 143, 58, 20, "Color 2", 9, false, kWhite, 0, true, true},
      {4, "StaticText6", K::Label, 623, 175, 58, 22, "0.382 of 1:2", 9, false, kWhite, 0, true},
      {32, "RGBColor382", K::Label, 623, 197, 58, 20, "Color 0.382", 9, false, kWhite, 0, true},
      {6, "StaticText4", K::Label, 623, 230, 58, 22, "0.618 of 1:2", 9, false, kWhite, 0, true},
      {31, "RGBColor618", K::Label, 623, 251, 58, 20, "Color 0.618", 9, false, kWhite, 0, true},
      {5, "StaticText5", K::Label, 623, 283, 58, 22, "1.618 of 1:2", 9, false, kWhite, 0, true},
      {33, "RGBColor1618", K::Label, 623, 305, 58, 20, "Color 1.618", 9, false, kWhite, 0, true},
      {7, "StaticText7", K::Label, 623, 338, 58, 22, "2.618 of 1:2", 9, false, kWhite, 0, true},
      {34, "RGBColor2618", K::Label, 622, 358, 58, 20, "Color 2.618", 9, false, kWhite, 0, true},
  };
  // std::sort does not keep equal elements in their order, so each Order must be unique, as 1 to
  // 66 are here; a repeated number would leave it open which of the two controls lies on top.
  std::sort(rows.begin(), rows.end(), [](const ControlRow& a, const ControlRow& b) { return a.Order < b.Order; });
  return rows;
}

// The labels ask for "Arial Unicode MS", the letters, fields and buttons for the system
// font. All are set in the face that stands in for the main window's, whose widths the
// layout was made for: the platform's general face is an eighth wider, and cut the
// buttons' captions at both ends.
QFont PaletteFont(int size, bool bold) { return KitFont(QStringLiteral("Arial"), size, bold); }

// Starts from the widget's own palette so that the other roles stay; setColor without a group sets
// the colour for the active, inactive and disabled states alike.
void SetTextColor(QWidget* w, QPalette::ColorRole role, QRgb rgb) {
  QPalette p = w->palette();
  p.setColor(role, QColor::fromRgb(rgb));
  w->setPalette(p);
}

// Builds the widget for one row with window as its parent, so Qt deletes it with the window and
// the returned pointer does not own it. The kind picks the class and its settings; name, place and
// help tag are handled for all kinds after the switch.
QWidget* Make(QWidget* window, const ControlRow& s) {
  QWidget* made = nullptr;
  switch (s.What) {
    case Kind::Label: {
      auto* label = new FitLabel(window);
      label->setFont(PaletteFont(s.Size, s.Bold));
      label->setText(QString::fromUtf8(s.Text));
      // Keeps angle brackets in a caption from being read as markup.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment((s.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      label->setWordWrap(s.MultiLine);
      label->setAutoFillBackground(false);
      label->setTextInteractionFlags(Qt::NoTextInteraction);
      label->setFocusPolicy(Qt::NoFocus);
      SetTextColor(label, QPalette::WindowText, s.TextColor);
      made = label;
      break;
    }
    case Kind::Field: {
      auto* field = new QLineEdit(window);
      field->setFont(PaletteFont(s.Size, s.Bold));
      field->setFrame(true);
      field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      QPalette p = field->palette();
      // Background and text colour are both set, so the dark text stays on white under a dark
      // desktop palette too.
      p.setColor(QPalette::Base, Qt::white);
      p.setColor(QPalette::Text, QColor::fromRgb(s.TextColor));
      field->setPalette(p);
      field->setFocusPolicy(Qt::StrongFocus);
      made = field;
      break;
    }
    case Kind::Button: {
      auto* button = new FitPushButton(window);
      button->setFont(PaletteFont(s.Size, s.Bold));
      button->setText(QString::fromUtf8(s.Text));
      // In a dialog, Qt lets an auto-default button answer Enter pressed elsewhere; with both off,
      // Enter in a colour field does not press a button this way.
      button->setAutoDefault(false);
      button->setDefault(false);
      button->setFocusPolicy(Qt::StrongFocus);
      made = button;
      break;
    }
    case Kind::Slider: {
      auto* slider = new QSlider(Qt::Horizontal, window);
      // The range must come before the value: a new QSlider runs from 0 to 99 and holds its value
      // within that, so 460 set first would be cut to 99.
      slider->setRange(0, s.Maximum);
      slider->setSingleStep(1);
      slider->setPageStep(s.PageStep);
      slider->setTickPosition(QSlider::NoTicks);
      slider->setTracking(true);
      WriteKit::SetQuietly(slider, s.Value);
      slider->setEnabled(!s.Disabled);
      // A disabled slider is also taken out of keyboard focus, so neither Tab nor a click can land
      // on it.
      slider->setFocusPolicy(s.Disabled ? Qt::NoFocus : Qt::StrongFocus);
      made = slider;
      break;
    }
    case Kind::Canvas: made = new PictureCanvas(window); break;
    case Kind::Separator: {
      auto* rule = new QFrame(window);
      // The longer side gives the direction: Separator3, 615 by 6, is a horizontal line and
      // Separator5, 6 by 370, a vertical one.
      rule->setFrameShape(s.Width >= s.Height ? QFrame::HLine : QFrame::VLine);
      rule->setFrameShadow(QFrame::Sunken);
      rule->setFocusPolicy(Qt::NoFocus);
      made = rule;
      break;
    }
  }
  // CreateControls asks for controls by these names, so a name changed in the table must change
  // there and in kTabOrder as well.
  made->setObjectName(QString::fromLatin1(s.Name));
  made->setGeometry(s.Left, s.Top, s.Width, s.Height);
  // Before the double colon C++ looks up only types and namespaces, so HelpTag::Set passes over
  // the local function HelpTag, while the plain call finds it.
  if (s.Tag) HelpTag::Set(made, HelpTag(s.Tag));
  return made;
}

}  // namespace

// Makes all the controls first, then fetches the ones kept in members, then links the Tab order;
// the later steps need the widgets to exist. No handler is connected here.
void PaletteWindow::CreateControls() {
  for (const ControlRow& row : Layout()) Make(this, row);
  sliderColor1_ = Control<QSlider>("SliderColor1");
  sliderColor2_ = Control<QSlider>("SliderColor2");
  sliderSaturation_ = Control<QSlider>("SliderSaturation");
  sliderLuminosity_ = Control<QSlider>("SliderLuminosity");
  canvas1_ = Control<PictureCanvas>("Canvas1");

  // The Tab key's order; the derived-hue sliders, labels and canvases take no focus.
  static const char* const kTabOrder[] = {"SliderColor1",    "SliderColor2",    "SliderSaturation", "SliderLuminosity",
                                          "RGB1VR",          "RGB1VG",          "RGB1VB",           "RGB2VR",
                                          "RGB2VG",          "RGB2VB",          "UpdateColorBttn",  "CopyPaletteBttn",
                                          "SavePaletteBttn", "HelpPaletteBttn"};
  QWidget* previous = nullptr;
  // Each setTabOrder call puts next right after previous, so the pairs must be linked front to
  // back. If a name is not found, the pairs on both sides of it are skipped: without RGB1VG,
  // linking resumes with RGB1VB to RGB2VR.
  for (const char* name : kTabOrder) {
    QWidget* next = Control<QWidget>(name);
    if (previous && next) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}
