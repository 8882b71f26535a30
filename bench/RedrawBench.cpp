#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QRadioButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/OptionControls.h"
#include "menus/CWMenu.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "overlay/SizeLimits.h"
#include "platform/widgets/IconButton.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

#include "PaintWatch.h"
#include "Quantile.h"
#include "TestDesktop.h"

// What a change costs on a large overlay, each beside the bare fill of two pictures
// of the overlay's size measured between its steps (the counter "fills"): a full redraw,
// one step of dragging an edge, applying a settings file, the user actions whose
// handlers ask for many redraws, and the worst redraw the limits allow. Every change of
// an option pays one of these, so each must stay a small multiple of the fill. A change
// is timed from its start to the end of the overlay's paint, flushed to the window
// system (on X11, done by the server); the event loop then runs until all is quiet
// before the next one. They run on the platform chosen (offscreen unless one is; see
// bench/README.md for X11).

namespace {

namespace CM = ControlModule;
namespace OC = OptionControls;
using OC::Option;

using Clock = std::chrono::steady_clock;

// Two pictures of the overlay's size, the cheapest full pass over its pixels. Filled a
// few times before they are timed: the first touch of fresh memory is slow on these
// machines, and the program's own pictures are warm once it runs.
class WarmFill {
 public:
  WarmFill(int w, int h) : a_(w, h, QImage::Format_RGB32), b_(w, h, QImage::Format_RGB32) {
    for (int k = 0; k < 3; ++k) Seconds();
  }
  double Seconds() {
    const auto start = Clock::now();
    a_.fill(0xFFFF0000u);
    b_.fill(0xFFFFFFFFu);
    benchmark::DoNotOptimize(a_.constBits());
    benchmark::DoNotOptimize(b_.constBits());
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  QImage a_;
  QImage b_;
};

// The counters of a benchmark timed against the fill: "fills", the median over the
// iterations of each change's time over the fill measured right after it, with its
// quartiles, the median fill in milliseconds, and the change's median and quartiles in
// milliseconds (the benchmark's own time is their mean).
void ReportAgainstFill(benchmark::State& state, const std::vector<double>& steps, const std::vector<double>& fills) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (fills[i] > 0) ratios.push_back(steps[i] / fills[i]);
  state.counters["fills"] = Quantile(ratios, 0.5);
  state.counters["fills_p25"] = Quantile(ratios, 0.25);
  state.counters["fills_p75"] = Quantile(ratios, 0.75);
  state.counters["fill_ms"] = Quantile(fills, 0.5) * 1e3;
  state.counters["ms"] = Quantile(steps, 0.5) * 1e3;
  state.counters["ms_p25"] = Quantile(steps, 0.25) * 1e3;
  state.counters["ms_p75"] = Quantile(steps, 0.75) * 1e3;
}

// Runs `change` once per iteration, timed from its start to the end of the overlay's
// paint that shows it, and beside it a warm fill of two pictures of w x h. Measured
// side by side, both see the machine equally busy, and the fill pushes the overlay's
// pictures out of the caches as other work would. `prepare`, when given, runs before
// each change, untimed, and the event loop settles after it; `after` runs after each
// change has settled.
template <typename Change, typename Prepare = void (*)(), typename After = void (*)()>
void TimeAgainstFill(benchmark::State& state, int w, int h, Change change, Prepare prepare = [] {},
                     After after = [] {}) {
  PaintWatch& watch = PaintWatch::Instance();
  WarmFill fill(w, h);
  std::vector<double> steps, fills;
  for (auto _ : state) {
    prepare();
    watch.Settle(watch.Flushed());
    const long long before = watch.Flushed();
    const auto start = Clock::now();
    change();
    const double seconds = std::chrono::duration<double>(watch.Settle(before) - start).count();
    state.SetIterationTime(seconds);
    after();
    steps.push_back(seconds);
    fills.push_back(fill.Seconds());
  }
  ReportAgainstFill(state, steps, fills);
}

// The program as launched, with factory settings and no settings files, its grid
// then set to w x h with `lines` lines a side by writing the fields as a user would.
void Launched(int w, int h, int lines) {
  if (!CM::Pictures.o) {
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    WireModules();  // the main window is made through the views it binds
    ControlWindow::Instance().show();
    WireModules();
    CM::LaunchOverlay();
  }
  PaintWatch::Instance().Watch(CM::Pictures.o.get());
  OC::Write(Option::CWBorder, QStringLiteral("0"));
  OC::Write(Option::CWGridWidth, QString::number(w));
  OC::Write(Option::CWGridHeight, QString::number(h));
  OC::Write(Option::CWLineCountH, QString::number(lines));
  OC::Write(Option::CWLineCountV, QString::number(lines));
  PaintWatch::Instance().Settle(PaintWatch::Instance().Flushed());
}

// The settings the program launched with, as a settings file.
const QByteArray& LaunchSettings() {
  static const QByteArray bytes = [] {
    Launched(3840, 2160, 2);
    return CM::EncodeSettings(CM::CaptureSettings());
  }();
  return bytes;
}

// As Launched, but from the launch's own settings whatever the benchmarks before
// changed (presets and languages change the options), so that a benchmark measures
// the same changes whichever ran before it.
void LaunchedAfresh(int w, int h, int lines) {
  CM::ReadSettingsBytes(LaunchSettings());
  Launched(w, h, lines);
}

// A redraw that draws every pixel anew: the grid colour changes at each one, between
// two colours by turns.
void RedrawInNewColours(benchmark::State& state, int w, int h) {
  bool red = false;
  TimeAgainstFill(state, w, h, [&red] {
    red = !red;
    CM::Pictures.o->SetGridColor(Color::FromHex(red ? 0xFF0000 : 0x2080F0));
  });
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "lines"})
      ->Args({1920, 1080, 2})
      ->Args({3840, 2160, 2})
      ->Args({3840, 2160, 100})
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
}

