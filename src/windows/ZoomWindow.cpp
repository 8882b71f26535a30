#include "overlay/OverlayPictures.h"
#include "windows/ZoomWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/SizeLimits.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"
#include "texts/LanguageFunctions.h"
#include "texts/TextTargets.h"

namespace CM = ControlModule;
using OptionsView::Option;

namespace {

constexpr int kTextSize = 11;

const QString kHelpTag = QStringLiteral(
    "Zoom the grid to a new size based on the percentage entered.  This is useful for synchronizing the grid to "
    "an underlying program in which you have changed the zoom or view factor of an image.");

QFont Tahoma() { return KitFont(QStringLiteral("Tahoma"), kTextSize); }

// What the zoom would make of the overlay, worked in doubles so that no factor can
// overflow: whether it stays within the size limits.
bool ZoomFits(double dw, double dh, double border) {
  // The grid keeps at least a pixel each way.
  const double gridW = std::max(1.0, CM::Grid.GridWidth + dw);
  double gridH = std::max(1.0, CM::Grid.GridHeight + dh);
  // Under the aspect lock the height follows the new width.
  if (MyOverlay::AspectLocked())
    gridH = std::max(1.0, Round(gridW * std::pow(CM::Grid.Aspect, static_cast<double>(1 - 2 * CM::Grid.Orientation))));
  const double w = gridW + 2 * border;
  const double h = gridH + 2 * border;
  const OverlaySizeLimits& limits = SizeLimits();
  if (!std::isfinite(w) || !std::isfinite(h)) return false;
  if (w > limits.Side || h > limits.Side) return false;
  return w * h <= static_cast<double>(limits.Area);
}

}  // namespace

ZoomWindow::ZoomWindow() : QWidget(nullptr) {
  TextSteps::RegisterWindow(TextSteps::Holder::ZoomWindow,
                            []() -> QWidget* { return SingleWindow<ZoomWindow>::Existing(); });
  setObjectName(QStringLiteral("ZoomWindow"));
  setWindowTitle(QStringLiteral("Zoom Factor"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(229, 65);

  wZoomFactorText = new FitLabel(this);
  wZoomFactorText->setObjectName(QStringLiteral("ZoomFactorText"));
  wZoomFactorText->setGeometry(9, 8, 132, 23);
  wZoomFactorText->setFont(Tahoma());
  wZoomFactorText->setTextFormat(Qt::PlainText);
  wZoomFactorText->setText(QStringLiteral("Enter the Zoom Factor %"));
  wZoomFactorText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  wZoomFactorText->setWordWrap(false);
  wZoomFactorText->setTextInteractionFlags(Qt::NoTextInteraction);
  wZoomFactorText->setToolTip(kHelpTag);

  wZoomFactorPercent = new QLineEdit(this);
  wZoomFactorPercent->setObjectName(QStringLiteral("ZoomFactorPercent"));
  wZoomFactorPercent->setGeometry(139, 10, 79, 19);
  wZoomFactorPercent->setFont(Tahoma());
  wZoomFactorPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  wEnterButton = new FitPushButton(QStringLiteral("Enter"), this);
  wEnterButton->setObjectName(QStringLiteral("EnterButton"));
  wEnterButton->setGeometry(139, 35, 79, 22);
  wEnterButton->setFont(Tahoma());
  wEnterButton->setAutoDefault(false);

  wZoomCloseButton = new FitPushButton(QStringLiteral("Close"), this);
  wZoomCloseButton->setObjectName(QStringLiteral("ZoomCloseButton"));
  wZoomCloseButton->setGeometry(55, 35, 79, 22);
  wZoomCloseButton->setFont(Tahoma());
  wZoomCloseButton->setAutoDefault(false);

  setTabOrder(wZoomFactorPercent, wEnterButton);
  setTabOrder(wEnterButton, wZoomCloseButton);

  connect(wEnterButton, &QPushButton::clicked, this, [this] { EnterButton_Action(); });
  connect(wZoomCloseButton, &QPushButton::clicked, this, [this] { ZoomCloseButton_Action(); });
}

// Comes up where the platform puts a new window, the moment it is made.
void ZoomWindow::Event_Open() {
  // Made while another language is in force, the dialog speaks it from the start.
  LanguageModule::TextNewWindow(this);
  show();
}

void ZoomWindow::EnterButton_Action() {
  MyOverlay* o = CM::Pictures.o.get();
  if (!o) return;
  const double z = Val(wZoomFactorPercent->text());
  // A factor of 0 or less would collapse or invert the grid: it changes nothing.
  if (!(z > 0)) return;
  const double scale = z / 100;
  // Both differences come from the grid as it stands before anything changes.
  const double dw = Round((scale - 1) * static_cast<double>(CM::Grid.GridWidth));
  const double dh = Round((scale - 1) * static_cast<double>(CM::Grid.GridHeight));
  const double border = Round(Val(OptionsView::Text(Option::CWBorder)) * scale);
  if (!ZoomFits(dw, dh, border)) return;

  const int borderBefore = CM::Grid.Border;
  // None of the sizes and places in between shows.
  o->SetVisible(false);
  o->ResizeGrid(Int(dw), Int(dh));
  // The border field's handler moves the overlay up and left by the border's
  // change, so that the grid keeps its place while the ring widens...
  OptionsView::Write(Option::CWBorder, Format(border, QStringLiteral("######")));
  // ...and this moves it back: the overlay's outer top-left corner stays put.
  const int d = Int(Val(OptionsView::Text(Option::CWBorder)) - borderBefore);
  o->SetTop(o->Top() + d);
  o->SetLeft(o->Left() + d);
  o->SetVisible(true);
  o->Update();
}

void ZoomWindow::ZoomCloseButton_Action() { close(); }

void ZoomWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  SingleWindow<ZoomWindow>::Release();
}
