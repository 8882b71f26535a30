// Which installed face sets a text asked for in one of the program's families.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/widgets/KitFont.h"

namespace {

TEST(KitFamily, TakesTheFamilyAskedForElseTheFirstInstalledStandIn) {
  struct Case {
    const char* asked;
    QStringList installed;
    const char* chosen;
  };
  const QStringList dejaVu = {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")};
  const Case cases[] = {
      // The real face wins wherever it is installed.
      {"Tahoma", dejaVu + QStringList{"Tahoma", "Liberation Sans"}, "Tahoma"},
      {"Arial", dejaVu + QStringList{"Liberation Sans", "Arial"}, "Arial"},
      // Faces with Arial's widths, in a fixed order whatever order they are listed in.
      {"Tahoma", dejaVu + QStringList{"Nimbus Sans", "Arimo", "Liberation Sans"}, "Liberation Sans"},
      {"Arial", dejaVu + QStringList{"Nimbus Sans", "Arimo"}, "Arimo"},
      {"Tahoma", dejaVu + QStringList{"DejaVu Sans Condensed", "Nimbus Sans"}, "Nimbus Sans"},
      {"Arial", dejaVu + QStringList{"DejaVu Sans Condensed"}, "DejaVu Sans Condensed"},
      // A narrow face is no stand-in: it would set the texts a fifth narrower.
      {"Tahoma", dejaVu + QStringList{"Liberation Sans Narrow", "DejaVu Sans Condensed"}, "DejaVu Sans Condensed"},
      // Names are told apart without regard to case, as the platform does.
      {"tahoma", QStringList{"LIBERATION SANS"}, "Liberation Sans"},
      // None of them: the family is left as asked, for the platform to set.
      {"Tahoma", dejaVu, "Tahoma"},
      {"Arial", {}, "Arial"},
      // A family the program does not stand in for is kept.
      {"Courier", dejaVu + QStringList{"Liberation Sans"}, "Courier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asked) + " among " + c.installed.join(QStringLiteral(", ")).toStdString());
    EXPECT_EQ(KitFamily(QString::fromLatin1(c.asked), c.installed), QString::fromLatin1(c.chosen));
  }
}

// The font still names the family asked for, so what reads it back finds "Tahoma";
// the face that sets the text is what the platform reports it drew with.
TEST(KitFont, NamesTheFamilyAskedForAndIsSetInItsStandIn) {
  const QFont font = KitFont(QStringLiteral("Tahoma"), 11, true, true);
  EXPECT_EQ(font.family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(font.pixelSize(), 11);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.underline());
  const QString face = KitFamily(QStringLiteral("Tahoma"), QFontDatabase::families());
  if (face != QLatin1String("Tahoma")) { EXPECT_EQ(QFontInfo(font).family(), face); }
}

TEST(KitFont, SystemIsThePlatformsGeneralFontAtTheSizeAsked) {
  const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QFont font = KitFont(QStringLiteral("System"), 14);
  EXPECT_EQ(font.family(), general.family());
  EXPECT_EQ(font.pixelSize(), 14);
  EXPECT_EQ(KitFont(QStringLiteral("System"), 0).pointSizeF(), general.pointSizeF());
}

}  // namespace
