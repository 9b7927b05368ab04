#pragma once

#include <cstdint>

#include "base/ansistring.h"

// The years of the solar terms: for every moment of these years FindJQ gives
// the two terms around it, each term lying in its own year in the order of
// the term numbers. Callers that take a year from outside input hold it here.
// The date arithmetic itself knows no year limit.
constexpr int32_t kFirstTermYear = -2084;
constexpr int32_t kLastTermYear = 6082;

// A moment of the proleptic Gregorian calendar, for every signed 32-bit year.
// Hour may be 24 (the main window's slider end) or any other value; the
// operations say what they make of it.
struct TDateRec {
  int32_t Year;
  int32_t Month;   // 1..12
  int32_t Day;     // 1..31
  int32_t Hour;    // 0..23, see above
  int32_t Minute;  // 0..59
};

// The two solar terms of one kind around a moment: Prev < moment <= Next.
struct TJQPair {
  TDateRec Prev;
  TDateRec Next;
  int32_t PrevNo;  // 1..24
  int32_t NextNo;  // 1..24
};

// Four pillars: the stems of year, month, day and hour, then their branches.
struct TBaZi {
  uint8_t Gan[4];  // 0..9
  uint8_t Zhi[4];  // 0..11
};

// One pillar: the stem in the low byte, the branch in the high byte.
using TGanZhi = uint16_t;

inline TGanZhi MakeGanZhi(uint8_t Gan, uint8_t Zhi) { return static_cast<TGanZhi>(Gan | (Zhi << 8)); }
inline uint8_t GanOf(TGanZhi P) { return static_cast<uint8_t>(P & 0xFF); }
inline uint8_t ZhiOf(TGanZhi P) { return static_cast<uint8_t>(P >> 8); }

// The calendar engine: Gregorian day arithmetic, the 24 solar terms, the
// pillars of a moment and the birth-chart pillars. Pure calculation: no
// clock, no file, no settings. One object serves one caller at a time,
// because the date arithmetic rewrites the scratch entry MonthDays[2].
class GBody {
 public:
  int32_t MonthDays[13]{};       // 1..12 (0 unused); [2] is scratch, see GetDayOfYear
  TDateRec JQBase[25]{};         // 1..24: the terms' moments in 1999, UTC+8
  const char* JQName[25]{};      // 1..24 (0 unused)
  const char* GanName[10]{};     // 0..9
  const char* ZhiName[12]{};     // 0..11

  GBody();
  void InitTables();

  // Date arithmetic.
  int32_t CompareDateRec(const TDateRec& A, const TDateRec& B);
  int32_t GetDayOfYear(const TDateRec& D);
  int32_t YearSpanDays(const TDateRec& A, const TDateRec& B);
  int32_t DayDiff(const TDateRec& A, const TDateRec& B);
  void AddDays(const TDateRec& D, int32_t N, TDateRec& R);

  // Solar terms. Kind 0: the month-opening terms 1, 3, ..., 23;
  // kind 1: the mid-month terms 2, 4, ..., 24.
  void FindJQ(const TDateRec& D, uint8_t Kind, TJQPair& J);
  void GetJQText(const TDateRec& D, uint8_t Kind, AnsiString& S);

  // Pillars of a moment.
  void GetBaZi(const TDateRec& D, TBaZi& P);
  uint8_t GetYearGan(const TDateRec& D);
  uint8_t GetYearZhi(const TDateRec& D);
  uint8_t GetMonthZhi(const TDateRec& D);
  uint8_t GetDayGan(const TDateRec& D);
  uint8_t GetDayZhi(const TDateRec& D);
  uint8_t GetHourZhi(const TDateRec& D);
  uint8_t GetZhuGan(bool IsHour, uint8_t BaseGan, uint8_t Zhi);
  int32_t GetShuXiang(const TDateRec& D);
  void GetBaZiText(const TBaZi& P, AnsiString& S);

  // Birth-chart pillars of a birth moment B.
  TGanZhi GetMingGong(const TDateRec& B);
  TGanZhi GetTaiYuan(const TDateRec& B);
  void GetQiYunDate(const TDateRec& B, uint8_t Sex, TDateRec& R);
  TGanZhi GetDaYun(const TDateRec& A, const TDateRec& B, uint8_t Sex);
  TGanZhi GetXiaoYun(const TDateRec& B, const TDateRec& A, uint8_t Sex);

 private:
  TDateRec TermMoment(int64_t Year, int32_t No);  // 64 bits: FindJQ asks for the years beside D's
  int64_t PillarYear(const TDateRec& D);
  int32_t LuckDirection(const TDateRec& B, uint8_t Sex);
};
