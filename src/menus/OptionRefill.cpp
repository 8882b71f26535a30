/*
 * Refills the main window's option boxes from the words in force and retitles the bar's menus.
 * Kept and RefillKeeping work as a pair, before and after the language changes, and match texts to
 * boxes by position in kRefillOrder. Reset needs no kept texts and selects first rows instead.
 * Rows are listed with the box's signals blocked, so the handler runs for the write that follows
 * and not for the clearing and filling.
 */
#include "menus/OptionRefill.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <array>
#include <optional>
#include <utility>

#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "overlay/RedrawHold.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace OptionRefill {
namespace {

namespace OC = OptionControls;
namespace LM = LanguageModule;
using OC::Option;

// The option boxes in the order the refill takes them.
constexpr std::array kRefillOrder = {Option::CWAxisH,        Option::CWAxisV,        Option::CWOrientation,
                                     Option::CWAspect,       Option::CWBorderType,   Option::CWRatio,
                                     Option::CWShape,        Option::CWProgressionH, Option::CWProgressionV};

// Null without a main window or when the control is no combo box; the callers must check.
QComboBox* BoxOf(Option id) {
  return ControlWindow::Exists() ? qobject_cast<QComboBox*>(OC::Entry(id).Control()) : nullptr;
}

// Empties the box and lists the rows, running nothing.
void ListRows(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItems(rows);
}

void RetitleMenus() {
  const CWMenu& bar = CWMenu::Instance();
  const std::array<std::pair<QMenu*, LM::Word>, 4> titles = {{
      {bar.FileMenu(), LM::WordFile},
      {bar.ViewMenu(), LM::WordViewLX},
      {bar.HelpMenu(), LM::WordHelp},
      {bar.ActMenu(), LM::WordAct},
  }};
  for (const auto& [menu, word] : titles)
    if (menu) menu->setTitle(LM::Text(word));
}

}  // namespace

QStringList Kept() {
  QStringList kept;
  for (Option id : kRefillOrder) {
    QComboBox* box = BoxOf(id);
    // An empty text holds a missing box's place, so that index i still means the same option in
    // RefillKeeping.
    kept.append(box ? box->currentText() : QString());
  }
  return kept;
}

void Reset() {
  // Each box's handler redraws: all but the last box's are sketched, each leaving the
  // next what it would have left, and the last draws what they leave.
  std::optional<RedrawSketch> sketch(std::in_place, ControlModule::Pictures.o);
  for (Option id : kRefillOrder) {
    if (id == kRefillOrder.back()) sketch.reset();
    QComboBox* box = BoxOf(id);
    if (!box) continue;
    const QStringList rows = OC::Entry(id).Rows();
    ListRows(box, rows);
    if (!rows.isEmpty()) OC::Write(id, rows.first());
  }
  RetitleMenus();
}

void RefillKeeping(const QStringList& kept) {
  for (std::size_t i = 0; i < kRefillOrder.size(); ++i) {
    QComboBox* box = BoxOf(kRefillOrder[i]);
    if (!box) continue;
    // Boxes beyond the end of a shorter list get an empty word.
    const QString word = i < static_cast<std::size_t>(kept.size()) ? kept[static_cast<qsizetype>(i)] : QString();
    // Compared before ListRows, which clears the box's text. If "A" was kept and the box now shows
    // "B", "A" goes through the handler; if it still shows "A", it is put back quietly.
    const bool written = box->currentText() != word;
    ListRows(box, OC::Entry(kRefillOrder[i]).Rows());
    if (written) {
      OC::Write(kRefillOrder[i], word);
    } else {
      WriteKit::SetQuietly(box, word);
    }
  }
  RetitleMenus();
}

}  // namespace OptionRefill
