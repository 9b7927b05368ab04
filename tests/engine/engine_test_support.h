#pragma once

// Shared by the engine's tests: building and printing moments, and the loop
// form of the engine, which counts the slow way (a walk of whole years, one
// term after the other, the major luck a decade at a time). The engine's
// closed forms are held against it.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/body.h"

inline TDateRec Dt(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0) {
  return TDateRec{year, month, day, hour, minute};
}

inline bool operator==(const TDateRec& a, const TDateRec& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour && a.Minute == b.Minute;
}

inline void PrintTo(const TDateRec& d, std::ostream* os) {
  *os << d.Year << "-" << d.Month << "-" << d.Day << " " << d.Hour << ":" << d.Minute;
}

inline std::ostream& operator<<(std::ostream& os, const TDateRec& d) {
  PrintTo(d, &os);
  return os;
}

inline bool operator==(const TBaZi& a, const TBaZi& b) {
  for (int i = 0; i < 4; ++i)
    if (a.Gan[i] != b.Gan[i] || a.Zhi[i] != b.Zhi[i]) return false;
  return true;
}

inline void PrintTo(const TBaZi& p, std::ostream* os) {
  for (int i = 0; i < 4; ++i) *os << (i ? " " : "") << int(p.Gan[i]) << "/" << int(p.Zhi[i]);
}

inline std::string BaZiText(GBody& body, const TDateRec& d) {
  TBaZi p;
  body.GetBaZi(d, p);
  AnsiString s;
  body.GetBaZiText(p, s);
  return s;
}

// A pillar as its two-character text, stem then branch.
inline std::string PillarText(GBody& body, TGanZhi p) {
  return std::string(body.GanName[GanOf(p)]) + body.ZhiName[ZhiOf(p)];
}

// The moment one minute after d, as a valid date.
inline TDateRec MinuteAfter(const TDateRec& d) {
  TDateRec r = d;
  if (++r.Minute < 60) return r;
  r.Minute = 0;
  if (++r.Hour < 24) return r;
  r.Hour = 0;
  GBody body;
  // The day is added to d, not r, and AddDays copies d's hour and minute into r, so both must be
  // cleared again afterwards. For example, 2024-12-31 23:59 first becomes 2025-1-1 23:59, then
  // 0:00.
  body.AddDays(d, 1, r);
  r.Hour = 0;
  r.Minute = 0;
  return r;
}