// A redraw and the frame it shows, as every option change makes: each one draws a
// figure other than the last (the lines of both edges, then of the first edge only).
void BM_FullRedraw(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  Launched(w, h, int(state.range(2)));
  bool both = false;
  TimeAgainstFill(state, w, h, [&both] {
    both = !both;
    CM::Figure.AxisH = both ? 2 : 0;
    CM::Figure.AxisV = both ? 2 : 0;
    CM::Pictures.o->RedrawGrid();
  });
  CM::Figure.AxisH = 2;
  CM::Figure.AxisV = 2;
}

// A redraw that must draw every pixel anew: a new grid colour.
void BM_NewColourRedraw(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  Launched(w, h, int(state.range(2)));
  RedrawInNewColours(state, w, h);
}
BENCHMARK(BM_NewColourRedraw)->Apply(Sizes);
BENCHMARK(BM_FullRedraw)->Apply(Sizes);

// One step of dragging the right edge: five pixels out, then five back.
void BM_DragStep(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  Launched(w, h, int(state.range(2)));
  QPoint pointer(CM::Pictures.o->Left() + CM::Pictures.o->Width() - 2, CM::Pictures.o->Top() + h / 2);
  Desk().OnPointer = [&pointer] { return pointer; };
  CM::Pictures.o->Event_MouseDown(CM::Pictures.o->Width() - 2, h / 2);
  int step = 5;
  // The first steps at a new size take fresh memory from the system; a drag goes on
  // with the memory they leave.
  for (int k = 0; k < 4; ++k) {
    pointer += QPoint(step, 0);
    step = -step;
    CM::Pictures.o->Event_MouseDragged(0, 0);
  }
  TimeAgainstFill(state, w, h, [&pointer, &step] {
    pointer += QPoint(step, 0);
    step = -step;
    CM::Pictures.o->Event_MouseDragged(0, 0);
  });
  CM::Pictures.o->Event_MouseUp(0, 0);
  Desk().OnPointer = nullptr;
}
BENCHMARK(BM_DragStep)->Apply(Sizes);

