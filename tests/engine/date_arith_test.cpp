// The engine object and the Gregorian day arithmetic.
#include <climits>
#include <cstdint>
#include <random>

#include "tests/engine/engine_test_support.h"

namespace {

TEST(EngineDateArith, ObjectConstructorFillsTheTables) {
  GBody body;
  const int32_t expected[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(body.MonthDays[m], expected[m]) << "month " << m;
  for (int n = 1; n <= 24; ++n) {
    EXPECT_EQ(body.JQBase[n], loopform::Engine::Base(n)) << "term " << n;
    EXPECT_EQ(body.JQBase[n].Month, (n + 1) / 2);
  }
}

TEST(EngineDateArith, CompareDateRecEdgeCases) {
  struct Row {
    TDateRec a, b;
    int32_t expected;
  };
  const Row rows[] = {
      {Dt(2024, 2, 4, 16, 36), Dt(2024, 2, 4, 16, 37), -1},
      {Dt(2024, 2, 4, 16, 37), Dt(2024, 2, 4, 16, 36), 1},
      {Dt(2024, 2, 4, 16, 36), Dt(2024, 2, 4, 16, 36), 0},
      {Dt(2024, 2, 4, 24, 0), Dt(2024, 2, 5, 0, 0), -1},
      {Dt(2024, 2, 4, 24, 0), Dt(2024, 2, 4, 23, 59), 1},
      // The first field that differs decides; no field is normalised.
      {Dt(2023, 12, 31, 23, 59), Dt(2024, 1, 1, 0, 0), -1},
      {Dt(-1, 12, 31), Dt(0, 1, 1), -1},
      {Dt(2024, 1, 40), Dt(2024, 2, 1), -1},
      {Dt(2024, 1, 1, 0, 60), Dt(2024, 1, 1, 1, 0), -1},
      {Dt(INT32_MIN, 1, 1), Dt(INT32_MAX, 1, 1), -1},
      {Dt(2024, 1, 1, 0, INT32_MAX), Dt(2024, 1, 1, 0, INT32_MIN), 1},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.a) + " vs " + ::testing::PrintToString(r.b));
    EXPECT_EQ(body.CompareDateRec(r.a, r.b), r.expected);
  }
}

TEST(EngineDateArith, GetDayOfYearEdgeCases) {
  struct Row {
    TDateRec d;
    int32_t expected;
    int32_t february;  // MonthDays[2] afterwards
  };
  const Row rows[] = {
      {Dt(2024, 3, 1), 61, 29},   {Dt(2023, 3, 1), 60, 28},   {Dt(2000, 12, 31), 366, 29},
      {Dt(1900, 12, 31), 365, 28}, {Dt(0, 12, 31), 366, 29},   {Dt(-100, 12, 31), 365, 28},
      {Dt(-4, 12, 31), 366, 29},  {Dt(-400, 12, 31), 366, 29}, {Dt(2023, 2, 30), 61, 28},
      {Dt(2024, 1, 1), 1, 29},    {Dt(2024, 1, 0), 0, 29},     {Dt(2024, 1, -5), -5, 29},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d));
    EXPECT_EQ(body.GetDayOfYear(r.d), r.expected);
    EXPECT_EQ(body.MonthDays[2], r.february);
  }
}

// The leap rule for every signed 32-bit year: the length of each year,
// seen as the day of the year of its 31 December.
TEST(EngineDateArith, GetDayOfYearLeapRuleForAllSigned32BitYears) {
  GBody body;
  auto check = [&](int32_t y) {
    ASSERT_EQ(body.GetDayOfYear(Dt(y, 12, 31)), IsLeapRule(y) ? 366 : 365) << "year " << y;
    ASSERT_EQ(body.MonthDays[2], IsLeapRule(y) ? 29 : 28) << "year " << y;
  };
  for (int32_t y = -100000; y <= 100000; ++y) check(y);
  for (int32_t y = INT32_MIN; y < INT32_MIN + 1000; ++y) check(y);
  for (int32_t y = INT32_MAX; y > INT32_MAX - 1000; --y) check(y);
  std::mt19937_64 rng(1101);
  for (int i = 0; i < 100000; ++i) check(static_cast<int32_t>(static_cast<uint32_t>(rng())));
  // By hand: -2147483648 = -4 x 536870912, not a multiple of 100: leap;
  // -2147483600 and 2147483600 = 400 x 5368709: leap; 2147483500 = 100 x 21474835: common.
  const struct {
    int32_t year;
    int32_t days;
  } rows[] = {{INT32_MIN, 366}, {-2147483600, 366}, {2147483600, 366}, {2147483500, 365}, {INT32_MAX, 365},
              {2147483644, 366}, {-1, 365},          {0, 366},          {-2000, 366}};
  for (const auto& r : rows) EXPECT_EQ(body.GetDayOfYear(Dt(r.year, 12, 31)), r.days) << "year " << r.year;
}

