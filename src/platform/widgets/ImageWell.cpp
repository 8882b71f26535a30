/*
 * Centres what the label shows and stays out of focus handling.
 */
#include "platform/widgets/ImageWell.h"

ImageWell::ImageWell(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignCenter);
}
