#pragma once

#include <QWidget>
#include <functional>

#include "palette/PaletteColors.h"
#include "platform/base/SingleWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class PictureCanvas;

// The colour palette generator: from two hues, a saturation and a value it derives
// four golden-ratio hues and shows their palette of tints, shades and inverse
// colours; a click on the palette makes that colour the grid colour.
//
// The window keeps no state of its own: the inputs are its four sliders' values and
// its six fields' texts. Every control carries the object name the language tables
// find it by. Reached only through SingleWindow<PaletteWindow>; closing it discards it.
class PaletteWindow : public QWidget {
  Q_OBJECT
  friend class SingleWindow<PaletteWindow>;

 public:
  static constexpr int kWidth = 1020;
  static constexpr int kHeight = 395;

  // Window events. Open runs once, when the instance is made.
  void Event_Open();
  void Event_Close();
  void Event_Minimize();
  void Event_Restore();

  // Recomputes the six colours from the sliders and redraws the read-outs, the
  // derived-hue sliders, both gradients and the palette.
  void UpdateColors();
  // Renders the palette under its heading and parameter line into ControlModule::Pictures.PalettePic.
  void PalettePicture();

  // Handlers
  void SliderColor1_ValueChanged();
  void SliderColor2_ValueChanged();
  void SliderSaturation_ValueChanged();
  void SliderLuminosity_ValueChanged();
  bool Canvas1_MouseDown(int x, int y);
  void UpdateColorBttn_Action();
  void CopyPaletteBttn_Action();
  void SavePaletteBttn_Action();
  void HelpPaletteBttn_Action();

  // Brings the window up over a hidden overlay: made if needed, shown, restored from
  // the minimised state; the overlay is hidden. The shown flag is the caller's.
  static PaletteWindow* ShowOverOverlay();

  // Controls the handlers work on.
  QSlider* SliderColor1() const { return sliderColor1_; }
  QSlider* SliderColor2() const { return sliderColor2_; }
  QSlider* SliderSaturation() const { return sliderSaturation_; }
  QSlider* SliderLuminosity() const { return sliderLuminosity_; }
  PictureCanvas* Canvas1() const { return canvas1_; }
  // A control by its name, or nullptr.
  template <typename W>
  W* Control(const char* name) const {
    return findChild<W*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  }

  // The instructions text built from the eight instruction paragraphs in force.
  static QString InstructionsText();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  PaletteWindow();
  void CreateControls();
  void BindHandlers();
  void SliderChanged(QSlider* slider, const char* label, int steps);
  // The colour of the three fields of one entry row as a whole-number RGB colour,
  // components held to 0..255.
  Color EnteredColor(int row) const;
  void PaintSwatchesFromFields();
  bool CopyPicture();

  QSlider* sliderColor1_ = nullptr;
  QSlider* sliderColor2_ = nullptr;
  QSlider* sliderSaturation_ = nullptr;
  QSlider* sliderLuminosity_ = nullptr;
  PictureCanvas* canvas1_ = nullptr;
  bool restoring_ = false;
};
