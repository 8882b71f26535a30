#include "overlay/OverlayPictures.h"
#include "windows/DataWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <limits>
#include <utility>

#include "overlay/CoordinateLists.h"
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "overlay/OverlayLaunch.h"
#include "platform/desktop/Clipboard.h"
#include "platform/base/Numbers.h"
#include "platform/base/WindowStateTurn.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/IconButton.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "texts/TextTargets.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

constexpr int kWidth = DataWindow::kWidth;
constexpr int kTextSize = 11;
// The list fields keep this much room at the window's right edge as it widens.
constexpr int kListLeft = 71;
constexpr int kListRightMargin = kWidth - (kListLeft + 546);
// The border the window needs around the grid for the labels of the grid lines.
constexpr int kLabelBorder = 28;

const QString kProjectSizeTag =
    QStringLiteral("To convert the Grid dimensions to those of your own project, enter the %1 of your project here.");

// The display mode of each button, by its index: pixels, percent, user units. Read
// at every call, so it follows the language in force.
QString ModeWord(int index) {
  switch (index) {
    case 0:
      return LM::Text(LM::WordPixels);
    case 1:
      return LM::Text(LM::WordPercent);
    case 2:
      return LM::Text(LM::WordUser);
    default: return QString();
  }
}

// The lists are the overlay's render's to fill: what reads them, and what lets the
// window go, comes after the render the overlay holds pending.
void ListsUpToDate() {
  if (CM::Pictures.o) CM::Pictures.o->FlushRender();
}

QFont Tahoma(int pixels = kTextSize) { return KitFont(QStringLiteral("Tahoma"), pixels); }

template <typename W>
W* Make(QWidget* window, const char* name, int left, int top, int width, int height) {
  auto* control = new W(window);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  control->setFont(Tahoma());
  return control;
}

QLabel* MakeLabel(QWidget* window, const char* name, int left, int top, int width, int height, const QString& text,
                  Qt::Alignment align) {
  auto* label = Make<FitLabel>(window, name, left, top, width, height);
  label->setText(text);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setWordWrap(false);
  label->setFocusPolicy(Qt::NoFocus);
  label->setStyleSheet(QStringLiteral("color: black"));
  return label;
}

QLineEdit* MakeField(QWidget* window, const char* name, int left, int top, int width, int height,
                     const QString& tag) {
  auto* field = Make<QLineEdit>(window, name, left, top, width, height);
  field->setFrame(true);
  field->setReadOnly(false);
  field->setMaxLength(std::numeric_limits<int>::max());
  field->setFocusPolicy(Qt::StrongFocus);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  field->setPalette(palette);
  HelpTag::Set(field, tag);
  return field;
}

}  // namespace

