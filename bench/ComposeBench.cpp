#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "overlay/OverlayPictures.h"
#include "platform/drawing/FrameCompose.h"

// Composing the overlay's frame runs after every redraw; its cost is set beside the
// cheapest full pass over the same pixels, filling the picture and the mask once.

namespace {

struct Pictures {
  QImage pict;
  QImage mask;
};

// A grid as the redraw leaves it: the picture all one colour; the mask white with a
// dozen black lines each way (a 2-pixel pen), grey frame bars along the edges and a
// grey note block in one corner.
Pictures GridPictures(int width, int height) {
  Pictures p{QImage(width, height, QImage::Format_RGB32), QImage(width, height, QImage::Format_RGB32)};
  p.pict.fill(0xFF20A0E0);
  p.mask.fill(0xFFFFFFFF);
  QPainter mask(&p.mask);
  constexpr int kLines = 12;
  for (int i = 1; i <= kLines; ++i) {
    mask.fillRect(width * i / (kLines + 1), 0, 2, height, Qt::black);
    mask.fillRect(0, height * i / (kLines + 1), width, 2, Qt::black);
  }
  const QColor grey(0x80, 0x80, 0x80);
  mask.fillRect(0, 0, width, 6, grey);
  mask.fillRect(0, height - 6, width, 6, grey);
  mask.fillRect(0, 0, 6, height, grey);
  mask.fillRect(width - 6, 0, 6, height, grey);
  mask.fillRect(20, 20, width / 8, height / 12, QColor(0x40, 0x40, 0x40));
  return p;
}

void SizeArgs(benchmark::internal::Benchmark* b) {
  b->Args({348, 224})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

void BM_Compose(benchmark::State& state) {
  const Pictures p = GridPictures(int(state.range(0)), int(state.range(1)));
  const double alpha = state.range(2) / 100.0;
  QImage frame;
  for (auto _ : state) {
    ComposeImages(p.pict, p.mask, alpha, frame);
    benchmark::DoNotOptimize(frame.constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_Compose)
    ->ArgNames({"w", "h", "alpha%"})
    ->Args({348, 224, 100})
    ->Args({1920, 1080, 100})
    ->Args({3840, 2160, 100})
    ->Args({1920, 1080, 60})
    ->Unit(benchmark::kMicrosecond);

void BM_FillPictAndMask(benchmark::State& state) {
  Pictures p = GridPictures(int(state.range(0)), int(state.range(1)));
  for (auto _ : state) {
    p.pict.fill(0xFF20A0E0);
    p.mask.fill(0xFFFFFFFF);
    benchmark::DoNotOptimize(p.pict.constBits());
    benchmark::DoNotOptimize(p.mask.constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_FillPictAndMask)->ArgNames({"w", "h"})->Apply(SizeArgs);

}  // namespace
