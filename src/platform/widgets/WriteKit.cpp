#include "platform/widgets/WriteKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSlider>

namespace WriteKit {
namespace {

// The handler of one control and its guard. A child of the control, so it goes
// with it; the lookup table forgets it in its destructor.
class HandlerSlot : public QObject {
 public:
  explicit HandlerSlot(QObject* control) : QObject(control), control_(control) { Slots().insert(control, this); }
  ~HandlerSlot() override { Slots().remove(control_); }

  static HandlerSlot* Of(const QObject* control) { return control ? Slots().value(control) : nullptr; }

  Handler handler;
  bool running = false;

 private:
  // Never destroyed: controls that outlive static destruction must still find it.
  static QHash<const QObject*, HandlerSlot*>& Slots() {
    static auto* table = new QHash<const QObject*, HandlerSlot*>;
    return *table;
  }

  const QObject* control_;
};

// Marks the slot as running for the handler's duration, also when the handler throws,
// and survives the handler deleting the control (and with it the slot).
class RunningGuard {
 public:
  explicit RunningGuard(HandlerSlot* slot) : slot_(slot) { slot->running = true; }
  ~RunningGuard() {
    if (slot_) slot_->running = false;
  }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  QPointer<HandlerSlot> slot_;
};

// Keeps the mouse wheel from stepping an option box's row; the wheel event goes on to
// the parent (a scrolling page still scrolls).
class WheelBlocker : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Wheel) {
      event->ignore();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// An editable box keeps its text apart from its current row: the row of the word it
// shows is made current, so that the drop-down opens on it and the arrow keys step from
// it. A text that is no row keeps the row (there is no "no row" that keeps the text).
// The box's signals are blocked or its text did not change: no handler runs for this.
void FollowTextWithRow(QComboBox* box) {
  const QString text = box->currentText();
  if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == text) return;
  const int row = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (row >= 0) box->setCurrentIndex(row);
}

void ConnectUserSignals(QObject* control, HandlerSlot* slot) {
  auto run = [control] { RunHandler(control); };
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(field, &QLineEdit::textEdited, slot, run);
  } else if (auto* box = qobject_cast<QComboBox*>(control)) {
    QObject::connect(box, &QComboBox::currentTextChanged, slot, run);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
    QObject::connect(area, &QPlainTextEdit::textChanged, slot, run);
  } else if (auto* slider = qobject_cast<QSlider*>(control)) {
    QObject::connect(slider, &QSlider::valueChanged, slot, run);
  } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
    QObject::connect(check, &QCheckBox::clicked, slot, run);
  }
}

}  // namespace

void Bind(QObject* control, Handler handler) {
  if (!control) return;
  HandlerSlot* slot = HandlerSlot::Of(control);
  if (!slot) {
    slot = new HandlerSlot(control);
    ConnectUserSignals(control, slot);
  }
  slot->handler = std::move(handler);
}

void RunHandler(QObject* control) {
  HandlerSlot* slot = HandlerSlot::Of(control);
  if (!slot || slot->running || !slot->handler) return;
  RunningGuard guard(slot);
  // A copy, so that a handler that rebinds its own control does not destroy the
  // function it is running in.
  const Handler handler = slot->handler;
  handler();
}

bool IsRunning(const QObject* control) {
  const HandlerSlot* slot = HandlerSlot::Of(control);
  return slot && slot->running;
}

void SetText(QLineEdit* field, const QString& text) {
  if (!field) return;
  SetQuietly(field, text);
  RunHandler(field);
}

void SetText(QComboBox* box, const QString& text) {
  if (!box) return;
  SetQuietly(box, text);
  RunHandler(box);
}

void SetText(QPlainTextEdit* area, const QString& text) {
  if (!area) return;
  SetQuietly(area, text);
  RunHandler(area);
}

void SetValue(QSlider* slider, int value) {
  if (!slider) return;
  SetQuietly(slider, value);
  RunHandler(slider);
}

void SetValue(QCheckBox* box, bool checked) {
  if (!box) return;
  SetQuietly(box, checked);
  RunHandler(box);
}

// The handler chains write the same texts back many times per drag step, keystroke and
// settings file: a text control that already shows the text keeps its caret, its
// selection and its layout, which setting it would reset and redo.
void SetQuietly(QLineEdit* field, const QString& text) {
  if (!field) return;
  if (field->text() == text) return;
  const QSignalBlocker blocker(field);
  field->setText(text);
}

void SetQuietly(QComboBox* box, const QString& text) {
  if (!box) return;
  // Only the box is blocked, not its line edit: the box follows its line edit's text
  // internally, and a stale copy there would make it miss or invent the next change.
  const QSignalBlocker blocker(box);
  if (!box->isEditable() || box->currentText() != text) box->setCurrentText(text);
  if (box->isEditable()) FollowTextWithRow(box);
}

void SetQuietly(QPlainTextEdit* area, const QString& text) {
  if (!area) return;
  if (area->toPlainText() == text) return;
  const QSignalBlocker blocker(area);
  area->setPlainText(text);
}

void SetQuietly(QSlider* slider, int value) {
  if (!slider) return;
  const QSignalBlocker blocker(slider);
  slider->setValue(value);
}

void SetQuietly(QCheckBox* box, bool checked) {
  if (!box) return;
  const QSignalBlocker blocker(box);
  box->setChecked(checked);
}

void ConfigureOptionBox(QComboBox* box, bool caseSensitiveCompletion) {
  if (!box) return;
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  if (caseSensitiveCompletion) {
    if (!box->completer()) box->setCompleter(new QCompleter(box->model(), box));
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
  } else {
    box->setCompleter(nullptr);
  }
  bool configured = false;
  for (QObject* child : box->children()) configured = configured || dynamic_cast<WheelBlocker*>(child) != nullptr;
  if (configured) return;
  auto* blocker = new WheelBlocker(box);
  box->installEventFilter(blocker);
  // What the user types or completes. The box announces the new edit text before its
  // current text, so the row is current before the handler runs.
  QObject::connect(box, &QComboBox::editTextChanged, blocker, [box] { FollowTextWithRow(box); });
}

}  // namespace WriteKit
