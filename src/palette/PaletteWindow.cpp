/*
 * Turns four slider values into a golden-ratio colour palette and lets the user pick a grid colour
 * from it, type colours in, copy the palette or save it. A slider change runs SliderChanged, which
 * has UpdateColors recompute and redraw from the sliders; typed colours join that path when the
 * update button writes them into the sliders. Copying and saving render a separate picture into
 * ControlModule::Pictures.PalettePic. The grid colour, window position and visibility flags are
 * shared through ControlModule. The overlay is hidden when this window opens or is restored, and
 * shown again when it closes or is minimised.
 */
#include "overlay/OverlayPictures.h"
#include "palette/PaletteWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>

#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "palette/PaletteHelpWindow.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/files/ImageWriters.h"
#include "platform/desktop/Messages.h"
#include "platform/base/Numbers.h"
#include "platform/drawing/Surface.h"
#include "platform/base/WindowStateTurn.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/PictureCanvas.h"
#include "settings/ControlModule.h"
#include "settings/FileTypes.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "texts/TextTargets.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;
namespace PC = PaletteColors;

namespace {

// Event_Open and HelpPaletteBttn_Action compare the language setting with this and reapply the
// stored language just when the two differ.
const QString kEnglish = QStringLiteral("English");

// The entry fields, row by row, red, green, blue.
const char* const kFields[2][3] = {{"RGB1VR", "RGB1VG", "RGB1VB"}, {"RGB2VR", "RGB2VG", "RGB2VB"}};

void SetOverlayVisible(bool visible) {
  // The overlay pointer can be null, and then there is nothing to show or hide.
  if (CM::Pictures.o) CM::Pictures.o->SetVisible(visible);
}

void ShowOverlayRedrawn() {
  if (!CM::Pictures.o) return;
  CM::Pictures.o->SetVisible(true);
  CM::Pictures.o->RedrawGrid();
}

}  // namespace

