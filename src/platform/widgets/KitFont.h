#pragma once

#include <QFont>
#include <QString>

// Fonts by family name and size. Sizes are pixels: the window's geometry was laid out
// for texts of that many pixels, so point sizes (which grow with the screen's dots per
// inch) would overflow the labels. The Windows families the program asks for
// ("Tahoma", "Arial") are rarely installed elsewhere: each falls back to the closest
// narrow sans-serif family present, so texts keep about the width they were laid
// out for. "System" is the platform's own general font.
QFont KitFont(const QString& family, int pixels, bool bold = false, bool underline = false);
