// The cross-hair button's icons: each shows the line set its mode draws over a small
// sheet, the same sheet as the centre-cross icon. The sheet's corners and the points
// that divide its sides (at 0.382, 0.5 and 0.618) are named as the drawer names them.
#include <QPainterPath>
#include <initializer_list>

#include "IconRegistry.h"

namespace {

const QColor kInk(0x2b, 0x2f, 0x36);
const QColor kPaper(0xfb, 0xfb, 0xf6);
const QColor kRed(0xc8, 0x32, 0x28);
const QColor kBlue(0x2f, 0x6f, 0xb5);
const QColor kGrey(0x9a, 0xa0, 0xa8);

// The sheet spans 2.5 .. 20.5 both ways; the dividing points sit on pixel centres so
// that straight lines stay crisp, symmetric about the middle.
double Place(char name) {
  switch (name) {
    case '0': return 2.5;
    case 'A': return 9.5;   // 0.382 of the side
    case 'B': return 11.5;  // the middle
    case 'C': return 13.5;  // 0.618 of the side
    case '1': return 20.5;
    case 'q': return 7.5;   // the foot of a perpendicular, from the left
    case 'Q': return 15.5;  // the same from the right
    default: return 11.5;
  }
}

// A line between two named points: "0A" is (x0, yA); "xQ" columns use 'q' and 'Q'.
struct Line {
  const char* From;
  const char* To;
};

QPen LinePen(const QColor& color) { return QPen(color, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin); }

void Sheet(QPainter& p) {
  p.setPen(LinePen(kInk));
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 2.5, 18, 18));
}

void Lines(QPainter& p, std::initializer_list<Line> lines, const QColor& color = kRed) {
  p.setPen(LinePen(color));
  p.setBrush(Qt::NoBrush);
  for (const Line& l : lines) {
    p.drawLine(QPointF(Place(l.From[0]), Place(l.From[1])), QPointF(Place(l.To[0]), Place(l.To[1])));
  }
}

// The sheet's outline once more over the lines, so their ends meet a clean edge.
void Edge(QPainter& p) {
  p.setPen(LinePen(kInk));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 2.5, 18, 18));
}

#define CROSSHAIR_ICON(function, ...)       \
  void function(QPainter& p, int, int) {   \
    Sheet(p);                               \
    Lines(p, {__VA_ARGS__});                \
    Edge(p);                                \
  }

CROSSHAIR_ICON(DrawDiagonal, {"00", "11"}, {"01", "10"})
CROSSHAIR_ICON(DrawAVVer, {"00", "B1"}, {"10", "B1"}, {"01", "B0"}, {"11", "B0"})
CROSSHAIR_ICON(DrawAVHor, {"00", "1B"}, {"01", "1B"}, {"10", "0B"}, {"11", "0B"})
CROSSHAIR_ICON(DrawCorner382, {"00", "1A"}, {"10", "C1"}, {"11", "0C"}, {"01", "A0"})
CROSSHAIR_ICON(DrawCorner382r, {"00", "A1"}, {"10", "0A"}, {"11", "C0"}, {"01", "1C"})
CROSSHAIR_ICON(DrawCorner618, {"00", "C1"}, {"10", "0C"}, {"11", "A0"}, {"01", "1A"})
CROSSHAIR_ICON(DrawCorner618r, {"00", "1C"}, {"10", "A1"}, {"11", "0A"}, {"01", "C0"})
CROSSHAIR_ICON(Draw382382, {"A0", "1A"}, {"1A", "C1"}, {"C1", "0C"}, {"0C", "A0"})
CROSSHAIR_ICON(Draw618618, {"C0", "1C"}, {"1C", "A1"}, {"A1", "0A"}, {"0A", "C0"})
CROSSHAIR_ICON(Draw382382r, {"A0", "0A"}, {"C0", "1A"}, {"1C", "C1"}, {"A1", "0C"})
CROSSHAIR_ICON(Draw382618, {"A0", "1C"}, {"1A", "A1"}, {"C1", "0A"}, {"0C", "C0"})
CROSSHAIR_ICON(DrawDiag382a, {"01", "10"}, {"00", "A1"}, {"C0", "11"})
CROSSHAIR_ICON(DrawDiag382b, {"00", "11"}, {"01", "A0"}, {"C1", "10"})
CROSSHAIR_ICON(DrawDiag382c, {"01", "10"}, {"00", "1A"}, {"0C", "11"})
CROSSHAIR_ICON(DrawDiag382d, {"00", "11"}, {"0A", "10"}, {"01", "1C"})
CROSSHAIR_ICON(DrawDiag618a, {"01", "10"}, {"00", "C1"}, {"A0", "11"})
CROSSHAIR_ICON(DrawDiag618b, {"00", "11"}, {"01", "C0"}, {"A1", "10"})
CROSSHAIR_ICON(DrawDiag618c, {"01", "10"}, {"00", "1C"}, {"0A", "11"})
CROSSHAIR_ICON(DrawDiag618d, {"00", "11"}, {"0C", "10"}, {"01", "1A"})
CROSSHAIR_ICON(Draw03821000, {"00", "A1"}, {"00", "11"}, {"10", "01"}, {"10", "C1"}, {"01", "A0"}, {"01", "10"},
               {"11", "00"}, {"11", "C0"})
