// The engine's three hot operations over moments spread across 1800..3000.
// Each iteration is one call, so the time per iteration is the time of a call;
// each benchmark runs in nine repetitions and reports their median (the goal:
// GetBaZi under 1 us).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/body.h"

namespace {

constexpr size_t kMoments = 4096;  // a power of two: the index wraps by mask

// Seeded, so that every run measures the same moments.
const std::vector<TDateRec>& Moments() {
  static const std::vector<TDateRec> moments = [] {
    std::mt19937_64 rng(20240204);
    std::vector<TDateRec> v;
    v.reserve(kMoments);
    for (size_t i = 0; i < kMoments; ++i) {
      v.push_back(TDateRec{static_cast<int32_t>(1800 + rng() % 1201), static_cast<int32_t>(1 + rng() % 12),
                           static_cast<int32_t>(1 + rng() % 28), static_cast<int32_t>(rng() % 24),
                           static_cast<int32_t>(rng() % 60)});
    }
    return v;
  }();
  return moments;
}

void BM_GetBaZi(benchmark::State& state) {
  GBody body;
  const auto& moments = Moments();
  size_t i = 0;
  for (auto _ : state) {
    TBaZi p;
    body.GetBaZi(moments[i++ & (kMoments - 1)], p);
    benchmark::DoNotOptimize(p);
  }
}

void BM_FindJQ(benchmark::State& state) {
  GBody body;
  const auto& moments = Moments();
  size_t i = 0;
  for (auto _ : state) {
    TJQPair j;
    body.FindJQ(moments[i & (kMoments - 1)], static_cast<uint8_t>(i & 1), j);
    ++i;
    benchmark::DoNotOptimize(j);
  }
}

void BM_AddDays(benchmark::State& state) {
  GBody body;
  const auto& moments = Moments();
  // Offsets as large as those of the solar terms: up to 1200 years either way.
  std::vector<int32_t> offsets(kMoments);
  std::mt19937_64 rng(1999);
  for (auto& n : offsets) n = static_cast<int32_t>(rng() % 876001) - 438000;
  size_t i = 0;
  for (auto _ : state) {
    TDateRec r;
    const size_t k = i++ & (kMoments - 1);
    body.AddDays(moments[k], offsets[k], r);
    benchmark::DoNotOptimize(r);
  }
}

}  // namespace

BENCHMARK(BM_GetBaZi)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FindJQ)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AddDays)->Repetitions(9)->ReportAggregatesOnly(true);
