#pragma once

#include <QString>

class QWidget;

// A control's help tag: the text kept as written (lines separated by carriage
// returns) and shown as its tool tip with the lines broken. Any window's controls
// carry one; the language switch rewrites them.
namespace HelpTag {

// Nothing happens for a null control.
void Set(QWidget* control, const QString& tag);
// The tag as written; empty for a null control or one without a tag.
QString Of(const QWidget* control);

}  // namespace HelpTag
