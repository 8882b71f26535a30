/*
 * Clicks the form's buttons and judges it by what lands in the fixture's texts, pictures and
 * opened vectors, which the desktop hooks fill in place of the real clipboard and browser. The
 * form is a single instance reached through SingleWindow, so the helpers act on the same window
 * until it is closed. The capture rectangle is first checked as plain arithmetic; then whole
 * screenshots run with a grabber that notes the overlay's state at the moment the screen is read,
 * because that state is put back before the click returns.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <memory>

#include "TestDesktop.h"
#include "overlay/OverlayFixture.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/desktop/ScreenCapture.h"
#include "windows/AboutBox.h"
#include "windows/SupportWindow.h"
#include "windows/WindowsFixture.h"

// The problem-report form: the report's exact bytes on the clipboard, the screenshot
// of both windows' area without the overlay's frame, the tab pages it leaves, its
// links, and a fresh empty form after Close.

namespace {

// The expected reports are narrow literals, so both sides are compared as UTF-8 bytes.
QByteArray Bytes(const QString& text) { return text.toUtf8(); }

class SupportWindowTest : public WindowsTest {
 protected:
  static SupportWindow* Form() { return SingleWindow<SupportWindow>::Instance(); }
  static void Fill(const QString& name, const QString& email, const QString& os, const QString& firewall,
                   const QString& issue) {
    Form()->NameFld()->setText(name);
    Form()->EmailFld()->setText(email);
    Form()->ComputerOSFld()->setText(os);
    Form()->FirewallFld()->setText(firewall);
    Form()->IssueFld()->setPlainText(issue);
  }
  static void Press(const char* button) {
    auto* b = Form()->findChild<QPushButton*>(QString::fromLatin1(button));
    // A fatal assertion returns from Press alone: after a missing button the calling test still
    // runs on, so tests check texts.size() before indexing.
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
};

// Every line ends in a lone \r and a label keeps its trailing blank when its field is empty. Five
// fields, a blank line, the reference line, a blank line, the build code and a last blank line
// make ten.
TEST_F(SupportWindowTest, EmptyFormGivesTheTenLinesExactly) {
  Press("SupportCopyBttn");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Bytes(texts[0]), QByteArray("Name: \rEmail: \rOS: \rFirewall: \rIssue: \r\r"
                                        "Lunavarex Reference Information - Do Not Change: \r\r2011.12.08\r\r"));
}

TEST_F(SupportWindowTest, FieldsGoInAsTypedWithTheIssuesLineBreaks) {
  // The typed %1 would be replaced if the report were put together by chained arg() calls. The
  // backslash followed by n is two characters and must stay, while real line breaks become \r.
  // QTextDocument::toPlainText() turns U+00A0 into an ordinary blank, so that character shows
  // whether the issue is read in a way that keeps it.
  Fill(QStringLiteral("  Zoë Ångström  "), QStringLiteral("zoe@example.org"), QStringLiteral("Debian 12 / Linux 6.1"),
       QStringLiteral("ufw; \"strict\" 100% %1 \\n"),
       QStringLiteral("Line one\nLine two\n\n€ 5, a non-breaking\u00A0blank, 日本"));
  Press("SupportCopyBttn");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Bytes(texts[0]),
            QByteArray("Name:   Zoë Ångström  \r"
                       "Email: zoe@example.org\r"
                       "OS: Debian 12 / Linux 6.1\r"
                       "Firewall: ufw; \"strict\" 100% %1 \\n\r"
                       "Issue: Line one\rLine two\r\r€ 5, a non-breaking\u00A0blank, 日本\r"
                       "\r"
                       "Lunavarex Reference Information - Do Not Change: \r"
                       "\r"
                       "2011.12.08\r"
                       "\r"));
  // A long description stays whole.
  const QString longIssue(20000, QLatin1Char('x'));
  Form()->IssueFld()->setPlainText(longIssue);
  Press("SupportCopyBttn");
  // The first report is still in texts, so the long one is the last entry.
  EXPECT_TRUE(texts.back().contains(QStringLiteral("Issue: ") + longIssue + QLatin1Char('\r')));
}

TEST_F(SupportWindowTest, ReportReachesTheSystemClipboardByteForByte) {
  // Without the fixture's KeepingClipboard the copy goes on to Qt's own clipboard, which is read
  // back below.
  Desk().ClipboardInPlace = nullptr;
  Fill(QStringLiteral("Zoë"), QString(), QString(), QString(), QStringLiteral("a\nb"));
  Press("SupportCopyBttn");
  const QByteArray want("Name: Zoë\rEmail: \rOS: \rFirewall: \rIssue: a\rb\r\r"
                        "Lunavarex Reference Information - Do Not Change: \r\r2011.12.08\r\r");
  EXPECT_EQ(Bytes(QGuiApplication::clipboard()->text()), want);
}

TEST_F(SupportWindowTest, BuildCodeIsTheAboutBoxsOwnAndCopyMakesNoAboutBox) {
  Press("SupportCopyBttn");
  // Has to be asked before the Instance() call below, which makes the box.
  EXPECT_FALSE(SingleWindow<AboutBox>::Exists());
  const QStringList lines = texts.at(0).split(QLatin1Char('\r'));
  // Split at \r, entries 0 to 4 are the fields, 5 is blank, 6 the reference line, 7 blank and 8
  // the build code. This holds for a one-line issue; each further line in it would shift the
  // index.
  EXPECT_EQ(lines.at(8), SingleWindow<AboutBox>::Instance()->LXBuildCode()->text());
}

TEST_F(SupportWindowTest, CopyLeavesTheOptionsPage) {
  ControlWindow::Instance().TabPanel()->SetValue(2);
  Press("SupportCopyBttn");
  // Copying ends on page 1, whereas a screenshot ends on page 0.
  EXPECT_EQ(ControlWindow::Instance().TabPanel()->Value(), 1);
}

TEST_F(SupportWindowTest, LinksAreConstantsWhateverIsTyped) {
  // Each value carries something that has a meaning inside a URL: query separators, a parent path,
  // an encoded line break, a whole address.
  Fill(QStringLiteral("x?subject=y&body=z"), QStringLiteral("a@b.c"), QStringLiteral("../../etc"),
       QStringLiteral("%0A"), QStringLiteral("https://elsewhere.example.org/"));
  Press("SupportEmailBttn");
  Press("InstallFAQbttn");
  Press("GenSupportBttn");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:support@lunavarex.example.com")));
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://lunavarex.example.com/installfaq.htm")));
  EXPECT_EQ(opened[2], QUrl(QStringLiteral("https://lunavarex.example.com/faq.htm")));
}

// There are three ways out: hiding keeps the instance and its text, the Close button swaps it for
// a new hidden one, and the window's own close() leaves none.
TEST_F(SupportWindowTest, CloseLeavesAFreshEmptyHiddenForm) {
  SupportWindow* first = Form();
  EXPECT_TRUE(first->isVisible());
  Fill(QStringLiteral("Name"), QStringLiteral("Mail"), QStringLiteral("OS"), QStringLiteral("Wall"),
       QStringLiteral("Issue"));
  // Hidden and shown again (as a language re-application and the Help item do), the
  // form keeps what was typed.
  first->hide();
  Form()->show();
  EXPECT_EQ(Form(), first);
  EXPECT_EQ(Form()->NameFld()->text(), QStringLiteral("Name"));

  Press("SupportCloseBttn");
  // Exists() and Existing() only look, so the check cannot itself make the form it wants to find.
  ASSERT_TRUE(SingleWindow<SupportWindow>::Exists());
  SupportWindow* fresh = SingleWindow<SupportWindow>::Existing();
  EXPECT_NE(fresh, first);
  EXPECT_FALSE(fresh->isVisible());
  // Delivers the pending deferred deletes; a closed form still waiting for its own would be
  // counted by Alive too. The pointer first must not be used after this.
  FlushClosedWindows();
  EXPECT_EQ(Alive<SupportWindow>(), 1);
  for (QLineEdit* field : {fresh->NameFld(), fresh->EmailFld(), fresh->ComputerOSFld(), fresh->FirewallFld()})
    EXPECT_TRUE(field->text().isEmpty());
  EXPECT_TRUE(fresh->IssueFld()->toPlainText().isEmpty());

  // The close box leaves no form.
  fresh->close();
  EXPECT_FALSE(SingleWindow<SupportWindow>::Exists());
}

struct AreaCase {
  const char* what;
  QRect overlay, mainWindow;
  QList<QRect> screens;
  // An empty rectangle here means that any empty result will do.
  QRect want;
};

// First case: the left edge is min(500, 10) = 10, the top min(100, 50) = 50, the right max(848,
// 200) = 848 and the bottom max(324, 752) = 752, giving 838 x 702. With two screens the bottom,
// 924, is cut to 800 and not to the lower screen's 768, so the screens' bounding box does the
// cutting. An empty screen list cuts nothing.
TEST(SupportCaptureArea, UnionOfBothWindowsCutToTheScreens) {
  const QRect screen(0, 0, 1280, 800);
  const QRect mainWindow(10, 50, 190, 702);
  const AreaCase cases[] = {
      {"overlay right of the main window", QRect(500, 100, 348, 224), mainWindow, {screen}, QRect(10, 50, 838, 702)},
      {"overlay inside the main window", QRect(20, 60, 100, 100), mainWindow, {screen}, mainWindow},
      {"two apart: their bounding box", QRect(700, 500, 200, 100), QRect(10, 50, 190, 300), {screen},
       QRect(10, 50, 890, 550)},
      {"past the right edge", QRect(1100, 100, 348, 224), mainWindow, {screen}, QRect(10, 50, 1270, 702)},
      {"past the top left corner", QRect(-100, -50, 348, 224), mainWindow, {screen}, QRect(0, 0, 248, 752)},
      {"over two screens of unequal height", QRect(1200, 700, 348, 224), mainWindow,
       {screen, QRect(1280, 0, 1024, 768)}, QRect(10, 50, 1538, 750)},
      {"no screen known: nothing cut", QRect(500, 100, 348, 224), mainWindow, {}, QRect(10, 50, 838, 702)},
      {"wholly off the screens", QRect(-2000, -2000, 100, 100), QRect(-1500, -1500, 100, 100), {screen}, QRect()},
  };
  for (const AreaCase& c : cases) {
    const QRect got = SupportWindow::CaptureArea(c.overlay, c.mainWindow, c.screens);
    // Empty rectangles can differ in their coordinates, so equality would ask too much.
    if (c.want.isEmpty())
      EXPECT_TRUE(got.isEmpty()) << c.what;
    else
      EXPECT_EQ(got, c.want) << c.what;
  }
}

// A screen that records what was asked of it and what the overlay showed then.
class WatchingGrabber : public ScreenGrabber {
 public:
  struct Seen {
    QRect area;
    QString borderType;
    bool overlayVisible;
    QImage mask;
  };
  // The grabber does not own the vector: Desk() owns the grabber and the next Screenshot replaces
  // it, while the records must last for the whole test.
  explicit WatchingGrabber(std::vector<Seen>* grabs, bool empty, std::function<void()> during = {})
      : grabs_(grabs), empty_(empty), during_(std::move(during)) {}
  PicturePtr Grab(int left, int top, int width, int height) override {
    // The mask is copied deeply, so redrawing it with the frame afterwards cannot alter the
    // record.
    grabs_->push_back({QRect(left, top, width, height), CM::Figure.BorderType, CM::Pictures.o->Visible(), CM::Pictures.o->Mask()->Image().copy()});
    // Runs after the record is stored but before Grab returns, that is, in the middle of a
    // screenshot.
    if (during_) during_();
    if (empty_) return nullptr;
    PicturePtr picture = Picture::Create(width, height);
    picture->Image().fill(0xFF336699);
    return picture;
  }

 private:
  std::vector<Seen>* grabs_;
  bool empty_;
  std::function<void()> during_;
};

class SupportScreenshotTest : public WindowsTestOn<OverlayTest> {
 protected:
  void SetUp() override {
    WindowsTestOn<OverlayTest>::SetUp();
    // A fixed screen keeps the expected cut independent of the machine running the test.
    Desk().OnScreenAreas = [] { return QList<QRect>{QRect(0, 0, 1280, 800)}; };
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages.push_back(text); };
    // A ring with a light frame, the overlay hidden (as while the palette is open).
    WriteKit::SetText(Cw().CWBorder(), QStringLiteral("12"));
    CM::Figure.BorderType = LM::Text(LM::WordLineLight);
    O().Move(500, 100);
    // Comes after the ring width and border type are set, so that the mask carries the frame
    // FrameOn looks for.
    O().RedrawGrid();
    O().SetVisible(false);
    Cw().move(10, 50);
    Cw().TabPanel()->SetValue(2);
  }
  void Screenshot(bool empty, std::function<void()> during = {}) {
    Desk().ScreensInPlace = std::make_unique<WatchingGrabber>(&grabs, empty, std::move(during));
    SingleWindow<SupportWindow>::Instance()->findChild<QPushButton*>(QStringLiteral("ScreenshotBttn"))->click();
  }
  // The frame's light bars along the top, as they stand on the mask.
  static bool FrameOn(const QImage& mask) { return (mask.pixel(20, 3) & 0xFFFFFF) == 0xEEEEEE; }

  std::vector<WatchingGrabber::Seen> grabs;
  std::vector<QString> messages;
};

TEST_F(SupportScreenshotTest, CapturesBothWindowsWithoutTheFrameAndPutsItBack) {
  const QRect mw = Cw().geometry();
  // The fixture's 324 x 200 grid in a ring of 12.
  const QRect ov(500, 100, 324 + 24, 200 + 24);
  ASSERT_EQ(QRect(O().Left(), O().Top(), O().Width(), O().Height()), ov);
  ASSERT_TRUE(FrameOn(O().Mask()->Image()));
  Screenshot(false);

  ASSERT_EQ(grabs.size(), 1u);
  const int left = std::min(ov.left(), mw.left());
  const int top = std::min(ov.top(), mw.top());
  // Edges are x + width, since QRect::right() is one less. The overlay ends at 500 + 348 = 848 and
  // 100 + 224 = 324, inside the screen.
  const int right = std::min(1280, std::max(ov.x() + ov.width(), mw.x() + mw.width()));
  const int bottom = std::min(800, std::max(ov.y() + ov.height(), mw.y() + mw.height()));
  EXPECT_EQ(grabs[0].area, QRect(left, top, right - left, bottom - top));
  // While the screen was read: the overlay shown, without its frame.
  EXPECT_EQ(grabs[0].borderType, LM::Text(LM::WordNoBorder));
  EXPECT_TRUE(grabs[0].overlayVisible);
  EXPECT_FALSE(FrameOn(grabs[0].mask));
  // The picture on the clipboard, the frame back, the overlay left shown, the first page.
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].size(), grabs[0].area.size());
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
  EXPECT_TRUE(FrameOn(O().Mask()->Image()));
  // SetUp hid the overlay, so it is the screenshot that made it visible.
  EXPECT_TRUE(O().Visible());
  EXPECT_EQ(Cw().TabPanel()->Value(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(SupportScreenshotTest, EmptyCaptureSaysSoAndPutsNothingOnTheClipboard) {
  Screenshot(true);
  EXPECT_EQ(grabs.size(), 1u);
  EXPECT_TRUE(pictures.empty());
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(messages.size(), 1u);
  // The frame must come back on the failing path as well.
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
  EXPECT_TRUE(FrameOn(O().Mask()->Image()));
  EXPECT_EQ(Cw().TabPanel()->Value(), 0);

  // Both windows off every screen: nothing to read at all.
  Desk().OnScreenAreas = [] { return QList<QRect>{QRect(5000, 5000, 100, 100)}; };
  Screenshot(false);
  // Still the one grab from the first call: with an empty area the grabber is not asked, yet a
  // second message appears.
  EXPECT_EQ(grabs.size(), 1u);
  EXPECT_TRUE(pictures.empty());
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
}

TEST_F(SupportScreenshotTest, ScreenshotAskedForWhileOneRunsDoesNothing) {
  // The action is called again from inside Grab. Were it not turned away, it would reach Grab and
  // this callback again without end.
  Screenshot(false, [] { SingleWindow<SupportWindow>::Instance()->ScreenshotBttn_Action(); });
  EXPECT_EQ(grabs.size(), 1u);
  EXPECT_EQ(pictures.size(), 1u);
  // A nested run would have found the no-border type already set and could have restored that
  // instead.
  EXPECT_EQ(CM::Figure.BorderType, LM::Text(LM::WordLineLight));
  // And the next one runs again.
  Screenshot(false);
  EXPECT_EQ(grabs.size(), 2u);
}

}  // namespace
