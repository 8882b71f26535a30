/*
 * Builds a fixed-size text area, fills it with the English instructions, and keeps the window's
 * place and visibility flag in CM::Places. Event_Open reads the saved position and Event_Close
 * writes it back, so the position outlives the window, which Qt deletes after closeEvent accepts.
 * Restoring from minimized goes through changeEvent to Event_Restore, which sets the flag again.
 */
#include "palette/PaletteHelpWindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QStringList>

#include "platform/base/WindowStateTurn.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"
#include "texts/LanguageFunctions.h"
#include "texts/TextTargets.h"

namespace CM = ControlModule;

QString PaletteHelpWindow::EnglishInstructions() {
  // Each entry is one paragraph; the two returns that join them become an empty line once
  // SetInstructions has turned them into line feeds.
  return QStringList{
      QStringLiteral("LUNAVAREX \"GOLDEN RATIO\" COLOR PALETTE INSTRUCTIONS"),
      QStringLiteral(
          "The Color Palette can be used to generate rich, appealing color schemes.  Every color of the palette "
          "comes from golden ratio relations between the hues of two colors, Color 1 and Color 2, so the whole "
          "scheme holds together."),
      QStringLiteral("SELECT COLOR 1 AND COLOR 2 IN TWO WAYS:"),
      QStringLiteral(
          "1) MOVE THE SLIDERS - Choose the hue of Color 1 with the Hue 1 slider and the hue of Color 2 with the "
          "Hue 2 slider, then set the saturation and the value that both colors share.  Four further hues follow "
          "by themselves: the proportions 0.382, 0.618, 1.618 and 2.618 are applied to the distance between the "
          "two hues in the spectrum, and the four gold sliders show where they fall."),
      QStringLiteral(
          "2) ENTER RGB VALUES AND CLICK UPDATE - Type the red, green and blue values (0 to 255) of Color 1 and "
          "Color 2 and click Update: all sliders move to match the two colors and the palette is built from them.  "
          "The swatch to the right of Color 1 shows the color entered.  The swatch to the right of Color 2 shows up "
          "to three colors: on the left the color as entered, in the middle its pure hue, and on the right Color 2 "
          "adjusted to the saturation and value of Color 1, which is the color the palette uses."),
      QStringLiteral(
          "CHANGE GRID COLOR / DISPLAY RGB VALUES - Click on any color on the palette to display its RGB color "
          "values; the grid takes that color at once.  Along each row the colors come from golden ratio relations "
          "applied to the hue and the saturation: the pure hue, the color, its tints and shades, then the inverse "
          "color with its own tints and shades."),
      QStringLiteral(
          "COPY PALETTE TO CLIPBOARD - The Copy Palette button puts the palette, with its heading and settings, on "
          "the clipboard for pasting into other programs.  Photo editors can then sample its colors with their "
          "eyedropper tools."),
      QStringLiteral(
          "SAVE PALETTE TO DISK - The Save Palette button saves the palette as an image file (jpg, png, gif, bmp or "
          "pict) that other programs can open."),
  }
      .join(QStringLiteral("\r\r"));
}

PaletteHelpWindow::PaletteHelpWindow() : QWidget(nullptr, Qt::Window) {
  // The lambda looks the instance up at each call instead of holding this, which would dangle once
  // closing has deleted the window.
  TextSteps::RegisterWindow(TextSteps::Holder::PaletteHelpWindow,
                            []() -> QWidget* { return SingleWindow<PaletteHelpWindow>::Existing(); });
  setObjectName(QStringLiteral("PaletteHelpWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Lunavarex Color Palette Creator Instructions"));
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(kWidth, kHeight);

  instructions_ = new QPlainTextEdit(this);
  instructions_->setObjectName(QStringLiteral("PWInstructions"));
  // No layout manages the area: it ends at x 591 and y 460 inside the 600 by 468 window and keeps
  // that size when the window is resized.
  instructions_->setGeometry(9, 14, 582, 446);
  instructions_->setFont(KitFont(QStringLiteral("System"), 11));
  QPalette p = instructions_->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  instructions_->setPalette(p);
  instructions_->setReadOnly(true);
  instructions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  instructions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  instructions_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the next widget instead of being taken by the text area.
  instructions_->setTabChangesFocus(true);
  SetInstructions(EnglishInstructions());
}

void PaletteHelpWindow::SetInstructions(const QString& text) {
  text_ = text;
  QString shown = text;
  // Each return becomes one line break, so text must come with bare returns: a return followed by
  // a line feed would show as two breaks. text_ keeps the returns for Instructions.
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  instructions_->setPlainText(shown);
}

void PaletteHelpWindow::Event_Open() {
  LanguageModule::TextNewWindow(this);
  // Only places the window; showing it is left to the caller.
  move(CM::Places.PositionPHLeft, CM::Places.PositionPHTop);
  update();
}

void PaletteHelpWindow::Event_Close() {
  // x() and y() include the window frame, as move() does, so reopening does not shift the window
  // by the frame's size.
  CM::Places.PositionPHTop = y();
  CM::Places.PositionPHLeft = x();
  hide();
  CM::Places.VisibleStatusPH = false;
}

void PaletteHelpWindow::Event_Restore() { CM::Places.VisibleStatusPH = true; }

void PaletteHelpWindow::closeEvent(QCloseEvent* event) {
  Event_Close();
  event->accept();
}

void PaletteHelpWindow::changeEvent(QEvent* event) {
  // Event_Minimize is empty, so minimizing leaves VisibleStatusPH as it was. The base class gets
  // the event in either case.
  const WindowStateTurn turn = WindowStateTurn::Of(*event, *this);
  if (turn.Minimized) Event_Minimize();
  if (turn.Restored) Event_Restore();
  QWidget::changeEvent(event);
}
