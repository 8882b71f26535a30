// Makes every control of the main window, in creation order (a control made later
// lies above those made before it), gives it its start-up properties and only then
// binds its handlers, so that no start-up value runs a handler.
#include <QAbstractButton>
#include <QCursor>
#include <QPalette>

#include "controlwindow/ControlWindow.h"
#include "platform/IconStore.h"
#include "platform/WriteKit.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"

namespace {

// Text sizes are points throughout, Qt's default font unit.
constexpr int kTextSize = 11;

// Who we are, as the Options page shows it.
const QString kMakerAddress = QStringLiteral("lunavarex.example.com");
const QString kCompanyName = QStringLiteral("Lunavarex Software");
const QString kCompanionAddress = QStringLiteral("hollowbright.example.com");

// The Controls page grid.
constexpr int kIconLeft = 3;
constexpr int kValueLeft = 29;
constexpr int kArrowLeft = 96;
constexpr int kLabelLeft = 115;
// The window width at which the right-edge icons are placed.
constexpr int kLayoutWidth = 190;

QFont Tahoma(int points = kTextSize, bool bold = false, bool underline = false) {
  return KitFont(QStringLiteral("Tahoma"), points, bold, underline);
}

QFont Arial(int points, bool bold = false) { return KitFont(QStringLiteral("Arial"), points, bold); }

// The platform's system font; a size of 0 keeps the platform's own.
QFont SystemFont(int points = 0) { return KitFont(QStringLiteral("System"), points); }

template <typename W>
W* Make(QWidget* page, const char* name, int left, int top, int width, int height) {
  auto* control = new W(page);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

QLabel* MakeLabel(QWidget* page, const char* name, int left, int top, int width, int height, const QString& text,
                  const QString& tag, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
  auto* label = Make<QLabel>(page, name, left, top, width, height);
  label->setFont(font);
  label->setText(text);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setWordWrap(false);
  label->setAutoFillBackground(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setFocusPolicy(Qt::NoFocus);
  ControlWindow::SetHelpTag(label, tag);
  return label;
}

// Row label: left 115, 120 by 22.
QLabel* RowLabel(QWidget* page, const char* name, int top, const QString& text, const QString& tag) {
  return MakeLabel(page, name, kLabelLeft, top, 120, 22, text, tag, Tahoma());
}

IconButton* MakeIcon(QWidget* page, const char* name, int left, int top, int width, int height,
                     const QString& picture, const QString& tag, IconButton::Bevel bevel, bool takesFocus,
                     const QColor& background = QColor()) {
  auto* button = Make<IconButton>(page, name, left, top, width, height);
  if (!picture.isEmpty()) button->SetPictureNamed(picture);
  button->SetBevel(bevel);
  button->SetBackground(background);
  button->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
  button->setCheckable(false);
  ControlWindow::SetHelpTag(button, tag);
  return button;
}

// Row icon: left 3, 24 by 24, normal bevel, no focus.
IconButton* RowIcon(QWidget* page, const char* name, int top, const QString& picture, const QString& tag,
                    IconButton::Bevel bevel = IconButton::Bevel::Normal) {
  return MakeIcon(page, name, kIconLeft, top, 24, 24, picture, tag, bevel, false);
}

DigitField* RowField(QWidget* page, const char* name, int top, const QString& text, const QString& mask,
                     const QString& tag) {
  auto* field = Make<DigitField>(page, name, kValueLeft, top, 66, 24);
  field->setFont(Tahoma());
  field->setFrame(true);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field->SetMask(mask);
  field->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(field, text);
  ControlWindow::SetHelpTag(field, tag);
  return field;
}

OptionBox* RowBox(QWidget* page, const char* name, int top, const QString& word, const QString& tag,
                  int textSize = kTextSize, bool completion = true) {
  auto* box = Make<OptionBox>(page, name, kValueLeft, top, 80, 24);
  box->setFont(Tahoma(textSize));
  box->SetCompletion(completion);
  box->setFocusPolicy(Qt::StrongFocus);
  {
    const QSignalBlocker quiet(box);
    box->addItem(word);
    box->setCurrentIndex(0);
  }
  ControlWindow::SetHelpTag(box, tag);
  return box;
}

UpDownArrows* RowArrows(QWidget* page, const char* name, int top, const QString& tag) {
  auto* arrows = Make<UpDownArrows>(page, name, kArrowLeft, top, 13, 22);
  ControlWindow::SetHelpTag(arrows, tag);
  return arrows;
}

QCheckBox* MakeCheck(QWidget* page, const char* name, int top, const QString& caption, bool ticked,
                     const QString& tag) {
  auto* check = Make<QCheckBox>(page, name, 10, top, 168, 22);
  check->setFont(Tahoma());
  check->setText(caption);
  check->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(check, ticked);
  ControlWindow::SetHelpTag(check, tag);
  return check;
}

IconButton* CaptionButton(QWidget* page, const char* name, int top, const QString& caption, const QString& tag) {
  auto* button = MakeIcon(page, name, 10, top, 168, 20, QString(), tag, IconButton::Bevel::Small, false);
  button->setFont(Tahoma());
  button->setText(caption);
  return button;
}

QString ProgressionText(const QString& axis) {
  return QStringLiteral("Type of Progression for ") + axis +
         QStringLiteral(" gridlines:\r\rInward: 1 to 0 by 0.618 or the chosen Line Ratio\r"
                        "Outward: 1 to \u221E by 1.618 or the chosen Line Ratio");
}

QString KeysText() {
  const QStringList lines = {
      QStringLiteral("Hold the Control Key while resizing the grid to lock the center in place."),
      QString(),
      QStringLiteral("Use other keyboard controls by clicking on this tab and using the left, right, up and down "
                     "cursor keys:"),
      QString(),
      QStringLiteral("\u00B7 Cursor keys change the number of horizontal and vertical lines."),
      QStringLiteral("\u00B7 Shift with cursor keys moves the grid on the desktop."),
      QStringLiteral("\u00B7 Space with cursor keys increases the size of the grid."),
      QStringLiteral("\u00B7 Alt with cursor keys decreases the size of the grid."),
      QString(),
      QStringLiteral("The MouseWheel changes the options by clicking on and/or hovering over the controls and "
                     "icons.  Shift with MouseWheel on H Width and V Height moves the grid."),
  };
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\r');
  return text;
}

}  // namespace

void ControlWindow::SetHelpTag(QWidget* control, const QString& tag) {
  if (!control) return;
  control->setProperty("helpTag", tag);
  QString shown = tag;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  control->setToolTip(shown);
}

QString ControlWindow::HelpTag(const QWidget* control) {
  return control ? control->property("helpTag").toString() : QString();
}

void ControlWindow::CreateControls() {
  using Bevel = IconButton::Bevel;
  using Plain = void (ControlWindow::*)();
  using Wheel = bool (ControlWindow::*)(int, int, int, int);
  using Key = bool (ControlWindow::*)(const QString&);
  auto slot = [this](Plain handler) { return [this, handler] { (this->*handler)(); }; };
  auto wheel = [this](Wheel handler) {
    return [this, handler](int x, int y, int dx, int dy) { return (this->*handler)(x, y, dx, dy); };
  };
  auto key = [this](Key handler) { return [this, handler](const QString& k) { return (this->*handler)(k); }; };
  auto onClick = [this, slot](IconButton* button, Plain handler) {
    connect(button, &QAbstractButton::clicked, this, slot(handler));
  };
  auto onArrows = [slot](UpDownArrows* arrows, Plain up, Plain down) {
    arrows->SetUp(slot(up));
    arrows->SetDown(slot(down));
  };
  const QColor white(Qt::white);

  // 1. The tab panel, parent of everything else.
  wTabPanel = new TabPanelWidget(
      {QStringLiteral("Controls"), QStringLiteral("Options"), QStringLiteral("Keys")}, centralWidget());
  wTabPanel->setObjectName(QStringLiteral("TabPanel"));
  wTabPanel->setFont(Tahoma());
  wTabPanel->setGeometry(0, 0, 190, 702);
  wTabPanel->Arrange();
  wTabPanel->SetValue(0);
  QWidget* controls = wTabPanel->Page(0);
  QWidget* options = wTabPanel->Page(1);
  QWidget* keys = wTabPanel->Page(2);

  // 2. The colour swatch.
  wCWColor = Make<ColorSwatch>(controls, "CWColor", kValueLeft, 223, 53, 24);
  wCWColor->SetColorGetter([] { return ControlModule::GridColor; });
  SetHelpTag(wCWColor, QStringLiteral("Color of the grid lines"));
  wCWColor->SetPressHook([this](int x, int y) { return CWColor_MouseDown(x, y); });
  wCWColor->SetPaintHook([this](Surface& g) { CWColor_Paint(g); });

  wCWBrushText = RowLabel(controls, "CWBrushText", 289, QStringLiteral("Line Width"),
                          QStringLiteral("Width of the grid lines"));
  wCWTransparencyText = RowLabel(controls, "CWTransparencyText", 248, QStringLiteral("Transparency"),
                                 QStringLiteral("Transparency of the grid lines and border"));

  // 5. The transparency slider, 6 pixels below its row's top.
  wCWTransparency = Make<QSlider>(controls, "CWTransparency", kValueLeft, 254, 80, 16);
  wCWTransparency->setOrientation(Qt::Horizontal);
  wCWTransparency->setRange(0, 100);
  wCWTransparency->setSingleStep(1);
  wCWTransparency->setPageStep(20);
  wCWTransparency->setTracking(true);
  wCWTransparency->setTickPosition(QSlider::NoTicks);
  wCWTransparency->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(wCWTransparency, 100);
  SetHelpTag(wCWTransparency, QStringLiteral("Transparency of the grid lines and border"));
  WriteKit::Bind(wCWTransparency, slot(&ControlWindow::CWTransparency_ValueChanged));
  connect(wCWTransparency, &QSlider::sliderMoved, this, [this] {
    const QPoint at = wCWTransparency->mapFromGlobal(QCursor::pos());
    CWTransparency_MouseDrag(at.x(), at.y());
  });

  wCWLineCountHText = RowLabel(controls, "CWLineCountHText", 72, QStringLiteral("H Lines"),
                               QStringLiteral("Number of horizontal grid lines"));
  wCWLineCountH = RowField(controls, "CWLineCountH", 73, QStringLiteral("1"), QStringLiteral("###"),
                           QStringLiteral("Number of horizontal grid lines"));
  WriteKit::Bind(wCWLineCountH, slot(&ControlWindow::CWLineCountH_TextChange));
  wCWLineCountH->SetWheelHook(wheel(&ControlWindow::CWLineCountH_MouseWheel));
  wCWLineArrowH = RowArrows(controls, "CWLineArrowH", 73, QStringLiteral("Number of horizontal grid lines"));
  onArrows(wCWLineArrowH, &ControlWindow::CWLineArrowH_Up, &ControlWindow::CWLineArrowH_Down);

  wCWLineCountVText = RowLabel(controls, "CWLineCountVText", 97, QStringLiteral("V Lines"),
                               QStringLiteral("Number of vertical grid lines"));
  wCWLineCountV = RowField(controls, "CWLineCountV", 98, QStringLiteral("1"), QStringLiteral("###"),
                           QStringLiteral("Number of vertical grid lines"));
  WriteKit::Bind(wCWLineCountV, slot(&ControlWindow::CWLineCountV_TextChange));
  wCWLineCountV->SetWheelHook(wheel(&ControlWindow::CWLineCountV_MouseWheel));
  wCWLineArrowV = RowArrows(controls, "CWLineArrowV", 98, QStringLiteral("Number of vertical grid lines"));
  onArrows(wCWLineArrowV, &ControlWindow::CWLineArrowV_Up, &ControlWindow::CWLineArrowV_Down);

  wCWAxisH = RowBox(controls, "CWAxisH", 123, QStringLiteral("Top"),
                    QStringLiteral("Axis of the horizontal axis of the grid lines as top, bottom, top and bottom, "
                                   "center or none"),
                    10);
  WriteKit::Bind(wCWAxisH, slot(&ControlWindow::CWAxisH_TextChanged));
  wCWAxisV = RowBox(controls, "CWAxisV", 148, QStringLiteral("Left"),
                    QStringLiteral("Axis of the vertical axis of the grid lines as left, right, left & right, "
                                   "centered or none"),
                    10);
  WriteKit::Bind(wCWAxisV, slot(&ControlWindow::CWAxisV_TextChanged));

  wCWGridWidth = RowField(controls, "CWGridWidth", 173, QStringLiteral("324"), QStringLiteral("#####"),
                          QStringLiteral("Width of the grid"));
  WriteKit::Bind(wCWGridWidth, slot(&ControlWindow::CWGridWidth_TextChange));
  wCWGridWidth->SetKeyHook(key(&ControlWindow::CWGridWidth_KeyDown));
  wCWGridWidth->SetWheelHook(wheel(&ControlWindow::CWGridWidth_MouseWheel));
  wCWGridWidthArrow = RowArrows(controls, "CWGridWidthArrow", 173,
                                QStringLiteral("Width of the grid.  Hold Control Key while resizing to lock grid "
                                               "center."));
  onArrows(wCWGridWidthArrow, &ControlWindow::CWGridWidthArrow_Up, &ControlWindow::CWGridWidthArrow_Down);

  wCWGridHeight = RowField(controls, "CWGridHeight", 198, QStringLiteral("200"), QStringLiteral("#####"),
                           QStringLiteral("Height of the grid"));
  WriteKit::Bind(wCWGridHeight, slot(&ControlWindow::CWGridHeight_TextChange));
  wCWGridHeight->SetKeyHook(key(&ControlWindow::CWGridHeight_KeyDown));
  wCWGridHeight->SetWheelHook(wheel(&ControlWindow::CWGridHeight_MouseWheel));
  wCWGridHeightArrow = RowArrows(controls, "CWGridHeightArrow", 198,
                                 QStringLiteral("Height of the grid.Hold Control Key while resizing to lock grid "
                                                "center."));
  onArrows(wCWGridHeightArrow, &ControlWindow::CWGridHeightArrow_Up, &ControlWindow::CWGridHeightArrow_Down);

  wCWBrush = RowField(controls, "CWBrush", 289, QStringLiteral("1"), QStringLiteral("###"),
                      QStringLiteral("Width of the grid lines"));
  WriteKit::Bind(wCWBrush, slot(&ControlWindow::CWBrush_TextChange));
  wCWBrush->SetWheelHook(wheel(&ControlWindow::CWBrush_MouseWheel));
  wCWBrushArrow = RowArrows(controls, "CWBrushArrow", 289, QStringLiteral("Width of the grid lines"));
  onArrows(wCWBrushArrow, &ControlWindow::CWBrushArrow_Up, &ControlWindow::CWBrushArrow_Down);

  wCWGridHeightText =
      RowLabel(controls, "CWGridHeightText", 198, QStringLiteral("V Height"), QStringLiteral("Height of the grid"));
  wCWGridWidthText =
      RowLabel(controls, "CWGridWidthText", 173, QStringLiteral("H Width"), QStringLiteral("Width of the grid"));
  wCWAxisVText = RowLabel(controls, "CWAxisVText", 148, QStringLiteral("V Axis"),
                          QStringLiteral("Axis of the vertical axis of the grid lines as left, right, left & right, "
                                         "center or none"));
  wCWAxisHText = RowLabel(controls, "CWAxisHText", 123, QStringLiteral("H Axis"),
                          QStringLiteral("Axis of the horizontal axis of the grid lines as top, bottom, top and "
                                         "bottom, centered or none"));
  wCWColorText = RowLabel(controls, "CWColorText", 223, QStringLiteral("Line Color"),
                          QStringLiteral("Color of the grid lines"));

  // Row icons.
  wCWLineCountVBttn = RowIcon(controls, "CWLineCountVBttn", 98, QStringLiteral("lxicon20linecountvertical"),
                              QStringLiteral("Vertical gridlines"));
  onClick(wCWLineCountVBttn, &ControlWindow::CWLineCountVBttn_Action);
  wCWLineCountVBttn->SetWheelHook(wheel(&ControlWindow::CWLineCountVBttn_MouseWheel));
  wCWAxisVBttn =
      RowIcon(controls, "CWAxisVBttn", 148, QStringLiteral("lxicon20AxisV"), QStringLiteral("Vertical Axis"));
  onClick(wCWAxisVBttn, &ControlWindow::CWAxisVBttn_Action);
  wCWAxisVBttn->SetWheelHook(wheel(&ControlWindow::CWAxisVBttn_MouseWheel));
  wCWAxisHBttn =
      RowIcon(controls, "CWAxisHBttn", 123, QStringLiteral("lxicon20AxisH"), QStringLiteral("Horizontal Axis"));
  onClick(wCWAxisHBttn, &ControlWindow::CWAxisHBttn_Action);
  wCWAxisHBttn->SetWheelHook(wheel(&ControlWindow::CWAxisHBttn_MouseWheel));
  wCWColorBttn = RowIcon(controls, "CWColorBttn", 223, QStringLiteral("lxicon20gridlinecolor"),
                         QStringLiteral("Gridline Color"));
  onClick(wCWColorBttn, &ControlWindow::CWColorBttn_Action);
  wCWColorBttn->SetWheelHook(wheel(&ControlWindow::CWColorBttn_MouseWheel));
  wCWTransparencyBttn = RowIcon(controls, "CWTransparencyBttn", 248, QStringLiteral("lxicon20transparency"),
                                QStringLiteral("Transparency"));
  onClick(wCWTransparencyBttn, &ControlWindow::CWTransparencyBttn_Action);
  wCWTransparencyBttn->SetWheelHook(wheel(&ControlWindow::CWTransparencyBttn_MouseWheel));
  wCWBrushBttn = RowIcon(controls, "CWBrushBttn", 289, QStringLiteral("lxicon20gridlinewidth"),
                         QStringLiteral("Gridine Width"));
  onClick(wCWBrushBttn, &ControlWindow::CWBrushBttn_Action);
  wCWBrushBttn->SetWheelHook(wheel(&ControlWindow::CWBrushBttn_MouseWheel));
  wCWGridWidthBttn =
      RowIcon(controls, "CWGridWidthBttn", 173, QStringLiteral("lxicon20width"),
              QStringLiteral("Grid Width.  Use shift key with Mousewheel to move grid left or right."));
  onClick(wCWGridWidthBttn, &ControlWindow::CWGridWidthBttn_Action);
  wCWGridWidthBttn->SetWheelHook(wheel(&ControlWindow::CWGridWidthBttn_MouseWheel));
  wCWGridHeightBttn =
      RowIcon(controls, "CWGridHeightBttn", 198, QStringLiteral("lxicon20height"),
              QStringLiteral("Grid Height.  Use shift key with Mousewheel to move grid up or down."));
  onClick(wCWGridHeightBttn, &ControlWindow::CWGridHeightBttn_Action);
  wCWGridHeightBttn->SetWheelHook(wheel(&ControlWindow::CWGridHeightBttn_MouseWheel));
  wCWLineCountHBttn = RowIcon(controls, "CWLineCountHBttn", 73, QStringLiteral("lxicon20linecounthorizontal"),
                              QStringLiteral("Horizontal gridlines"));
  onClick(wCWLineCountHBttn, &ControlWindow::CWLineCountHBttn_Action);
  wCWLineCountHBttn->SetWheelHook(wheel(&ControlWindow::CWLineCountHBttn_MouseWheel));

  // Top command row, column headers.
  const QString snapshotTag = QStringLiteral("Save the image inside the border area to an image file");
  const QString copyTag = QStringLiteral("Copy image to clipboard");
  const QString resetTag = QStringLiteral("Reset all controls to default values");
  const QString fileWriteTag = QStringLiteral("Save program settings to disk");
  const QString fileReadTag = QStringLiteral("Load saved program settings");
  const QString dataWindowTag = QStringLiteral("Display XY coodinates of gridlines");

  wCWSnapshotBttn = MakeIcon(controls, "CWSnapshotBttn", 29, 29, 24, 24, QStringLiteral("lxicon20camera"),
                             snapshotTag, Bevel::Normal, false, white);
  onClick(wCWSnapshotBttn, &ControlWindow::CWSnapshotBttn_Action);
  wCWClickText = MakeLabel(controls, "CWClickText", 4, 52, 25, 20, QStringLiteral("Click"),
                           QStringLiteral("Click on the icons below to change the control values or cycle through "
                                          "the most common options.  The mousewheel can also be used to change "
                                          "values or options."),
                           Tahoma(kTextSize, true, true));
  wCWControlText = MakeLabel(controls, "CWControlText", 32, 52, 77, 20, QStringLiteral("       Control      "),
                             QString(), Tahoma(kTextSize, true, true), Qt::AlignHCenter);
  wCWResetBttn = MakeIcon(controls, "CWResetBttn", 81, 29, 24, 24, QStringLiteral("lxicon20reset"), resetTag,
                          Bevel::Normal, false, white);
  onClick(wCWResetBttn, &ControlWindow::CWResetBttn_Action);
  wCWAppWidthBttn = MakeIcon(controls, "CWAppWidthBttn", 3, 29, 24, 24, QStringLiteral("lxicon20windowsize"),
                             QStringLiteral("Change Control Window from Basic to Advanced to Expert to Icon mode"),
                             Bevel::Normal, true);
  onClick(wCWAppWidthBttn, &ControlWindow::CWAppWidthBttn_Action);
  wCWFileWriteBttn = MakeIcon(controls, "CWFileWriteBttn", 107, 29, 24, 24, QStringLiteral("lxicon20savefile"),
                              fileWriteTag, Bevel::Normal, false, white);
  onClick(wCWFileWriteBttn, &ControlWindow::CWFileWriteBttn_Action);
  wCWFileReadBttn = MakeIcon(controls, "CWFileReadBttn", 133, 29, 24, 24, QStringLiteral("lxicon20getdata"),
                             fileReadTag, Bevel::Normal, false, white);
  onClick(wCWFileReadBttn, &ControlWindow::CWFileReadBttn_Action);
  wCWCopyBttn = MakeIcon(controls, "CWCopyBttn", 55, 29, 24, 24, QStringLiteral("lxicon20copy"), copyTag,
                         Bevel::Normal, false, white);
  onClick(wCWCopyBttn, &ControlWindow::CWCopyBttn_Action);
  wCWDataWindowBttn = MakeIcon(controls, "CWDataWindowBttn", 159, 29, 24, 24, QStringLiteral("lxicon20xy"),
                               dataWindowTag, Bevel::Normal, false, white);
  onClick(wCWDataWindowBttn, &ControlWindow::CWDataWindowBttn_Action);

  // Options page, first part.
  wCWGridTitle = Make<TitleArea>(options, "CWGridTitle", 10, 49, 170, 30);
  wCWGridTitle->setFont(Arial(kTextSize));
  wCWGridTitle->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(wCWGridTitle, QString());
  WriteKit::Bind(wCWGridTitle, slot(&ControlWindow::CWGridTitle_TextChange));
  wGridTitleText = MakeLabel(options, "GridTitleText", 10, 32, 160, 16, QStringLiteral("Grid title"),
                             QStringLiteral("To place title outside the perimeter of the grid, increase the border "
                                            "size in the Advanced controls."),
                             Tahoma());
  wGridFooterText =
      MakeLabel(options, "GridFooterText", 10, 81, 160, 16, QStringLiteral("Grid footer"), QString(), Tahoma());
  wCWGridFooter = Make<QLineEdit>(options, "CWGridFooter", 11, 98, 170, 30);
  wCWGridFooter->setFont(Arial(kTextSize));
  wCWGridFooter->setFrame(true);
  wCWGridFooter->setEchoMode(QLineEdit::Normal);
  wCWGridFooter->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(wCWGridFooter, QString());
  WriteKit::Bind(wCWGridFooter, slot(&ControlWindow::CWGridFooter_TextChange));
  wCWIndicator = MakeCheck(options, "CWIndicator", 148, QStringLiteral("Show grid setting indicators"), true,
                           QStringLiteral("Enable Application Setting Indicators in when tool bar is 'Icon only' "
                                          "mode so choices for Aspect, Ratio and Progression Types will be "
                                          "displayed in the top of the border"));
  WriteKit::Bind(wCWIndicator, slot(&ControlWindow::CWIndicator_Action));

  const QString visitTag = QStringLiteral("Visit ") + kMakerAddress +
                           QStringLiteral(" for quickstart guides, examples, tutorials and other documentation.");
  wLunavarexBttn = CaptionButton(options, "LunavarexBttn", 346, kMakerAddress, visitTag);
  onClick(wLunavarexBttn, &ControlWindow::LunavarexBttn_Action);
  wHollowbrightBttn = CaptionButton(options, "HollowbrightBttn", 368, QStringLiteral("More about Phi"),
                                    QStringLiteral("Visit our companion site ") + kCompanionAddress +
                                        QStringLiteral(" to learn more about Phi and the Fibonacci series in life, "
                                                       "math, art, stock markets and other areas."));
  onClick(wHollowbrightBttn, &ControlWindow::HollowbrightBttn_Action);
  wImageWell1 = Make<ImageWell>(options, "ImageWell1", 8, 217, 54, 54);
  wImageWell1->setPixmap(IconStore::Icon(QStringLiteral("lxlogo48")));
  wStaticText3 = MakeLabel(options, "StaticText3", 60, 213, 125, 25, QStringLiteral("Lunavarex 1.618"), QString(),
                           Tahoma(kTextSize, true), Qt::AlignHCenter);
  wStaticText5 = MakeLabel(options, "StaticText5", 60, 244, 125, 25, kCompanyName, QString(),
                           Arial(9, true), Qt::AlignHCenter);

  wCWDescriptionText = MakeLabel(controls, "CWDescriptionText", 115, 52, 66, 20, QStringLiteral("  Description  "),
                                 QStringLiteral("Display or hide the Descriptions with the 'Show Control "
                                                "Descriptions' checkbox on the Options tab."),
                                 Tahoma(kTextSize, true, true), Qt::AlignHCenter);
  wQuickStartBttn = CaptionButton(options, "QuickStartBttn", 324, QStringLiteral("Quick Start / Demo Video"),
                                  visitTag);
  onClick(wQuickStartBttn, &ControlWindow::QuickStartBttn_Action);

  // Advanced and expert rows.
  wCWBorderSizeText = RowLabel(controls, "CWBorderSizeText", 364, QStringLiteral("Border Size"),
                               QStringLiteral("Size of border displayed around the grid for image area for saving "
                                              "to file or copying to clipboard.\r"));
  wCWBorderTypeText = RowLabel(controls, "CWBorderTypeText", 389, QStringLiteral("Border Type"),
                               QStringLiteral("Type of border around the grid"));
  wCWBorderTypeBttn = RowIcon(controls, "CWBorderTypeBttn", 389, QStringLiteral("lxicon20bordertype"),
                              QStringLiteral("Border Type"));
  onClick(wCWBorderTypeBttn, &ControlWindow::CWBorderTypeBttn_Action);
  wCWBorderType = RowBox(controls, "CWBorderType", 389, QStringLiteral("Line/Light"),
                         QStringLiteral("Type of border displayed around the grid for image area for saving to file "
                                        "or copying to clipboard."));
  WriteKit::Bind(wCWBorderType, slot(&ControlWindow::CWBorderType_TextChanged));
  wCWProgressionHBttn = RowIcon(controls, "CWProgressionHBttn", 480, QStringLiteral("lxicon20ProgressionH"),
                                QStringLiteral("Horizontal Progression"));
  onClick(wCWProgressionHBttn, &ControlWindow::CWProgressionHBttn_Action);
  wCWProgressionVBttn = RowIcon(controls, "CWProgressionVBttn", 505, QStringLiteral("lxicon20ProgressionV"),
                                QStringLiteral("Vertical Progression"));
  onClick(wCWProgressionVBttn, &ControlWindow::CWProgressionVBttn_Action);
  wCWBorderBttn =
      RowIcon(controls, "CWBorderBttn", 364, QStringLiteral("lxicon20border"), QStringLiteral("Border size\r"));
  onClick(wCWBorderBttn, &ControlWindow::CWBorderBttn_Action);
  wCWBorderBttn->SetWheelHook(wheel(&ControlWindow::CWBorderBttn_MouseWheel));
  wCWRatioBttn = RowIcon(controls, "CWRatioBttn", 430, QStringLiteral("lxicon20lineratio"),
                         QStringLiteral("Gridline Ratio"), Bevel::Small);
  onClick(wCWRatioBttn, &ControlWindow::CWRatioBttn_Action);
  wCWAspectBttn =
      RowIcon(controls, "CWAspectBttn", 314, QStringLiteral("lxicon20aspect"), QStringLiteral("Aspect Ratio"));
  onClick(wCWAspectBttn, &ControlWindow::CWAspectBttn_Action);
  wCWOrientationBttn = RowIcon(controls, "CWOrientationBttn", 339, QStringLiteral("lxicon20gridorientation"),
                               QStringLiteral("Orientation"));
  wCWOrientationBttn->SetBackground(Qt::black);
  onClick(wCWOrientationBttn, &ControlWindow::CWOrientationBttn_Action);
  wCWProgressionHText = RowLabel(controls, "CWProgressionHText", 479, QStringLiteral("H Progression"),
                                 ProgressionText(QStringLiteral("horizontal")));
  wCWProgressionVText = RowLabel(controls, "CWProgressionVText", 503, QStringLiteral("V Progression"),
                                 ProgressionText(QStringLiteral("vertical")));
  wCWProgressionV = RowBox(controls, "CWProgressionV", 505, QStringLiteral("Inward"),
                           ProgressionText(QStringLiteral("vertical")) + QStringLiteral("\r\r"));
  WriteKit::Bind(wCWProgressionV, slot(&ControlWindow::CWProgressionV_TextChanged));
  wCWProgressionH = RowBox(controls, "CWProgressionH", 480, QStringLiteral("Inward"),
                           ProgressionText(QStringLiteral("horizontal")) + QStringLiteral("\r"));
  WriteKit::Bind(wCWProgressionH, slot(&ControlWindow::CWProgressionH_TextChanged));
  wCWOrientation = RowBox(controls, "CWOrientation", 339, QStringLiteral("Landscape"),
                          QStringLiteral("Orientation of the grid as landscape or portrait when any Aspect ratio "
                                         "other than 'Variable' is chosen"));
  WriteKit::Bind(wCWOrientation, slot(&ControlWindow::CWOrientation_TextChanged));
  wCWOrientationText = RowLabel(controls, "CWOrientationText", 339, QStringLiteral("Orientation"),
                                QStringLiteral("Orientation of the grid as landscape or portrait when any Aspect "
                                               "ratio other than 'Variable' is chosen"));
  wCWAspect = RowBox(controls, "CWAspect", 314, QStringLiteral("Variable"),
                     QStringLiteral("Ratio of the width to the height of the grid"));
  WriteKit::Bind(wCWAspect, slot(&ControlWindow::CWAspect_TextChanged));
  wCWAspectText = RowLabel(controls, "CWAspectText", 314, QStringLiteral("Aspect"),
                           QStringLiteral("Ratio of the width to the height of the grid"));
  wCWRatio = RowBox(controls, "CWRatio", 430, QStringLiteral("Phi"),
                    QStringLiteral("Ratio of each gridline to the next gridline"), kTextSize, false);
  WriteKit::Bind(wCWRatio, slot(&ControlWindow::CWRatio_TextChanged));
  wCWRatioText = RowLabel(controls, "CWRatioText", 429, QStringLiteral("Line Ratio"),
                          QStringLiteral("Ratio of each gridline to the next gridline"));
  wCWBorderArrow = RowArrows(controls, "CWBorderArrow", 364,
                             QStringLiteral("Border of the application surrounding the grid\r"));
  onArrows(wCWBorderArrow, &ControlWindow::CWBorderArrow_Up, &ControlWindow::CWBorderArrow_Down);
  // One pixel above its row.
  wCWBorder = RowField(controls, "CWBorder", 363, QStringLiteral("0"), QStringLiteral("####"),
                       QStringLiteral("Border of the application surrounding the grid"));
  WriteKit::Bind(wCWBorder, slot(&ControlWindow::CWBorder_TextChange));
  wCWBorder->SetKeyHook(key(&ControlWindow::CWBorder_KeyDown));
  wCWBorder->SetWheelHook(wheel(&ControlWindow::CWBorder_MouseWheel));
  wStaticText14 = MakeLabel(options, "StaticText14", 10, 390, 168, 20, kMakerAddress, QString(),
                            Tahoma(kTextSize, true), Qt::AlignHCenter);

  // Program-functions column.
  wCWFileWriteBttn2 = MakeIcon(controls, "CWFileWriteBttn2", 3, 623, 24, 24, QStringLiteral("lxicon20savefile"),
                               fileWriteTag, Bevel::Normal, false, white);
  onClick(wCWFileWriteBttn2, &ControlWindow::CWFileWriteBttn2_Action);
  wCWFileReadBttn2 = MakeIcon(controls, "CWFileReadBttn2", 3, 648, 24, 24, QStringLiteral("lxicon20getdata"),
                              fileReadTag, Bevel::Normal, false, white);
  onClick(wCWFileReadBttn2, &ControlWindow::CWFileReadBttn2_Action);
  wCWCopyBttn2 = MakeIcon(controls, "CWCopyBttn2", 3, 573, 24, 24, QStringLiteral("lxicon20copy"), copyTag,
                          Bevel::Normal, false, white);
  onClick(wCWCopyBttn2, &ControlWindow::CWCopyBttn2_Action);
  wCWDataWindowBttn2 = MakeIcon(controls, "CWDataWindowBttn2", 3, 673, 24, 24, QStringLiteral("lxicon20xy"),
                                dataWindowTag, Bevel::Normal, false, white);
  onClick(wCWDataWindowBttn2, &ControlWindow::CWDataWindowBttn2_Action);
  wCWResetBttn2 = MakeIcon(controls, "CWResetBttn2", 3, 598, 24, 24, QStringLiteral("lxicon20reset"), resetTag,
                           Bevel::Normal, false, white);
  onClick(wCWResetBttn2, &ControlWindow::CWResetBttn2_Action);
  auto columnLabel = [&](const char* name, int buttonTop, const QString& text) {
    return MakeLabel(controls, name, 32, buttonTop + 4, 145, 14, text, QString(), Tahoma());
  };
  wCWSnapshotText = columnLabel("CWSnapshotText", 548, QStringLiteral("Save Image"));
  wCWCopyText = columnLabel("CWCopyText", 573, QStringLiteral("Copy Image"));
  wCWResetText = columnLabel("CWResetText", 598, QStringLiteral("Reset Settings"));
  wCWFileWriteText = columnLabel("CWFileWriteText", 623, QStringLiteral("Save Settings"));
  wCWFileReadText = columnLabel("CWFileReadText", 648, QStringLiteral("Open Settings"));
  wCWDataWindowText = columnLabel("CWDataWindowText", 673, QStringLiteral("Data Window"));
  wCWSnapshotBttn2 = MakeIcon(controls, "CWSnapshotBttn2", 3, 548, 24, 24, QStringLiteral("lxicon20camera"),
                              snapshotTag, Bevel::Normal, false, white);
  onClick(wCWSnapshotBttn2, &ControlWindow::CWSnapshotBttn2_Action);

  // Section titles.
  wCWClickText111 = MakeLabel(controls, "CWClickText111", 3, 529, 174, 20, QStringLiteral("Program Functions"),
                              QString(), Tahoma(kTextSize, true));
  wCWClickText11 = MakeLabel(controls, "CWClickText11", 3, 413, 174, 20, QStringLiteral("Gridline Ratios and Shapes"),
                             QString(), Tahoma(kTextSize, true));
  wCWClickText1 = MakeLabel(controls, "CWClickText1", 3, 272, 174, 20, QStringLiteral("Grid Properties"), QString(),
                            Tahoma(kTextSize, true));

  // Right-edge icons remember their distance to the right edge of the window.
  auto anchorRight = [](IconButton* icon) { icon->setProperty("fromRight", kLayoutWidth - icon->x()); };
  wCWGridLockBttn = MakeIcon(controls, "CWGridLockBttn", 166, 186, 18, 21, QStringLiteral("lxicon15lockopen"),
                             QStringLiteral("Lock / Unlock ability to drag and resize the grid with the mouse"),
                             Bevel::None, false, white);
  anchorRight(wCWGridLockBttn);
  onClick(wCWGridLockBttn, &ControlWindow::CWGridLockBttn_Action);
  wCWPaletteWindowBttn = MakeIcon(controls, "CWPaletteWindowBttn", 83, 223, 25, 25, QStringLiteral("lxicon20palette"),
                                  QStringLiteral("Lunavarex Color Palette Creator\r"), Bevel::Normal, false);
  wCWPaletteWindowBttn->setFont(SystemFont(14));
  onClick(wCWPaletteWindowBttn, &ControlWindow::CWPaletteWindowBttn_Action);
  wCWGridVisibleBttn = MakeIcon(controls, "CWGridVisibleBttn", 165, 87, 23, 23, QStringLiteral("lxicon16onoff"),
                                QStringLiteral("Show or Hide the Grid"), Bevel::None, false);
  anchorRight(wCWGridVisibleBttn);
  onClick(wCWGridVisibleBttn, &ControlWindow::CWGridVisibleBttn_Action);

  // Keys page.
  wCWTabKeysText = Make<TitleArea>(keys, "CWTabKeysText", 8, 32, 170, 233);
  wCWTabKeysText->setFont(Arial(10));
  wCWTabKeysText->setReadOnly(true);
  wCWTabKeysText->setFocusPolicy(Qt::StrongFocus);
  {
    QString shown = KeysText();
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    WriteKit::SetQuietly(wCWTabKeysText, shown);
  }

  wCWCrossBttn = MakeIcon(controls, "CWCrossBttn", 164, 138, 23, 23, QStringLiteral("lxicon15crosshorver"),
                          QStringLiteral("Apply a variety of crosshair or diagonal grids by clicking on this icon "
                                         "or using the mousewheel to make a selection"),
                          Bevel::None, true);
  wCWCrossBttn->setFont(SystemFont());
  anchorRight(wCWCrossBttn);
  onClick(wCWCrossBttn, &ControlWindow::CWCrossBttn_Action);
  wCWCrossBttn->SetWheelHook(wheel(&ControlWindow::CWCrossBttn_MouseWheel));
  wCWCrossBttn->SetEnterHook(slot(&ControlWindow::CWCrossBttn_MouseEnter));
  wCWCrossBttn->SetMoveHook([this](int x, int y) { CWCrossBttn_MouseMove(x, y); });

  wCWSaveLast = MakeCheck(options, "CWSaveLast", 129, QStringLiteral("Open with last settings used"), false,
                          QStringLiteral("Open the program with settings from the last time the program was used."));
  WriteKit::Bind(wCWSaveLast, slot(&ControlWindow::CWSaveLast_Action));
  wCWWidthSetting = MakeCheck(options, "CWWidthSetting", 643, QStringLiteral("Show Control Desciptions"), true,
                              QStringLiteral("On the Control Window, display the control window in wide mode with "
                                             "descriptions of the controls or in narrow mode with no descriptions."));
  wCWWidthSetting->setVisible(false);
  WriteKit::Bind(wCWWidthSetting, slot(&ControlWindow::CWWidthSetting_Action));

  // Shape row and the aspect lock.
  wCWShapeBttn =
      RowIcon(controls, "CWShapeBttn", 455, QStringLiteral("lxiconpatterns"), QStringLiteral("Shape or template"));
  onClick(wCWShapeBttn, &ControlWindow::CWShapeBttn_Action);
  wCWShape = RowBox(controls, "CWShape", 455, QStringLiteral("Rectangle"),
                    QStringLiteral("Geometric shape of the overlay"), kTextSize, false);
  WriteKit::Bind(wCWShape, slot(&ControlWindow::CWShape_TextChanged));
  wCWShapeText =
      RowLabel(controls, "CWShapeText", 454, QStringLiteral("Shape"), QStringLiteral("Geometric shape of the overlay"));
  wCWAspectLockBttn = MakeIcon(controls, "CWAspectLockBttn", 166, 327, 18, 21, QStringLiteral("lxicon15lockopen"),
                               QStringLiteral("Lock / Unlock aspect ratio on current setting"), Bevel::None, false,
                               white);
  anchorRight(wCWAspectLockBttn);
  onClick(wCWAspectLockBttn, &ControlWindow::CWAspectLockBttn_Action);

  // Keyboard focus order: the Controls page's rows from top to bottom, then the Options page.
  const QList<QWidget*> order = {wTabPanel,       wCWAppWidthBttn, wCWLineCountH,  wCWLineCountV,  wCWAxisH,
                                 wCWAxisV,        wCWGridWidth,    wCWGridHeight,  wCWTransparency, wCWBrush,
                                 wCWAspect,       wCWOrientation,  wCWBorder,      wCWBorderType,  wCWRatio,
                                 wCWShape,        wCWProgressionH, wCWProgressionV, wCWCrossBttn,   wCWIndicator,
                                 wCWGridTitle,    wCWGridFooter,   wCWSaveLast,    wCWTabKeysText};
  for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}