// Only comparisons with zero are used, so the sign of a negative remainder does not matter: -4 and
// 0 are leap years, -100 is not.
inline bool IsLeapRule(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

inline int32_t MonthLength(int32_t y, int32_t m) {
  static constexpr int32_t kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapRule(y) ? 29 : kDays[m];
}

// Calls f(date) for every day of the years from..to, in order.
template <typename F>
void ForEveryDay(int32_t from, int32_t to, F f) {
  for (int32_t y = from; y <= to; ++y)
    for (int32_t m = 1; m <= 12; ++m)
      for (int32_t d = 1, n = MonthLength(y, m); d <= n; ++d) f(Dt(y, m, d));
}

namespace loopform {

// The engine's day arithmetic and terms as loops, with the engine's state:
// its own month table with the scratch entry [2]. Months must be 1..12: the
// loops index the table with them.
struct Engine {
  // Entry 0 is padding so that months index the table directly. Entry 2 is valid only for the year
  // last written there, so set it before summing months.
  int32_t MonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  // The table of 1999 moments: month, day, hour, minute.
  static constexpr int32_t kJQBase[25][4] = {
      {0, 0, 0, 0},
      {1, 6, 3, 17},    // 小寒
      {1, 20, 20, 37},  // 大寒
      {2, 4, 14, 57},   // 立春
      {2, 19, 10, 47},  // 雨水
      {3, 6, 8, 58},    // 惊蛰
      {3, 21, 9, 46},   // 春分
      {4, 5, 13, 45},   // 清明
      {4, 20, 20, 46},  // 谷雨
      {5, 6, 7, 1},     // 立夏
      {5, 21, 19, 52},  // 小满
      {6, 6, 11, 9},    // 芒种
      {6, 22, 3, 49},   // 夏至
      {7, 7, 21, 25},   // 小暑
      {7, 23, 14, 44},  // 大暑
      {8, 8, 7, 14},    // 立秋
      {8, 23, 21, 51},  // 处暑
      {9, 8, 10, 10},   // 白露
      {9, 23, 19, 32},  // 秋分
      {10, 9, 1, 48},   // 寒露
      {10, 24, 4, 52},  // 霜降
      {11, 8, 4, 58},   // 立冬
      {11, 23, 2, 25},  // 小雪
      {12, 7, 21, 47},  // 大雪
      {12, 22, 15, 44},  // 冬至
  };

  static bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
  static int32_t Length(int32_t y) { return IsLeap(y) ? 366 : 365; }
  // Brings negative values into 0..m-1, where plain % would keep the sign: Mod(-1, 12) is 11.
  static int32_t Mod(int64_t x, int32_t m) { return static_cast<int32_t>((x % m + m) % m); }

  static TDateRec Base(int32_t n) { return Dt(1999, kJQBase[n][0], kJQBase[n][1], kJQBase[n][2], kJQBase[n][3]); }

  // Day arithmetic.
  static int32_t CompareDateRec(const TDateRec& A, const TDateRec& B) {
    const int32_t a[5] = {A.Year, A.Month, A.Day, A.Hour, A.Minute};
    const int32_t b[5] = {B.Year, B.Month, B.Day, B.Hour, B.Minute};
    for (int i = 0; i < 5; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }

  int32_t GetDayOfYear(const TDateRec& D) {
    // February must be set before the sum. 2024-3-1 gives 1 + 31 + 29 = 61. The day itself is not
    // checked against the month.
    MonthDays[2] = IsLeap(D.Year) ? 29 : 28;
    int32_t result = D.Day;
    for (int32_t m = 1; m <= D.Month - 1; ++m) result += MonthDays[m];
    return result;
  }

  int32_t YearSpanDays(const TDateRec& A, const TDateRec& B) {
    int32_t from, to;
    // Counts whole years from the earlier year up to but not including the later one, whichever
    // argument comes first. For 2020 and 2024 that is 366 + 3 * 365 = 1461; within one year the
    // loop does not run and the result is 0.
    if (CompareDateRec(A, B) >= 0) {
      from = B.Year;
      to = A.Year - 1;
    } else {
      from = A.Year;
      to = B.Year - 1;
    }
    int32_t result = 0;
    for (int32_t y = from; y <= to; ++y) result += Length(y);
    return result;
  }

  int32_t DayDiff(const TDateRec& A, const TDateRec& B) {
    const int32_t c = CompareDateRec(A, B);
    // A is evaluated before B, and both before the early return, so MonthDays[2] ends at B's year
    // even for equal moments.
    const int32_t a = GetDayOfYear(A);
    const int32_t b = GetDayOfYear(B);
    const int32_t s = YearSpanDays(A, B);
    if (c == 0) return 0;
    // The year span is added to the later side. 2000-1-1 against 1999-12-31 gives 1 + 365 - 365 =
    // 1; swapped, 365 - 1 - 365 = -1.
    return c == 1 ? a + s - b : a - b - s;
  }

  void AddDays(const TDateRec& D, int32_t N, TDateRec& R) {
    int32_t k = N + GetDayOfYear(D);
    int32_t y = D.Year;
    if (k >= 0) {
      // The test is >=, so k ends in 0..Length(y)-1 and the last day of a year becomes day 0 of
      // the next. 2024-12-31 plus 0 has k = 366, which turns into k = 0 in 2025 and is mapped back
      // below.
      while (k >= Length(y)) {
        k -= Length(y);
        ++y;
      }
    } else {
      do {
        --y;
        k += Length(y);
      } while (k < 0);
    }
    MonthDays[2] = IsLeap(y) ? 29 : 28;
    int32_t m = 1;
    while (MonthDays[m] < k) {
      k -= MonthDays[m];
      ++m;
    }
    TDateRec r = k == 0 ? Dt(y - 1, 12, 31) : Dt(y, m, k);
    r.Hour = D.Hour;
    r.Minute = D.Minute;
    // Written last, after D has been read, so R may be the same object as D.
    R = r;
  }

  // Solar terms.
  TDateRec Term(int32_t y, int32_t n) {
    // The year offset in minutes, at 525949.5744 a year. For term 3 of 2024, 25 years give
    // 13148739, plus 14:57 makes 13149636, which is 9131 days and 996 minutes: 2024-2-4 16:36.
    const int64_t base = static_cast<int64_t>(y - 1999) * 5259495744LL / 10000;  // truncated toward zero
    // The minutes in 64 bits: the terms of the years just outside
    // -2084..6082, which FindJQ reaches at the ends of that range, pass 32 bits.
    const int64_t m = base + kJQBase[n][2] * 60 + kJQBase[n][3];
    int64_t days = m / 1440;
    // Division truncates toward zero, so a negative remainder needs one day less. With m = -1,
    // days becomes -1 and r is 1439, or 23:59.
    if (m % 1440 < 0) --days;  // toward minus infinity
    const int32_t r = static_cast<int32_t>(m - 1440 * days);
    TDateRec t;
    AddDays(Base(n), static_cast<int32_t>(days), t);
    t.Hour = r / 60;
    t.Minute = r % 60;
    return t;
  }

  void FindJQ(const TDateRec& D, int32_t Kind, TJQPair& J) {
    const int32_t y = D.Year;
    // Kind 0 walks the odd terms and Kind 1 the even ones; other values would leave the table. The
    // >= puts a moment equal to a term in the interval that ends there, so Prev < D <= Next.
    // Before the year's first term, Prev comes from the year before.
    if (CompareDateRec(Term(y, 1 + Kind), D) >= 0) {
      J = TJQPair{Term(y - 1, 23 + Kind), Term(y, 1 + Kind), 23 + Kind, 1 + Kind};
      return;
    }
    for (int32_t i = 1; i <= 11; ++i) {
      const TDateRec c = Term(y, 2 * i + 1 + Kind);
      if (CompareDateRec(c, D) >= 0) {
        J = TJQPair{Term(y, 2 * i - 1 + Kind), c, 2 * i - 1 + Kind, 2 * i + 1 + Kind};
        return;
      }
    }
    J = TJQPair{Term(y, 23 + Kind), Term(y + 1, 1 + Kind), 23 + Kind, 1 + Kind};
  }

  // Pillars of a moment.
  int32_t PillarYear(const TDateRec& D) { return CompareDateRec(Term(D.Year, 3), D) >= 0 ? D.Year - 1 : D.Year; }
  int32_t YearGan(const TDateRec& D) { return Mod(Mod(PillarYear(D) - 1999, 10) + 5, 10); }
  int32_t YearZhi(const TDateRec& D) { return Mod(Mod(PillarYear(D) - 1999, 12) + 3, 12); }
  int32_t MonthZhi(const TDateRec& D) {
    TJQPair j;
    FindJQ(D, 0, j);
    // PrevNo is odd here: 1 gives 1, 3 gives 2, and 23 gives 12, which wraps to 0.
    return ((j.PrevNo + 1) / 2) % 12;
  }
  // Day 0 is 2000-1-1. From hour 23 on, the next day's number is used, matching HourZhi, which
  // returns 0 for hours 23 and 24.
  int32_t DayNo(const TDateRec& D) { return DayDiff(D, Dt(2000, 1, 1)) + (D.Hour >= 23 ? 1 : 0); }
  static int32_t HourZhi(const TDateRec& D) { return D.Hour >= 0 && D.Hour <= 23 ? ((D.Hour + 1) / 2) % 12 : 0; }
  static int32_t ZhuGan(bool hourRule, int32_t baseGan, int32_t zhi) {
    const int32_t k = 2 * (baseGan % 5);
    if (hourRule || zhi >= 2) return (k + zhi) % 10;
    // Months run from branch 2 to 11 and then 0 and 1, so those last two count as 12 and 13. With
    // baseGan 0, branch 11 gives stem 1, branch 0 gives 2 and branch 1 gives 3.
    return zhi == 0 ? (k + 12) % 10 : (k + 13) % 10;
  }

  void GetBaZi(const TDateRec& D, TBaZi& P) {
    TBaZi p;
    const int32_t n = DayNo(D);
    p.Gan[2] = static_cast<uint8_t>(Mod(Mod(n, 10) + 4, 10));
    p.Zhi[2] = static_cast<uint8_t>(Mod(Mod(n, 12) + 6, 12));
    p.Gan[0] = static_cast<uint8_t>(YearGan(D));
    p.Zhi[0] = static_cast<uint8_t>(YearZhi(D));
    p.Zhi[3] = static_cast<uint8_t>(HourZhi(D));
    p.Zhi[1] = static_cast<uint8_t>(MonthZhi(D));
    // Index 0 is the year, 1 the month, 2 the day and 3 the hour. The hour stem needs the day
    // stem, and the month stem needs the year stem, so these two come last.
    p.Gan[3] = static_cast<uint8_t>(ZhuGan(true, p.Gan[2], p.Zhi[3]));
    p.Gan[1] = static_cast<uint8_t>(ZhuGan(false, p.Gan[0], p.Zhi[1]));
    P = p;
  }

  // Birth-chart pillars.
  int32_t Direction(const TDateRec& B, uint8_t sex) {
    TBaZi p;
    GetBaZi(B, p);
    const bool yang = p.Gan[0] % 2 == 0;
    return (sex == 0 && yang) || (sex == 1 && !yang) ? 1 : -1;
  }

  void GetQiYunDate(const TDateRec& B, uint8_t sex, TDateRec& R) {
    TJQPair j;
    FindJQ(B, 0, j);
    // Counts calendar days to the term ahead or since the one behind, ignoring the time of day.
    // Each counts as 122 days, so 3 days move the start 366 days after birth.
    const int32_t n = Direction(B, sex) == 1 ? DayDiff(j.Next, B) : DayDiff(B, j.Prev);
    AddDays(B, 122 * n, R);
  }

  TGanZhi GetDaYun(const TDateRec& A, const TDateRec& B, uint8_t sex) {
    TBaZi p;
    GetBaZi(B, p);
    const int32_t d = Direction(B, sex);
    int32_t s = p.Gan[1], z = p.Zhi[1];
    TDateRec S;
    GetQiYunDate(B, sex, S);
    do {
      s += d;
      z += d;
      S.Year += 10;
    } while (CompareDateRec(S, A) < 0);
    return MakeGanZhi(static_cast<uint8_t>(Mod(s, 10)), static_cast<uint8_t>(Mod(z, 12)));
  }

  TGanZhi GetXiaoYun(const TDateRec& B, const TDateRec& A, uint8_t sex) {
    TBaZi p;
    GetBaZi(B, p);
    // The birth year already counts as one step from the hour pillar. Calendar years are used, not
    // PillarYear, and B comes before A here, unlike in GetDaYun.
    const int32_t n = Direction(B, sex) * (A.Year - B.Year + 1);
    return MakeGanZhi(static_cast<uint8_t>(Mod(p.Gan[3] + n, 10)), static_cast<uint8_t>(Mod(p.Zhi[3] + n, 12)));
  }

  TGanZhi GetMingGong(const TDateRec& B) {
    TBaZi p;
    GetBaZi(B, p);
    const int32_t a = Mod(3 - p.Zhi[3], 12);
    const int32_t b = Mod(p.Zhi[1] - a, 12);
    // In total z is 17 minus the month and hour branches, modulo 12. Month 1 and hour 4 give a =
    // 11, b = 2 and z = 0.
    const int32_t z = Mod(14 - b, 12);
    return MakeGanZhi(static_cast<uint8_t>(ZhuGan(false, p.Gan[0], z)), static_cast<uint8_t>(z));
  }

  TGanZhi GetTaiYuan(const TDateRec& B) {
    TBaZi p;
    GetBaZi(B, p);
    return MakeGanZhi(static_cast<uint8_t>((p.Gan[1] + 1) % 10), static_cast<uint8_t>((p.Zhi[1] + 3) % 12));
  }
};

}  // namespace loopform