// Reading a settings file for an overlay of this size: two files read in turn, which
// differ in the line counts, the axes, the progression and the frame.
void BM_SettingsApply(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  const int lines = int(state.range(2));
  Launched(w, h, lines);
  const CM::SettingsRecord one = CM::CaptureSettings();
  CM::SettingsRecord other = one;
  other.Option(Option::CWLineCountH) = QString::number(lines + 3);
  other.Option(Option::CWAxisV) = LanguageModule::Text(LanguageModule::WordCenter);
  other.Option(Option::CWProgressionH) = LanguageModule::Text(LanguageModule::WordOutward);
  other.Option(Option::CWBorderType) = LanguageModule::Text(LanguageModule::WordDarkOnly);
  const QByteArray files[2] = {CM::EncodeSettings(one), CM::EncodeSettings(other)};
  int next = 0;
  TimeAgainstFill(state, w, h, [&files, &next] {
    CM::ReadSettingsBytes(files[next]);
    next = 1 - next;
  });
  CM::ReadSettingsBytes(files[0]);
}
BENCHMARK(BM_SettingsApply)->Apply(Sizes);

// The five user actions whose handlers ask for many redraws, on a 4K overlay, each
// once per iteration: a border typed into its field, one step of dragging the right
// edge, a View menu preset, a settings file read and a language chosen from the menu.
// Each alternates between two states so that every step changes something. Besides
// "fills", the counters give per action the redraws its handlers ask for, the renders
// that draw the grid, the pictures made, the frames composed and the paints.
// Run them with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true
// to get medians and spreads of interleaved repetitions on a noisy machine.
enum class UserAction { TypedBorder, DragStep, Preset, SettingsFile, Language };

// One key pressed and let go on a widget, as the keyboard would deliver it.
void TypeKey(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

struct ActionCounts {
  long long redraws = 0, renders = 0, composes = 0, paints = 0, pictures = 0, actions = 0;
};

void BM_UserAction(benchmark::State& state) {
  constexpr int kW = 3840, kH = 2160;
  const auto action = static_cast<UserAction>(state.range(0));
  LaunchedAfresh(kW, kH, 2);
  std::vector<QString> trace;
  ActionCounts counts;
  long long composesBefore = 0, rendersBefore = 0, paintsBefore = 0, picturesBefore = 0;
  bool flip = false;
  QPoint pointer;
  QByteArray files[2];
  const auto restoreSize = [] {
    if (CM::Pictures.o->Width() == kW && CM::Pictures.o->Height() == kH && CM::Grid.Border == 0) return;
    Launched(kW, kH, 2);
  };
  std::function<void()> prepare = [] {};
  std::function<void()> act;
  switch (action) {
    case UserAction::TypedBorder:
      state.SetLabel("typed border");
      act = [&flip] {
        flip = !flip;
        QLineEdit* field = ControlWindow::Instance().CWBorder();
        field->selectAll();
        TypeKey(field, flip ? Qt::Key_7 : Qt::Key_0, flip ? QStringLiteral("7") : QStringLiteral("0"));
      };
      break;
    case UserAction::DragStep:
      state.SetLabel("drag step");
      pointer = QPoint(CM::Pictures.o->Left() + CM::Pictures.o->Width() - 2, CM::Pictures.o->Top() + kH / 2);
      Desk().OnPointer = [&pointer] { return pointer; };
      CM::Pictures.o->Event_MouseDown(CM::Pictures.o->Width() - 2, kH / 2);
      act = [&pointer, &flip] {
        flip = !flip;
        pointer += QPoint(flip ? 5 : -5, 0);
        CM::Pictures.o->Event_MouseDragged(0, 0);
      };
      break;
    case UserAction::Preset:
      state.SetLabel("preset");
      prepare = restoreSize;
      act = [&flip] {
        flip = !flip;
        CWMenu::Instance().Item(flip ? QStringLiteral("PhiGridPhiGrid1Outwardby1618")
                                     : QStringLiteral("PhiGridPhi1Inwardby618"))
            ->trigger();
      };
      break;
    case UserAction::SettingsFile: {
      state.SetLabel("settings file");
      const CM::SettingsRecord one = CM::CaptureSettings();
      CM::SettingsRecord other = one;
      other.Option(Option::CWLineCountH) = QStringLiteral("5");
      other.Option(Option::CWAxisV) = LanguageModule::Text(LanguageModule::WordCenter);
      other.Option(Option::CWBorderType) = LanguageModule::Text(LanguageModule::WordDarkOnly);
      files[0] = CM::EncodeSettings(one);
      files[1] = CM::EncodeSettings(other);
      act = [&flip, &files] {
        flip = !flip;
        CM::ReadSettingsBytes(files[flip ? 1 : 0]);
      };
      break;
    }
    case UserAction::Language:
      state.SetLabel("language");
      prepare = restoreSize;
      act = [&flip] {
        flip = !flip;
        CWMenu::Instance().Item(flip ? QStringLiteral("LanguageGermanDeutsch") : QStringLiteral("LanguageEnglish"))
            ->trigger();
      };
      break;
  }
  // The first steps at a new size take fresh memory from the system; the user's next
  // ones go on with the memory they leave.
  PaintWatch& watch = PaintWatch::Instance();
  for (int k = 0; k < 4; ++k) {
    prepare();
    watch.Settle(watch.Flushed());
    act();
    watch.Settle(watch.Flushed());
  }
  TimeAgainstFill(
      state, kW, kH,
      [&] {
        CM::Pictures.o->RedrawTrace = &trace;
        composesBefore = OverlayWindow::ComposeCount();
        rendersBefore = CM::Pictures.o->RenderCount();
        paintsBefore = watch.Flushed();
        picturesBefore = Picture::MadeCount();
        act();
      },
      prepare,
      [&] {
        CM::Pictures.o->RedrawTrace = nullptr;
        counts.redraws += std::count(trace.begin(), trace.end(), QStringLiteral("RedrawGrid"));
        counts.renders += CM::Pictures.o->RenderCount() - rendersBefore;
        counts.pictures += Picture::MadeCount() - picturesBefore;
        counts.composes += OverlayWindow::ComposeCount() - composesBefore;
        counts.paints += watch.Flushed() - paintsBefore;
        ++counts.actions;
        trace.clear();
      });
  if (counts.actions > 0) {
    state.counters["redraws"] = double(counts.redraws) / double(counts.actions);
    state.counters["renders"] = double(counts.renders) / double(counts.actions);
    state.counters["pictures"] = double(counts.pictures) / double(counts.actions);
    state.counters["composes"] = double(counts.composes) / double(counts.actions);
    state.counters["paints"] = double(counts.paints) / double(counts.actions);
  }
  if (action == UserAction::DragStep) {
    CM::Pictures.o->Event_MouseUp(0, 0);
    Desk().OnPointer = nullptr;
  }
  if (action == UserAction::Language && flip)
    CWMenu::Instance().Item(QStringLiteral("LanguageEnglish"))->trigger();
  LaunchedAfresh(kW, kH, 2);
}
BENCHMARK(BM_UserAction)
    ->ArgName("action")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->UseManualTime()
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });

