// Right after the coordinates window opens, as a user opens it on the X display from
// the program's start, the screen shows the overlay's last redraw whole: its picture
// through its mask, every pixel laid over the window below, on a grid whose labels and
// texts stand along the overlay's edges. Without a compositing manager and with one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "app/App.h"
#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/widgets/IconButton.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;
using e2e::kBelowColour;
using e2e::WaitUntil;

// The settings folder is one of the test's own while it lives, so that the start
// finds no settings file: the program starts with the factory settings.
class OwnSettingsFolder {
 public:
  OwnSettingsFolder() : before_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path())); }
  ~OwnSettingsFolder() { qputenv("XDG_DATA_HOME", before_); }
  OwnSettingsFolder(const OwnSettingsFolder&) = delete;
  OwnSettingsFolder& operator=(const OwnSettingsFolder&) = delete;
  bool Valid() const { return dir_.isValid(); }

 private:
  QTemporaryDir dir_;
  QByteArray before_;
};

// The frame pixel the overlay shows, laid over the window below: each pixel of the
// picture with opacity Alpha x (255 - the mask's red) / 255; cut to a shape (no
// compositing manager), every pixel whose mask lets anything through at full strength.
QRgb Shown(QRgb pict, QRgb mask, double alpha, bool shaped) {
  const int red = qRed(mask);
  const int a = shaped ? (red < 255 && alpha > 0 ? 255 : 0) : static_cast<int>(std::lround(alpha * (255 - red)));
  const auto over = [a](int top, int below) { return (top * a + 127) / 255 + (below * (255 - a) + 127) / 255; };
  return qRgb(over(qRed(pict), qRed(kBelowColour)), over(qGreen(pict), qGreen(kBelowColour)),
              over(qBlue(pict), qBlue(kBelowColour)));
}

class OverlayCoordinatesWindowE2E : public e2e::E2ETest {
 protected:
  OverlayCoordinatesWindowE2E() : E2ETest({"xdotool"}) {}

  void Arrange() override {
    settings_ = std::make_unique<OwnSettingsFolder>();
    ASSERT_TRUE(settings_->Valid());
    // Below everything the program shows, over the whole screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(e2e::ShowBelow(below_, screen, kBelowColour, screen.topLeft() + QPoint(5, 5)));
    // The program's start, as main() runs it once the event loop turns.
    ControlWindow& window = ControlWindow::Instance();
    App::Event_Open();
    window.show();
    window.Event_Open();
    ASSERT_TRUE(WaitUntil([] { return CM::Pictures.o && CM::Pictures.o->isVisible(); }, kPatienceMs))
        << "the overlay never showed";
    // Well away from the overlay, which it would otherwise cover in part.
    window.move(e2e::kMainWindowAt);
  }
  void CleanUp() override {
    for (QMenu* menu : CWMenu::Instance().MenuBar()->findChildren<QMenu*>()) menu->hide();
    settings_.reset();
  }

  static MyOverlay& O() { return *CM::Pictures.o; }
  static ControlWindow& Cw() { return ControlWindow::Instance(); }

  // Clicks the entry of that name in a menu open on the screen.
  static ::testing::AssertionResult ClickEntry(QMenu* menu, const char* name) {
    QAction* entry = CWMenu::Instance().Item(QLatin1String(name));
    if (!entry) return ::testing::AssertionFailure() << "no menu entry " << name;
    return e2e::ClickAt(menu->mapToGlobal(menu->actionGeometry(entry).center()));
  }

