#pragma once

#include <QString>
#include <functional>

class QObject;
class QLineEdit;
class QComboBox;
class QPlainTextEdit;
class QSlider;
class QCheckBox;

// Writes to controls from code. Every write sets the widget with its own signals
// blocked and then runs the control's bound change handler at once, also when the
// text or value is unchanged (a line edit, editable box or text area that already
// shows the text is left as it is, caret and selection included). A write made while
// that same control's handler is running (directly or through anything it calls) sets
// the widget and runs nothing. The user's own edits run the same handler once per
// change.
namespace WriteKit {

using Handler = std::function<void()>;

// Binds (or replaces) the change handler of a control and connects the signals by
// which the user changes it: QLineEdit::textEdited, QComboBox::currentTextChanged,
// QPlainTextEdit::textChanged, QSlider::valueChanged, QCheckBox::clicked.
void Bind(QObject* control, Handler handler);

// Runs the control's handler under its guard; nothing when none is bound or it is
// already running.
void RunHandler(QObject* control);
bool IsRunning(const QObject* control);

void SetText(QLineEdit* field, const QString& text);
void SetText(QComboBox* box, const QString& text);   // editable boxes: sets the edit text and
                                                     // makes the row of that text current when
                                                     // there is one; others: selects that row
void SetText(QPlainTextEdit* area, const QString& text);
void SetValue(QSlider* slider, int value);
void SetValue(QCheckBox* box, bool checked);

// Sets a widget without running anything: start-up values and list fills.
void SetQuietly(QLineEdit* field, const QString& text);
void SetQuietly(QComboBox* box, const QString& text);
void SetQuietly(QPlainTextEdit* area, const QString& text);
void SetQuietly(QSlider* slider, int value);
void SetQuietly(QCheckBox* box, bool checked);

// Makes an option box: editable, typed texts never inserted as rows, completion
// case-sensitive (or no completion at all when caseSensitiveCompletion is false),
// the mouse wheel does not change its row, and a typed or completed text that is one
// of its rows (exactly) makes that row current.
void ConfigureOptionBox(QComboBox* box, bool caseSensitiveCompletion);

}  // namespace WriteKit
