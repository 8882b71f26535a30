/*
 * Holds the cross-hair figures as tables of lines between named columns and rows of the grid box,
 * and turns mode names, cycle positions and button icons into one another. Since the tables name
 * columns and rows rather than pixels, one table fits a grid of whatever size. A stored name
 * becomes a position through CrossHairPosition, and a position leads back to its table entry
 * through CrossHairModeAt, on which the icon lookup and the choice of a mode rely. The only state
 * changed here is ControlModule::Figure.CWCrossHair, which keeps the name and not the position.
 */
#include "settings/CrossHairModes.h"

#include "settings/ControlModule.h"

namespace {

using C = CrossColumn;
using R = CrossRow;

// Each mode's lines, start to end, in the order they are drawn.
constexpr CrossHairLine kHorVer[] = {{C::XB, R::Y0, C::XB, R::Y1}, {C::X0, R::YB, C::X1, R::YB}};
constexpr CrossHairLine kDiagonal[] = {{C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::Y1, C::X1, R::Y0}};
// Two Vs, one upright and one upside down: each corner is joined to the middle of the opposite top
// or bottom side.
constexpr CrossHairLine kAVVer[] = {{C::X0, R::Y0, C::XB, R::Y1},
                                    {C::X1, R::Y0, C::XB, R::Y1},
                                    {C::X0, R::Y1, C::XB, R::Y0},
                                    {C::X1, R::Y1, C::XB, R::Y0}};
// The same two Vs laid on their sides, meeting at the middles of the left and right sides.
constexpr CrossHairLine kAVHor[] = {{C::X0, R::Y0, C::X1, R::YB},
                                    {C::X0, R::Y1, C::X1, R::YB},
                                    {C::X1, R::Y0, C::X0, R::YB},
                                    {C::X1, R::Y1, C::X0, R::YB}};
// Each corner's line ends on a side it does not touch, 1 - 1/R along it, going clockwise. With R
// at 1.618 and a box 200 high, the first line reaches the right side about 76 below the top.
constexpr CrossHairLine kCorner382[] = {{C::X0, R::Y0, C::X1, R::YA},
                                        {C::X1, R::Y0, C::XC, R::Y1},
                                        {C::X1, R::Y1, C::X0, R::YC},
                                        {C::X0, R::Y1, C::XA, R::Y0}};
// The left-right mirror image of kCorner382: XA and XC change places, as do X0 and X1.
constexpr CrossHairLine kCorner382r[] = {{C::X0, R::Y0, C::XA, R::Y1},
                                         {C::X1, R::Y0, C::X0, R::YA},
                                         {C::X1, R::Y1, C::XC, R::Y0},
                                         {C::X0, R::Y1, C::X1, R::YC}};
// Built as kCorner382 is, but each line ends 1/R along the side, measured from the corner nearest
// its start.
constexpr CrossHairLine kCorner618[] = {{C::X0, R::Y0, C::XC, R::Y1},
                                        {C::X1, R::Y0, C::X0, R::YC},
                                        {C::X1, R::Y1, C::XA, R::Y0},
                                        {C::X0, R::Y1, C::X1, R::YA}};
constexpr CrossHairLine kCorner618r[] = {{C::X0, R::Y0, C::X1, R::YC},
                                         {C::X1, R::Y0, C::XA, R::Y1},
                                         {C::X1, R::Y1, C::X0, R::YA},
                                         {C::X0, R::Y1, C::XC, R::Y0}};
// A closed figure: each line starts where the one before ended, and the last returns to the first
// point.
constexpr CrossHairLine k382_382[] = {{C::XA, R::Y0, C::X1, R::YA},
                                      {C::X1, R::YA, C::XC, R::Y1},
                                      {C::XC, R::Y1, C::X0, R::YC},
                                      {C::X0, R::YC, C::XA, R::Y0}};
constexpr CrossHairLine k618_618[] = {{C::XC, R::Y0, C::X1, R::YC},
                                      {C::X1, R::YC, C::XA, R::Y1},
                                      {C::XA, R::Y1, C::X0, R::YA},
                                      {C::X0, R::YA, C::XC, R::Y0}};
// Four separate lines, each cutting off one corner at 1 - 1/R of both its sides, so they don't
// join.
constexpr CrossHairLine k382_382r[] = {{C::XA, R::Y0, C::X0, R::YA},
                                       {C::XC, R::Y0, C::X1, R::YA},
                                       {C::X1, R::YC, C::XC, R::Y1},
                                       {C::XA, R::Y1, C::X0, R::YC}};
// Corner cuts too, but at 1/R of both sides; being longer than half a side, neighbouring cuts
// cross.
constexpr CrossHairLine k382_618[] = {{C::XA, R::Y0, C::X1, R::YC},
                                      {C::X1, R::YA, C::XA, R::Y1},
                                      {C::XC, R::Y1, C::X0, R::YA},
                                      {C::X0, R::YC, C::XC, R::Y0}};
// One diagonal and two parallel lines from the other two corners. With R at 1.618 these stand
// square to the diagonal in a landscape box of that ratio: for 324 by 200, 0.382 * 324 * 324 is
// about 200 * 200.
constexpr CrossHairLine kDiag_382a[] = {
    {C::X0, R::Y1, C::X1, R::Y0}, {C::X0, R::Y0, C::XA, R::Y1}, {C::XC, R::Y0, C::X1, R::Y1}};
// kDiag_382a turned upside down; kDiag_382d is likewise kDiag_382c upside down, and the 618 set
// pairs up the same way.
constexpr CrossHairLine kDiag_382b[] = {
    {C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::Y1, C::XA, R::Y0}, {C::XC, R::Y1, C::X1, R::Y0}};
// Here the parallel lines run from side to side, so they are square to the diagonal in a portrait
// box of ratio R instead.
constexpr CrossHairLine kDiag_382c[] = {
    {C::X0, R::Y1, C::X1, R::Y0}, {C::X0, R::Y0, C::X1, R::YA}, {C::X0, R::YC, C::X1, R::Y1}};
constexpr CrossHairLine kDiag_382d[] = {
    {C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::YA, C::X1, R::Y0}, {C::X0, R::Y1, C::X1, R::YC}};
constexpr CrossHairLine kDiag_618a[] = {
    {C::X0, R::Y1, C::X1, R::Y0}, {C::X0, R::Y0, C::XC, R::Y1}, {C::XA, R::Y0, C::X1, R::Y1}};
constexpr CrossHairLine kDiag_618b[] = {
    {C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::Y1, C::XC, R::Y0}, {C::XA, R::Y1, C::X1, R::Y0}};
constexpr CrossHairLine kDiag_618c[] = {
    {C::X0, R::Y1, C::X1, R::Y0}, {C::X0, R::Y0, C::X1, R::YC}, {C::X0, R::YA, C::X1, R::Y1}};
constexpr CrossHairLine kDiag_618d[] = {
    {C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::YC, C::X1, R::Y0}, {C::X0, R::Y1, C::X1, R::YA}};
// Both diagonals are listed twice, once from each end, so the eight entries give six different
// lines.
constexpr CrossHairLine k0_382_1000[] = {{C::X0, R::Y0, C::XA, R::Y1}, {C::X0, R::Y0, C::X1, R::Y1},
                                         {C::X1, R::Y0, C::X0, R::Y1}, {C::X1, R::Y0, C::XC, R::Y1},
                                         {C::X0, R::Y1, C::XA, R::Y0}, {C::X0, R::Y1, C::X1, R::Y0},
                                         {C::X1, R::Y1, C::X0, R::Y0}, {C::X1, R::Y1, C::XC, R::Y0}};
// The lines of kDiagonal, kAVVer, kAVHor and kHorVer together: 2 + 4 + 4 + 2 = 12, none listed
// twice.
constexpr CrossHairLine k0_500_1000[] = {
    {C::X0, R::Y0, C::XB, R::Y1}, {C::X0, R::Y0, C::X1, R::Y1}, {C::X0, R::Y0, C::X1, R::YB},
    {C::X1, R::Y0, C::X0, R::Y1}, {C::X1, R::Y0, C::XB, R::Y1}, {C::X1, R::Y0, C::X0, R::YB},
    {C::X0, R::Y1, C::XB, R::Y0}, {C::X0, R::Y1, C::X1, R::YB}, {C::X1, R::Y1, C::XB, R::Y0},
    {C::X1, R::Y1, C::X0, R::YB}, {C::XB, R::Y1, C::XB, R::Y0}, {C::X0, R::YB, C::X1, R::YB}};
// The only table that uses the XQ columns. Both left corners go to XQ1, while the right ones use
// XQ2 on the bottom side and XQ3 on the top.
constexpr CrossHairLine k0_xxx_1000[] = {
    {C::X0, R::Y0, C::XQ1, R::Y1}, {C::X0, R::Y0, C::X1, R::Y1},  {C::X0, R::Y0, C::XB, R::Y1},
    {C::X1, R::Y0, C::X0, R::Y1},  {C::X1, R::Y0, C::XQ2, R::Y1}, {C::X1, R::Y0, C::XB, R::Y1},
    {C::X0, R::Y1, C::XQ1, R::Y0}, {C::X0, R::Y1, C::XB, R::Y0},  {C::X0, R::Y1, C::X1, R::Y0},
    {C::X1, R::Y1, C::X0, R::Y0},  {C::X1, R::Y1, C::XB, R::Y0},  {C::X1, R::Y1, C::XQ3, R::Y0}};

}  // namespace

