// What a user does to the grid's size and its ring, in random sequences and in the two
// sequences that once left a grid below a pixel. After every step:
//   - the grid is at least 1 x 1 and the border at least 0;
//   - the overlay is the grid plus the ring on every side: the window, the module's
//     sizes and the pictures agree, and the size and border fields show them;
//   - the overlay is within the size limits (each side, the area);
//   - under a fixed aspect the grid's height is the one its width asks for, as far as
//     the limits let it be (past the area the width stays and the height is the
//     largest that fits);
//   - what the settings writer writes reads back through the program's own reader as
//     the state in force, and is written again byte for byte.
// A size that cannot carry the border in force keeps the grid asked for (at least 1 x 1,
// and within the limits on its own) and narrows the border to the widest ring that grid
// carries within the limits.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "controlwindow/ArrowKeys.h"
#include "controlwindow/OptionControls.h"
#include "menus/MenuCommands.h"
#include "menus/ViewPresets.h"
#include "overlay/LoweredSizeLimits.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/Numbers.h"
#include "platform/base/SingleWindow.h"
#include "platform/widgets/DigitField.h"
#include "settings/SettingsFixture.h"
#include "windows/ZoomWindow.h"

namespace {

namespace OC = OptionControls;
using OC::Option;

// The 8K limits of the program.
constexpr int kSide = 16384;
constexpr long long kArea = 7680LL * 4320;

// Fifteen hundred pixels a side at most, half a million in all: a grid and ring of a
// few hundred pixels reach the limits, and every picture stays small.
constexpr int kLoweredSide = 1500;
constexpr long long kLoweredArea = 500000;

class GridSizeSequences : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Desk().OnControlKey = [this] { return control_; };
    Desk().OnShiftKey = [this] { return shift_; };
    Desk().OnOptionKey = [this] { return option_; };
    Desk().OnSpaceBar = [this] { return space_; };
    Desk().OnPointer = [this] { return pointer_; };
  }

  static MyOverlay& O() { return *CM::Pictures.o; }

  // Selects the field's text and types over it, key by key, as a user does: each key
  // runs the field's handler with the text it leaves.
  static void Type(QLineEdit* field, const QString& keys) {
    field->selectAll();
    if (keys.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(field, keys);
    }
  }

  // The grid, the ring, the overlay, the fields and the limits agree; under a fixed
  // aspect the height is the width's.
  static ::testing::AssertionResult InForce() {
    const MyOverlay& o = O();
    const int gw = CM::Grid.GridWidth;
    const int gh = CM::Grid.GridHeight;
    const int b = CM::Grid.Border;
    const OverlaySizeLimits& limits = SizeLimits();
    std::ostringstream wrong;
    if (gw < 1 || gh < 1) wrong << "\n  a grid below a pixel";
    if (b < 0) wrong << "\n  a border below 0";
    const long long w = gw + 2LL * b;
    const long long h = gh + 2LL * b;
    if (o.Width() != w || o.Height() != h) wrong << "\n  the window is not the grid plus the ring";
    if (CM::Grid.OverlayWidth != o.Width() || CM::Grid.OverlayHeight != o.Height())
      wrong << "\n  the module's overlay size " << CM::Grid.OverlayWidth << " x " << CM::Grid.OverlayHeight
            << " is not the window's";
    for (const PicturePtr& picture : {O().Pict(), O().Mask()})
      if (!picture || picture->Width() != o.Width() || picture->Height() != o.Height())
        wrong << "\n  a picture not of the window's size";
    if (O().Pict() != CM::Pictures.p || O().Mask() != CM::Pictures.m) wrong << "\n  the window shows other pictures";
    if (w > limits.Side || h > limits.Side || w * h > limits.Area) wrong << "\n  past the size limits";
    ControlWindow& cw = Cw();
    if (cw.CWGridWidth()->text() != QString::number(gw) || cw.CWGridHeight()->text() != QString::number(gh) ||
        cw.CWBorder()->text() != QString::number(b))
      wrong << "\n  the fields show " << cw.CWGridWidth()->text().toStdString() << " x "
            << cw.CWGridHeight()->text().toStdString() << " ring " << cw.CWBorder()->text().toStdString();
    if (CM::Grid.GridXYOrigin != b - static_cast<int>(std::floor(CM::Grid.Brush / 2.0)))
      wrong << "\n  the grid's origin " << CM::Grid.GridXYOrigin << " is not the ring less half the line";
    if (CM::Grid.Aspect != 0 && std::isfinite(CM::Grid.Aspect)) {
      // The height the width asks for: width x aspect in landscape, width / aspect in
      // portrait, to the nearest pixel; then within the limits beside the width.
      const double asked = Round(gw * std::pow(CM::Grid.Aspect, 1 - 2 * CM::Grid.Orientation));
      long long height = static_cast<long long>(std::clamp(asked, 1.0, static_cast<double>(limits.Side)));
      if (gw * height > limits.Area) height = limits.Area / gw;
      if (gh != height) wrong << "\n  the aspect asks for a height of " << height;
    }
    if (wrong.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "grid " << gw << " x " << gh << " ring " << b << ", window "
                                         << o.Width() << " x " << o.Height() << ":" << wrong.str();
  }

  // Everything a settings file carries or its handlers derive but the line ratio: a
  // preset that leaves the ratio box as it is stores a phi of its own, a little coarser
  // than the box's, which no file carries.
  static std::vector<std::string> Carried() {
    std::vector<std::string> lines = Snapshot();
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("Ratio="); });
    return lines;
  }

  // What the writer writes is what the reader reads back, and written again the same.
  static ::testing::AssertionResult ReadsBack() {
    const std::vector<std::string> before = Carried();
    const QByteArray written = CM::EncodeSettings(CM::CaptureSettings());
    if (!CM::ReadSettingsBytes(written)) return ::testing::AssertionFailure() << "the reader refused the file";
    if (auto same = SameState(Carried(), before); !same) return same << "\n(after the file was read back)";
    if (CM::EncodeSettings(CM::CaptureSettings()) != written)
      return ::testing::AssertionFailure() << "read back, the settings are written differently";
    return ::testing::AssertionSuccess();
  }

  // One step of a sequence: its name, for the trace, and what it does.
  struct Step {
    std::string name;
    std::function<void()> run;
  };

  // Draws the next step. Modifier keys are held for a step now and then; the sizes
  // typed mostly stay near the lowered limits, where the ring and the grid compete.
  Step Next() {
    control_ = Chance(8);
    shift_ = Chance(10);
    option_ = Chance(10);
    space_ = false;
    const std::string held = control_ ? " (Control held)" : "";
    switch (Pick(18)) {
      case 0: case 1: {
        const QString typed = Size();
        const bool width = Chance(2);
        return {std::string(width ? "width" : "height") + " typed " + typed.toStdString() + held,
                [typed, width] { Type(width ? Cw().CWGridWidth() : Cw().CWGridHeight(), typed); }};
      }
      case 2: {
        const QString typed = Border();
        return {"border typed " + typed.toStdString() + held, [typed] { Type(Cw().CWBorder(), typed); }};
      }
      case 3: {
        const QString typed = Number(Pick(3) == 0 ? 999 : 40);
        return {"line width typed " + typed.toStdString() + held, [typed] { Type(Cw().CWBrush(), typed); }};
      }
      case 4:
        return SizeSteps();
      case 5:
        return RingSteps();
      case 6: {
        const QStringList presets = ViewPresets::EntryNames();
        const QString name = presets.at(Pick(static_cast<int>(presets.size())));
        return {"preset " + name.toStdString() + held, [name] { MenuCommands::Run(name); }};
      }
      case 7: {
        static const char* const kItems[] = {"BorderPixels0",       "BorderPixels50",        "BorderPixels100",
                                             "BorderPixels150",     "BorderPixelsPhiGrid",   "BorderPixelsPhiBorder"};
        const QString name = QLatin1String(kItems[Pick(6)]);
        return {"border item " + name.toStdString() + held, [name] { MenuCommands::Run(name); }};
      }
      case 8: {
        const QStringList words = OC::Entry(Option::CWAspect).Rows();
        static const char* const kTyped[] = {"0.5", "2", "3", "0.01", "100", "1e-6", "0", "-2", "1.5"};
        const QString aspect =
            Chance(2) ? words.at(Pick(static_cast<int>(words.size()))) : QString::fromLatin1(kTyped[Pick(9)]);
        return {"aspect " + aspect.toStdString() + held, [aspect] { OC::Write(Option::CWAspect, aspect); }};
      }
      case 9: {
        static const char* const kItems[] = {"AspectVariable", "AspectRatioPhi", "AspectRatio1",
                                             "OrientationLandscape", "OrientationPortrait"};
        const QString name = QLatin1String(kItems[Pick(5)]);
        return {"menu " + name.toStdString() + held, [name] { MenuCommands::Run(name); }};
      }
      case 10:
        if (Chance(2)) return {"aspect lock button" + held, [] { Cw().CWAspectLockBttn_Action(); }};
        return {"aspect button" + held, [] { Cw().CWAspectBttn_Action(); }};
      case 11: {
        static const char* const kFactors[] = {"50", "200", "150", "10", "1", "0.01", "400", "1000", "33.3", "0"};
        const QString factor = QLatin1String(kFactors[Pick(10)]);
        return {"zoom " + factor.toStdString() + "%" + held, [factor] {
                  MenuCommands::Run(QStringLiteral("ViewZoom"));
                  ZoomWindow* zoom = SingleWindow<ZoomWindow>::Instance();
                  zoom->ZoomFactorPercent()->setText(factor);
                  zoom->EnterButton()->click();
                }};
      }
      case 12:
        return ArrowKey();
      case 13:
        return Drag();
      case 14:
        return {"coordinates window shown or hidden" + held, [] { MenuCommands::Run(QStringLiteral("DataWindowOpen")); }};
      case 15: case 16:
        return FileRead();
      case 17:
        return {"reset to the default settings" + held, [] { MenuCommands::Run(QStringLiteral("Reset")); }};
    }
    return {"nothing", [] {}};
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int oneIn) { return Pick(oneIn) == 0; }
  QString Number(int most) { return QString::number(Pick(most + 1)); }

  // Sizes typed into a field of five digits: small ones, ones near the lowered limits,
  // and ones past every limit.
  QString Size() {
    switch (Pick(6)) {
      case 0: return Number(9);
      case 1: return Number(400);
      case 2: case 3: return Number(1600);
      case 4: return Number(99999);
      default: return QString();  // the field emptied
    }
  }
  // Borders typed into a field of four digits.
  QString Border() {
    switch (Pick(4)) {
      case 0: return Number(40);
      case 1: case 2: return Number(800);
      default: return Number(9999);
    }
  }

  // The arrows, buttons and wheels of the size rows, a few times over.
  Step SizeSteps() {
    using Handler = void (ControlWindow::*)();
    static const Handler kHandlers[] = {&ControlWindow::CWGridWidthArrow_Up,   &ControlWindow::CWGridWidthArrow_Down,
                                        &ControlWindow::CWGridHeightArrow_Up,  &ControlWindow::CWGridHeightArrow_Down,
                                        &ControlWindow::CWGridWidthBttn_Action, &ControlWindow::CWGridHeightBttn_Action};
    const int times = 1 + Pick(4);
    if (Chance(3)) {
      const bool width = Chance(2);
      const int dy = Chance(2) ? 1 : -1;
      return {std::to_string(times) + (width ? " width" : " height") + " wheel steps " + std::to_string(dy),
              [times, width, dy] {
                for (int i = 0; i < times; ++i)
                  width ? Cw().CWGridWidth_MouseWheel(0, 0, 0, dy) : Cw().CWGridHeight_MouseWheel(0, 0, 0, dy);
              }};
    }
    const int k = Pick(6);
    return {std::to_string(times) + " size steps of kind " + std::to_string(k), [times, k] {
              for (int i = 0; i < times; ++i) (Cw().*kHandlers[k])();
            }};
  }

  // The arrows, buttons and wheels of the border and line-width rows.
  Step RingSteps() {
    const int times = 1 + Pick(4);
    const int k = Pick(8);
    return {std::to_string(times) + " border or line-width steps of kind " + std::to_string(k), [times, k] {
              for (int i = 0; i < times; ++i) {
                switch (k) {
                  case 0: Cw().CWBorderArrow_Up(); break;
                  case 1: Cw().CWBorderArrow_Down(); break;
                  case 2: Cw().CWBorder_MouseWheel(0, 0, 0, -1); break;
                  case 3: Cw().CWBorder_MouseWheel(0, 0, 0, 1); break;
                  case 4: Cw().CWBorderBttn_Action(); break;
                  case 5: Cw().CWBrushArrow_Up(); break;
                  case 6: Cw().CWBrush_MouseWheel(0, 0, 0, -1); break;
                  default: Cw().CWBrushBttn_Action(); break;
                }
              }
            }};
  }

  // An arrow key in the main window, with the space bar (enlarge) or Alt (shrink) held.
  Step ArrowKey() {
    const int key = ArrowKeys::kLeft + Pick(4);
    const bool space = Chance(2);
    const int times = 1 + Pick(3);
    return {std::to_string(times) + " arrow key " + std::to_string(key) + (space ? " with space" : " with Alt"),
            [this, key, space, times] {
              space_ = space;
              option_ = !space;
              shift_ = false;
              for (int i = 0; i < times; ++i) Cw().Event_KeyDown(QString(QChar(key)));
            }};
  }

  // A drag of the overlay from near one of its corners or edges, by up to a few hundred
  // pixels either way.
  Step Drag() {
    const int fx = Pick(3);  // left, middle, right
    const int fy = Pick(3);
    const int dx = Pick(601) - 300;
    const int dy = Pick(601) - 300;
    return {"drag from " + std::to_string(fx) + "," + std::to_string(fy) + " by " + std::to_string(dx) + "," +
                std::to_string(dy),
            [this, fx, fy, dx, dy] {
              MyOverlay& o = *CM::Pictures.o;
              const auto at = [](int third, int side) { return third == 0 ? 1 : third == 1 ? side / 2 : side - 2; };
              const QPoint local(at(fx, o.Width()), at(fy, o.Height()));
              pointer_ = QPoint(1000, 1000);
              o.Event_MouseDown(local.x(), local.y());
              for (int i = 1; i <= 4; ++i) {
                pointer_ = QPoint(1000 + dx * i / 4, 1000 + dy * i / 4);
                o.Event_MouseDragged(local.x() + dx * i / 4, local.y() + dy * i / 4);
              }
              o.Event_MouseUp(local.x() + dx, local.y() + dy);
            }};
  }

  // A settings file of the state in force with sizes, a border, a line width, an
  // aspect and an orientation of its own, any of them absurd, opened by the user.
  Step FileRead() {
    CM::SettingsRecord r = CM::CaptureSettings();
    static const char* const kAbsurd[] = {"-5", "0", "", "abc", "99999999", "1e9", "-1e9", "2.5"};
    const auto value = [this](int most) {
      return Chance(5) ? QString::fromLatin1(kAbsurd[Pick(8)]) : Number(most);
    };
    if (!Chance(4)) r.Option(Option::CWGridWidth) = value(1600);
    if (!Chance(4)) r.Option(Option::CWGridHeight) = value(1600);
    if (!Chance(3)) r.Option(Option::CWBorder) = value(900);
    if (Chance(3)) r.Option(Option::CWBrush) = value(60);
    if (Chance(3)) {
      const QStringList words = OC::Entry(Option::CWAspect).Rows();
      r.Option(Option::CWAspect) = Chance(3) ? QStringLiteral("0.25") : words.at(Pick(static_cast<int>(words.size())));
    }
    if (Chance(3))
      r.Option(Option::CWOrientation) = LM::Text(Chance(2) ? LM::WordPortrait : LM::WordLandscape);
    std::ostringstream name;
    name << "file read: " << r.Option(Option::CWGridWidth).toStdString() << " x "
         << r.Option(Option::CWGridHeight).toStdString() << " ring " << r.Option(Option::CWBorder).toStdString()
         << " line " << r.Option(Option::CWBrush).toStdString() << " aspect "
         << r.Option(Option::CWAspect).toStdString() << " " << r.Option(Option::CWOrientation).toStdString();
    const QString path = DataPath(QStringLiteral("read.lvx"));
    const QByteArray bytes = CM::EncodeSettings(r);
    return {name.str(), [this, path, bytes] {
              WriteAll(path, bytes);
              OpenAsUser(path);
            }};
  }

  std::mt19937 random_;
  bool control_ = false;
  bool shift_ = false;
  bool option_ = false;
  bool space_ = false;
  QPoint pointer_{1000, 1000};
};