// A redraw of each line figure with 1000 lines a side, the lines of both edges, each
// drawn anew in another colour, beside the fill: one row of the table per argument.
struct LineFigure {
  LanguageModule::Word Shape;
  LanguageModule::Word Ratio;
  LanguageModule::Word Progression;
};
const LineFigure kLineFigures[] = {
    {LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordOutward},
    {LanguageModule::WordRectangle, LanguageModule::Word1, LanguageModule::WordInward},
    {LanguageModule::WordRectangle, LanguageModule::WordFibonacciSeries, LanguageModule::WordInward},
    {LanguageModule::WordLevinDental, LanguageModule::WordPhi, LanguageModule::WordInward},
    {LanguageModule::WordTriangleInside, LanguageModule::WordPhi, LanguageModule::WordInward},
    {LanguageModule::WordTriangleOutside, LanguageModule::WordPhi, LanguageModule::WordInward},
    {LanguageModule::WordPriceTime, LanguageModule::WordPhi, LanguageModule::WordInward},
};

// Puts the figure's words in the main window's boxes; answers them as the benchmark's label.
std::string ChooseFigure(const LineFigure& figure) {
  const QString& shape = LanguageModule::Text(figure.Shape);
  const QString& ratio = LanguageModule::Text(figure.Ratio);
  const QString& progression = LanguageModule::Text(figure.Progression);
  OC::Write(Option::CWShape, shape);
  OC::Write(Option::CWRatio, ratio);
  OC::Write(Option::CWProgressionH, progression);
  OC::Write(Option::CWProgressionV, progression);
  return QStringLiteral("%1 %2 %3").arg(shape, ratio, progression).toStdString();
}

// The figure the other benchmarks draw, put back after each line-figure benchmark.
const LineFigure kRectangle{LanguageModule::WordRectangle, LanguageModule::WordPhi, LanguageModule::WordInward};

