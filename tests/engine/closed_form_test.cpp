// YearSpanDays and AddDays count through a day number (civil_days.h) rather
// than walk year by year. Here they are held against the walking loop form of
// engine_test_support.h over the whole range 1800..3000: every day, and every
// term moment, results and the scratch entry MonthDays[2] alike.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"

namespace {

constexpr int32_t kFirstYear = 1800;
constexpr int32_t kLastYear = 3000;

// Reference dates for DayDiff and YearSpanDays: the day pillar's reference
// day, the ends of the range, a leap day and a term base.
const TDateRec kRefDates[] = {Dt(2000, 1, 1), Dt(1800, 1, 1), Dt(3000, 12, 31), Dt(2024, 2, 29), Dt(1999, 1, 6)};

// Offsets for AddDays: none, a day, two months, a year, four years.
const int32_t kOffsets[] = {0, 1, -1, 59, -59, 366, -365, 1461, -1461};
// And a century and 400 years, one of them for each day in turn.
const int32_t kLongOffsets[] = {36524, -36524, 146097, -146097};

// YearSpanDays depends on the two years alone: every year of the range
// against the reference dates, in both orders, and DayDiff with them.
TEST(EngineClosedForm, EveryYearAgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  for (int32_t y = kFirstYear; y <= kLastYear; ++y) {
    for (const TDateRec& d : {Dt(y, 1, 1), Dt(y, 12, 31, 23, 59)}) {
      for (const TDateRec& r : kRefDates) {
        ASSERT_EQ(body.YearSpanDays(d, r), loop.YearSpanDays(d, r)) << d << " vs " << r;
        ASSERT_EQ(body.YearSpanDays(r, d), loop.YearSpanDays(r, d)) << r << " vs " << d;
        ASSERT_EQ(body.DayDiff(d, r), loop.DayDiff(d, r)) << d << " vs " << r;
        ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << d << " vs " << r;
        ASSERT_EQ(body.DayDiff(r, d), loop.DayDiff(r, d)) << r << " vs " << d;
        ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << r << " vs " << d;
      }
    }
  }
}

TEST(EngineClosedForm, EveryDayAgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  int32_t index = 0;
  ForEveryDay(kFirstYear, kLastYear, [&](const TDateRec& day) {
    const TDateRec d = Dt(day.Year, day.Month, day.Day, 7, 45);
    ++index;
    ASSERT_EQ(body.GetDayOfYear(d), loop.GetDayOfYear(d)) << d;
    ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << d;
    // The distance from the day pillar's reference day, in either order by
    // turns (YearSpanDays, which depends on the years alone, is the test
    // above); and from dates of the neighbouring years.
    const TDateRec ref = kRefDates[0];
    const TDateRec& a = index % 2 ? d : ref;
    const TDateRec& b = index % 2 ? ref : d;
    ASSERT_EQ(body.DayDiff(a, b), loop.DayDiff(a, b)) << a << " vs " << b;
    ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << a << " vs " << b;
    const TDateRec before = Dt(d.Year - 1, 12, 31, 23, 59), after = Dt(d.Year + 1, 3, 1);
    ASSERT_EQ(body.DayDiff(d, before), loop.DayDiff(d, before)) << d;
    ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << d;
    ASSERT_EQ(body.DayDiff(d, after), loop.DayDiff(d, after)) << d;
    ASSERT_EQ(body.DayDiff(after, d), loop.DayDiff(after, d)) << d;
    ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << d;
    auto checkAdd = [&](const TDateRec& from, int32_t n) {
      TDateRec got, expected;
      body.AddDays(from, n, got);
      loop.AddDays(from, n, expected);
      ASSERT_EQ(got, expected) << from << " + " << n;
      ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << from << " + " << n;
    };
    for (int32_t n : kOffsets) checkAdd(d, n);
    checkAdd(d, kLongOffsets[index % 4]);
    // Every day reached from a term's 1999 base, as the solar terms reach it.
    const TDateRec base = body.JQBase[1 + index % 24];
    checkAdd(base, loop.DayDiff(d, base));
  });
}

// Dates whose day or month lies outside its range (a day beyond its month
// counts on); the loop form takes months 1..12 only.
TEST(EngineClosedForm, DaysBeyondTheirMonthAgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  for (int32_t y = kFirstYear; y <= kLastYear; y += 7) {
    for (int32_t m = 1; m <= 12; ++m) {
      for (int32_t day = -400; day <= 800; day += 13) {
        const TDateRec d = Dt(y, m, day, 3, 4);
        ASSERT_EQ(body.GetDayOfYear(d), loop.GetDayOfYear(d)) << d;
        for (int32_t n : kOffsets) {
          TDateRec got, expected;
          body.AddDays(d, n, got);
          loop.AddDays(d, n, expected);
          ASSERT_EQ(got, expected) << d << " + " << n;
          ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << d << " + " << n;
        }
        ASSERT_EQ(body.DayDiff(d, kRefDates[0]), loop.DayDiff(d, kRefDates[0])) << d;
      }
    }
  }
}

// Random pairs over the whole range of the solar terms, -2084..6082.
TEST(EngineClosedForm, RandomPairsOfTheTermRange) {
  GBody body;
  loopform::Engine loop;
  std::mt19937_64 rng(6082);
  for (int i = 0; i < 20000; ++i) {
    const int32_t ya = static_cast<int32_t>(-2084 + static_cast<int64_t>(rng() % 8167));
    const int32_t yb = static_cast<int32_t>(-2084 + static_cast<int64_t>(rng() % 8167));
    const int32_t ma = static_cast<int32_t>(1 + rng() % 12), mb = static_cast<int32_t>(1 + rng() % 12);
    const TDateRec a = Dt(ya, ma, static_cast<int32_t>(1 + rng() % MonthLength(ya, ma)));
    const TDateRec b = Dt(yb, mb, static_cast<int32_t>(1 + rng() % MonthLength(yb, mb)));
    ASSERT_EQ(body.YearSpanDays(a, b), loop.YearSpanDays(a, b)) << a << " vs " << b;
    ASSERT_EQ(body.DayDiff(a, b), loop.DayDiff(a, b)) << a << " vs " << b;
    const int32_t n = loop.DayDiff(b, a);
    TDateRec got, expected;
    body.AddDays(a, n, got);
    loop.AddDays(a, n, expected);
    ASSERT_EQ(got, expected) << a << " + " << n;
    ASSERT_EQ(got, b);
    ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << a << " + " << n;
  }
}

// The term moments of the loop form for the years first - 1 .. last + 1,
// computed once: FindJQ reaches one year to either side.
class LoopTerms {
 public:
  LoopTerms(int32_t first, int32_t last) : first_(first - 1) {
    loopform::Engine loop;
    for (int32_t y = first - 1; y <= last + 1; ++y) {
      terms_.emplace_back(25);
      for (int32_t n = 1; n <= 24; ++n) terms_.back()[n] = loop.Term(y, n);
    }
  }
  const TDateRec& T(int32_t y, int32_t n) const { return terms_[y - first_][n]; }