// An entry's index plus one is its position, so moving a row changes the button's cycle and the
// wheel. "None" has to stay last, because CrossHairModeAt falls back on the last entry.
const std::array<CrossHairMode, kCrossHairModeCount>& CrossHairModes() {
  // The spans point into the constant tables above, which live as long as the program, so
  // references to entries stay valid too.
  static constexpr std::array<CrossHairMode, kCrossHairModeCount> kModes = {{
      {"HorVer", "lxicon15crosshorver", kHorVer},
      {"Diagonal", "lxicon15crossdiag", kDiagonal},
      {"AVVer", "lxicon15diagavver", kAVVer},
      {"AVHor", "lxicon15diagavhor", kAVHor},
      {"Corner382", "lxicon15corner382", kCorner382},
      {"Corner382r", "lxicon15corner382r", kCorner382r},
      {"Corner618", "lxicon15corner618", kCorner618},
      {"Corner618r", "lxicon15corner618r", kCorner618r},
      {"382-382", "lxicon15382382", k382_382},
      {"618-618", "lxicon15618618", k618_618},
      {"382-382r", "lxicon15382382r", k382_382r},
      {"382-618", "lxicon15382618", k382_618},
      {"Diag-382a", "lxicon15diag382a", kDiag_382a},
      {"Diag-382b", "lxicon15diag382b", kDiag_382b},
      {"Diag-382c", "lxicon15diag382c", kDiag_382c},
      {"Diag-382d", "lxicon15diag382d", kDiag_382d},
      {"Diag-618a", "lxicon15diag618a", kDiag_618a},
      {"Diag-618b", "lxicon15diag618b", kDiag_618b},
      {"Diag-618c", "lxicon15diag618c", kDiag_618c},
      {"Diag-618d", "lxicon15diag618d", kDiag_618d},
      {"0-382-1000", "lxicon1503821000", k0_382_1000},
      {"0-500-1000", "lxicon1505001000", k0_500_1000},
      {"0-xxx-1000", "lxicon150xxx1000", k0_xxx_1000},
      {kNoCrossHair, "lxicon15crossnone", {}},
  }};
  return kModes;
}