// A month outside 1..12 reads no entry outside the month table: months below
// 1 count as January, months above 12 as past December (all twelve months
// lie before the day). Run under the sanitizers this also proves the reads.
TEST(EngineDateArith, GetDayOfYearMonthOutsideOneToTwelve) {
  struct Row {
    TDateRec d;
    int32_t expected;
  };
  const Row rows[] = {
      {Dt(2023, 0, 5), 5},          {Dt(2023, -1, 5), 5},        {Dt(2023, INT32_MIN, 5), 5},
      {Dt(2023, 13, 5), 365 + 5},   {Dt(2024, 13, 5), 366 + 5},  {Dt(2024, 14, 1), 367},
      {Dt(2024, INT32_MAX, 1), 367}, {Dt(2024, 12, 5), 335 + 5},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d));
    EXPECT_EQ(body.GetDayOfYear(r.d), r.expected);
  }
}

TEST(EngineDateArith, AddDaysMonthOutsideOneToTwelve) {
  struct Row {
    TDateRec d;
    int32_t n;
    TDateRec expected;
  };
  const Row rows[] = {
      {Dt(2023, 0, 5, 1, 2), 0, Dt(2023, 1, 5, 1, 2)},
      {Dt(2023, -7, 31), 1, Dt(2023, 2, 1)},
      {Dt(2023, 13, 5), 0, Dt(2024, 1, 5)},
      {Dt(2024, 13, 1), -1, Dt(2024, 12, 31)},
      {Dt(2024, INT32_MAX, 1), 0, Dt(2025, 1, 1)},
      {Dt(2024, INT32_MIN, 1), 0, Dt(2024, 1, 1)},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d) + " + " + std::to_string(r.n));
    TDateRec got;
    body.AddDays(r.d, r.n, got);
    EXPECT_EQ(got, r.expected);
  }
  // DayDiff takes the same reading of the month.
  EXPECT_EQ(body.DayDiff(Dt(2023, 13, 1), Dt(2024, 1, 1)), 0);  // the same day, seen from the year before
  EXPECT_EQ(body.DayDiff(Dt(2024, 1, 1), Dt(2024, 0, 1)), 0);
}

TEST(EngineDateArith, YearSpanDaysEdgeCases) {
  struct Row {
    TDateRec a, b;
    int32_t expected;
  };
  const Row rows[] = {
      {Dt(2024, 5, 1), Dt(2020, 7, 1), 1461},
      {Dt(2020, 7, 1), Dt(2024, 5, 1), 1461},
      {Dt(2024, 1, 1), Dt(2024, 12, 31), 0},
      {Dt(2024, 12, 31), Dt(2024, 1, 1), 0},
      {Dt(2024, 3, 1, 5), Dt(2024, 3, 1, 5), 0},
      {Dt(2001, 1, 1), Dt(2000, 12, 31), 366},
      {Dt(2000, 1, 1), Dt(1600, 1, 1), 146097},
      {Dt(0, 1, 1), Dt(-400, 1, 1), 146097},
      {Dt(1, 1, 1), Dt(-1, 1, 1), 365 + 366},
      {Dt(1901, 1, 1), Dt(1900, 6, 1), 365},
      {Dt(INT32_MAX, 1, 1), Dt(INT32_MAX - 4, 1, 1), 4 * 365 + 1},
      {Dt(INT32_MIN + 4, 1, 1), Dt(INT32_MIN, 1, 1), 4 * 365 + 1},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.a) + " vs " + ::testing::PrintToString(r.b));
    EXPECT_EQ(body.YearSpanDays(r.a, r.b), r.expected);
  }
}

