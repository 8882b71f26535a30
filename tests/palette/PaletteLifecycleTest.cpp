// The palette window and its instructions window as windows: where they open, what
// they keep when closed, minimised and restored, the overlay hidden while the
// palette shows, the palette button and the Instructions button.
#include <QPlainTextEdit>

#include "palette/PaletteFixture.h"
#include "texts/ReplacedWords.h"

namespace {

using PaletteLifecycleTest = PaletteTest;

// Looks the window up without making one, where the fixture's W() goes through Instance(). The
// tests below ask whether a window exists at all, so the lookup itself must not create it.
PaletteWindow* Existing() { return SingleWindow<PaletteWindow>::Existing(); }
PaletteHelpWindow* Help() { return SingleWindow<PaletteHelpWindow>::Existing(); }

TEST_F(PaletteLifecycleTest, PaletteButtonShowsTheWindowAtItsPlaceOverAHiddenOverlay) {
  LM::Choice.LanguageSetting = QStringLiteral("English");
  // Shown first, so that the hidden overlay checked after the press is the button's doing and not
  // simply how the test began.
  O().SetVisible(true);
  ASSERT_FALSE(SingleWindow<PaletteWindow>::Exists());
  Cw().CWPaletteWindowBttn_Action();
  ASSERT_NE(Existing(), nullptr);
  EXPECT_TRUE(Existing()->isVisible());
  EXPECT_EQ(Existing()->pos(), QPoint(100, 100));
  EXPECT_FALSE(O().Visible());
  EXPECT_TRUE(CM::Places.VisibleStatusPW);
  EXPECT_EQ(reapplied, 0);

  // Pressed again while open: hidden and shown again, the same window.
  PaletteWindow* first = Existing();
  Cw().CWPaletteWindowBttn_Action();
  EXPECT_EQ(Existing(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(O().Visible());
  EXPECT_TRUE(CM::Places.VisibleStatusPW);
}

TEST_F(PaletteLifecycleTest, OpeningReappliesAnyLanguageButEnglish) {
  struct Case {
    const char* language;
    // Expected count of OnReapplyLanguage calls for one opening. An empty setting counts as a
    // language other than English, so it expects 1, as German does.
    int reapplied;
  } cases[] = {{"", 1}, {"German", 1}, {"English", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    LM::Choice.LanguageSetting = QString::fromLatin1(c.language);
    // The counter lives in the fixture and runs on across cases, so each case starts it from zero.
    reapplied = 0;
    Cw().CWPaletteWindowBttn_Action();
    EXPECT_EQ(reapplied, c.reapplied);
    EXPECT_TRUE(Existing()->isVisible());
    EXPECT_FALSE(O().Visible());
    // The window has to be gone before the next case. Otherwise the next press would meet an
    // existing window instead of opening a new one.
    Existing()->close();
    DeliverDeletes();
  }
}

TEST_F(PaletteLifecycleTest, CloseKeepsThePositionShowsTheOverlayAndDiscardsTheWindow) {
  Cw().CWPaletteWindowBttn_Action();
  Existing()->move(300, 250);
  // Called only to use up the redraws counted so far, so that the 1 expected after close() comes
  // from closing alone.
  Redraws();
  EXPECT_TRUE(Existing()->close());
  EXPECT_EQ(CM::Places.PositionPWLeft, 300);
  EXPECT_EQ(CM::Places.PositionPWTop, 250);
  EXPECT_FALSE(CM::Places.VisibleStatusPW);
  EXPECT_TRUE(O().Visible());
  EXPECT_EQ(Redraws(), 1);
  // close() only queues the deletion. Until the posted DeferredDelete event is delivered, the
  // window object still exists.
  DeliverDeletes();
  EXPECT_FALSE(SingleWindow<PaletteWindow>::Exists());

  // Made anew at the kept place, with its start values.
  Cw().CWPaletteWindowBttn_Action();
  EXPECT_EQ(Existing()->pos(), QPoint(300, 250));
  EXPECT_EQ(Existing()->SliderColor1()->value(), 38);
  EXPECT_FALSE(O().Visible());
}

TEST_F(PaletteLifecycleTest, ClosingShowsTheGridInThePickedColour) {
  Cw().CWPaletteWindowBttn_Action();
  SetSliders(0, 85, 511, 511);
  // Columns are 29 pixels apart, so x = 40 falls in column 1 (from 29), and y = 10 in the upper
  // half of row 0. That cell is Color 1 itself: hue 0/255 with saturation and value 511/511 gives
  // 0xFF0000.
  Existing()->Canvas1_MouseDown(40, 10);
  Existing()->close();
  EXPECT_TRUE(O().Visible());
  EXPECT_EQ(PictAt(100, 50), Color::FromHex(0xFF0000));
}

TEST_F(PaletteLifecycleTest, MinimiseShowsTheOverlayAndRestoreGoesBackToTheKeptPlace) {
  CM::Places.PositionPWLeft = 120;
  CM::Places.PositionPWTop = 140;
  Cw().CWPaletteWindowBttn_Action();
  PaletteWindow* w = Existing();
  w->move(400, 300);  // moved, not closed: the kept place stays
  Redraws();

  // Only the minimised bit is added; the other state flags stay as they are.
  w->setWindowState(w->windowState() | Qt::WindowMinimized);
  EXPECT_FALSE(CM::Places.VisibleStatusPW);
  EXPECT_TRUE(O().Visible());
  EXPECT_EQ(Redraws(), 1);
  EXPECT_EQ(CM::Places.PositionPWLeft, 120);  // minimising keeps no position

  w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  EXPECT_TRUE(CM::Places.VisibleStatusPW);
  EXPECT_FALSE(O().Visible());
  // Restoring moves the window to the stored place, not to (400, 300) where it stood when
  // minimised, because neither the move nor minimising wrote to CM::Places.
  EXPECT_EQ(w->pos(), QPoint(120, 140));
  EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);

  // The main window's restore calls the event directly.
  w->setWindowState(w->windowState() | Qt::WindowMinimized);
  // The minimised flag is still set here, so the event has to clear it itself as well as hide the
  // overlay.
  w->Event_Restore();
  EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(CM::Places.VisibleStatusPW);
  EXPECT_FALSE(O().Visible());
}

TEST_F(PaletteLifecycleTest, InstructionsToggleAndTakeTheLanguageInForce) {
  LM::Choice.LanguageSetting.clear();
  Cw().CWPaletteWindowBttn_Action();
  // Opening the palette under a cleared setting has already reapplied the language once. The reset
  // leaves the 1 expected below to the Instructions button.
  reapplied = 0;
  EXPECT_FALSE(SingleWindow<PaletteHelpWindow>::Exists());

  Existing()->HelpPaletteBttn_Action();
  ASSERT_NE(Help(), nullptr);
  EXPECT_TRUE(Help()->isVisible());
  EXPECT_TRUE(CM::Places.VisibleStatusPH);
  EXPECT_TRUE(CM::Places.VisibleStatusPW);
  EXPECT_EQ(reapplied, 1);
  const QString joined = LM::Text(LM::WordPWHelp1) + "\r\r" + LM::Text(LM::WordPWHelp2) + "\r\r" +
                         LM::Text(LM::WordPWHelp3) + "\r\r" + LM::Text(LM::WordPWHelp4) + "\r\r" +
                         LM::Text(LM::WordPWHelp5) + "\r\r" + LM::Text(LM::WordPWHelp6) + "\r\r" +
                         LM::Text(LM::WordPWHelp7) + "\r\r" + LM::Text(LM::WordPWHelp8);
  EXPECT_EQ(Help()->Instructions(), joined);
  // The text edit turns each carriage return into a paragraph break, which toPlainText() gives
  // back as a newline. Hence "\n\n" here against "\r\r" in the joined string.
  EXPECT_TRUE(Help()->PWInstructions()->toPlainText().startsWith(LM::Text(LM::WordPWHelp1) + "\n\n" +
                                                                 LM::Text(LM::WordPWHelp2)));

  Existing()->HelpPaletteBttn_Action();
  EXPECT_FALSE(Help()->isVisible());
  EXPECT_FALSE(CM::Places.VisibleStatusPH);
  EXPECT_TRUE(CM::Places.VisibleStatusPW);

  // In English the text stays what the window holds, here the other language's.
  LM::Choice.LanguageSetting = QStringLiteral("English");
  // Makes a fresh reading of the texts visible: had the window taken them again, its instructions
  // would begin with CHANGED and no longer equal the joined string.
  const ReplacedWords words{{LM::WordPWHelp1, QStringLiteral("CHANGED")}};
  reapplied = 0;
  Existing()->HelpPaletteBttn_Action();
  EXPECT_EQ(Help()->Instructions(), joined);
  EXPECT_EQ(reapplied, 0);
  EXPECT_TRUE(Help()->isVisible());
}

TEST_F(PaletteLifecycleTest, InstructionsWindowIsMadeHiddenWithTheEnglishTextAndKeepsItsPlace) {
  LM::Choice.LanguageSetting = QStringLiteral("English");
  Cw().CWPaletteWindowBttn_Action();
  // Instance() makes the window without showing it, so its start state can be checked before the
  // button is pressed.
  PaletteHelpWindow* help = SingleWindow<PaletteHelpWindow>::Instance();
  EXPECT_FALSE(help->isVisible());
  EXPECT_EQ(help->pos(), QPoint(100, 100));
  EXPECT_EQ(help->size(), QSize(600, 468));
  EXPECT_EQ(help->Instructions(), PaletteHelpWindow::EnglishInstructions());
  // Eight sections joined by a separator give seven separators.
  EXPECT_EQ(help->Instructions().count(QStringLiteral("\r\r")), 7);
  EXPECT_EQ(help->PWInstructions()->geometry(), QRect(9, 14, 582, 446));
  EXPECT_TRUE(help->PWInstructions()->isReadOnly());

  Existing()->HelpPaletteBttn_Action();
  help->move(220, 260);
  help->close();
  EXPECT_EQ(CM::Places.PositionPHLeft, 220);
  EXPECT_EQ(CM::Places.PositionPHTop, 260);
  EXPECT_FALSE(CM::Places.VisibleStatusPH);
  // This destroys the window, so the help pointer must not be used from here on. The checks below
  // look the new window up through Help().
  DeliverDeletes();
  EXPECT_FALSE(SingleWindow<PaletteHelpWindow>::Exists());

  Existing()->HelpPaletteBttn_Action();
  ASSERT_NE(Help(), nullptr);
  EXPECT_TRUE(Help()->isVisible());
  EXPECT_EQ(Help()->pos(), QPoint(220, 260));
  EXPECT_TRUE(CM::Places.VisibleStatusPH);
}

}  // namespace