// The user brings back an overlay that less than 40 x 40 pixels of (all of it, when
// smaller) still show on the screen: the reader would put it back at its launch place.
void KeepOnTheScreen(MyOverlay& o) {
  const QRect overlay(o.Left(), o.Top(), o.Width(), o.Height());
  const QRect shown = QRect(0, 0, 1440, 900).intersected(overlay);
  if (shown.width() >= std::min(40, o.Width()) && shown.height() >= std::min(40, o.Height())) return;
  const QPoint launch = CM::OverlayLaunchPosition();
  o.Move(launch.x(), launch.y());
}

class RandomSequences : public GridSizeSequences, public ::testing::WithParamInterface<unsigned> {};

// 150 steps from the factory settings, each followed by the checks.
TEST_P(RandomSequences, KeepTheGridTheRingAndTheFileInStep) {
  const LoweredSizeLimits lowered(kLoweredSide, kLoweredArea);
  // 0 stands for the seed of the run's shuffle, so each run tries a sequence of its own.
  const unsigned seed = GetParam() != 0 ? GetParam() : ::testing::UnitTest::GetInstance()->random_seed();
  random_.seed(seed);
  ASSERT_TRUE(InForce()) << "at launch";
  std::deque<std::string> trace;
  for (int i = 0; i < 150; ++i) {
    const Step step = Next();
    trace.push_back(step.name);
    if (trace.size() > 12) trace.pop_front();
    step.run();
    control_ = shift_ = option_ = space_ = false;
    const auto steps = [&trace, seed, i, fixed = GetParam() != 0] {
      std::ostringstream text;
      text << "seed " << seed << (fixed ? "" : " (the run's --gtest_random_seed)") << ", step " << i
           << "; the last steps:";
      for (const std::string& name : trace) text << "\n  " << name;
      return text.str();
    };
    ASSERT_TRUE(InForce()) << steps();
    KeepOnTheScreen(O());
    ASSERT_TRUE(ReadsBack()) << steps();
    ASSERT_TRUE(InForce()) << steps() << "\n  (read back)";
  }
  EXPECT_TRUE(messages_.empty()) << messages_.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSequences, ::testing::Values(1u, 2u, 3u, 4u, 0u));