PaletteWindow::PaletteWindow() : QWidget(nullptr, Qt::Window) {
  // The lambda looks the window up on each call instead of capturing a pointer: WA_DeleteOnClose
  // destroys the window when it closes, and a kept pointer would dangle.
  TextSteps::RegisterWindow(TextSteps::Holder::PaletteWindow,
                            []() -> QWidget* { return SingleWindow<PaletteWindow>::Existing(); });
  setObjectName(QStringLiteral("PaletteWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint);
  setWindowTitle(QStringLiteral("Lunavarex Color Palette Creator"));
  setFixedSize(kWidth, kHeight);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  setCursor(Qt::ArrowCursor);
  // Must come before the spectrum lookup and BindHandlers: the slider and canvas members start as
  // nullptr, and BindHandlers calls through canvas1_.
  CreateControls();
  if (auto* spectrum = Control<PictureCanvas>("CanvasHue")) {
    // The spectrum depends on nothing: drawn once for the window's life.
    const PicturePtr& picture = spectrum->Sheet();
    if (picture) PC::DrawHueSpectrum(picture->Image());
    spectrum->update();
  }
  BindHandlers();
}

// The four derived-hue sliders get no handler here. They are output written by UpdateColors, and
// the computation does not read them back.
void PaletteWindow::BindHandlers() {
  WriteKit::Bind(sliderColor1_, [this] { SliderColor1_ValueChanged(); });
  WriteKit::Bind(sliderColor2_, [this] { SliderColor2_ValueChanged(); });
  WriteKit::Bind(sliderSaturation_, [this] { SliderSaturation_ValueChanged(); });
  WriteKit::Bind(sliderLuminosity_, [this] { SliderLuminosity_ValueChanged(); });
  canvas1_->SetPressHook([this](int x, int y) { return Canvas1_MouseDown(x, y); });
  // Typing runs no handler, but a swatch shows what its fields hold whenever it is
  // painted: what is typed shows at once, over the parts an Update drew.
  for (const auto& row : kFields)
    for (const char* name : row)
      connect(Control<QLineEdit>(name), &QLineEdit::textEdited, this, [this] { PaintSwatchesFromFields(); });
  connect(Control<QPushButton>("UpdateColorBttn"), &QPushButton::clicked, this, [this] { UpdateColorBttn_Action(); });
  connect(Control<QPushButton>("CopyPaletteBttn"), &QPushButton::clicked, this, [this] { CopyPaletteBttn_Action(); });
  connect(Control<QPushButton>("SavePaletteBttn"), &QPushButton::clicked, this, [this] { SavePaletteBttn_Action(); });
  connect(Control<QPushButton>("HelpPaletteBttn"), &QPushButton::clicked, this, [this] { HelpPaletteBttn_Action(); });
}

// --- Computation and drawing ---

void PaletteWindow::UpdateColors() {
  // Works from the sliders' current values, so text typed in the fields has no effect here until
  // UpdateColorBttn_Action has moved the sliders.
  const PC::Rows rows = PC::RowsOf(sliderColor1_->value(), sliderColor2_->value(), sliderSaturation_->value(),
                                   sliderLuminosity_->value());

  const std::pair<const char*, Color> readOuts[] = {{"RGBColor1", rows.Color1},   {"RGBColor2", rows.Color2},
                                                    {"RGBColor618", rows.C618},   {"RGBColor382", rows.C382},
                                                    {"RGBColor1618", rows.C1618}, {"RGBColor2618", rows.C2618}};
  for (const auto& [name, colour] : readOuts)
    if (auto* label = Control<QLabel>(name)) label->setText(PC::ReadOut(colour));

  const std::pair<const char*, double> derived[] = {{"SliderPhi618", rows.Hues.H618},
                                                    {"SliderPhi382", rows.Hues.H382},
                                                    {"SliderPhi1618", rows.Hues.H1618},
                                                    {"SliderPhi2618", rows.Hues.H2618}};
  for (const auto& [name, hue] : derived)
    if (auto* slider = Control<QSlider>(name)) WriteKit::SetQuietly(slider, PC::HueSliderValue(hue));

  // Both gradients use the first colour's hue. The saturation strip is drawn at the current value
  // and the value strip at the current saturation, so each must be redrawn when the other's slider
  // moves.
  const double h1 = PC::ToHsv(rows.Color1).H;
  if (auto* canvas = Control<PictureCanvas>("CanvasSaturation")) {
    if (const PicturePtr& picture = canvas->Sheet()) PC::DrawSaturationGradient(picture->Image(), h1, rows.V);
    canvas->update();
  }
  if (auto* canvas = Control<PictureCanvas>("CanvasLuminosity")) {
    if (const PicturePtr& picture = canvas->Sheet()) PC::DrawValueGradient(picture->Image(), h1, rows.S);
    canvas->update();
  }

  if (const PicturePtr& picture = canvas1_->Sheet()) {
    // The gaps show the window's black.
    Surface g(picture);
    g.ForeColor = Color::FromHex(0x000000);
    // The fill has to come before DrawPalette: it also wipes the previous palette, and done
    // afterwards it would cover the new one.
    g.FillRect(0, 0, g.Width(), g.Height());
    PC::DrawPalette(g, rows, 0);
  }
  canvas1_->update();
}

void PaletteWindow::PalettePicture() {
  // The rows are computed afresh from the sliders, not taken from the canvas, but the numbers in
  // the parameter line are read from the labels. Those labels must therefore already match the
  // sliders, which SliderChanged sees to on a change. A label that is not found contributes an
  // empty text.
  const PC::Rows rows = PC::RowsOf(sliderColor1_->value(), sliderColor2_->value(), sliderSaturation_->value(),
                                   sliderLuminosity_->value());
  auto text = [this](const char* name) {
    const QLabel* label = Control<QLabel>(name);
    return label ? label->text() : QString();
  };
  const QString line = PC::ParameterLine(
      LM::Text(LM::WordHue1), text("Hue1SliderValue"), LM::Text(LM::WordHue2), text("Hue2SliderValue"),
      LM::Text(LM::WordSaturation), text("SaturationSliderValue"), LM::Text(LM::WordValue), text("ValueSliderValue"));
  CM::Pictures.PalettePic = PC::RenderPicture(rows, canvas1_->width(), canvas1_->height(),
                                     LM::Text(LM::WordLunavarexGoldenRatioColorPalette), line);
}

// --- Sliders ---

void PaletteWindow::SliderChanged(QSlider* slider, const char* label, int steps) {
  // The step count must be the one that belongs to the slider: kHueSteps for the two hues,
  // kLevelSteps for saturation and value. UpdateColorBttn_Action multiplies by the same constants
  // when it sets the sliders, so both places have to change together.
  UpdateColors();
  if (auto* text = Control<QLabel>(label)) text->setText(PC::SliderText(slider->value(), steps));
}

void PaletteWindow::SliderColor1_ValueChanged() { SliderChanged(sliderColor1_, "Hue1SliderValue", PC::kHueSteps); }
void PaletteWindow::SliderColor2_ValueChanged() { SliderChanged(sliderColor2_, "Hue2SliderValue", PC::kHueSteps); }
void PaletteWindow::SliderSaturation_ValueChanged() {
  SliderChanged(sliderSaturation_, "SaturationSliderValue", PC::kLevelSteps);
}
void PaletteWindow::SliderLuminosity_ValueChanged() {
  SliderChanged(sliderLuminosity_, "ValueSliderValue", PC::kLevelSteps);
}

// --- Pick ---

bool PaletteWindow::Canvas1_MouseDown(int x, int y) {
  const PicturePtr& shown = canvas1_->Shown();
  // QImage::pixel needs coordinates inside the image, so a press outside the picture, or before
  // there is one, changes nothing.
  if (!shown || !shown->Image().valid(x, y)) return false;
  // The mask drops the alpha byte of the pixel: 0xFF336699 becomes 0x336699.
  const Color picked = Color::FromHex(shown->Image().pixel(x, y) & 0xFFFFFFu);
  const QString text = PC::PickText(picked);

  // RepaintSwatch takes no colour, so the shared grid colour is set before it is called. The
  // overlay likewise gets its new colour before RedrawGrid, or the grid would be drawn in the old
  // one.
  CM::Figure.GridColor = picked;
  if (CM::Pictures.o) CM::Pictures.o->SetGridColor(picked);
  OptionsView::RepaintSwatch();
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();

  Messages::Show(LM::Text(LM::WordGridcolorsettoRGB) + QLatin1Char(' ') + text +
                     QStringLiteral("and copied to clipboard"),
                 Messages::Kind::Note);
  Clipboard::SetText(text);
  CM::Figure.GridColorHold = CM::Figure.GridColor;
  return false;
}

// --- Colour entry ---

Color PaletteWindow::EnteredColor(int row) const {
  // A field that is not found counts as 0, and each component is clamped separately: entries of
  // 300, -5 and 128 give 255, 0 and 128. The field texts themselves stay as they are.
  int parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const QLineEdit* field = Control<QLineEdit>(kFields[row][i]);
    parts[i] = std::clamp(field ? Int(Val(field->text())) : 0, 0, 255);
  }
  return Color::FromRgb(parts[0], parts[1], parts[2]);
}

void PaletteWindow::PaintSwatchesFromFields() {
  for (int row = 0; row < 2; ++row) {
    auto* swatch = Control<PictureCanvas>(row == 0 ? "CanvasColorSelect1" : "CanvasColorSelect2");
    if (!swatch) continue;
    if (const PicturePtr& picture = swatch->Sheet()) {
      Surface g(picture);
      g.ForeColor = EnteredColor(row);
      g.FillRect(0, 0, g.Width(), g.Height());
    }
    swatch->update();
  }
}

void PaletteWindow::UpdateColorBttn_Action() {
  for (const auto& row : kFields) {
    for (const char* name : row) {
      QLineEdit* field = Control<QLineEdit>(name);
      if (!field) continue;
      // Out-of-range entries are rewritten so that the fields show the numbers EnteredColor will
      // use. QLineEdit emits textEdited for the user's typing but not for setText, so these
      // corrections do not run PaintSwatchesFromFields.
      if (Val(field->text()) < 0) field->setText(QStringLiteral("0"));
      if (Val(field->text()) > 255) field->setText(QStringLiteral("255"));
    }
  }
  const Color color1 = EnteredColor(0);
  const Color color2 = EnteredColor(1);

  auto* swatch1 = Control<PictureCanvas>("CanvasColorSelect1");
  auto* swatch2 = Control<PictureCanvas>("CanvasColorSelect2");
  const PC::Hsv hsv1 = PC::ToHsv(color1);
  const PC::Hsv hsv2 = PC::ToHsv(color2);
  // What each swatch was last filled with; the sliders are read back from these.
  Color pen1 = color1;
  // There is one saturation slider and one value slider for both hues, so the second colour keeps
  // its hue but takes saturation and value from the first.
  Color pen2 = PC::FromHsv(hsv2.H, hsv1.S, hsv1.V);
  if (const PicturePtr& picture = swatch1->Sheet()) {
    Surface g(picture);
    g.ForeColor = pen1;
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  swatch1->update();
  if (const PicturePtr& picture = swatch2->Sheet()) {
    Surface g(picture);
    const int w = swatch2->width();
    const int h = swatch2->height();
    // The second swatch shows three stages from left to right: the colour as entered, its hue at
    // full saturation and value, and the colour the palette will use. For a width of 90, the
    // second part starts at 30 and the third at 60. The first fill covers the whole swatch, so it
    // must come before the other two.
    const int third = Int(w / 3.0);
    const int twoThirds = Int((w / 3.0) * 2);
    g.ForeColor = color2;
    g.FillRect(0, 0, w, h);
    g.ForeColor = PC::FromHsv(hsv2.H, 1, 1);
    g.FillRect(third, 0, third, h);
    g.ForeColor = pen2;
    g.FillRect(twoThirds, 0, third, h);
  }
  swatch2->update();

  const PC::Hsv read1 = PC::ToHsv(pen1);
  // Nothing in this method calls UpdateColors or sets the value labels; both rest on the handlers
  // bound to these four sliders. The second hue is read from pen2, not from the entered colour. If
  // the first colour is grey, with saturation 0, pen2 is grey too, and the slider takes whatever
  // hue ToHsv gives a grey.
  WriteKit::SetValue(sliderColor1_, Int(read1.H * PC::kHueSteps));
  WriteKit::SetValue(sliderSaturation_, Int(read1.S * PC::kLevelSteps));
  WriteKit::SetValue(sliderLuminosity_, Int(read1.V * PC::kLevelSteps));
  WriteKit::SetValue(sliderColor2_, Int(PC::ToHsv(pen2).H * PC::kHueSteps));
}

// --- Copy and save ---

bool PaletteWindow::CopyPicture() {
  // Rendering again on each call makes the picture match the sliders as they are now. The result
  // stays in the shared PalettePic, where SavePaletteBttn_Action picks it up after a true return.
  PalettePicture();
  if (!CM::Pictures.PalettePic) {
    Messages::Show(QStringLiteral("The palette picture could not be made."));
    return false;
  }
  Clipboard::SetPicture(CM::Pictures.PalettePic->Image());
  return true;
}

void PaletteWindow::CopyPaletteBttn_Action() { CopyPicture(); }

void PaletteWindow::SavePaletteBttn_Action() {
  // Saving goes through the copy step, so the clipboard receives the picture even if the user then
  // cancels the file dialog. The early return also guarantees that PalettePic is set when it is
  // dereferenced below.
  if (!CopyPicture()) return;
  const QString name = FileDialogs::SaveFileName(QStringLiteral("Untitled"), FileTypesImage::AllFilter(),
                                                 FileTypesImage::First().Ending());
  // An empty name means that no file was chosen, which ends the action without a message.
  if (name.isEmpty()) return;
  QString error;
  switch (ImageWriters::Write(CM::Pictures.PalettePic->Image(), name, &error)) {
    case ImageWriters::Outcome::Written: break;
    case ImageWriters::Outcome::NoFormat:
      Messages::Show(QStringLiteral("The palette was not saved: the file name must end in gif, pict, png, bmp or "
                                    "jpg to name a picture format."));
      break;
    case ImageWriters::Outcome::Failed:
      Messages::Show(QStringLiteral("The palette picture could not be written to \"%1\" in the folder \"%2\": %3.")
                         .arg(QFileInfo(name).fileName(), QDir::toNativeSeparators(QFileInfo(name).absolutePath()),
                              error));
      break;
  }
}

// --- Instructions ---

QString PaletteWindow::InstructionsText() {
  // The order of the list is the order of the paragraphs, and two carriage returns leave a blank
  // line between them.
  return QStringList{LM::Text(LM::WordPWHelp1), LM::Text(LM::WordPWHelp2), LM::Text(LM::WordPWHelp3),
                     LM::Text(LM::WordPWHelp4), LM::Text(LM::WordPWHelp5), LM::Text(LM::WordPWHelp6),
                     LM::Text(LM::WordPWHelp7), LM::Text(LM::WordPWHelp8)}
      .join(QStringLiteral("\r\r"));
}

void PaletteWindow::HelpPaletteBttn_Action() {
  // In a language other than English the instructions are refreshed on each press, including the
  // press that hides the window. For English no text is set here.
  if (LM::Choice.LanguageSetting != kEnglish) {
    PaletteHelpWindow* help = SingleWindow<PaletteHelpWindow>::Instance();
    help->SetInstructions(InstructionsText());
    help->update();
    CM::ReapplyStoredLanguage();
  }
  PaletteHelpWindow* help = SingleWindow<PaletteHelpWindow>::Instance();
  // The button is a toggle that goes by the window's real visibility, and the shared flag is then
  // brought into line with it.
  if (help->isVisible()) {
    help->hide();
    CM::Places.VisibleStatusPH = false;
  } else {
    help->show();
    CM::Places.VisibleStatusPH = true;
  }
}

// --- Window events ---

void PaletteWindow::Event_Open() {
  // The position comes from the shared places, where Event_Close left it, because the window
  // object itself does not outlive a close. VisibleStatusPW is not touched here.
  move(CM::Places.PositionPWLeft, CM::Places.PositionPWTop);
  show();
  if (LM::Choice.LanguageSetting != kEnglish) CM::ReapplyStoredLanguage();
  UpdateColors();
  PaintSwatchesFromFields();
  update();
  SetOverlayVisible(false);
}

void PaletteWindow::Event_Close() {
  // The position has to be read while the window still exists; closeEvent calls this before it
  // accepts the close.
  CM::Places.PositionPWTop = y();
  CM::Places.PositionPWLeft = x();
  CM::Places.VisibleStatusPW = false;
  ShowOverlayRedrawn();
}

void PaletteWindow::Event_Minimize() {
  // Unlike closing, minimising stores no position; it clears the flag and brings the overlay back
  // with a fresh grid.
  CM::Places.VisibleStatusPW = false;
  ShowOverlayRedrawn();
}

void PaletteWindow::Event_Restore() {
  // Clearing the minimised state can raise a window state change that arrives in changeEvent while
  // this method is still running. The flag keeps that nested event from starting Event_Restore
  // again or running Event_Minimize.
  restoring_ = true;
  move(CM::Places.PositionPWLeft, CM::Places.PositionPWTop);
  CM::Places.VisibleStatusPW = true;
  setWindowState(windowState() & ~Qt::WindowMinimized);
  restoring_ = false;
  SetOverlayVisible(false);
}

PaletteWindow* PaletteWindow::ShowOverOverlay() {
  PaletteWindow* window = SingleWindow<PaletteWindow>::Instance();
  window->show();
  // The other state bits, such as maximised, are kept. restoring_ is not set here, so leaving the
  // minimised state can also reach Event_Restore through changeEvent.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  SetOverlayVisible(false);
  return window;
}

void PaletteWindow::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

void PaletteWindow::changeEvent(QEvent* event) {
  const WindowStateTurn turn = WindowStateTurn::Of(*event, *this);
  // Changes made by Event_Restore itself are skipped here but still passed to QWidget, as are
  // change events that have nothing to do with the window state.
  if (turn.Minimized && !restoring_) Event_Minimize();
  if (turn.Restored && !restoring_) Event_Restore();
  QWidget::changeEvent(event);
}

void PaletteWindow::mouseReleaseEvent(QMouseEvent* event) {
  setCursor(Qt::ArrowCursor);
  QWidget::mouseReleaseEvent(event);
}

void PaletteWindow::enterEvent(QEnterEvent* event) {
  setCursor(Qt::ArrowCursor);
  QWidget::enterEvent(event);
}
