// The main window's longest option lists opened on a real display with the window's
// own fonts: every word shows whole, and the boxes keep their size. Pictures of the
// open lists go to $LX_ARTIFACTS for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QImage>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"

namespace {

using OptionListE2E = e2e::E2ETest;

TEST_F(OptionListE2E, RatioShapeAndAspectListsShowTheirWordsWhole) {
  ControlWindow& w = ControlWindow::Instance();
  w.SetSize(190, 418);
  w.show();
  ASSERT_TRUE(e2e::WaitUntil([&] { return w.isVisible() && w.CWRatio()->isVisible(); }, kPatienceMs));

  struct List {
    const char* name;
    OptionBox* box;
  };
  for (const List& list : {List{"ratio", w.CWRatio()}, List{"shape", w.CWShape()}, List{"aspect", w.CWAspect()}}) {
    SCOPED_TRACE(list.name);
    OptionBox* box = list.box;
    ASSERT_GT(box->count(), 1) << "the list was not filled";
    const QRect before = box->geometry();
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(e2e::WaitUntil([&] { return view->window()->isVisible(); }, kPatienceMs));
    const QFontMetrics metrics = view->fontMetrics();
    for (const QString& word : box->Rows())
      EXPECT_GE(view->viewport()->width(), metrics.horizontalAdvance(word)) << word.toStdString();
    EXPECT_EQ(box->geometry(), before);

    // The box and its open list together, once the screen shows the list as drawn.
    EXPECT_TRUE(e2e::ScreenShows(*view->window())) << "the open list never reached the screen";
    const QRect shown = view->window()->geometry().united(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()));
    e2e::SaveArtifact(e2e::Capture(shown), QStringLiteral("OptionList-%1.png").arg(QLatin1String(list.name)));
    box->hidePopup();
    EXPECT_EQ(box->geometry(), before);
  }
  w.hide();
}

}  // namespace