void BM_LineFigureRedraw(benchmark::State& state) {
  constexpr int kW = 3840, kH = 2160;
  Launched(kW, kH, 1000);
  state.SetLabel(ChooseFigure(kLineFigures[state.range(0)]));
  RedrawInNewColours(state, kW, kH);
  ChooseFigure(kRectangle);
}
BENCHMARK(BM_LineFigureRedraw)->ArgName("figure")->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseManualTime();

// The same with the coordinates window shown: every line also gets its list entry,
// in percent, and its label beside the grid.
void BM_ListedLineFigureRedraw(benchmark::State& state) {
  constexpr int kW = 3840, kH = 2160;
  Launched(kW, kH, 1000);
  state.SetLabel(ChooseFigure(kLineFigures[state.range(0)]));
  CM::DataWindowOpenSub();
  DataWindow::Instance()->DisplayModeBttn(1)->click();
  RedrawInNewColours(state, kW, kH);
  state.counters["entries"] = double(DataWindow::Instance()->Lists().ListY.count(QLatin1Char('%')) +
                                     DataWindow::Instance()->Lists().ListX.count(QLatin1Char('%')));
  CM::DataWindowOpenSub();
  ChooseFigure(kRectangle);
}
BENCHMARK(BM_ListedLineFigureRedraw)
    ->ArgName("figure")
    ->DenseRange(0, 2)
    ->Arg(6)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The curve figures on a 4K grid, each redrawn anew in another colour: the spiral
// of 10 steps with its arcs, 20 nested ovals from both sides, the face template.
void BM_CurveRedraw(benchmark::State& state) {
  const int w = 3840, h = 2160;
  const int figure = int(state.range(0));
  Launched(w, h, figure == 1 ? 20 : 10);
  const QString shapes[] = {LanguageModule::Text(LanguageModule::WordSpiral),
                            LanguageModule::Text(LanguageModule::WordOval),
                            LanguageModule::Text(LanguageModule::WordFace)};
  OC::Write(Option::CWAxisH, figure == 1 ? LanguageModule::Text(LanguageModule::WordTopBottom)
                                         : LanguageModule::Text(LanguageModule::WordTop));
  OC::Write(Option::CWAxisV, figure == 1 ? LanguageModule::Text(LanguageModule::WordLeftRight)
                                         : LanguageModule::Text(LanguageModule::WordLeft));
  OC::Write(Option::CWShape, shapes[figure]);
  RedrawInNewColours(state, w, h);
  OC::Write(Option::CWShape, LanguageModule::Text(LanguageModule::WordRectangle));
  OC::Write(Option::CWAxisH, LanguageModule::Text(LanguageModule::WordTopBottom));
  OC::Write(Option::CWAxisV, LanguageModule::Text(LanguageModule::WordLeftRight));
}
BENCHMARK(BM_CurveRedraw)
    ->ArgNames({"figure"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The worst redraw the limits allow: the largest overlay, a line on every row and
// column, the widest line the arrows give; each change draws every pixel anew, either
// a new line width (the widest and the one below it by turns, typed into the field)
// or a new colour (the colour button's next).
void BM_WorstLegalRedraw(benchmark::State& state) {
  const QSize largest = LimitedSize(7680, 4320);
  Launched(largest.width(), largest.height(), 99999);
  OC::Write(Option::CWBrush, QStringLiteral("30"));
  OC::Write(Option::CWRatio, QStringLiteral("1.0001"));
  const bool pen = state.range(0) == 0;
  state.SetLabel(pen ? "new line width" : "new colour");
  bool flip = false;
  TimeAgainstFill(state, CM::Pictures.o->Width(), CM::Pictures.o->Height(), [pen, &flip] {
    flip = !flip;
    if (pen)
      OC::Write(Option::CWBrush, flip ? QStringLiteral("29") : QStringLiteral("30"));
    else
      ControlWindow::Instance().CWColorBttn()->click();
  });
  OC::Write(Option::CWBrush, QStringLiteral("1"));
  OC::Write(Option::CWRatio, LanguageModule::Text(LanguageModule::WordPhi));
}
BENCHMARK(BM_WorstLegalRedraw)
    ->ArgName("change")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3)
    ->UseManualTime();

}  // namespace