TEST(EngineDateArith, DayDiffEdgeCases) {
  struct Row {
    TDateRec a, b;
    int32_t expected;
  };
  const Row rows[] = {
      {Dt(2000, 1, 1, 0, 0), Dt(1999, 12, 31, 23, 59), 1},
      {Dt(1999, 12, 31, 23, 59), Dt(2000, 1, 1, 0, 0), -1},
      {Dt(2024, 6, 1, 8, 0), Dt(2024, 6, 1, 20, 0), 0},
      {Dt(2024, 6, 1, 20, 0), Dt(2024, 6, 1, 8, 0), 0},
      {Dt(1900, 1, 1), Dt(2000, 1, 1), -36524},
      {Dt(2024, 2, 4), Dt(2000, 1, 1), 8800},
      {Dt(2024, 3, 1), Dt(2023, 3, 1), 366},
      {Dt(2023, 3, 1), Dt(2022, 3, 1), 365},
      {Dt(2024, 3, 1), Dt(2024, 3, 1), 0},
      {Dt(0, 1, 1), Dt(-1, 12, 31), 1},
      {Dt(1, 1, 1), Dt(0, 1, 1), 366},
      {Dt(2000, 1, 1), Dt(1600, 1, 1), 146097},
      {Dt(2024, 2, 4, 24, 0), Dt(2024, 2, 4, 23, 0), 0},  // hour 24 is still that day
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.a) + " vs " + ::testing::PrintToString(r.b));
    EXPECT_EQ(body.DayDiff(r.a, r.b), r.expected);
    EXPECT_EQ(body.MonthDays[2], IsLeapRule(r.b.Year) ? 29 : 28) << "February is left at B's year";
  }
}

TEST(EngineDateArith, AddDaysEdgeCases) {
  struct Row {
    TDateRec d;
    int32_t n;
    TDateRec expected;
  };
  const Row rows[] = {
      {Dt(2024, 12, 31, 5, 7), 1, Dt(2025, 1, 1, 5, 7)},
      {Dt(2024, 1, 1), -1, Dt(2023, 12, 31)},
      {Dt(2024, 5, 17, 13, 14), 0, Dt(2024, 5, 17, 13, 14)},
      {Dt(2024, 12, 31, 23, 59), 0, Dt(2024, 12, 31, 23, 59)},
      {Dt(2023, 12, 31), 0, Dt(2023, 12, 31)},
      {Dt(2000, 3, 1), -1, Dt(2000, 2, 29)},
      {Dt(1900, 3, 1), -1, Dt(1900, 2, 28)},
      {Dt(1999, 2, 4, 14, 57), 9131, Dt(2024, 2, 4, 14, 57)},
      {Dt(2024, 1, 1), 365, Dt(2024, 12, 31)},
      {Dt(2024, 1, 1), 366, Dt(2025, 1, 1)},
      {Dt(2000, 1, 1), -366, Dt(1998, 12, 31)},
      {Dt(2024, 1, 1), -366, Dt(2022, 12, 31)},
      {Dt(0, 1, 1), -1, Dt(-1, 12, 31)},
      {Dt(2023, 2, 30), 0, Dt(2023, 3, 2)},
      {Dt(-1, 12, 31), 1, Dt(0, 1, 1)},
      {Dt(0, 2, 28), 1, Dt(0, 2, 29)},
      {Dt(-100, 2, 28), 1, Dt(-100, 3, 1)},
      {Dt(2000, 1, 1), 146097, Dt(2400, 1, 1)},
      {Dt(2000, 1, 1), -146097, Dt(1600, 1, 1)},
      {Dt(2024, 2, 29), 365, Dt(2025, 2, 28)},
      {Dt(2024, 1, 0), 0, Dt(2023, 12, 31)},  // day 0 stands for the last day before
      {Dt(2024, 2, 4, 24, 0), 1, Dt(2024, 2, 5, 24, 0)},  // hour and minute kept as they are
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d) + " + " + std::to_string(r.n));
    TDateRec got;
    body.AddDays(r.d, r.n, got);
    EXPECT_EQ(got, r.expected);
  }
}

TEST(EngineDateArith, AddDaysResultMayBeTheArgument) {
  GBody body;
  TDateRec d = Dt(2024, 12, 31, 5, 7);
  body.AddDays(d, 1, d);
  EXPECT_EQ(d, Dt(2025, 1, 1, 5, 7));
}

