#include <benchmark/benchmark.h>

#include <QImage>

#include "overlay/OverlayPictures.h"
#include "palette/PaletteColors.h"
#include "platform/drawing/Surface.h"

// A palette slider step recomputes the six colours and redraws the palette canvas
// and both gradients, continuously while the thumb is dragged: it must stay well
// inside one 60 Hz frame (16.7 ms). It is set beside a plain fill of the same three
// pictures, so the ratio of the two shows the cost of the colour work itself.

namespace {

namespace PC = PaletteColors;

struct Pictures {
  PicturePtr palette = Picture::Create(314, 320);
  QImage saturation = QImage(512, 25, QImage::Format_RGB32);
  QImage value = QImage(512, 25, QImage::Format_RGB32);
};

void BM_PaletteSliderStep(benchmark::State& state) {
  Pictures p;
  int hue = 0;
  for (auto _ : state) {
    hue = (hue + 1) % 256;
    const PC::Rows rows = PC::RowsOf(hue, 200, 460, 460);
    Surface g(p.palette);
    g.ForeColor = Color::FromHex(0x000000);
    g.FillRect(0, 0, g.Width(), g.Height());
    PC::DrawPalette(g, rows, 0);
    const double h1 = PC::ToHsv(rows.Color1).H;
    PC::DrawSaturationGradient(p.saturation, h1, rows.V);
    PC::DrawValueGradient(p.value, h1, rows.S);
    benchmark::DoNotOptimize(p.palette->Image().constBits());
    benchmark::DoNotOptimize(p.value.constBits());
  }
}
BENCHMARK(BM_PaletteSliderStep)->Unit(benchmark::kMicrosecond);

void BM_PalettePlainFill(benchmark::State& state) {
  Pictures p;
  std::uint32_t colour = 0xFF000000u;
  for (auto _ : state) {
    ++colour;
    p.palette->Image().fill(colour);
    p.saturation.fill(colour);
    p.value.fill(colour);
    benchmark::DoNotOptimize(p.palette->Image().constBits());
    benchmark::DoNotOptimize(p.value.constBits());
  }
}
BENCHMARK(BM_PalettePlainFill)->Unit(benchmark::kMicrosecond);

// The exported picture with its two text lines.
void BM_PalettePicture(benchmark::State& state) {
  const PC::Rows rows = PC::RowsOf(20, 200, 460, 460);
  for (auto _ : state) {
    PicturePtr picture =
        PC::RenderPicture(rows, 314, 320, QStringLiteral("Lunavarex Golden Ratio Color Palette"),
                          QStringLiteral("Hue 1=0.078   Hue 2=0.784   Saturation = 0.900   Value = 0.900"));
    benchmark::DoNotOptimize(picture.get());
  }
}
BENCHMARK(BM_PalettePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
