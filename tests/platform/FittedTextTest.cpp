// Texts longer than their room: how they are elided, the room a control shows them
// in, and the tooltip that then gives the whole text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <cmath>

#include "Patience.h"
#include "platform/widgets/FittedText.h"
#include "platform/widgets/HelpTag.h"
#include "platform/widgets/KitFont.h"

namespace {

constexpr QChar kEllipsis(0x2026);

int Width(const QFontMetrics& metrics, const QString& text) {
  return static_cast<int>(std::ceil(QFontMetricsF(metrics).horizontalAdvance(text) - 1e-6));
}

int Digits(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
}

// A text that fits shows whole; one that does not shows within its room with an
// ellipsis, every digit kept and the end that follows the number whole; a middle
// elision keeps both ends; a text that would keep none of its letters shows whole.
TEST(FittedText, ElidedKeepsWhatTellsTextsApart) {
  const QFontMetrics metrics(KitFont(QStringLiteral("Tahoma"), 11));
  const QFontMetrics bold(KitFont(QStringLiteral("Tahoma"), 11, true));
  struct Case {
    const char* text;
    const QFontMetrics& metrics;
    int room;
    Qt::TextElideMode mode;
    const char* begins;  // what the shown text starts with
    const char* ends;    // and ends with
  };
  const QString prose = QStringLiteral("Open with last settings used");
  const Case cases[] = {
      {"Open with last settings used", metrics, Width(metrics, prose), Qt::ElideRight, "Open with last settings used",
       "Open with last settings used"},
      {"Open with last settings used", metrics, Width(metrics, prose) - 1, Qt::ElideRight, "Open with last", "\u2026"},
      {"Farbton 1", bold, 37, Qt::ElideRight, "F", "\u2026 1"},
      {"Farbton 2", bold, 37, Qt::ElideRight, "F", "\u2026 2"},
      {"Színárnyalat 0,382-ként", bold, 82, Qt::ElideRight, "Sz", "\u2026 0,382-ként"},
      {"Líneas Hor", metrics, 50, Qt::ElideMiddle, "L", "Hor"},
      {"Líneas Vert", metrics, 50, Qt::ElideMiddle, "L", "ert"},
      {"G", bold, 5, Qt::ElideRight, "G", "G"},
      {"Gyorsbillentyűk", metrics, 1, Qt::ElideRight, "Gyorsbillentyűk", "Gyorsbillentyűk"},
      // Room for the ellipsis but for no letter beside it: an ellipsis alone tells
      // nothing, so the text shows whole, from either end.
      {"Gyorsbillentyűk", metrics, Width(metrics, QString(kEllipsis)), Qt::ElideRight, "Gyorsbillentyűk",
       "Gyorsbillentyűk"},
      {"Gyorsbillentyűk", metrics, Width(metrics, QStringLiteral("G") + kEllipsis) - 1, Qt::ElideRight,
       "Gyorsbillentyűk", "Gyorsbillentyűk"},
      {"Gyorsbillentyűk", metrics, Width(metrics, QString(kEllipsis)), Qt::ElideMiddle, "Gyorsbillentyűk",
       "Gyorsbillentyűk"},
      {"Gyorsbillentyűk", metrics, Width(metrics, QString(kEllipsis)), Qt::ElideLeft, "Gyorsbillentyűk",
       "Gyorsbillentyűk"},
      {"Gyorsbillentyűk", metrics, Width(metrics, QStringLiteral("G") + kEllipsis), Qt::ElideRight, "G", "\u2026"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.room);
    const QString shown = FittedText::Elided(text, c.metrics, c.room, c.mode);
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.begins))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.ends))) << shown.toStdString();
    EXPECT_EQ(Digits(shown), Digits(text)) << shown.toStdString();
    if (shown != text) {
      EXPECT_LE(Width(c.metrics, shown), c.room) << shown.toStdString();
      EXPECT_EQ(shown.count(kEllipsis), 1) << shown.toStdString();
    }
  }
}

// However little room a text with a number has, it shows every digit: elided down to
// its number, or whole. Where the words before the number keep none of their letters
// beside it, an ellipsis at the text's end would take the number ("F…" for both
// "Farbton 1" and "Farbton 2"): the text shows whole instead.
TEST(FittedText, NoRoomCostsATextADigit) {
  const QFontMetrics bold(KitFont(QStringLiteral("Tahoma"), 11, true));
  for (const char* text : {"Farbton 1", "Hue 2", "Színárnyalat 0,382-ként", "Linea 12"}) {
    const QString whole = QString::fromUtf8(text);
    for (int room = 1; room <= Width(bold, whole); ++room) {
      const QString shown = FittedText::Elided(whole, bold, room);
      EXPECT_EQ(Digits(shown), Digits(whole)) << text << " in " << room << " shows " << shown.toStdString();
    }
  }
}

