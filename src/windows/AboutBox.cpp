#include "windows/AboutBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/drawing/IconStore.h"
#include "platform/desktop/Links.h"
#include "platform/base/WindowStateTurn.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/KitFont.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "texts/TextTargets.h"

namespace CM = ControlModule;

namespace {

constexpr int kButtonTextSize = 11;

QString Shown(QString text) { return text.replace(QLatin1Char('\r'), QLatin1Char('\n')); }

}  // namespace

// Lines end in a carriage return; an empty line parts the paragraphs.
QString AboutBox::Notice() {
  const QChar cr = QLatin1Char('\r');
  return QStringLiteral("Copyright 2009-2011 Lunavarex Software. All rights reserved.") + cr +
         QStringLiteral("Designed and developed by the Lunavarex team.") + cr + cr +
         QStringLiteral("We welcome your comments and suggestions, and reports of anything that does not work "
                        "as it should: please write to ") +
         Links::MailAddress().path() + QStringLiteral(".") + cr + cr +
         QStringLiteral("The most recent version of Lunavarex is always available from our download page, ") +
         Links::Download().toString() + QStringLiteral(".") + cr;
}

namespace {

QPushButton* MakeButton(QWidget* parent, const char* name, int left, const QString& caption) {
  auto* button = new FitPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 342, 80, 31);
  button->setFont(KitFont(QStringLiteral("Tahoma"), kButtonTextSize));
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, const QFont& font,
                  Qt::Alignment align) {
  auto* label = new FitLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(align);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

// Re-applies the language in force to the windows that exist, as the making of an
// about box does whenever the language is not English. It goes through the same
// re-application that reading a settings file uses.
void ReapplyLanguageOnOpen() { CM::ReapplyStoredLanguage(); }

}  // namespace

const QString& AboutBox::VersionText() {
  static const QString text = QStringLiteral("Lunavarex 1.618");
  return text;
}

const QString& AboutBox::BuildCode() {
  static const QString code = QStringLiteral("2011.12.08");
  return code;
}

AboutBox::AboutBox() : QWidget(nullptr) {
  TextSteps::RegisterWindow(TextSteps::Holder::AboutBox,
                            []() -> QWidget* { return SingleWindow<AboutBox>::Existing(); });
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Lunavarex"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(290, 386);
  // Over this window the pointer is the standard arrow.
  setCursor(Qt::ArrowCursor);

  wAWNoticeText = MakeLabel(this, "AWNoticeText", QRect(15, 54, 250, 276), Shown(Notice()),
                            KitFont(QStringLiteral("System"), 11), Qt::AlignLeft | Qt::AlignTop);
  wAWNoticeText->setWordWrap(true);
  wAWCloseBttn = MakeButton(this, "AWCloseBttn", 194, QStringLiteral("Close"));
  wAWCloseBttn->setDefault(true);
  wAWDownloadBttn = MakeButton(this, "AWDownloadBttn", 105, QStringLiteral("Download"));
  wAWEmailBttn = MakeButton(this, "AWEmailBttn", 15, QStringLiteral("Email"));
  wVersion = MakeLabel(this, "Version", QRect(16, 8, 211, 25), VersionText(),
                       KitFont(QStringLiteral("System"), 16, true), Qt::AlignLeft | Qt::AlignVCenter);
  wLXBuildCode = MakeLabel(this, "LXBuildCode", QRect(214, 35, 53, 13), BuildCode(),
                           KitFont(QStringLiteral("System"), 9), Qt::AlignRight | Qt::AlignVCenter);

  wAWLogo = new QLabel(this);
  wAWLogo->setObjectName(QStringLiteral("AWLogo"));
  wAWLogo->setGeometry(248, 2, 32, 32);
  wAWLogo->setScaledContents(true);
  wAWLogo->setPixmap(IconStore::Icon(QStringLiteral("lxlogo48")));

  setTabOrder(wAWCloseBttn, wAWDownloadBttn);
  setTabOrder(wAWDownloadBttn, wAWEmailBttn);

  connect(wAWCloseBttn, &QPushButton::clicked, this, [this] { AWCloseBttn_Action(); });
  connect(wAWDownloadBttn, &QPushButton::clicked, this, [this] { AWDownloadBttn_Action(); });
  connect(wAWEmailBttn, &QPushButton::clicked, this, [this] { AWEmailBttn_Action(); });
}

void AboutBox::MoveToRememberedPosition() { move(CM::Places.PositionAWLeft, CM::Places.PositionAWTop); }

void AboutBox::Event_Open() {
  // Placed before it first shows, so that it never flashes where the platform would
  // have put it.
  MoveToRememberedPosition();
  show();
  AWNoticeText_Open();
  update();
}

void AboutBox::AWNoticeText_Open() {
  // An empty setting (no language chosen yet) counts as not English.
  if (LanguageModule::Choice.LanguageSetting != QLatin1String("English")) ReapplyLanguageOnOpen();
}

void AboutBox::AWCloseBttn_Action() {
  close();
  // The box just closed is gone: this makes a fresh one at the remembered place,
  // which the next About command shows.
  SingleWindow<AboutBox>::Instance()->hide();
  CM::Places.VisibleStatusAW = false;
}

void AboutBox::AWDownloadBttn_Action() { Links::Open(Links::Download()); }

void AboutBox::AWEmailBttn_Action() { Links::Open(Links::MailAddress()); }

void AboutBox::Event_Close() {
  CM::Places.PositionAWTop = y();
  CM::Places.PositionAWLeft = x();
  hide();
  CM::Places.VisibleStatusAW = false;
}

void AboutBox::Event_Restore() { MoveToRememberedPosition(); }

void AboutBox::closeEvent(QCloseEvent* event) {
  event->accept();
  // A box already let go (closed once) has nothing more to save.
  if (SingleWindow<AboutBox>::Existing() != this) return;
  Event_Close();
  SingleWindow<AboutBox>::Release();
}

void AboutBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (WindowStateTurn::Of(*event, *this).Restored) Event_Restore();
}