  // FindJQ term by term, on these moments.
  TJQPair FindJQ(const TDateRec& D, int32_t kind) const {
    const int32_t y = D.Year;
    if (loopform::Engine::CompareDateRec(T(y, 1 + kind), D) >= 0)
      return TJQPair{T(y - 1, 23 + kind), T(y, 1 + kind), 23 + kind, 1 + kind};
    for (int32_t i = 1; i <= 11; ++i)
      if (loopform::Engine::CompareDateRec(T(y, 2 * i + 1 + kind), D) >= 0)
        return TJQPair{T(y, 2 * i - 1 + kind), T(y, 2 * i + 1 + kind), 2 * i - 1 + kind, 2 * i + 1 + kind};
    return TJQPair{T(y, 23 + kind), T(y + 1, 1 + kind), 23 + kind, 1 + kind};
  }

  // GetBaZi step by step, on these moments; dayDiff is the loop
  // form's DayDiff(D, 2000-01-01), which the time of day does not change.
  TBaZi GetBaZi(const TDateRec& D, int32_t dayDiff) const {
    using E = loopform::Engine;
    const int32_t y = E::CompareDateRec(T(D.Year, 3), D) >= 0 ? D.Year - 1 : D.Year;
    const int32_t n = dayDiff + (D.Hour >= 23 ? 1 : 0);
    TBaZi p;
    p.Gan[0] = static_cast<uint8_t>(E::Mod(E::Mod(y - 1999, 10) + 5, 10));
    p.Zhi[0] = static_cast<uint8_t>(E::Mod(E::Mod(y - 1999, 12) + 3, 12));
    p.Zhi[1] = static_cast<uint8_t>(((FindJQ(D, 0).PrevNo + 1) / 2) % 12);
    p.Gan[2] = static_cast<uint8_t>(E::Mod(E::Mod(n, 10) + 4, 10));
    p.Zhi[2] = static_cast<uint8_t>(E::Mod(E::Mod(n, 12) + 6, 12));
    p.Zhi[3] = static_cast<uint8_t>(E::HourZhi(D));
    p.Gan[3] = static_cast<uint8_t>(E::ZhuGan(true, p.Gan[2], p.Zhi[3]));
    p.Gan[1] = static_cast<uint8_t>(E::ZhuGan(false, p.Gan[0], p.Zhi[1]));
    return p;
  }

