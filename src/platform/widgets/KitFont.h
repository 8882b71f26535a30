#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Fonts by family name and size. Sizes are pixels: the window's geometry was laid out
// for texts of that many pixels, so point sizes (which grow with the screen's dots per
// inch) would overflow the labels. "System" is the platform's own general font.
//
// The Windows families the program asks for ("Tahoma", "Arial") are rarely installed
// elsewhere, and the platform's own pick for a missing family is its default face,
// much wider than either: texts laid out for them lose their ends. Each is set
// instead in a face with its advance widths, named in a fixed list (KitFamily); the
// font's family() still names the family asked for.
QFont KitFont(const QString& family, int pixels, bool bold = false, bool underline = false);

// The family that sets a text asked for in `family`, given the installed families:
// the family itself when it is installed, else the first of its stand-ins that is,
// else `family` unchanged, which leaves the face to the platform. The stand-ins are
// listed, not searched for, so the choice depends on nothing but whether they are
// installed.
QString KitFamily(const QString& family, const QStringList& installed);