// The scratch entry MonthDays[2] after AddDays holds February of the year in
// which the walk of whole years ends: 31 December is day 0 of the year after.
TEST(EngineDateArith, AddDaysScratchEntryFollowsTheEndOfTheWalk) {
  struct Row {
    TDateRec d;
    int32_t n;
    int32_t february;
  };
  const Row rows[] = {
      {Dt(2024, 12, 31), 0, 28},   // day 0 of 2025
      {Dt(2023, 12, 31), 0, 29},   // day 0 of 2024
      {Dt(2024, 1, 1), -1, 29},    // k = 0 in 2024
      {Dt(2024, 1, 1), -366, 28},  // ends on k = 0 in 2023
      {Dt(2024, 6, 1), 0, 29},     {Dt(2023, 6, 1), 0, 28},
      {Dt(1899, 12, 31), 1, 28},   {Dt(1999, 12, 31), 0, 29},
      {Dt(INT32_MAX, 12, 31), 0, 29},  // the year after INT32_MAX would be 2^31, a leap year
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d) + " + " + std::to_string(r.n));
    TDateRec got;
    body.AddDays(r.d, r.n, got);
    EXPECT_EQ(body.MonthDays[2], r.february);
  }
}

// The extremes of the signed 32-bit years: no read outside the tables and no
// overflow that the sanitizers would catch.
TEST(EngineDateArith, AddDaysAtTheEndsOfTheYearRange) {
  GBody body;
  TDateRec r;
  body.AddDays(Dt(INT32_MAX, 12, 30), 1, r);
  EXPECT_EQ(r, Dt(INT32_MAX, 12, 31));
  body.AddDays(Dt(INT32_MIN, 1, 2), -1, r);
  EXPECT_EQ(r, Dt(INT32_MIN, 1, 1));
  body.AddDays(Dt(INT32_MIN, 12, 31), 1, r);
  EXPECT_EQ(r, Dt(INT32_MIN + 1, 1, 1));
  EXPECT_EQ(body.DayDiff(Dt(INT32_MAX, 12, 31), Dt(INT32_MAX, 1, 1)), 364);
  EXPECT_EQ(body.DayDiff(Dt(INT32_MIN + 1, 1, 1), Dt(INT32_MIN, 1, 1)), 366);
  // Out-of-contract days (the sum leaves 32 bits) still give some date.
  body.AddDays(Dt(2024, 12, INT32_MAX), INT32_MAX, r);
  body.AddDays(Dt(2024, 1, INT32_MIN), INT32_MIN, r);
  (void)body.DayDiff(Dt(INT32_MAX, 12, INT32_MAX), Dt(INT32_MIN, 1, INT32_MIN));
  (void)body.GetDayOfYear(Dt(2024, 12, INT32_MAX));
}

// For any date D and any N, DayDiff(AddDays(D, N), D) = N: random dates of
// the years -2084..6082 (the range of the solar terms) and random N, from a
// fixed seed. mt19937_64 is the same on every standard library.
TEST(EngineDateArith, DayDiffInvertsAddDays) {
  GBody body;
  std::mt19937_64 rng(20240204);
  auto draw = [&](int64_t lo, int64_t hi) { return lo + static_cast<int64_t>(rng() % uint64_t(hi - lo + 1)); };
  for (int i = 0; i < 1000000; ++i) {
    const int32_t y = static_cast<int32_t>(draw(-2084, 6082));
    const int32_t m = static_cast<int32_t>(draw(1, 12));
    const TDateRec d = Dt(y, m, static_cast<int32_t>(draw(1, MonthLength(y, m))), static_cast<int32_t>(draw(0, 24)),
                          static_cast<int32_t>(draw(0, 59)));
    // Half of the offsets small (within four years), half as large as the range.
    const int32_t n = static_cast<int32_t>(i % 2 ? draw(-1461, 1461) : draw(-3000000, 3000000));
    TDateRec r;
    body.AddDays(d, n, r);
    ASSERT_EQ(body.DayDiff(r, d), n) << ::testing::PrintToString(d) << " + " << n << " = "
                                     << ::testing::PrintToString(r);
    ASSERT_EQ(r.Hour, d.Hour);
    ASSERT_EQ(r.Minute, d.Minute);
    ASSERT_GE(r.Day, 1);
    ASSERT_LE(r.Day, MonthLength(r.Year, r.Month));
  }
}

// Day-by-day continuity over the whole range of the solar terms: each day is
// one after the one before, and DayDiff counts them.
TEST(EngineDateArith, EveryDayFollowsTheDayBefore) {
  GBody body;
  TDateRec prev = Dt(-2085, 12, 31);
  int32_t count = body.DayDiff(prev, Dt(2000, 1, 1));
  ForEveryDay(-2084, 6082, [&](const TDateRec& d) {
    TDateRec next;
    body.AddDays(prev, 1, next);
    ASSERT_EQ(next, d);
    ASSERT_EQ(body.DayDiff(d, Dt(2000, 1, 1)), ++count) << ::testing::PrintToString(d);
    prev = d;
  });
}

}  // namespace
