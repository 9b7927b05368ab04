// Gregorian day arithmetic on TDateRec. Closed forms through the day number
// of civil_days.h stand where a walk of whole years would count the days; the
// tests hold them against that walk on every day of 1800..3000.
#include <algorithm>

#include "engine/body.h"
#include "base/civil_days.h"

namespace {

// A month outside 1..12 can only come from a damaged data file. It must not
// index the month table: months below 1 count as January (no month before),
// months above 12 as past December (every month of the year before the day).
int32_t MonthsBefore(int32_t month) { return std::clamp(month, 1, 13) - 1; }

}  // namespace

int32_t GBody::CompareDateRec(const TDateRec& A, const TDateRec& B) {
  const int32_t a[5] = {A.Year, A.Month, A.Day, A.Hour, A.Minute};
  const int32_t b[5] = {B.Year, B.Month, B.Day, B.Hour, B.Minute};
  for (int i = 0; i < 5; ++i) {
    if (a[i] < b[i]) return -1;
    if (a[i] > b[i]) return 1;
  }
  return 0;
}

int32_t GBody::GetDayOfYear(const TDateRec& D) {
  MonthDays[2] = civil::IsLeap(D.Year) ? 29 : 28;
  int64_t result = D.Day;  // a day beyond its month counts on into the next
  const int32_t before = MonthsBefore(D.Month);
  for (int32_t m = 1; m <= before; ++m) result += MonthDays[m];
  return civil::Wrap32(result);
}

int32_t GBody::YearSpanDays(const TDateRec& A, const TDateRec& B) {
  const bool aLater = CompareDateRec(A, B) >= 0;
  const int64_t from = aLater ? B.Year : A.Year;
  const int64_t to = aLater ? A.Year : B.Year;  // exclusive
  if (to <= from) return 0;
  return civil::Wrap32(civil::YearStart(to) - civil::YearStart(from));
}

int32_t GBody::DayDiff(const TDateRec& A, const TDateRec& B) {
  const int32_t c = CompareDateRec(A, B);
  const int64_t a = GetDayOfYear(A);
  const int64_t b = GetDayOfYear(B);  // February is left at B's year
  const int64_t s = YearSpanDays(A, B);
  if (c == 0) return 0;
  return civil::Wrap32(c > 0 ? a + s - b : a - b - s);
}

void GBody::AddDays(const TDateRec& D, int32_t N, TDateRec& R) {
  // Day k of year y (1 = 1 January; 0 and below lie in earlier years) is day
  // number YearStart(y) + k - 1, whatever k is: this is where the walk of
  // whole years ends.
  const int64_t k = static_cast<int64_t>(N) + GetDayOfYear(D);
  const civil::Ymd date = civil::FromDays(civil::YearStart(D.Year) + k - 1);
  // The walk leaves February set for the year it ends in; 31 December is
  // reached as day 0 of the year after.
  const bool dec31 = date.Month == 12 && date.Day == 31;
  MonthDays[2] = civil::IsLeap(date.Year + (dec31 ? 1 : 0)) ? 29 : 28;
  R = TDateRec{static_cast<int32_t>(date.Year), date.Month, date.Day, D.Hour, D.Minute};
}
