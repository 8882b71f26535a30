/*
 * Compares the file types' accessors with a table of expected literals, field by field, and then
 * checks the one filter string that joins the image types. The expected filters are written out,
 * not built from the extensions, so a mistake in the joining shows up.
 */
#include <gtest/gtest.h>

#include "settings/FileTypes.h"

namespace {

struct TypeCase {
  const char* Accessor;
  const FileType& (*Get)();
  const char* Name;
  // Dotted and parted by semicolons; the filter holds the same list as patterns parted by spaces,
  // so ".bmp;.dib" becomes "(*.bmp *.dib)".
  const char* Extensions;
  const char* MacType;
  const char* MacCreator;
  const char* Filter;
};

const TypeCase kTypes[] = {
    {"lvx", FileTypesData::lvx, "lvx/binary", ".lvx", "PREF", "", "lvx/binary (*.lvx)"},
    {"Jpeg", FileTypesImage::Jpeg, "image/jpeg", ".jpg;.jpeg;.jpe;.jfif", "JPEG", "prvw",
     "image/jpeg (*.jpg *.jpeg *.jpe *.jfif)"},
    {"Png", FileTypesImage::Png, "image/png", ".png", "PNGf", "ogle", "image/png (*.png)"},
    {"ImageGif", FileTypesImage::ImageGif, "image/gif", ".gif", "GIFf", "prvw", "image/gif (*.gif)"},
    {"ImagePict", FileTypesImage::ImagePict, "image/pict", ".pict;.pic;.pct", "PICT", "ttxt",
     "image/pict (*.pict *.pic *.pct)"},
    {"ImageXBmp", FileTypesImage::ImageXBmp, "image/x-bmp", ".bmp;.dib", "BMPf", "ogle",
     "image/x-bmp (*.bmp *.dib)"},
};

}  // namespace

TEST(FileTypesTest, EachTypeCarriesItsValuesAndIsOneObject) {
  for (const TypeCase& c : kTypes) {
    SCOPED_TRACE(c.Accessor);
    const FileType& t = c.Get();
    // Compares addresses: an equal copy made on each call would fail.
    EXPECT_EQ(&t, &c.Get());
    EXPECT_EQ(t.Name, QString::fromLatin1(c.Name));
    EXPECT_EQ(t.Text(), QString::fromLatin1(c.Name));
    EXPECT_EQ(t.Extensions, QString::fromLatin1(c.Extensions));
    EXPECT_EQ(t.MacType, QString::fromLatin1(c.MacType));
    EXPECT_EQ(t.MacCreator, QString::fromLatin1(c.MacCreator));
    EXPECT_EQ(t.Filter(), QString::fromLatin1(c.Filter));
  }
  EXPECT_TRUE(FileTypesData::lvx().MacCreator.isEmpty());
}

TEST(FileTypesTest, PaletteDialogOffersTheFiveImageTypesInItsOrder) {
  // The order counts, and differs from the table's; Qt's file dialogs split filters at ";;".
  EXPECT_EQ(FileTypesImage::AllFilter(),
            QStringLiteral("image/gif (*.gif);;image/pict (*.pict *.pic *.pct);;image/png (*.png);;"
                           "image/x-bmp (*.bmp *.dib);;image/jpeg (*.jpg *.jpeg *.jpe *.jfif)"));
}
