#include <benchmark/benchmark.h>

#include <memory>

#include "chart/Paint.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/testing.h"

namespace {

struct ChartColumn {
  int32_t X;
  const char* Title;
  bool IsDay;
};
constexpr ChartColumn kColumns[6] = {
    {8, "年柱", false}, {110, "月柱", false}, {212, "日柱", true},
    {314, "时柱", false}, {423, "命宫", false}, {525, "胎元", false},
};
constexpr TDateRec kBirth{1949, 10, 1, 12, 0};

// A surface of the chart image's size on a form that is never shown.
struct Surface {
  Surface() {
    testing_driver::EnsureApplication();
    form = std::make_unique<TForm>();
    form->SetClientSize(630, 243);
    image = new TImage(form.get());
    image->SetBounds(0, 0, 630, 243);
  }
  std::unique_ptr<TForm> form;
  TImage* image = nullptr;
};

// The six columns with one painter, as each painting of the chart does.
void BM_PaintSixColumns(benchmark::State& state) {
  Surface s;
  PaintZhu p(1, kBirth, kBirth, 1, 1, *s.image->Canvas());
  for (auto _ : state) {
    for (int i = 0; i < 6; ++i) p.DrawZhu(kColumns[i].X, 10, kColumns[i].Title, p.Zhu[i], kColumns[i].IsDay);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaintSixColumns);

// A whole painting: a new painter (and so a new analysis), then the six columns.
void BM_CreateAndPaintChart(benchmark::State& state) {
  Surface s;
  TCanvas& canvas = *s.image->Canvas();
  for (auto _ : state) {
    PaintZhu p(1, kBirth, kBirth, 1, 1, canvas);
    for (int i = 0; i < 6; ++i) p.DrawZhu(kColumns[i].X, 10, kColumns[i].Title, p.Zhu[i], kColumns[i].IsDay);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CreateAndPaintChart);

// The model alone: loading the boxes of the six columns.
void BM_FillBoxesSixColumns(benchmark::State& state) {
  Surface s;
  PaintZhu p(1, kBirth, kBirth, 1, 1, *s.image->Canvas());
  for (auto _ : state) {
    for (int i = 0; i < 6; ++i) p.FillBoxes(p.Zhu[i], kColumns[i].IsDay);
    benchmark::DoNotOptimize(p.NaYinBox.Text.data());
  }
}
BENCHMARK(BM_FillBoxesSixColumns);

}  // namespace
