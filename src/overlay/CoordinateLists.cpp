#include "overlay/CoordinateLists.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

namespace {

// Adds the entry of the line at picture row or column `position` to `list`, in the
// unit the coordinates window shows. Values count from the grid's first row or column.
void AddEntry(const QString& choice, QString& list, int position, int origin, int extent, const QString& userSize,
              int progression) {
  const double v = static_cast<double>(position) - origin + 1;
  // Equal and Fibonacci divisions drawn inward list in drawing order; every other
  // figure puts the latest line first.
  const bool atEnd = (CM::Figure.Ratio == 1 || CM::Figure.Ratio == 1.1235) && progression == 1;

  QString entry;
  if (choice == LM::Text(LM::WordPixels)) {
    entry = Format(v, QStringLiteral("#####")) + QStringLiteral("  ");
  } else if (choice == LM::Text(LM::WordPercent)) {
    if (extent == 0) return;
    entry = Format((v / extent) * 100, QStringLiteral("#####.0")) + QStringLiteral("%  ");
  } else if (choice == LM::Text(LM::WordUser)) {
    if (extent == 0) return;
    entry = Format((v / extent) * Val(userSize), QStringLiteral("#####.0")) +
            (atEnd ? QStringLiteral(" ") : QStringLiteral("  "));
  } else {
    return;
  }
  // In place: a list of a thousand lines is not copied at each line.
  if (atEnd)
    list += entry;
  else
    list.prepend(entry);
}

template <typename R>
R Ask(const std::function<R()>& f) {
  if (f) return f();
  return R();
}

}  // namespace

namespace {
// The overlay's one pair of lists: state like the module's, made afresh by the reset.
CoordinateLists theCoordinateLists;
}  // namespace

CoordinateLists& CoordinateLists::Instance() { return theCoordinateLists; }

void CoordinateLists::Empty() {
  ListY.clear();
  ListX.clear();
  DisplayChoice.clear();
}

void CoordinateLists::Bind(const void* owner, Display display) {
  Empty();
  owner_ = owner;
  display_ = std::move(display);
}

void CoordinateLists::Release(const void* owner) {
  if (owner != owner_) return;
  owner_ = nullptr;
  display_ = Display();
}

bool CoordinateLists::Shown() const { return Ask(display_.Shown); }
QString CoordinateLists::UserWidth() const { return Ask(display_.UserWidth); }
QString CoordinateLists::UserHeight() const { return Ask(display_.UserHeight); }
void CoordinateLists::ShowLists() { Ask(display_.Show); }

namespace {
// What was put first or last in list, where it held before, put there more times again.
// (Where both readings hold, both give the same list.)
void PutAgain(const QString& before, QString& list, int more) {
  const qsizetype added = list.size() - before.size();
  if (added <= 0 || more <= 0) return;
  if (QStringView(list).sliced(added) == before)
    list.prepend(QStringView(list).first(added).toString().repeated(more));
  else
    list += QStringView(list).last(added).toString().repeated(more);
}
}  // namespace

void CoordinateLists::Repeat(int times, const std::function<void()>& list) {
  if (times < 1) return;
  if (times == 1) return list();
  // Shared copies: the list copies its text only when the entry is put first.
  const QString y = ListY, x = ListX;
  list();
  PutAgain(y, ListY, times - 1);
  PutAgain(x, ListX, times - 1);
}

void ListYCoordinatesHor(FigurePass& pass, int y) {
  CoordinateLists& lists = pass.Entries;
  AddEntry(lists.DisplayChoice, lists.ListY, y, pass.Origin, pass.Height, lists.UserHeight(), CM::Figure.ProgressionH);
}

void ListXCoordinatesVer(FigurePass& pass, int x) {
  CoordinateLists& lists = pass.Entries;
  AddEntry(lists.DisplayChoice, lists.ListX, x, pass.Origin, pass.Width, lists.UserWidth(), CM::Figure.ProgressionV);
}
