#include <benchmark/benchmark.h>

#include <memory>

#include "app/Wiring.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/WriteKit.h"
#include "settings/ControlModule.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

// A full redraw (clear, frame, grid rectangle, figures, compose) against the cheapest
// full pass over the same pixels: filling the picture and the mask once each. Every
// change of an option pays the redraw, so it must stay a small multiple of the fill.

namespace {

namespace CM = ControlModule;
namespace LM = LanguageModule;

// An overlay of w x h whose grid fills it, drawn with `lines` inward lines each way.
void MakeOverlay(int w, int h, int lines) {
  ControlWindow::Instance();
  WireModules();
  WriteKit::SetQuietly(ControlWindow::Instance().CWShape(), LM::WordRectangle);
  WriteKit::SetQuietly(ControlWindow::Instance().CWRatio(), LM::WordPhi);
  if (!CM::o) {
    CM::o = std::make_shared<MyOverlay>(100, 100, w, h, false, true);
    CM::p = Picture::Create(w, h);
    CM::m = Picture::Create(w, h);
    CM::o->SetPict(CM::p);
    CM::o->SetMask(CM::m);
    DataWindow::Instance();  // the first redraw's nested one, out of the way
  }
  CM::Aspect = 0;
  CM::Border = 0;
  CM::Brush = 1;
  CM::GridXYOrigin = 0;
  CM::AxisH = 0;
  CM::AxisV = 0;
  CM::SymmetryH = 1;
  CM::SymmetryV = 1;
  CM::Ratio = 1.61803398874989;
  CM::BorderType = LM::WordLineLight;
  CM::LineCountH = lines;
  CM::LineCountV = lines;
  CM::GridWidth = w;
  CM::GridHeight = h;
  CM::o->ApplySize(w, h);
  CM::o->RecreateGrid();
}

void SizeArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "lines"})
      ->Args({348, 224, 1})
      ->Args({1920, 1080, 1})
      ->Args({3840, 2160, 1})
      ->Args({348, 224, 100})
      ->Args({1920, 1080, 100})
      ->Args({3840, 2160, 100})
      ->Unit(benchmark::kMicrosecond);
}

void BM_RedrawGrid(benchmark::State& state) {
  MakeOverlay(int(state.range(0)), int(state.range(1)), int(state.range(2)));
  for (auto _ : state) {
    CM::o->RedrawGrid();
    benchmark::DoNotOptimize(CM::o->Frame().constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_RedrawGrid)->Apply(SizeArgs);

// The baseline: the picture filled with the grid colour and the mask with white, as
// the redraw's clear does, on the same pictures.
void BM_RedrawFillBaseline(benchmark::State& state) {
  MakeOverlay(int(state.range(0)), int(state.range(1)), 1);
  Surface pict(CM::o->Pict());
  Surface mask(CM::o->Mask());
  pict.ForeColor = CM::GridColor;
  mask.ForeColor = Color::FromHex(0xFFFFFF);
  for (auto _ : state) {
    pict.FillRect(0, 0, pict.Width(), pict.Height());
    mask.FillRect(0, 0, mask.Width(), mask.Height());
    benchmark::DoNotOptimize(CM::o->Pict()->Image().constBits());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_RedrawFillBaseline)
    ->ArgNames({"w", "h", "lines"})
    ->Args({348, 224, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
