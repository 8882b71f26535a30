/*
 * Runs a fixed-size support form that leads the user, step by step, through sending a problem
 * report by email. CreateControls lays out and wires all the controls; the Copy button then
 * gathers the fields into one text through IssueText and ReportText and puts it on the clipboard,
 * while the Screenshot button later puts a picture of the overlay and the main window there. The
 * two share that clipboard, so the report has to be pasted before the screenshot is taken, as the
 * order of the steps on the form says. Closing detaches the form from SingleWindow, and the Close
 * button then has a new, hidden one made.
 */
#include "overlay/OverlayPictures.h"
#include "windows/SupportWindow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

#include "overlay/FrameOff.h"
#include "overlay/MyOverlay.h"
#include "overlay/OptionsView.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/Links.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/desktop/ScreenCapture.h"
#include "platform/floating/PresentNow.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"
#include "windows/AboutBox.h"
#include "windows/WindowExtensions.h"

namespace CM = ControlModule;

namespace {

// The one line end used for the report and for the fixed texts. Label turns it into a line feed
// for display, and IssueText turns the editor's separators into it.
const QChar kCr = QLatin1Char('\r');

// The tab panel's pages as the form leaves them.
constexpr int kOptionsPage = 1;
// The page shown once a screenshot attempt is over, whether or not it gave a picture. Copying the
// report leaves the options page up instead.
constexpr int kFirstPage = 0;

// Where the column of the Copy, Email, Screenshot and Close buttons begins.
constexpr int kButtonsLeft = 500;

QFont SystemFont(int pixels, bool bold = false) { return KitFont(QStringLiteral("System"), pixels, bold); }

// Makes a control as a child of the parent, which then owns and deletes it, so the plain pointers
// kept by the form need no delete of their own.
template <typename W>
W* Make(QWidget* parent, const char* name, int left, int top, int width, int height, const QFont& font) {
  auto* control = new W(parent);
  control->setObjectName(QString::fromLatin1(name));
  // Each control takes its text size before its other settings.
  control->setFont(font);
  control->setGeometry(left, top, width, height);
  return control;
}

// The form was laid out for a narrower system font than most desktops have: a text
// that would not fit its place takes a smaller size, down to a floor, rather than
// being cut off or running into the next line.
constexpr int kSmallestText = 9;
// Tries the label's present size first and goes down a pixel at a time until the text fits both
// ways. A 14 pixel text may end at 14, 13 and so on to 9; if even 9 is too large, 9 stays. For a
// wrapped label the height usually decides, since a line too many overflows it; for an unwrapped
// one it is the width. A font already below the floor, or without a pixel size, skips the loop and
// is left as it is.
void FitInto(QLabel* label, int width) {
  QFont font = label->font();
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  // A little room for the label's own margins.
  const QRect room(0, 0, width - 2, label->height());
  for (int size = font.pixelSize(); size >= kSmallestText; --size) {
    font.setPixelSize(size);
    const QRect need = QFontMetrics(font).boundingRect(room, flags, label->text());
    if (need.width() <= room.width() && need.height() <= room.height()) break;
  }
  label->setFont(font);
}

// Texts whose lines end in carriage returns show those ends as line breaks; the
// break closing the last line shows nothing.
QLabel* Label(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& text,
              int size, bool bold, bool rightAligned) {
  auto* label = Make<QLabel>(parent, name, left, top, width, height, SystemFont(size, bold));
  label->setTextFormat(Qt::PlainText);
  // Closing returns go before the others are turned into line feeds: left in, the last one would
  // count as a further empty line, and FitInto would shrink a one-line text for no visible reason.
  QString shown = text;
  while (shown.endsWith(kCr)) shown.chop(1);
  shown.replace(kCr, QLatin1Char('\n'));
  label->setText(shown);
  label->setWordWrap(!rightAligned);
  label->setAlignment(rightAligned ? (Qt::AlignRight | Qt::AlignVCenter) : (Qt::AlignLeft | Qt::AlignTop));
  // Comes after the text, wrapping, alignment and geometry are set, because FitInto measures with
  // all of them.
  FitInto(label, width);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

QLineEdit* Field(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* field = Make<QLineEdit>(parent, name, left, top, width, height, SystemFont(12));
  field->setFrame(true);
  return field;
}

QPushButton* Button(QWidget* parent, const char* name, int left, int top, int width, int height,
                    const QString& caption, bool tahoma) {
  const QFont font = tahoma ? KitFont(QStringLiteral("Tahoma"), 11) : SystemFont(11);
  auto* button = Make<QPushButton>(parent, name, left, top, width, height, font);
  button->setText(caption);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SupportWindow::SupportWindow() : QWidget(nullptr) {
  setObjectName(QStringLiteral("SupportWindow"));
  setWindowTitle(QStringLiteral("Lunavarex Problem Report / Support Request"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  // The controls stand at fixed coordinates with no layout to move them, so the size must hold
  // them all: the right-hand column ends at 580 of 600, and the lowest line at 591 of 616.
  setFixedSize(600, 616);
  CreateControls();
}

void SupportWindow::CreateControls() {
  Label(this, "StaticText1", 19, 55, 561, 21,
        QStringLiteral("To report a problem or request help, please do the following for the best service:"), 14, true,
        false);
  wNameFld = Field(this, "NameFld", 185, 122, 395, 24);
  Label(this, "StaticText2", 19, 122, 140, 24, QStringLiteral("Name:"), 12, false, true);
  Label(this, "SupportStep1", 19, 88, 561, 22, QStringLiteral("Step 1) Complete the information below:") + kCr, 14,
        true, false);
  wEmailFld = Field(this, "EmailFld", 185, 157, 395, 24);
  Label(this, "StaticText4", 19, 157, 140, 24, QStringLiteral("Email Address:"), 12, false, true);
  Label(this, "StaticText5", 19, 193, 140, 24, QStringLiteral("Computer OS / Version:"), 12, false, true);
  wComputerOSFld = Field(this, "ComputerOSFld", 185, 193, 395, 24);
  Label(this, "StaticText6", 9, 229, 150, 24, QStringLiteral("Firewall / Security Software:"), 12, false, true);
  wFirewallFld = Field(this, "FirewallFld", 186, 230, 394, 24);
  Label(this, "StaticText7", 19, 266, 140, 24, QStringLiteral("Description of Issue: "), 12, false, true);

  wIssueFld = Make<QPlainTextEdit>(this, "IssueFld", 185, 266, 395, 94, SystemFont(12));
  wIssueFld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  wIssueFld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lines wrap at the field's width, so nothing runs out of sight sideways although the horizontal
  // scroll bar is off. Wrapping is for display alone and adds no line ends to the text that
  // IssueText reads.
  wIssueFld->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Tab moves on to the next control instead of going into the text.
  wIssueFld->setTabChangesFocus(true);

  wSupportEmailBttn = Button(this, "SupportEmailBttn", 500, 409, 80, 31, QStringLiteral("Email"), true);
  wSupportCopyBttn = Button(this, "SupportCopyBttn", 500, 375, 80, 31, QStringLiteral("Copy"), true);
  Label(this, "SupportStep2", 19, 379, 469, 22, QStringLiteral("Step 2) Click on the Copy button:") + kCr, 14, true,
        false);
  Label(this, "StaticText9", 19, 413, 469, 22,
        QStringLiteral("Step 3) Click on Email button or open your Email program:") + kCr, 14, true, false);
  Label(this, "SupportStep4", 19, 447, 469, 48,
        QStringLiteral("Step 4) Select the Paste option (Ctl-V) in your email program to paste the support request "
                       "into the body of your email.") +
            kCr,
        14, true, false);
  QLabel* step7 = Label(this, "SupportStep7", 19, 569, 561, 22,
        QStringLiteral("Step 7) Send your email to ") + Links::MailAddress().path() +
            QStringLiteral(".  Thank you.") + kCr,
        14, true, false);
  // The Close button lies over the end of this line: the text stops short of it.
  FitInto(step7, kButtonsLeft - 19 - 8);
  // Made after the line it overlaps, since a later sibling lies on top: the label still spans 19
  // to 580, and made in the other order it would cover the button. At 500 - 19 - 8 the text has
  // 473 pixels, which ends it 8 short of the button.
  wSupportCloseBttn = Button(this, "SupportCloseBttn", kButtonsLeft, 565, 80, 31, QStringLiteral("Close"), true);
  Label(this, "SupportStep5", 19, 494, 561, 22, QStringLiteral("Step 5) Click on the Screenshot button:") + kCr, 14,
        true, false);
  wScreenshotBttn = Button(this, "ScreenshotBttn", 500, 490, 80, 31, QStringLiteral("Screenshot"), true);
  Label(this, "SupportStep6", 19, 522, 469, 48,
        QStringLiteral("Step 6) If available, select the Paste Special or Paste Image option in your email program "
                       "to paste the screenshot image into your email.") +
            kCr,
        14, true, false);
  wInstallFAQbttn = Button(this, "InstallFAQbttn", 209, 7, 180, 35, QStringLiteral("Installation FAQ's"), false);
  wGenSupportBttn = Button(this, "GenSupportBttn", 400, 7, 180, 35, QStringLiteral("General Support FAQ's"), false);

  // The labels take no focus; the rest follow the form's reading order.
  const QList<QWidget*> order = {wInstallFAQbttn,   wGenSupportBttn, wNameFld,        wEmailFld,
                                 wComputerOSFld,    wFirewallFld,    wIssueFld,       wSupportCopyBttn,
                                 wSupportEmailBttn, wScreenshotBttn, wSupportCloseBttn};
  // Controls are made in another order than they are read, so the chain is set pair by pair from
  // the front; eleven controls give ten pairs. A new control has to be put into the list to get
  // its place.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  connect(wSupportEmailBttn, &QPushButton::clicked, this, [this] { SupportEmailBttn_Action(); });
  connect(wSupportCopyBttn, &QPushButton::clicked, this, [this] { SupportCopyBttn_Action(); });
  connect(wSupportCloseBttn, &QPushButton::clicked, this, [this] { SupportCloseBttn_Action(); });
  connect(wScreenshotBttn, &QPushButton::clicked, this, [this] { ScreenshotBttn_Action(); });
  connect(wInstallFAQbttn, &QPushButton::clicked, this, [this] { InstallFAQbttn_Action(); });
  connect(wGenSupportBttn, &QPushButton::clicked, this, [this] { GenSupportBttn_Action(); });
  // Close is also the cancel button.
  auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape goes through the button's click and so through SupportCloseBttn_Action, which also
  // makes the fresh hidden form. The title bar's close button runs closeEvent without that step.
  connect(cancel, &QShortcut::activated, wSupportCloseBttn, &QPushButton::click);
}

// Comes up where the platform puts a new window, the moment it is made.
void SupportWindow::Event_Open() { show(); }

// Returns the description with every kind of line end turned into a single carriage return, the
// form ReportText uses for its own lines.
QString SupportWindow::IssueText() const {
  // Raw, so that characters such as non-breaking blanks stay as typed; the editor
  // parts its lines with its own separators.
  QString text = wIssueFld->document()->toRawText();
  // The pair must go first: taken singly, its line feed would become a second return, and "a\r\nb"
  // would gain an empty line.
  text.replace(QStringLiteral("\r\n"), QString(kCr));
  text.replace(QLatin1Char('\n'), kCr);
  // The editor's raw text parts paragraphs with this character and breaks within a paragraph with
  // the next one, so text typed on two lines comes out as "one\rtwo".
  text.replace(QChar(QChar::ParagraphSeparator), kCr);
  text.replace(QChar(QChar::LineSeparator), kCr);
  return text;
}

// Works from its arguments alone and checks none of them: an empty field still gives its line,
// such as "Name: " and a return, so the report keeps the same order of headings. The issue may
// bring line ends of its own. The build code stands between two empty lines at the end.
QString SupportWindow::ReportText(const QString& name, const QString& email, const QString& os,
                                  const QString& firewall, const QString& issue) {
  QString report;
  report += QStringLiteral("Name: ") + name + kCr;
  report += QStringLiteral("Email: ") + email + kCr;
  report += QStringLiteral("OS: ") + os + kCr;
  report += QStringLiteral("Firewall: ") + firewall + kCr;
  report += QStringLiteral("Issue: ") + issue + kCr;
  report += kCr;
  report += QStringLiteral("Lunavarex Reference Information - Do Not Change: ") + kCr;
  report += kCr;
  report += AboutBox::BuildCode() + kCr;
  report += kCr;
  return report;
}

// Joins both rectangles into the smallest one round them and keeps the part that lies on the
// screens. An overlay at 0,0 of 1000 x 800 and a main window at 1900,100 of 200 x 300 join to 2100
// x 800; a single 1920 x 1080 screen cuts that to 1920 x 800. A null overlay rectangle adds
// nothing. With screens listed but none touched, the result is empty, which the caller must check.
QRect SupportWindow::CaptureArea(const QRect& overlay, const QRect& mainWindow, const QList<QRect>& screens) {
  const QRect both = overlay.united(mainWindow);
  if (screens.isEmpty()) return both;
  QRect onScreens;
  for (const QRect& screen : screens) onScreens = onScreens.united(both.intersected(screen));
  return onScreens;
}

void SupportWindow::SupportCopyBttn_Action() {
  Clipboard::SetText(ReportText(wNameFld->text(), wEmailFld->text(), wComputerOSFld->text(), wFirewallFld->text(),
                                IssueText()));
  OptionsView::ShowPage(kOptionsPage);
}

void SupportWindow::SupportEmailBttn_Action() { Links::Open(Links::MailAddress()); }

void SupportWindow::ScreenshotBttn_Action() {
  // The capture waits for the screen to catch up; nothing may start a second one meanwhile.
  if (capturing_) return;
  QWidget* const mainWindow = OptionsView::MainWindow();
  if (!mainWindow) return;
  // Set only after the main window is known to exist; set earlier, the return above would leave it
  // on and block later attempts.
  capturing_ = true;
  OptionsView::ShowPage(kOptionsPage);
  WindowExtensions::SetTopmost(*mainWindow, true);
  MyOverlay* o = CM::Pictures.o.get();
  // Stays null when there is no overlay, and the capture then covers the main window alone.
  QRect overlayArea;
  if (o) {
    o->SetVisible(true);
    o->ImageScrape();
    overlayArea = QRect(o->Left(), o->Top(), o->Width(), o->Height());
  }
  bool captured = false;
  {
    // Lives to the end of this block, so it spans the measuring, the presenting and the shot.
    // Moving any of these outside the braces would take it out of that span.
    const FrameOff frameOff;
    const QRect area = CaptureArea(overlayArea, mainWindow->geometry(), ScreenAreas());
    if (!area.isEmpty()) {
      // Both are presented after the changes above and right before the shot, so that the picture
      // shows their new state.
      if (o) PresentNow(*o);
      PresentNow(*mainWindow);
      // A failed capture gives a null picture; the clipboard then keeps what it held, and the
      // message below is shown.
      if (PicturePtr shot = ScreenshotRect(area.x(), area.y(), area.width(), area.height())) {
        Clipboard::SetPicture(shot->Image());
        captured = true;
      }
    }
  }
  OptionsView::ShowPage(kFirstPage);
  capturing_ = false;
  // Told only once the frame is back.
  if (!captured) Messages::Show(QStringLiteral("The screen could not be captured, so no picture was put on the clipboard."));
}

void SupportWindow::SupportCloseBttn_Action() {
  close();
  // The form just closed is gone: this makes a fresh, empty one and keeps it hidden.
  SingleWindow<SupportWindow>::Instance()->hide();
}

void SupportWindow::InstallFAQbttn_Action() { Links::Open(Links::InstallFaq()); }

void SupportWindow::GenSupportBttn_Action() { Links::Open(Links::Faq()); }

void SupportWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Gives up the single place only if this form still holds it, so closing a form that has been
  // replaced leaves its successor alone. The Close button relies on this: Instance() can make a
  // new form only once the place is free.
  if (SingleWindow<SupportWindow>::Existing() == this) SingleWindow<SupportWindow>::Release();
}
