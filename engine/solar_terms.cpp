// The 24 solar terms of any year, from their 1999 moments and a fixed year of
// 365.24276 days; no astronomy.
#include <string>

#include "engine/body.h"
#include "base/civil_days.h"

namespace {

// 365.24276 days of 1440 minutes are 525949.5744 minutes: a whole part and
// a fraction in ten-thousandths, kept apart so that no year can overflow.
constexpr int64_t kYearMinutesWhole = 525949;
constexpr int64_t kYearMinutesFraction = 5744;  // / 10000
constexpr int32_t kMinutesPerDay = 1440;

}  // namespace

// The moment of term No (1..24) in Year.
TDateRec GBody::TermMoment(int64_t Year, int32_t No) {
  const TDateRec& base1999 = JQBase[No];
  // Exact, truncated toward zero also before 1999 (C++ division does that; both
  // parts have the sign of the year distance, so truncating the fraction alone
  // truncates the sum).
  const int64_t years = Year - 1999;
  const int64_t base = years * kYearMinutesWhole + years * kYearMinutesFraction / 10000;
  // m is 64-bit: at the ends of the years kFirstTermYear..kLastTermYear it
  // passes 32 bits for the terms that FindJQ takes from the year beyond
  // (小寒 of the year after, 大雪 of the year before).
  const int64_t m = base + base1999.Hour * 60 + base1999.Minute;
  const int64_t days = civil::FloorDiv(m, kMinutesPerDay);
  const int32_t r = static_cast<int32_t>(m - days * kMinutesPerDay);  // 0..1439
  TDateRec t;
  // A few million days at most within the term years; far beyond them the
  // count wraps as 32-bit arithmetic does rather than overflowing.
  AddDays(base1999, civil::Wrap32(days), t);
  t.Hour = r / 60;
  t.Minute = r % 60;
  return t;
}

void GBody::FindJQ(const TDateRec& D, uint8_t Kind, TJQPair& J) {
  // Only 0 and 1 are kinds; any other value selects the mid-month terms
  // rather than reading past the term tables.
  const int32_t kind = Kind == 0 ? 0 : 1;
  const int64_t y = D.Year;
  TJQPair result;
  const TDateRec first = TermMoment(y, 1 + kind);
  if (CompareDateRec(first, D) >= 0) {
    result = TJQPair{TermMoment(y - 1, 23 + kind), first, 23 + kind, 1 + kind};
    J = result;
    return;
  }
  TDateRec prev = first;
  for (int32_t i = 1; i <= 11; ++i) {
    const TDateRec c = TermMoment(y, 2 * i + 1 + kind);
    if (CompareDateRec(c, D) >= 0) {
      result = TJQPair{prev, c, 2 * i - 1 + kind, 2 * i + 1 + kind};
      J = result;
      return;
    }
    prev = c;
  }
  result = TJQPair{prev, TermMoment(y + 1, 1 + kind), 23 + kind, 1 + kind};
  J = result;
}

void GBody::GetJQText(const TDateRec& D, uint8_t Kind, AnsiString& S) {
  TJQPair j;
  FindJQ(D, Kind, j);
  const bool opening = Kind == 0;
  const TDateRec& t = opening ? j.Prev : j.Next;
  const int32_t no = opening ? j.PrevNo : j.NextNo;
  S = AnsiString(JQName[no]) + ":" + std::to_string(t.Day) + "日 " + std::to_string(t.Hour) + ":" +
      std::to_string(t.Minute) + "分";
}