  // Chooses the entry of that name from View, through the submenus named, by the
  // mouse on the X display: a click on the menu's title, the pointer on each submenu's.
  static ::testing::AssertionResult ChooseFromView(const char* entry, std::initializer_list<const char*> submenus = {}) {
    QMenuBar* bar = CWMenu::Instance().MenuBar();
    QMenu* menu = CWMenu::Instance().ViewMenu();
    if (auto clicked = e2e::ClickAt(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center())); !clicked)
      return clicked;
    if (!WaitUntil([menu] { return menu->isVisible(); }, kPatienceMs))
      return ::testing::AssertionFailure() << "the View menu did not open";
    for (const char* name : submenus) {
      QMenu* sub = CWMenu::Instance().Menu(QLatin1String(name));
      if (!sub) return ::testing::AssertionFailure() << "no submenu " << name;
      if (auto pointed = e2e::PointerTo(menu->mapToGlobal(menu->actionGeometry(sub->menuAction()).center())); !pointed)
        return pointed;
      if (!WaitUntil([sub] { return sub->isVisible(); }, kPatienceMs))
        return ::testing::AssertionFailure() << name << " did not open";
      menu = sub;
    }
    if (auto clicked = ClickEntry(menu, entry); !clicked) return clicked;
    if (!WaitUntil([] { return !CWMenu::Instance().ViewMenu()->isVisible() && !O().RenderPending(); }, kPatienceMs))
      return ::testing::AssertionFailure() << "the View menu stayed open";
    return ::testing::AssertionSuccess();
  }

  // Waits until the screen shows over the overlay's place exactly its picture through
  // its mask as the last redraw left them (outside the pointer's square, where the X
  // server may draw its cursor), and saves what the screen and the pictures show.
  ::testing::AssertionResult ScreenShowsTheLastRedraw(const QString& name) const {
    // The window takes a new size once the X server reports it, on a busy machine a while
    // after the redraw that asked for it.
    const auto sized = [](const PicturePtr& picture) {
      return QSize(picture->Width(), picture->Height()) == O().geometry().size();
    };
    if (!WaitUntil([&] { return sized(CM::Pictures.p) && sized(CM::Pictures.m); }, kPatienceMs))
      return ::testing::AssertionFailure() << "the pictures are not the overlay's size";
    const QRect place = O().geometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != &O() && window != below_.get() && window->isVisible() && window->windowType() != Qt::ToolTip &&
          window->frameGeometry().intersects(place))
        return ::testing::AssertionFailure() << window->objectName().toStdString() << " covers the overlay";
    }
    const QImage pict = CM::Pictures.p->Image();
    const QImage mask = CM::Pictures.m->Image();
    if (pict.size() != place.size() || mask.size() != place.size())
      return ::testing::AssertionFailure() << "the pictures are not the overlay's size";
    const bool shaped = O().ShapedFallback();
    QImage want(place.size(), QImage::Format_RGB32);
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x) want.setPixel(x, y, Shown(pict.pixel(x, y), mask.pixel(x, y), O().Alpha(), shaped));
    const QRect cursor(QCursor::pos() - place.topLeft() - QPoint(32, 32), QSize(64, 64));
    QImage shot;
    int off = -1;
    WaitUntil(
        [&] {
          shot = e2e::Capture(place);
          if (shot.size() != want.size()) return false;
          off = 0;
          for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
              if (!cursor.contains(x, y) && !e2e::Near(shot.pixel(x, y), want.pixel(x, y))) ++off;
          return off == 0;
        },
        kPatienceMs);
    e2e::SaveArtifact(shot, QStringLiteral("overlay-coordinates-window-%1-screen.png").arg(name));
    e2e::SaveArtifact(want, QStringLiteral("overlay-coordinates-window-%1-redraw.png").arg(name));
    if (off == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << off << " pixels on the screen are not the last redraw's";
  }

  std::unique_ptr<OwnSettingsFolder> settings_;
  std::unique_ptr<e2e::BelowWindow> below_;
};

// The price/time grid labels its rows and columns along the grid while the window
// shows, and writes its levels and percentages along the overlay's four edges, the
// bottom ones cut by it. Opened by the main window's button on a border of 0, the
// window widens the border to 28 and the overlay grows; closed, ringed with 50 pixels
// from View > Border Size and opened again by Ctrl+D, the overlay keeps its size and
// repaints what the labels changed.
TEST_F(OverlayCoordinatesWindowE2E, RightAfterItOpensTheScreenShowsTheLastRedrawWhole) {
  ASSERT_TRUE(ChooseFromView("ViewPriceTime"));
  ASSERT_EQ(Cw().CWShape()->currentText(), LM::Text(LM::WordPriceTime));
  ASSERT_EQ(CM::Grid.Border, 0);

  const QPoint button = Cw().CWDataWindowBttn()->mapToGlobal(Cw().CWDataWindowBttn()->rect().center());
  ASSERT_TRUE(e2e::ClickAt(button));
  ASSERT_TRUE(WaitUntil([] { return DataWindow::Exists() && DataWindow::Instance()->isVisible(); }, kPatienceMs))
      << "the button did not open the coordinates window";
  ASSERT_EQ(CM::Grid.Border, 28);
  EXPECT_TRUE(ScreenShowsTheLastRedraw(QStringLiteral("button")));

  ASSERT_TRUE(e2e::ClickAt(button));
  ASSERT_TRUE(WaitUntil([] { return !DataWindow::Instance()->isVisible(); }, kPatienceMs));
  ASSERT_TRUE(ChooseFromView("BorderPixels50", {"ViewBorder"}));
  ASSERT_EQ(CM::Grid.Border, 50);
  const QSize ringed = O().size();

  Cw().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Cw(), kPatienceMs));
  ASSERT_TRUE(e2e::Keys({QStringLiteral("ctrl+d")}));
  ASSERT_TRUE(WaitUntil([] { return DataWindow::Instance()->isVisible(); }, kPatienceMs))
      << "Ctrl+D did not open the coordinates window";
  ASSERT_EQ(CM::Grid.Border, 50);
  ASSERT_EQ(O().size(), ringed);
  EXPECT_TRUE(ScreenShowsTheLastRedraw(QStringLiteral("shortcut")));
}

}  // namespace
