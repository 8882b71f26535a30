/*
 * Stores the untouched tag in a dynamic property, which Of reads back, and gives the tooltip a
 * copy with newlines for carriage returns.
 */
#include "platform/widgets/HelpTag.h"

#include <QVariant>
#include <QWidget>

namespace HelpTag {

void Set(QWidget* control, const QString& tag) {
  if (!control) return;
  control->setProperty("helpTag", tag);
  QString shown = tag;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  control->setToolTip(shown);
}

QString Of(const QWidget* control) { return control ? control->property("helpTag").toString() : QString(); }

}  // namespace HelpTag
