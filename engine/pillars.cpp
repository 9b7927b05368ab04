// The four sexagenary pillars of a moment.
#include "engine/body.h"
#include "engine/internal/modulo.h"

using engine_internal::Mod;

namespace {

// Reference points: the pillar year 1999 is 己卯 (stem 5, branch 3);
// the day 2000-01-01 is 戊午 (stem 4, branch 6).
constexpr int32_t kRefYear = 1999;
constexpr int32_t kRefYearGan = 5;
constexpr int32_t kRefYearZhi = 3;
constexpr TDateRec kRefDay{2000, 1, 1, 0, 0};
constexpr int32_t kRefDayGan = 4;
constexpr int32_t kRefDayZhi = 6;

constexpr int32_t kLiChun = 3;  // term number of 立春

}  // namespace

// The pillar year changes one minute after the 立春 moment of the Gregorian year.
int64_t GBody::PillarYear(const TDateRec& D) {
  const TDateRec liChun = TermMoment(D.Year, kLiChun);
  return CompareDateRec(liChun, D) >= 0 ? int64_t{D.Year} - 1 : D.Year;
}

uint8_t GBody::GetYearGan(const TDateRec& D) {
  return Mod(Mod(PillarYear(D) - kRefYear, 10) + kRefYearGan, 10);
}

uint8_t GBody::GetYearZhi(const TDateRec& D) {
  return Mod(Mod(PillarYear(D) - kRefYear, 12) + kRefYearZhi, 12);
}

uint8_t GBody::GetMonthZhi(const TDateRec& D) {
  TJQPair j;
  FindJQ(D, 0, j);
  return Mod((j.PrevNo + 1) / 2, 12);  // 小寒 opens 丑, 立春 寅, ..., 大雪 子
}

// Days since the reference day; from 23:00 on (and any larger hour) the next day.
static int64_t DayNumber(GBody& body, const TDateRec& D) {
  return static_cast<int64_t>(body.DayDiff(D, kRefDay)) + (D.Hour >= 23 ? 1 : 0);
}

uint8_t GBody::GetDayGan(const TDateRec& D) { return Mod(Mod(DayNumber(*this, D), 10) + kRefDayGan, 10); }

uint8_t GBody::GetDayZhi(const TDateRec& D) { return Mod(Mod(DayNumber(*this, D), 12) + kRefDayZhi, 12); }

uint8_t GBody::GetHourZhi(const TDateRec& D) {
  if (D.Hour < 0 || D.Hour > 23) return 0;  // outside the day, such as 24:00: 子
  return static_cast<uint8_t>(((D.Hour + 1) / 2) % 12);
}

// The stem of an hour pillar from the day stem, or of a month pillar from the
// year stem. The months count from 寅 (k + 2) to 亥, then on to 子 (k + 12)
// and 丑 (k + 13), the last two months of the pillar year.
uint8_t GBody::GetZhuGan(bool IsHour, uint8_t BaseGan, uint8_t Zhi) {
  const int32_t k = 2 * (BaseGan % 5);
  if (IsHour || Zhi >= 2) return Mod(k + Zhi, 10);
  return Mod(k + 12 + Zhi, 10);
}

int32_t GBody::GetShuXiang(const TDateRec& D) { return GetYearZhi(D); }

void GBody::GetBaZi(const TDateRec& D, TBaZi& P) {
  const TDateRec d = D;
  TBaZi result;
  result.Gan[2] = GetDayGan(d);
  result.Zhi[2] = GetDayZhi(d);
  result.Gan[0] = GetYearGan(d);
  result.Zhi[0] = GetYearZhi(d);
  result.Zhi[3] = GetHourZhi(d);
  result.Zhi[1] = GetMonthZhi(d);
  result.Gan[3] = GetZhuGan(true, result.Gan[2], result.Zhi[3]);
  result.Gan[1] = GetZhuGan(false, result.Gan[0], result.Zhi[1]);
  P = result;
}

void GBody::GetBaZiText(const TBaZi& P, AnsiString& S) {
  AnsiString text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) text += "、";
    // Codes are held to their tables: a TBaZi not made by GetBaZi reads no
    // name that is not there.
    text += GanName[P.Gan[i] % 10];
    text += ZhiName[P.Zhi[i] % 12];
  }
  S = text;
}
