// Random and mutated file contents for the tests of damaged data files:
// seeded, so that every failing case can be replayed, and bounded, so that
// the suite stays fast. VELMORA_RANDOM_FILES=N runs N cases instead of the
// default; VELMORA_RANDOM_SEED=S starts at case seed S (each case i of a run
// uses the seed S + i, printed when it fails).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace randomfiles {

inline uint64_t FromEnvironment(const char* Name, uint64_t Default) {
  const char* v = std::getenv(Name);
  if (v == nullptr || *v == 0) return Default;
  return std::strtoull(v, nullptr, 10);
}

// The first seed of this run: a new one each run unless one is given.
inline uint64_t FirstSeed() { return FromEnvironment("VELMORA_RANDOM_SEED", std::random_device{}()); }
inline int CaseCount(int Default) { return static_cast<int>(FromEnvironment("VELMORA_RANDOM_FILES", Default)); }

inline std::string ReplayHint(uint64_t Seed) {
  return "replay: VELMORA_RANDOM_SEED=" + std::to_string(Seed) + " VELMORA_RANDOM_FILES=1";
}

class Bytes {
 public:
  explicit Bytes(uint64_t Seed) : rng_(Seed) {}

  int Below(int N) { return std::uniform_int_distribution<int>(0, N - 1)(rng_); }
  bool OneIn(int N) { return Below(N) == 0; }
  std::mt19937_64& Engine() { return rng_; }

  std::string Random(size_t Size) {
    std::string s(Size, '\0');
    for (char& c : s) c = static_cast<char>(Below(256));
    return s;
  }

  // A 32-bit value that damaged files like to hold: the extremes, the
  // not-found mark, values at the edges of months and days, or any.
  int32_t Nasty() {
    static const int32_t kValues[] = {0,  -1, 1,  2,  12, 13, 28, 29,  30,  31, 32, 59, 60, 100, 365, 9999, 10000,
                                      -100, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    switch (Below(3)) {
      case 0: return kValues[Below(static_cast<int>(std::size(kValues)))];
      case 1: return Below(64) - 4;
      default: return static_cast<int32_t>(static_cast<uint32_t>(rng_()));
    }
  }

  void Put32(std::string& S, size_t At, int32_t V) {
    const auto u = static_cast<uint32_t>(V);
    for (size_t b = 0; b < 4 && At + b < S.size(); ++b) S[At + b] = static_cast<char>(u >> (8 * b));
  }

  // Damage of every kind the file may meet: bytes flipped, 32-bit values
  // overwritten, cut short, a tail added, records repeated.
  void Mutate(std::string& S, size_t RecordSize) {
    if (!S.empty() && OneIn(2))
      for (int n = 1 + Below(16); n > 0; --n) S[static_cast<size_t>(Below(static_cast<int>(S.size())))] = static_cast<char>(Below(256));
    if (S.size() >= 4 && OneIn(2))
      for (int n = 1 + Below(8); n > 0; --n) Put32(S, static_cast<size_t>(Below(static_cast<int>(S.size() / 4))) * 4, Nasty());
    if (S.size() >= RecordSize && OneIn(4)) {
      const size_t records = S.size() / RecordSize;
      S += S.substr(static_cast<size_t>(Below(static_cast<int>(records))) * RecordSize, RecordSize);
    }
    if (!S.empty() && OneIn(4)) S.resize(static_cast<size_t>(Below(static_cast<int>(S.size()) + 1)));
    if (OneIn(4)) S += Random(static_cast<size_t>(Below(static_cast<int>(RecordSize) + 1)));
  }

 private:
  std::mt19937_64 rng_;
};

// Runs the cases of this run, each with its own seeded bytes and its seed
// in the trace of every failure; stops at the first fatal failure.
template <class Case>
void ForEachSeededCase(int DefaultCount, Case&& Run) {
  const uint64_t first = FirstSeed();
  const int cases = CaseCount(DefaultCount);
  for (int i = 0; i < cases && !::testing::Test::HasFatalFailure(); ++i) {
    const uint64_t seed = first + static_cast<uint64_t>(i);
    SCOPED_TRACE(ReplayHint(seed));
    Bytes rnd(seed);
    Run(rnd);
  }
}

}  // namespace randomfiles