 private:
  int32_t first_;
  std::vector<std::vector<TDateRec>> terms_;
};

const LoopTerms& Terms() {
  static const LoopTerms terms(kFirstYear, kLastYear);
  return terms;
}

void ExpectSamePair(const TJQPair& got, const TJQPair& expected, const TDateRec& d, int kind) {
  ASSERT_EQ(got.Prev, expected.Prev) << d << " kind " << kind;
  ASSERT_EQ(got.Next, expected.Next) << d << " kind " << kind;
  ASSERT_EQ(got.PrevNo, expected.PrevNo) << d << " kind " << kind;
  ASSERT_EQ(got.NextNo, expected.NextNo) << d << " kind " << kind;
}

// FindJQ of both kinds and GetBaZi of the moment d, engine against loop form;
// dayDiff is the loop form's DayDiff(d, 2000-01-01).
void ExpectTermsAndPillarsAsLoopForm(GBody& body, const LoopTerms& terms, const TDateRec& d, int32_t dayDiff) {
  for (int kind = 0; kind <= 1; ++kind) {
    TJQPair j;
    body.FindJQ(d, static_cast<uint8_t>(kind), j);
    ExpectSamePair(j, terms.FindJQ(d, kind), d, kind);
  }
  TBaZi p;
  body.GetBaZi(d, p);
  ASSERT_EQ(p, terms.GetBaZi(d, dayDiff)) << d;
}

// Every term moment of 1800..3000: the AddDays that places the term, with its
// scratch entry, and FindJQ a minute before, at and a minute after.
TEST(EngineClosedForm, EveryTermMomentAgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  const LoopTerms& terms = Terms();
  for (int32_t y = kFirstYear; y <= kLastYear; ++y) {
    for (int32_t n = 1; n <= 24; ++n) {
      const int64_t base = static_cast<int64_t>(y - 1999) * 5259495744LL / 10000;
      const int32_t m = static_cast<int32_t>(base + body.JQBase[n].Hour * 60 + body.JQBase[n].Minute);
      const int32_t days = m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
      TDateRec got, expected;
      body.AddDays(body.JQBase[n], days, got);
      loop.AddDays(loopform::Engine::Base(n), days, expected);
      ASSERT_EQ(got, expected) << "T(" << y << ", " << n << ")";
      ASSERT_EQ(body.MonthDays[2], loop.MonthDays[2]) << "T(" << y << ", " << n << ")";

      const TDateRec& t = terms.T(y, n);
      TDateRec before = t;
      --before.Minute;  // compares as one minute earlier, as the fields are compared in order
      for (const TDateRec& d : {before, t, MinuteAfter(t)}) {
        ExpectTermsAndPillarsAsLoopForm(body, terms, d, loop.DayDiff(d, Dt(2000, 1, 1)));
      }
    }
  }
}

// FindJQ and GetBaZi for every day of 1800..3000, at noon and after the day
// change at 23:00 (the terms' minutes are the test above).
TEST(EngineClosedForm, FindJQAndGetBaZiEveryDayAgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  const LoopTerms& terms = Terms();
  ForEveryDay(kFirstYear, kLastYear, [&](const TDateRec& day) {
    const int32_t dayDiff = loop.DayDiff(day, Dt(2000, 1, 1));
    for (const TDateRec& d : {Dt(day.Year, day.Month, day.Day, 12, 30), Dt(day.Year, day.Month, day.Day, 23, 0)}) {
      ExpectTermsAndPillarsAsLoopForm(body, terms, d, dayDiff);
    }
  });
}

// The cached FindJQ of this file against the uncached loop form itself.
TEST(EngineClosedForm, CachedTermsAreTheLoopForm) {
  loopform::Engine loop;
  const LoopTerms& terms = Terms();
  std::mt19937_64 rng(2024);
  for (int i = 0; i < 300; ++i) {
    const int32_t y = static_cast<int32_t>(kFirstYear + rng() % (kLastYear - kFirstYear + 1));
    const TDateRec d = Dt(y, static_cast<int32_t>(1 + rng() % 12), static_cast<int32_t>(1 + rng() % 28),
                          static_cast<int32_t>(rng() % 25), static_cast<int32_t>(rng() % 60));
    for (int kind = 0; kind <= 1; ++kind) {
      TJQPair j;
      loop.FindJQ(d, kind, j);
      ExpectSamePair(j, terms.FindJQ(d, kind), d, kind);
    }
    TBaZi p;
    loop.GetBaZi(d, p);
    ASSERT_EQ(p, terms.GetBaZi(d, loop.DayDiff(d, Dt(2000, 1, 1)))) << d;
  }
}

}  // namespace
