// The further pillars of a birth chart: life palace, conception pillar and the
// major and minor luck.
#include "engine/body.h"
#include "base/civil_days.h"
#include "engine/internal/modulo.h"

using engine_internal::Mod;

namespace {

constexpr int32_t kQiYunDaysPerDay = 122;  // each day to the term puts the luck 122 days later
constexpr int32_t kDaYunYears = 10;        // years of one major-luck pillar

}  // namespace

// +1 (forward) for a woman born in a yang year or a man born in a yin year;
// -1 otherwise, including any sex code other than 0 and 1.
int32_t GBody::LuckDirection(const TDateRec& B, uint8_t Sex) {
  const bool yang = GetYearGan(B) % 2 == 0;
  return (Sex == 0 && yang) || (Sex == 1 && !yang) ? 1 : -1;
}

TGanZhi GBody::GetMingGong(const TDateRec& B) {
  TBaZi p;
  GetBaZi(B, p);
  const uint8_t z = Mod(17 - p.Zhi[1] - p.Zhi[3], 12);
  return MakeGanZhi(GetZhuGan(false, p.Gan[0], z), z);
}

TGanZhi GBody::GetTaiYuan(const TDateRec& B) {
  TBaZi p;
  GetBaZi(B, p);
  return MakeGanZhi(Mod(p.Gan[1] + 1, 10), Mod(p.Zhi[1] + 3, 12));
}

void GBody::GetQiYunDate(const TDateRec& B, uint8_t Sex, TDateRec& R) {
  const TDateRec b = B;
  TJQPair j;
  FindJQ(b, 0, j);
  // Whole calendar days between the birth and the term, the time of day ignored.
  const int32_t n = LuckDirection(b, Sex) > 0 ? DayDiff(j.Next, b) : DayDiff(b, j.Prev);
  AddDays(b, civil::Wrap32(int64_t{kQiYunDaysPerDay} * n), R);
}

TGanZhi GBody::GetDaYun(const TDateRec& A, const TDateRec& B, uint8_t Sex) {
  const TDateRec a = A;
  const TDateRec b = B;
  TBaZi p;
  GetBaZi(b, p);
  const int32_t d = LuckDirection(b, Sex);
  TDateRec start;
  GetQiYunDate(b, Sex, start);
  // Pillar k is in force up to and including the start date with its year
  // raised by 10 k, compared field by field (a 29 February stays day 29).
  // The first k whose moment is at or after A is found by arithmetic rather
  // than by stepping a decade at a time, then settled by comparison.
  auto stepMoment = [&](int64_t k) {
    TDateRec s = start;
    s.Year = static_cast<int32_t>(start.Year + kDaYunYears * k);
    return s;
  };
  int64_t k = (static_cast<int64_t>(a.Year) - start.Year) / kDaYunYears - 1;
  if (k < 1) k = 1;
  const int64_t maxK = (static_cast<int64_t>(INT32_MAX) - start.Year) / kDaYunYears;
  while (k < maxK && CompareDateRec(stepMoment(k), a) < 0) ++k;
  return MakeGanZhi(Mod(p.Gan[1] + d * k, 10), Mod(p.Zhi[1] + d * k, 12));
}

TGanZhi GBody::GetXiaoYun(const TDateRec& B, const TDateRec& A, uint8_t Sex) {
  const TDateRec b = B;
  TBaZi p;
  GetBaZi(b, p);
  // The Gregorian year of A counted with the birth year as 1.
  const int64_t n = LuckDirection(b, Sex) * (static_cast<int64_t>(A.Year) - b.Year + 1);
  return MakeGanZhi(Mod(p.Gan[3] + n, 10), Mod(p.Zhi[3] + n, 12));
}
