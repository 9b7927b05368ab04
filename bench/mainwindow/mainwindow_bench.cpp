// The month fill with its painting, and a press on a grey cell of another
// year (three fills). Runs in data/, with the shipped yyl.dat.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/dates.h"
#include "mainwindow/frmZel.h"
#include "platform/testing.h"

namespace {

namespace td = testing_driver;

// One activated window for all benchmarks, on 15 March 2024.
TZelForm& Window() {
  static std::unique_ptr<TZelForm> form = [] {
    td::EnsureApplication();
    SetClockForTesting([] { return EncodeDate(2024, 3, 15) + EncodeTime(10, 0, 0, 0); });
    auto f = std::make_unique<TZelForm>();
    f->Show();
    td::ProcessEvents();
    return f;
  }();
  return *form;
}

// A month whose year is loaded and whose grid lies after the lunar new year:
// no lookup in yyl.dat.
void BM_ShowMonth_Loaded(benchmark::State& state) {
  TZelForm& f = Window();
  f.ShowMonth(2024, 3, 15);
  for (auto _ : state) f.ShowMonth(2024, 3, 15);
  td::ProcessEvents();
}
BENCHMARK(BM_ShowMonth_Loaded)->Unit(benchmark::kMicrosecond);

// January of another year each time: the lookups of its year, of the year
// before for the days before the new year, and of its year again.
void BM_ShowMonth_ThreeLookups(benchmark::State& state) {
  TZelForm& f = Window();
  bool flip = false;
  for (auto _ : state) {
    f.ShowMonth(flip ? 2024 : 2025, 1, 15);
    flip = !flip;
  }
  td::ProcessEvents();
}
BENCHMARK(BM_ShowMonth_ThreeLookups)->Unit(benchmark::kMicrosecond);

// 31 December 2023 in the grid of January 2024, then 6 January 2024 in the
// grid of December 2023, and so on: each press fills three times.
void BM_PressGreyCellOfAnotherYear(benchmark::State& state) {
  TZelForm& f = Window();
  f.ShowMonth(2024, 1, 15);
  f.spYear->SetValue(2024);
  f.SpMonth->SetValue(1);
  for (auto _ : state) {
    const bool january = f.Cells[0][0].Month == 12;  // January 2024 starts on 31 December 2023
    const int32_t row = january ? 0 : 5, col = january ? 0 : 6;
    f.ImgZelMouseDown(&f, TMouseButton::mbLeft, 0, col * (f.CellW + 1) + 30, row * f.CellH + 10);
  }
  td::ProcessEvents();
}
BENCHMARK(BM_PressGreyCellOfAnotherYear)->Unit(benchmark::kMicrosecond);

}  // namespace
