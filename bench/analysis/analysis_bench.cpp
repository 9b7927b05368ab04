#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/InheriBody.h"

namespace {

// Birth moments spread over 1800..3000 at varying dates and times of day.
std::vector<TDateRec> SpreadMoments(int Count) {
  std::vector<TDateRec> moments;
  uint32_t x = 2024;
  for (int i = 0; i < Count; ++i) {
    x = x * 1664525u + 1013904223u;
    const int32_t year = 1800 + static_cast<int32_t>(static_cast<int64_t>(i) * 1200 / Count);
    moments.push_back(TDateRec{year, static_cast<int32_t>(1 + (x >> 8) % 12), static_cast<int32_t>(1 + (x >> 12) % 28),
                               static_cast<int32_t>((x >> 16) % 24), static_cast<int32_t>((x >> 20) % 60)});
  }
  return moments;
}

const std::vector<TDateRec>& Births() {
  static const std::vector<TDateRec> births = SpreadMoments(4096);
  return births;
}

// As the chart browser constructs it: the current moment is the birth moment,
// so neither luck exists.
void BM_MyBodyAtBirth(benchmark::State& state) {
  const std::vector<TDateRec>& births = Births();
  size_t i = 0;
  for (auto _ : state) {
    const TDateRec& b = births[i++ % births.size()];
    MyBody body(static_cast<uint8_t>(i & 1), b, b);
    benchmark::DoNotOptimize(body.Zhu[3].CangGan.Items[0].ChangSheng[0]);
  }
}
BENCHMARK(BM_MyBodyAtBirth);

// A current moment 40 years after the birth: both lucks exist and all twelve
// records are analysed.
void BM_MyBodyWithLuck(benchmark::State& state) {
  const std::vector<TDateRec>& births = Births();
  size_t i = 0;
  for (auto _ : state) {
    const TDateRec& b = births[i++ % births.size()];
    TDateRec cur = b;
    cur.Year += 40;
    MyBody body(static_cast<uint8_t>(i & 1), b, cur);
    benchmark::DoNotOptimize(body.DaYun.CangGan.Items[0].ChangSheng[7]);
  }
}
BENCHMARK(BM_MyBodyWithLuck);

}  // namespace
