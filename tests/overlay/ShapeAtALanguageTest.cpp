// A language chosen while no compositing manager runs, so that the overlay is cut to the
// shape of what it shows: the notes over the grid's border take the language's words, and
// only there can the shape change. The shape is made anew there alone, and is then what a
// shape made whole from the grid's mask gives.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QRegion>

#include "TestDesktop.h"
#include "overlay/OverlayPictures.h"
#include "platform/drawing/ShapeBits.h"
#include "settings/SettingsFixture.h"
#include "texts/LanguageFunctions.h"

namespace {

// A desktop where no compositing manager runs.
class NoCompositing : public CompositingWatch {
 public:
  bool Composited(const QWidget*) override { return false; }
};

class ShapeAtALanguage : public SettingsTest {
 protected:
  void SetUp() override {
    launch_ = false;
    SettingsTest::SetUp();
    Desk().CompositingInPlace = std::make_unique<NoCompositing>();
    CM::LaunchOverlay();
  }
};

// The shape of the mask's pixels that show, made whole from its record.
QRegion WholeShape(OverlayWindow& overlay) {
  BandBuffer band;
  const QImage bits = ShapeBits(overlay.Mask()->Drawn().get(), QSize(overlay.Width(), overlay.Height()),
                                FrameTable(true, overlay.Alpha()), band);
  return QRegion(QBitmap::fromImage(bits));
}

TEST_F(ShapeAtALanguage, ALanguageMakesTheShapeAnewOnlyWhereTheNotesChanged) {
  WriteKit::SetValue(Cw().CWIndicator(), true);
  WriteKit::SetText(Cw().CWGridWidth(), QStringLiteral("1200"));
  WriteKit::SetText(Cw().CWGridHeight(), QStringLiteral("800"));
  OverlayWindow& overlay = *CM::Pictures.o;
  ASSERT_TRUE(overlay.ShapedFallback()) << "the overlay is not cut to a shape";
  ASSERT_EQ(overlay.mask(), WholeShape(overlay));

  LM::LanguageGerman();
  ASSERT_TRUE(overlay.ShapedFallback());
  const long long area = static_cast<long long>(overlay.Width()) * overlay.Height();
  EXPECT_GT(overlay.ShapePainted(), 0) << "the notes' words did not change the shape";
  EXPECT_LT(overlay.ShapePainted(), area / 4) << "pixels whose shape was made anew, of the window's " << area;
  EXPECT_EQ(overlay.mask(), WholeShape(overlay));
}

}  // namespace