// Searches the table in order and turns the index into a position: "Diagonal", at index 1, gives
// 2. The 0 for an unknown name can be passed on, since CrossHairModeAt and NextCrossHairPosition
// both accept it.
int CrossHairPosition(const QString& name) {
  const auto& modes = CrossHairModes();
  for (int k = 0; k < kCrossHairModeCount; ++k) {
    // Exact and case-sensitive: the program only ever stores the names as listed.
    if (name == QLatin1String(modes[static_cast<std::size_t>(k)].Name)) return k + 1;
  }
  return 0;
}

const CrossHairMode& CrossHairModeAt(int position) {
  // Brings the position into range before the index is taken: 0 becomes 24, hence index 23.
  if (position < 1 || position > kCrossHairModeCount) position = kCrossHairModeCount;
  return CrossHairModes()[static_cast<std::size_t>(position - 1)];
}

int NextCrossHairPosition(int position) {
  // Positions outside the range also start the cycle over: 23 gives 24, while 24, 0 and 30 all
  // give 1.
  return position >= 1 && position < kCrossHairModeCount ? position + 1 : 1;
}

QString CrossHairButtonIcon(int position) {
  // With "None" current (24), this is the icon of "HorVer" (1).
  return QLatin1String(CrossHairModeAt(NextCrossHairPosition(position)).IconName);
}

void ChooseCrossHairMode(int position) {
  // Needed because CrossHairModeAt would turn a position outside the range into "None" and so
  // replace the current mode.
  if (position < 1 || position > kCrossHairModeCount) return;
  ControlModule::Figure.CWCrossHair = QLatin1String(CrossHairModeAt(position).Name);
}