// The sequences that once left a grid below a pixel, worked by hand at the program's
// own limits (16384 a side, 7680 x 4320 = 33,177,600 pixels) from the factory's
// 324 x 200 grid with no ring:
//  - 1700 typed as the border, then 7000 as the width: a 7000 x 200 grid carries a
//    ring of at most 1544 (10088 x 3288 = 33,169,344 pixels; 1545 makes 10090 x 3290 =
//    33,196,100), so the border narrows to 1544 and the overlay is 10088 x 3288;
//  - 9999 typed as the border gives 2749, the widest ring the 324 x 200 grid carries;
//    then 600 typed as the width: grids 6 and 60 wide still carry it (5558 x 5698 =
//    31,669,484), one 600 wide at most 2681 (5962 x 5562 = 33,160,644; 2682 makes
//    5964 x 5564 = 33,183,696).
// The grid keeps the width typed, its height and its place on the screen; last.lvx
// stores it with the narrowed ring and reads back as the overlay in force.
TEST_F(GridSizeSequences, AWidthTheBorderCannotCarryNarrowsTheBorder) {
  struct Case {
    const char* border;
    const char* width;
    int typedBorder;
    int ring;
    int gridWidth;
  };
  const Case cases[] = {
      {"1700", "7000", 1700, 1544, 7000},
      {"9999", "600", 2749, 2681, 600},
  };
  ASSERT_EQ(SizeLimits().Side, kSide);
  ASSERT_EQ(SizeLimits().Area, kArea);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "border " << c.border << ", width " << c.width);
    CM::ResetAllSub();
    ASSERT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(324, 200));
    Type(Cw().CWBorder(), QLatin1String(c.border));
    ASSERT_EQ(CM::Grid.Border, c.typedBorder);
    ASSERT_TRUE(InForce());
    const QPoint grid(O().Left() + CM::Grid.Border, O().Top() + CM::Grid.Border);

    Cw().CWGridWidth()->selectAll();
    for (const char key : std::string(c.width)) {
      QTest::keyClick(Cw().CWGridWidth(), key);
      ASSERT_TRUE(InForce()) << "after " << key;
    }
    EXPECT_EQ(CM::Grid.GridWidth, c.gridWidth);
    EXPECT_EQ(CM::Grid.GridHeight, 200);
    EXPECT_EQ(CM::Grid.Border, c.ring);
    EXPECT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()),
              QRect(grid.x() - c.ring, grid.y() - c.ring, c.gridWidth + 2 * c.ring, 200 + 2 * c.ring));
    EXPECT_EQ(Cw().CWGridWidth()->text(), QLatin1String(c.width));
    EXPECT_EQ(Cw().CWBorder()->text(), QString::number(c.ring));

    CM::SaveLastSub();
    const QByteArray last = ReadAll(SettingsPath(QStringLiteral("last.lvx")));
    const std::optional<CM::SettingsRecord> stored = CM::DecodeSettings(last);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Option(Option::CWGridWidth), QLatin1String(c.width));
    EXPECT_EQ(stored->Option(Option::CWGridHeight), QStringLiteral("200"));
    EXPECT_EQ(stored->Option(Option::CWBorder), QString::number(c.ring));
    EXPECT_TRUE(ReadsBack());
  }
}

