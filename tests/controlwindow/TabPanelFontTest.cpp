// The tab panel's captions in the panel's own font.
#include <gtest/gtest.h>

#include <QTabBar>

#include "platform/widgets/TabPanel.h"
#include "platform/widgets/KitFont.h"

namespace {

std::string Families(const QFont& font) { return font.families().join(QStringLiteral(", ")).toStdString(); }

// The bar carries a style sheet of its own, which keeps a parent's font from
// reaching it: the captions showed in the platform's default font, not the panel's.
TEST(TabPanelFont, TheCaptionsTakeThePanelsFontWheneverItIsSet) {
  TabPanelWidget panel({QStringLiteral("Controls"), QStringLiteral("Options"), QStringLiteral("Keys")});
  panel.resize(190, 300);
  const QFont first = KitFont(QStringLiteral("Tahoma"), 11);
  panel.setFont(first);
  EXPECT_EQ(Families(panel.TabBar()->font()), Families(first));
  EXPECT_EQ(panel.TabBar()->font().pixelSize(), 11);
  const QFont second = KitFont(QStringLiteral("Arial"), 9, true);
  panel.setFont(second);
  EXPECT_EQ(Families(panel.TabBar()->font()), Families(second));
  EXPECT_EQ(panel.TabBar()->font().pixelSize(), 9);
  EXPECT_TRUE(panel.TabBar()->font().bold());
  // The bar is as tall as its captions ask for.
  EXPECT_EQ(panel.TabBar()->height(), panel.TabBar()->sizeHint().height());
}

}  // namespace
