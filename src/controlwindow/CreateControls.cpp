// Makes the main window's controls from the rows of ControlTable, one after the other:
// each control gets its row's start-up properties first and its handlers last, so that
// no start-up value runs a handler.
#include <QAbstractButton>
#include <QCursor>
#include <QSignalBlocker>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "controlwindow/ArrowKeys.h"
#include "controlwindow/ControlTable.h"
#include "controlwindow/ControlWindow.h"
#include "platform/files/BinaryStream.h"
#include "platform/drawing/IconStore.h"
#include "platform/widgets/WriteKit.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/KitFont.h"

namespace {

using ControlTable::Row;

QString Text(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

QFont FontOf(const ControlTable::Font& font) {
  using ControlTable::Face;
  const QString family = font.Family == Face::Tahoma  ? QStringLiteral("Tahoma")
                         : font.Family == Face::Arial ? QStringLiteral("Arial")
                                                      : QStringLiteral("System");
  return KitFont(family, font.Size, font.Bold, font.Underline);
}

QColor ColorOf(ControlTable::Fill fill) {
  switch (fill) {
    case ControlTable::Fill::White: return Qt::white;
    case ControlTable::Fill::Black: return Qt::black;
    case ControlTable::Fill::None: break;
  }
  return QColor();
}

// --- What each kind takes from its row, beside the name, place, font and help tag ---

void Dress(TabPanelWidget* panel, const Row&) {
  panel->Arrange();
  panel->SetValue(0);
}

// The swatch is all its paint hook (Bind).
void Dress(PictureCanvas*, const Row&) {}

void Dress(QLabel* label, const Row& row) {
  label->setText(Text(row.Text));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment((row.With.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
  label->setWordWrap(false);
  label->setAutoFillBackground(false);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setFocusPolicy(Qt::NoFocus);
}

// The transparency in percent.
void Dress(QSlider* slider, const Row& row) {
  slider->setOrientation(Qt::Horizontal);
  slider->setRange(0, 100);
  slider->setSingleStep(1);
  slider->setPageStep(20);
  slider->setTracking(true);
  slider->setTickPosition(QSlider::NoTicks);
  slider->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(slider, Text(row.Text).toInt());
}

void Dress(DigitField* field, const Row& row) {
  field->setFrame(true);
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  field->SetMask(Text(row.With.Mask));
  field->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(field, Text(row.Text));
}

void Dress(UpDownArrows*, const Row&) {}

// Made with its start-up word as its one row; the list is filled later (FillLists).
void Dress(OptionBox* box, const Row& row) {
  box->SetCompletion(row.With.Completes);
  box->setFocusPolicy(Qt::StrongFocus);
  const QSignalBlocker quiet(box);
  box->addItem(Text(row.Text));
  box->setCurrentIndex(0);
}

void Dress(IconButton* button, const Row& row) {
  if (row.Picture) button->SetPictureNamed(Text(row.Picture));
  button->SetBevel(row.With.Bevel);
  button->SetBackground(ColorOf(row.With.Background));
  button->setFocusPolicy(row.With.TakesFocus ? Qt::StrongFocus : Qt::NoFocus);
  button->setCheckable(false);
  if (row.Text) button->setText(Text(row.Text));
}

void Dress(TitleArea* area, const Row& row) {
  area->setReadOnly(row.With.ReadOnly);
  area->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(area, FromCarriageReturns(Text(row.Text)));
}

void Dress(QLineEdit* field, const Row& row) {
  field->setFrame(true);
  field->setEchoMode(QLineEdit::Normal);
  field->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(field, Text(row.Text));
}

void Dress(QCheckBox* check, const Row& row) {
  check->setText(Text(row.Text));
  check->setFocusPolicy(Qt::StrongFocus);
  WriteKit::SetQuietly(check, row.With.Ticked);
}

void Dress(ImageWell* well, const Row& row) { well->setPixmap(IconStore::Icon(Text(row.Picture))); }

// --- How each kind's events reach the window's handlers ---

using ControlTable::Handlers;

auto Call(ControlWindow* window, ControlTable::PlainHandler handler) {
  return [window, handler] { (window->*handler)(); };
}

auto CallWheel(ControlWindow* window, ControlTable::WheelHandler handler) {
  return [window, handler](int x, int y, int dx, int dy) { return (window->*handler)(x, y, dx, dy); };
}

// A change of text or value, by the user or by a write through the write kit.
void BindChange(ControlWindow* window, QObject* control, ControlTable::PlainHandler handler) {
  if (handler) WriteKit::Bind(control, Call(window, handler));
}

// Labels, the tab panel and the image well handle no events.
void Bind(ControlWindow*, QWidget*, const Handlers&) {}

void Bind(ControlWindow* window, PictureCanvas* swatch, const Handlers& on) {
  if (on.Press) swatch->SetPressHook([window, h = on.Press](int x, int y) { return (window->*h)(x, y); });
  if (on.Paint) swatch->SetPaintHook([window, h = on.Paint](Surface& g) { (window->*h)(g); });
}

void Bind(ControlWindow* window, QSlider* slider, const Handlers& on) {
  BindChange(window, slider, on.Change);
  if (on.Move)
    QObject::connect(slider, &QSlider::sliderMoved, window, [window, slider, h = on.Move] {
      const QPoint at = slider->mapFromGlobal(QCursor::pos());
      (window->*h)(at.x(), at.y());
    });
}

void Bind(ControlWindow* window, DigitField* field, const Handlers& on) {
  BindChange(window, field, on.Change);
  if (on.Key) field->SetKeyHook([window, h = on.Key](const QString& key) { return (window->*h)(key); });
  if (on.Wheel) field->SetWheelHook(CallWheel(window, on.Wheel));
}

void Bind(ControlWindow* window, UpDownArrows* arrows, const Handlers& on) {
  if (on.Up) arrows->SetUp(Call(window, on.Up));
  if (on.Down) arrows->SetDown(Call(window, on.Down));
}

void Bind(ControlWindow* window, OptionBox* box, const Handlers& on) { BindChange(window, box, on.Change); }
void Bind(ControlWindow* window, TitleArea* area, const Handlers& on) { BindChange(window, area, on.Change); }
void Bind(ControlWindow* window, QLineEdit* field, const Handlers& on) { BindChange(window, field, on.Change); }
// A check box's click reaches its handler through the write kit, as a write does.
void Bind(ControlWindow* window, QCheckBox* check, const Handlers& on) { BindChange(window, check, on.Action); }

void Bind(ControlWindow* window, IconButton* button, const Handlers& on) {
  if (on.Action) QObject::connect(button, &QAbstractButton::clicked, window, Call(window, on.Action));
  if (on.Wheel) button->SetWheelHook(CallWheel(window, on.Wheel));
  if (on.Enter) button->SetEnterHook(Call(window, on.Enter));
  if (on.Move) button->SetMoveHook([window, h = on.Move](int x, int y) { (window->*h)(x, y); });
}

// Labels and check boxes elide a text longer than the room they show it in.
template <typename W>
struct MadeAs {
  using Type = W;
};
template <>
struct MadeAs<QLabel> {
  using Type = FitLabel;
};
template <>
struct MadeAs<QCheckBox> {
  using Type = FitCheckBox;
};

// Where a label's text gives way when it is longer than its room.
void GiveWay(QWidget*, const Row&) {}
void GiveWay(FitLabel* label, const Row& row) { label->SetElideMode(row.With.Elide); }

// The kinds that take the focus with no use for the arrow keys, which are then the
// window's. The text fields, option boxes and text areas keep theirs for editing, the
// slider its step of one, and the tab bar turns its pages with them.
template <typename W>
constexpr bool kLeavesArrowsToWindow = std::is_same_v<W, IconButton> || std::is_same_v<W, QCheckBox>;

template <typename W>
void Make(ControlWindow& window, const Row& row, ControlTable::Slot<W> member) {
  QWidget* parent = row.On == ControlTable::Page::Window
                        ? window.centralWidget()
                        : window.TabPanel()->Page(static_cast<int>(row.On));
  W* control = nullptr;
  if constexpr (std::is_same_v<W, TabPanelWidget>) {
    control = new W(Text(row.Text).split(QLatin1Char('\n')), parent);
  } else {
    auto* made = new typename MadeAs<W>::Type(parent);
    GiveWay(made, row);
    control = made;
  }
  control->setObjectName(QString::fromLatin1(row.Name));
  control->setGeometry(row.At.Left, row.At.Top, row.At.Width, row.At.Height);
  if (row.Type.Family != ControlTable::Face::None) control->setFont(FontOf(row.Type));
  Dress(control, row);
  HelpTag::Set(control, Text(row.Tag));
  if (row.With.Hidden) control->setVisible(false);
  window.*member = control;
  Bind(&window, control, row.Handles);
  if constexpr (kLeavesArrowsToWindow<W>) ArrowKeys::PassToWindow(control);
}

}  // namespace

void ControlWindow::CreateControls() {
  std::vector<const Row*> tabStops;
  for (const Row& row : ControlTable::Rows()) {
    std::visit([this, &row](auto member) { Make(*this, row, member); }, row.Holder);
    if (row.With.TabStop > 0) tabStops.push_back(&row);
  }

  // The Tab key's order: the Controls page's rows from top to bottom, then the Options page.
  std::sort(tabStops.begin(), tabStops.end(),
            [](const Row* a, const Row* b) { return a->With.TabStop < b->With.TabStop; });
  for (std::size_t i = 1; i < tabStops.size(); ++i)
    QWidget::setTabOrder(ControlTable::Made(*this, *tabStops[i - 1]), ControlTable::Made(*this, *tabStops[i]));

  // The window opens with the focus on the tab panel, where a click on a tab or a page
  // leaves it, and where neither the arrows nor the space bar held with them do
  // anything of their own. Left to Qt, the first activation would hand the focus to the
  // first control that the Tab key reaches, the size-mode button, which the space bar
  // presses.
  wTabPanel->setFocus(Qt::OtherFocusReason);
}
