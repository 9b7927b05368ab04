// The day-number pivot under every calendar of the program: every day of the
// years 1..9999 both ways, and the turns of the year across the whole signed
// 32-bit range.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>

#include "base/civil_days.h"

namespace civil {
// Found by the argument's namespace when a failure prints a date.
std::ostream& operator<<(std::ostream& os, const Ymd& d) { return os << d.Year << "-" << d.Month << "-" << d.Day; }
}  // namespace civil

namespace {

// The rules as a calendar states them, kept apart from the closed forms.
bool LeapRule(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t MonthTable(int64_t y, int32_t m) {
  static constexpr int32_t kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapRule(y) ? 29 : kDays[m];
}

TEST(BaseCivilDays, KnownDayNumbers) {
  const struct {
    int64_t y;
    int32_t m, d;
    int64_t n;
  } cases[] = {
      {0, 1, 1, 0},          {0, 12, 31, 365},       // year 0 is a leap year
      {1, 1, 1, 366},        {-1, 12, 31, -1},       {-1, 1, 1, -365},
      {1899, 12, 30, 693959},  // the platform's day 0: 693593 days after 0001-01-01
      {1970, 1, 1, 719528},  {2000, 3, 1, 730545},  // 1970 + 10957 days + 31 + 29
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
    EXPECT_EQ(civil::DayNumber(c.y, c.m, c.d), c.n);
    const civil::Ymd back = civil::FromDays(c.n);
    EXPECT_EQ(back.Year, c.y);
    EXPECT_EQ(back.Month, c.m);
    EXPECT_EQ(back.Day, c.d);
  }
}

TEST(BaseCivilDays, MonthLengthsOfEveryMonth) {
  for (int64_t y : {int64_t{INT32_MIN}, int64_t{-400}, int64_t{-100}, int64_t{-4}, int64_t{-1}, int64_t{0},
                    int64_t{1}, int64_t{1900}, int64_t{2000}, int64_t{2023}, int64_t{2024}, int64_t{INT32_MAX}}) {
    int32_t before = 0;
    for (int32_t m = 1; m <= 12; ++m) {
      ASSERT_EQ(civil::MonthLength(y, m), MonthTable(y, m)) << y << "-" << m;
      ASSERT_EQ(civil::DaysBeforeMonth(y, m), before) << y << "-" << m;
      before += MonthTable(y, m);
    }
    ASSERT_EQ(before, civil::YearLength(y)) << y;
  }
}

// Day by day from 0001-01-01 to 9999-12-31, with the months of the table:
// each date has the next day number, and that number gives the date back.
TEST(BaseCivilDays, EveryDayOfTheYearsOneTo9999BothWays) {
  int64_t n = civil::DayNumber(1, 1, 1);
  for (int64_t y = 1; y <= 9999; ++y) {
    ASSERT_EQ(civil::IsLeap(y), LeapRule(y)) << y;
    ASSERT_EQ(civil::YearStart(y), n) << y;
    for (int32_t m = 1; m <= 12; ++m) {
      for (int32_t d = 1, last = MonthTable(y, m); d <= last; ++d, ++n) {
        ASSERT_EQ(civil::DayNumber(y, m, d), n) << y << "-" << m << "-" << d;
        const civil::Ymd back = civil::FromDays(n);
        ASSERT_TRUE(back.Year == y && back.Month == m && back.Day == d) << n << " gives " << back;
      }
    }
  }
  EXPECT_EQ(n - civil::DayNumber(1, 1, 1), 3652059);  // days of 0001..9999
}

// The turn of the year, 31 December to 1 January, at years spread over the
// signed 32-bit range and at its ends: the year lengths add up, and both days
// come back from their numbers.
TEST(BaseCivilDays, TurnsOfTheYearAcrossTheSigned32BitRange) {
  auto check = [](int64_t y) {
    const int64_t first = civil::YearStart(y);
    ASSERT_EQ(civil::YearStart(y + 1) - first, LeapRule(y) ? 366 : 365) << y;
    ASSERT_EQ(civil::DayNumber(y, 1, 1), first) << y;
    ASSERT_EQ(civil::DayNumber(y, 12, 31), first + (LeapRule(y) ? 365 : 364)) << y;
    const civil::Ymd jan1 = civil::FromDays(first);
    ASSERT_TRUE(jan1.Year == y && jan1.Month == 1 && jan1.Day == 1) << y << ": " << jan1;
    const civil::Ymd dec31 = civil::FromDays(first - 1);
    ASSERT_TRUE(dec31.Year == y - 1 && dec31.Month == 12 && dec31.Day == 31) << y << ": " << dec31;
    const civil::Ymd mar1 = civil::FromDays(civil::DayNumber(y, 3, 1) - 1);  // the last day of February
    ASSERT_TRUE(mar1.Year == y && mar1.Month == 2 && mar1.Day == (LeapRule(y) ? 29 : 28)) << y << ": " << mar1;
  };
  for (int64_t y = INT32_MIN; y <= INT32_MAX; y += 104729) check(y);  // a prime step: every leap case
  for (int64_t y : {int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, int64_t{-401}, int64_t{-400}, int64_t{-101},
                    int64_t{-100}, int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{INT32_MAX} - 1, int64_t{INT32_MAX}})
    check(y);
  // Whole 400-year cycles have 146097 days, at any distance from year 0.
  for (int64_t y : {int64_t{INT32_MIN}, int64_t{-2085}, int64_t{0}, int64_t{6083}, int64_t{INT32_MAX} - 400})
    EXPECT_EQ(civil::YearStart(y + 400) - civil::YearStart(y), 146097) << y;
}

}  // namespace
