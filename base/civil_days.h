#pragma once

#include <cstdint>

// The one pivot of the date arithmetic: a day number counted from
// 1 January of year 0 of the proleptic Gregorian calendar (day 0), in 64 bits
// so that every signed 32-bit year fits. After H. Hinnant's days_from_civil.
namespace civil {

inline int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
inline int64_t FloorMod(int64_t a, int64_t b) { return a - b * FloorDiv(a, b); }

// The engine's results are signed 32-bit; where an
// input outside their contract (a day or a year far out) takes a sum beyond
// 32 bits, the sum is formed in 64 bits and wraps as 32-bit arithmetic does,
// rather than overflowing.
inline int32_t Wrap32(int64_t x) { return static_cast<int32_t>(x); }  // modulo 2^32 since C++20

inline bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
inline int32_t YearLength(int64_t y) { return IsLeap(y) ? 366 : 365; }

// Days of month m (1..12) of year y.
inline int32_t MonthLength(int64_t y, int32_t m) {
  constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Day number of 1 January of year y: 365 days a year plus the leap years in [0, y).
inline int64_t YearStart(int64_t y) {
  return 365 * y + FloorDiv(y + 3, 4) - FloorDiv(y + 99, 100) + FloorDiv(y + 399, 400);
}

struct Ymd {
  int64_t Year;
  int32_t Month;  // 1..12
  int32_t Day;    // 1..31
};

// The date of a day number; inverse of YearStart plus the day of the year.
inline Ymd FromDays(int64_t n) {
  // Shift to an era that starts on 1 March of year 0, as days_from_civil does.
  const int64_t z = n - 60;                       // day 60 of year 0 is 1 March
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;           // 0..146096
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // 0..399
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);              // 0..365
  const int64_t mp = (5 * doy + 2) / 153;                                    // 0..11, March first
  const int32_t d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  const int32_t m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  return Ymd{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

}  // namespace civil