// A text laid from the left fits when its letters do, though the blank side of its
// last letter stands past the room; a centred text, cut on both sides, only when its
// advance fits.
TEST(FittedText, ATextFromTheLeftFitsWhenItsLettersDo) {
  const QFontMetrics metrics(KitFont(QStringLiteral("Tahoma"), 11));
  const QString text = QStringLiteral("Linee Oriz");
  const int room = Width(metrics, text) - 1;
  ASSERT_LE(std::ceil(QFontMetricsF(metrics).tightBoundingRect(text).right() - 1e-6), room)
      << "the last letter of the example has no blank side in this face";
  // Laid from the right, the text's blank side stands inside the room and its first
  // letter is pushed past the room's left edge: like a centred text, it fits only by
  // its advance.
  struct Case {
    Qt::Alignment alignment;
    int room;
    bool fits;
  };
  const Case cases[] = {
      {Qt::AlignLeft, room, true},        {Qt::AlignLeft | Qt::AlignVCenter, room, true},
      {Qt::AlignLeft, room - 1, false},   {Qt::AlignHCenter, room, false},
      {Qt::AlignRight, room, false},      {Qt::AlignRight | Qt::AlignVCenter, room, false},
      {Qt::AlignHCenter, room + 1, true}, {Qt::AlignRight, room + 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittedText::Fits(text, metrics, c.room, c.alignment), c.fits)
        << "alignment " << int(c.alignment) << " in " << c.room;

  // A label shows the same: whole from the left, elided from the right.
  QWidget window;
  auto* label = new FitLabel(text, &window);
  label->setFont(KitFont(QStringLiteral("Tahoma"), 11));
  label->setGeometry(0, 0, room, 20);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_EQ(label->ShownText(), text);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_NE(label->ShownText(), text);
  EXPECT_TRUE(label->ShownText().endsWith(kEllipsis)) << label->ShownText().toStdString();
}

// The room a control shows its text in ends at the edge of its parents and where a
// control stacked above it covers the line of text; controls below it, hidden ones
// and those beside the line leave it alone.
TEST(FittedText, TheRoomEndsWhereTheParentEndsOrAControlAboveCoversTheLine) {
  QWidget window;
  window.resize(240, 200);
  auto* page = new QWidget(&window);
  page->setGeometry(0, 0, 190, 200);
  auto* below = new QWidget(page);  // made before the label: under it
  below->setGeometry(140, 10, 20, 20);
  auto* label = new FitLabel(page);
  label->setGeometry(115, 10, 120, 22);
  auto* hidden = new QWidget(page);
  hidden->setGeometry(130, 10, 20, 20);
  hidden->hide();
  auto* beside = new QWidget(page);  // above, but under the line of text
  beside->setGeometry(120, 29, 20, 20);
  const QRect line(0, 4, 120, 14);
  EXPECT_EQ(FittedText::ShownPart(label, line), QRect(0, 4, 75, 14));  // up to the page's edge at 190

  auto* icon = new QWidget(page);  // above, over the line's end
  icon->setGeometry(165, 20, 23, 23);
  EXPECT_EQ(FittedText::ShownPart(label, line), QRect(0, 4, 50, 14));
  page->resize(240, 200);
  icon->move(215, 20);
  EXPECT_EQ(FittedText::ShownPart(label, line), QRect(0, 4, 100, 14));
}

// A label, a check box and a push button keep their whole text and paint what fits,
// and a label's tooltip then gives the whole text above its help tag.
TEST(FittedText, ControlsKeepTheirWholeTextAndShowItAsTheirTooltip) {
  QWidget window;
  window.resize(300, 120);
  const QString text = QStringLiteral("Mostrar la rejilla establecimiento de los indicadores");
  auto* label = new FitLabel(&window);
  auto* check = new FitCheckBox(&window);
  auto* button = new FitPushButton(&window);
  label->setGeometry(0, 0, 120, 22);
  check->setGeometry(0, 30, 120, 22);
  button->setGeometry(0, 60, 120, 30);
  for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(check), static_cast<QWidget*>(button)})
    control->setFont(KitFont(QStringLiteral("Tahoma"), 11));
  label->setText(text);
  check->setText(text);
  button->setText(text);
  HelpTag::Set(label, QStringLiteral("Shows the indicators"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kPatienceMs));

  EXPECT_EQ(label->text(), text);
  EXPECT_EQ(check->text(), text);
  EXPECT_EQ(button->text(), text);
  for (const QString& shown : {label->ShownText(), check->ShownText(), button->ShownText()}) {
    EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_TRUE(text.startsWith(shown.chopped(1))) << shown.toStdString();
  }

  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(label, &help);
  EXPECT_EQ(QToolTip::text(), text + QStringLiteral("\n\nShows the indicators"));
  QToolTip::hideText();

  // Whole again once the text fits: the tooltip is the help tag alone.
  label->setText(QStringLiteral("Indicators"));
  EXPECT_EQ(label->ShownText(), QStringLiteral("Indicators"));
  QCoreApplication::sendEvent(label, &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Shows the indicators"));
  QToolTip::hideText();
}

}  // namespace
