#include <benchmark/benchmark.h>

#include <QImage>
#include <utility>

#include "platform/drawing/Surface.h"

// Every redraw clears two pictures and draws each figure twice, so the drawing
// surface's fills and lines set the pace of dragging and resizing the grid. The
// clear is set beside QImage::fill over the same pixels.

namespace {

Surface MakeSurface(int width, int height) {
  Surface s(Picture::Create(width, height));
  s.ForeColor = Color::FromHex(0x20A0E0);
  return s;
}

void BM_QImageFill(benchmark::State& state) {
  QImage image(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(0xFF20A0E0u);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_QImageFill)->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

void BM_FillRect(benchmark::State& state) {
  Surface s = MakeSurface(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    s.FillRect(0, 0, s.Width(), s.Height());
    benchmark::DoNotOptimize(s.Target()->Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_FillRect)->Args({348, 224})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// 100 grid lines across a full-HD picture, pen 1 and pen 5.
void BM_AxisLines(benchmark::State& state) {
  Surface s = MakeSurface(1920, 1080);
  s.PenWidth = s.PenHeight = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      s.DrawLine(0, i * 21, 1919, i * 21);
      s.DrawLine(i * 38, 0, i * 38, 1079);
    }
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AxisLines)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// Diagonals corner to corner, shallow and steep, pen 1 and pen 5.
void BM_DiagonalLines(benchmark::State& state) {
  Surface s = MakeSurface(1920, 1080);
  s.PenWidth = s.PenHeight = int(state.range(0));
  for (auto _ : state) {
    s.DrawLine(0, 0, 1919, 1079);
    s.DrawLine(1919, 0, 0, 1079);
    s.DrawLine(960, 0, 1100, 1079);
    s.DrawLine(0, 500, 1919, 580);
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_DiagonalLines)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_DrawOval(benchmark::State& state) {
  Surface s = MakeSurface(1920, 1080);
  s.PenWidth = s.PenHeight = int(state.range(0));
  for (auto _ : state) s.DrawOval(10, 10, 1900, 1060);
}
BENCHMARK(BM_DrawOval)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

// The first, largest quarter of a golden spiral on a 1618 x 1000 grid.
void BM_SpiralArc(benchmark::State& state) {
  Surface s = MakeSurface(1618, 1000);
  ArcShape arc;
  arc.BorderColor = Color::FromHex(0x00A0E0);
  arc.BorderWidth = double(state.range(0));
  arc.StartAngle = -3.14159265358979;
  arc.ArcAngle = -1.570796326794895;
  arc.Width = 1997;
  arc.Height = 1996;
  for (auto _ : state) s.DrawObject(arc, 998, 0);
}
BENCHMARK(BM_SpiralArc)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_DrawString(benchmark::State& state) {
  Surface s = MakeSurface(1920, 1080);
  s.TextSize = 12;
  const QString title = QStringLiteral("Golden grid 324x200  Aspect-Variable  Ratio-Phi  H-Inward  V-Inward");
  for (auto _ : state) s.DrawString(title, 15, 25, 400);
}
BENCHMARK(BM_DrawString)->Unit(benchmark::kMicrosecond);

}  // namespace