DataWindow::DataWindow() : QWidget(nullptr) {
  TextSteps::RegisterWindow(TextSteps::Holder::DataWindow,
                            []() -> QWidget* { return SingleWindow<DataWindow>::Existing(); });
  setObjectName(QStringLiteral("DataWindow"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setWindowTitle(QStringLiteral("XY Coordinates"));
  // Not resizable: its size stays between the bounds it would otherwise have.
  setFixedSize(kWidth, kHeight);
  // Closing discards the instance, once the close has run to its end.
  setAttribute(Qt::WA_DeleteOnClose);
  setCursor(Qt::ArrowCursor);
  setMouseTracking(true);
  CreateControls();
  // A new window starts with empty lists and no display mode.
  CoordinateLists::Display display;
  display.Shown = [this] { return isVisible(); };
  display.UserWidth = [this] { return wDWUserWidth->text(); };
  display.UserHeight = [this] { return wDWUserHeight->text(); };
  display.Show = [this] { ShowLists(); };
  Lists().Bind(this, std::move(display));
}

DataWindow::~DataWindow() { Lists().Release(this); }

void DataWindow::CreateControls() {
  wDWCoordinatesY = MakeField(this, "DWCoordinatesY", kListLeft, 24, 546, 20, QString());
  wDWDisplayText = MakeLabel(this, "DWDisplayText", 4, 4, 67, 15, QStringLiteral("Display Mode:"), Qt::AlignLeft);
  wDWYHorizontalText =
      MakeLabel(this, "DWYHorizontalText", 4, 26, 55, 15, QStringLiteral("Y - Height:"), Qt::AlignHCenter);

  struct ModeButton {
    int left, width;
    const char* caption;
  };
  // Captions that stay the same in every language.
  const ModeButton modes[3] = {{77, 47, "Pixels"}, {136, 56, "Percent"}, {202, 141, "User Project Dimensions:"}};
  displayModes_ = new QButtonGroup(this);
  displayModes_->setExclusive(true);
  for (int index = 0; index < 3; ++index) {
    auto* button = Make<FitRadioButton>(this, "DisplayModeBttn", modes[index].left, 2, modes[index].width, 20);
    button->setText(QString::fromLatin1(modes[index].caption));
    button->setProperty("Index", index);
    button->setFocusPolicy(Qt::StrongFocus);
    displayModes_->addButton(button, index);
    wDisplayModeBttn[index] = button;
  }

  wDWUserWidth = MakeField(this, "DWUserWidth", 486, 2, 60, 20, kProjectSizeTag.arg(QStringLiteral("width")));
  wDWUserHeight = MakeField(this, "DWUserHeight", 387, 2, 60, 20, kProjectSizeTag.arg(QStringLiteral("height")));
  wDWHeightText = MakeLabel(this, "DWHeightText", 349, 4, 32, 15, QStringLiteral("Height"), Qt::AlignRight);
  wDWWidthText = MakeLabel(this, "DWWidthText", 449, 4, 32, 15, QStringLiteral("Width"), Qt::AlignRight);
  wDWXVerticalText =
      MakeLabel(this, "DWXVerticalText", 4, 48, 55, 15, QStringLiteral("X - Width:"), Qt::AlignHCenter);
  wDWCoordinatesX = MakeField(this, "DWCoordinatesX", kListLeft, 46, 546, 20, QString());

  wCWCopyBttn = new IconButton(this);
  wCWCopyBttn->setObjectName(QStringLiteral("CWCopyBttn"));
  wCWCopyBttn->setGeometry(551, 0, 24, 24);
  wCWCopyBttn->setFont(KitFont(QStringLiteral("Tahoma"), 0));
  wCWCopyBttn->setText(QStringLiteral(" "));
  wCWCopyBttn->SetPictureNamed(QStringLiteral("lxicon20copy"));
  wCWCopyBttn->SetBevel(IconButton::Bevel::Normal);
  wCWCopyBttn->setFocusPolicy(Qt::NoFocus);
  HelpTag::Set(wCWCopyBttn, QStringLiteral("Copy data values to clipboard"));

  setTabOrder(wDisplayModeBttn[0], wDisplayModeBttn[1]);
  setTabOrder(wDisplayModeBttn[1], wDisplayModeBttn[2]);
  setTabOrder(wDisplayModeBttn[2], wDWUserHeight);
  setTabOrder(wDWUserHeight, wDWUserWidth);
  setTabOrder(wDWUserWidth, wDWCoordinatesY);
  setTabOrder(wDWCoordinatesY, wDWCoordinatesX);

  // Handlers only now, so that no start-up value runs one.
  connect(displayModes_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (checked) DisplayModeBttn_Action(index);
  });
  WriteKit::Bind(wDWUserWidth, [this] { DWUserWidth_TextChange(); });
  WriteKit::Bind(wDWUserHeight, [this] { DWUserHeight_TextChange(); });
  connect(wCWCopyBttn, &QAbstractButton::clicked, this, [this] { CWCopyBttn_Action(); });
  // What the user types into a list stays in it until the next redraw empties it.
  connect(wDWCoordinatesY, &QLineEdit::textEdited, this, [this](const QString& text) { Lists().ListY = text; });
  connect(wDWCoordinatesX, &QLineEdit::textEdited, this, [this](const QString& text) { Lists().ListX = text; });
}

QLineEdit* DataWindow::DWCoordinatesY() const {
  ListsUpToDate();
  return wDWCoordinatesY;
}

QLineEdit* DataWindow::DWCoordinatesX() const {
  ListsUpToDate();
  return wDWCoordinatesX;
}

QRadioButton* DataWindow::DisplayModeBttn(int index) const {
  return index >= 0 && index < 3 ? wDisplayModeBttn[index] : nullptr;
}

void DataWindow::ShowLists() {
  // A new list is read from its start, however long it is.
  CoordinateLists& lists = Lists();
  for (auto [field, list] : {std::pair{wDWCoordinatesY, &lists.ListY}, std::pair{wDWCoordinatesX, &lists.ListX}}) {
    if (field->text() == *list) continue;
    field->setText(*list);
    field->setCursorPosition(0);
  }
}

void DataWindow::CheckMode(int index) {
  const QSignalBlocker quiet(displayModes_);
  if (QRadioButton* button = DisplayModeBttn(index)) button->setChecked(true);
}

void DataWindow::FollowCheckedMode() {
  const int index = displayModes_->checkedId();
  if (index >= 0) Lists().DisplayChoice = ModeWord(index);
}

// --- Handlers ---

void DataWindow::DisplayModeBttn_Action(int index) {
  if (index < 0 || index > 2) return;
  Lists().DisplayChoice = ModeWord(index);
  update();
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void DataWindow::DWUserWidth_TextChange() {
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

void DataWindow::DWUserHeight_TextChange() {
  if (CM::Pictures.o) CM::Pictures.o->RedrawGrid();
}

QString DataWindow::CopyText() const {
  ListsUpToDate();
  // The same in every language, with its blanks, and a line feed before the carriage
  // return between the two lines.
  return QStringLiteral("Y (Height) Coordinates:   ") + wDWCoordinatesY->text() + QStringLiteral("     ") +
         QStringLiteral("\n\r") + QStringLiteral("X (Width)  Coordinates:   ") + wDWCoordinatesX->text();
}

void DataWindow::CWCopyBttn_Action() {
  ShowLists();
  Clipboard::SetText(CopyText());
}

// --- Window events ---

void DataWindow::Event_Open() {
  // Made before there is an overlay: the launch makes it, and its first redraw comes
  // back to this window, which then keeps the platform's place and no display mode.
  if (!CM::Pictures.o) {
    CM::LaunchOverlay();
    return;
  }
  if (LM::Choice.LanguageSetting != QStringLiteral("English")) CM::ReapplyStoredLanguage();
  move(CM::Places.PositionDWLeft, CM::Places.PositionDWTop);
  Lists().DisplayChoice = ModeWord(0);
  CheckMode(0);
  update();
  CM::Pictures.o->RedrawGrid();
  CM::Pictures.o->Update();
}

void DataWindow::Event_Close() {
  CM::DataWindowOpenSub();
  CM::Places.PositionDWTop = y();
  CM::Places.PositionDWLeft = x();
}

void DataWindow::Event_MouseMove() { setCursor(Qt::ArrowCursor); }

void DataWindow::Event_Maximize() { CM::Places.VisibleStatusDW = true; }

void DataWindow::Event_Minimize() { CM::Places.VisibleStatusDW = false; }

void DataWindow::Event_Restore() {
  move(CM::Places.PositionDWLeft, CM::Places.PositionDWTop);
  CM::Places.VisibleStatusDW = true;
  restoring_ = true;
  setWindowState(windowState() & ~Qt::WindowMinimized);
  restoring_ = false;
}

void DataWindow::RestoreFromMinimized() {
  if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
}

void DataWindow::closeEvent(QCloseEvent* event) {
  Event_Close();
  // The redraws of the closing fill this window's lists, as they would have at once;
  // a render left for later would make a new window to fill.
  ListsUpToDate();
  event->accept();
}

void DataWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const WindowStateTurn turn = WindowStateTurn::Of(*event, *this);
  if (turn.Minimized) Event_Minimize();
  if (turn.Restored && !restoring_) Event_Restore();
  if (turn.Maximized) Event_Maximize();
}

void DataWindow::mouseMoveEvent(QMouseEvent* event) {
  Event_MouseMove();
  QWidget::mouseMoveEvent(event);
}

void DataWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The two lists reach from their labels to the window's right edge.
  const int width = std::max(0, this->width() - kListLeft - kListRightMargin);
  wDWCoordinatesY->resize(width, wDWCoordinatesY->height());
  wDWCoordinatesX->resize(width, wDWCoordinatesX->height());
}

void DataWindow::showEvent(QShowEvent* event) {
  ShowLists();
  QWidget::showEvent(event);
}

// --- Show and hide ---

void ControlModule::DataWindowOpenSub() {
  if (Counters.ClosingFlag) return;
  // Reaching the window makes it, hidden, with its opening steps run, when there is none.
  DataWindow* window = DataWindow::Instance();
  window->setCursor(Qt::ArrowCursor);
  if (window->isVisible()) {
    window->hide();
    Places.VisibleStatusDW = false;
    // The border field's handler applies the width at once, as far as the grid in force
    // carries it; BorderSize then lays the overlay out round it.
    OptionsView::Write(OptionsView::Option::CWBorder, Format(Counters.BorderHold, QStringLiteral("####")));
    if (Pictures.o) Pictures.o->BorderSize(Grid.Border);
  } else {
    Counters.BorderHold = Grid.Border;
    // BorderSize writes the border field, whose handler makes 28 the border.
    if (Grid.Border < kLabelBorder && Pictures.o) Pictures.o->BorderSize(kLabelBorder);
    window->Lists().DisplayChoice = ModeWord(0);
    window->CheckMode(0);
    window->show();
    Places.VisibleStatusDW = true;
  }
  window->update();
  OptionsView::RepaintMainWindow();
  if (Pictures.o) {
    Pictures.o->RedrawGrid();
    Pictures.o->Update();
  }
}