CROSSHAIR_ICON(Draw05001000, {"00", "B1"}, {"00", "11"}, {"00", "1B"}, {"10", "01"}, {"10", "B1"}, {"10", "0B"},
               {"01", "B0"}, {"01", "1B"}, {"11", "B0"}, {"11", "0B"}, {"B1", "B0"}, {"0B", "1B"})

#undef CROSSHAIR_ICON

// The diagonals and the lines to the middles of the far sides, with the perpendiculars
// to the other diagonal in blue: their feet move with the grid's proportion.
void Draw0xxx1000(QPainter& p, int, int) {
  Sheet(p);
  Lines(p, {{"00", "11"}, {"10", "01"}, {"00", "B1"}, {"10", "B1"}, {"01", "B0"}, {"11", "B0"}});
  Lines(p, {{"00", "q1"}, {"10", "Q1"}, {"01", "q0"}, {"11", "Q0"}}, kBlue);
  Edge(p);
}

// No lines: the bare sheet with a small grey sign of nothing.
void DrawCrossNone(QPainter& p, int, int) {
  Sheet(p);
  p.setPen(QPen(kGrey, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(11.5, 11.5), 4, 4);
  p.drawLine(QPointF(8.7, 14.3), QPointF(14.3, 8.7));
}

}  // namespace

// The centre cross, "lxicon15crosshorver", is drawn with the other main-window icons.
REGISTER_ICON("lxicon15crossdiag", 23, 23, DrawDiagonal);
REGISTER_ICON("lxicon15diagavver", 23, 23, DrawAVVer);
REGISTER_ICON("lxicon15diagavhor", 23, 23, DrawAVHor);
REGISTER_ICON("lxicon15corner382", 23, 23, DrawCorner382);
REGISTER_ICON("lxicon15corner382r", 23, 23, DrawCorner382r);
REGISTER_ICON("lxicon15corner618", 23, 23, DrawCorner618);
REGISTER_ICON("lxicon15corner618r", 23, 23, DrawCorner618r);
REGISTER_ICON("lxicon15382382", 23, 23, Draw382382);
REGISTER_ICON("lxicon15618618", 23, 23, Draw618618);
REGISTER_ICON("lxicon15382382r", 23, 23, Draw382382r);
REGISTER_ICON("lxicon15382618", 23, 23, Draw382618);
REGISTER_ICON("lxicon15diag382a", 23, 23, DrawDiag382a);
REGISTER_ICON("lxicon15diag382b", 23, 23, DrawDiag382b);
REGISTER_ICON("lxicon15diag382c", 23, 23, DrawDiag382c);
REGISTER_ICON("lxicon15diag382d", 23, 23, DrawDiag382d);
REGISTER_ICON("lxicon15diag618a", 23, 23, DrawDiag618a);
REGISTER_ICON("lxicon15diag618b", 23, 23, DrawDiag618b);
REGISTER_ICON("lxicon15diag618c", 23, 23, DrawDiag618c);
REGISTER_ICON("lxicon15diag618d", 23, 23, DrawDiag618d);
REGISTER_ICON("lxicon1503821000", 23, 23, Draw03821000);
REGISTER_ICON("lxicon1505001000", 23, 23, Draw05001000);
REGISTER_ICON("lxicon150xxx1000", 23, 23, Draw0xxx1000);
REGISTER_ICON("lxicon15crossnone", 23, 23, DrawCrossNone);
