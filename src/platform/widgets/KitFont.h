#pragma once

#include <QFont>
#include <QString>

// Fonts by family name and point size. The Windows families the program asks for
// ("Tahoma", "Arial") are rarely installed elsewhere: each falls back to the closest
// narrow sans-serif family present, so texts keep about the width they were laid
// out for. "System" is the platform's own general font.
QFont KitFont(const QString& family, int points, bool bold = false, bool underline = false);