// The coordinates window rings the grid with at least 28 pixels and, hidden, gives the
// former border back, as far as the grid in force then carries it. With the lowered
// limits (1500 a side, 500,000 pixels) the 324 x 200 grid carries a ring of 150
// (624 x 500 = 312,000 pixels); 800 typed as the width while the window shows narrows
// it to 134 (1068 x 468 = 499,824; 135 makes 1070 x 470 = 502,900); hidden, the window
// asks for 150 again, which the 800 x 200 grid does not carry: the ring stays 134, and
// the grid where it stood throughout.
TEST_F(GridSizeSequences, TheCoordinatesWindowGivesBackTheBorderTheGridCarries) {
  const LoweredSizeLimits lowered(kLoweredSide, kLoweredArea);
  Type(Cw().CWBorder(), QStringLiteral("150"));
  ASSERT_EQ(CM::Grid.Border, 150);
  const QPoint grid(O().Left() + 150, O().Top() + 150);
  const auto gridAt = [] { return QPoint(O().Left() + CM::Grid.Border, O().Top() + CM::Grid.Border); };

  MenuCommands::Run(QStringLiteral("DataWindowOpen"));
  ASSERT_TRUE(DataWindow::Instance()->isVisible());
  EXPECT_EQ(CM::Grid.Border, 150);
  Type(Cw().CWGridWidth(), QStringLiteral("800"));
  EXPECT_EQ(CM::Grid.Border, 134);
  EXPECT_EQ(gridAt(), grid);
  ASSERT_TRUE(InForce());

  MenuCommands::Run(QStringLiteral("DataWindowOpen"));
  ASSERT_FALSE(DataWindow::Instance()->isVisible());
  EXPECT_EQ(CM::Grid.Border, 134);
  EXPECT_EQ(QSize(CM::Grid.GridWidth, CM::Grid.GridHeight), QSize(800, 200));
  EXPECT_EQ(gridAt(), grid);
  EXPECT_TRUE(InForce());
}

}  // namespace
