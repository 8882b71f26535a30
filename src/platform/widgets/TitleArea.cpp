/*
 * Wraps lines at the widget's width, so text needs no sideways scrolling.
 */
#include "platform/widgets/TitleArea.h"

TitleArea::TitleArea(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}
