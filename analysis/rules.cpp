// The rules of the analysis: pure functions of stem and branch codes and, for
// the ten god and the two set-wide rules, of the object's own pillars.
#include "analysis/InheriBody.h"
#include "analysis/tables.h"

using namespace analysis_tables;

bool MyBody::TakesPart(int Slot) const {
  if (Slot == 6) return HasXiaoYun;
  if (Slot == 7) return HasDaYun;
  return true;
}

const TZhuInfo& MyBody::SlotPillar(int Slot) const {
  switch (Slot) {
    case 6: return XiaoYun;
    case 7: return DaYun;
    case 8: return LiuZhu[0];
    default: return Zhu[Slot];  // 0..5
  }
}

uint8_t MyBody::GetShiShen(uint8_t Gan) const {
  const int d = Zhu[2].GanInfo.Gan;  // the natal day stem
  int s = Gan;
  // Against a yang day stem a yin stem first steps two stems back, so that
  // every code names the same relation for yang and yin day stems.
  if (d % 2 == 0 && s % 2 == 1) s = (s + 8) % 10;
  return static_cast<uint8_t>((s - d + 10) % 10);
}

uint8_t MyBody::GetChangSheng(uint8_t Gan, uint8_t Zhi) const {
  const int g = Gan % 10;
  const int b = kStageBase[g];
  const int z = Zhi % 12;
  // Yang stems run forward through the branches, yin stems backward.
  return static_cast<uint8_t>(g % 2 == 0 ? (b + z) % 12 : (b - z + 12) % 12);
}

uint8_t MyBody::GetStageMark(uint8_t Gan, uint8_t Zhi) const { return kStageMark[Gan % 10][Zhi % 12]; }

void MyBody::GetChangShengAll(uint8_t Gan, uint8_t (&ChangSheng)[kSlotCount],
                              uint8_t (&StageMark)[kSlotCount]) const {
  for (int k = 0; k < kSlotCount; ++k) {
    if (!TakesPart(k)) {
      ChangSheng[k] = 0;
      StageMark[k] = 0;
      continue;
    }
    const uint8_t zhi = SlotPillar(k).Zhi;  // only the branch of a slot counts
    ChangSheng[k] = GetChangSheng(Gan, zhi);
    StageMark[k] = GetStageMark(Gan, zhi);
  }
}

uint8_t MyBody::GetNaYin(uint8_t Gan, uint8_t Zhi) const {
  // A stem and a branch of different parity never meet in the cycle.
  if (Gan > 9 || Zhi > 11 || (Gan ^ Zhi) & 1) return 30;
  // The place i in the cycle with i mod 10 = Gan and i mod 12 = Zhi.
  const int i = (6 * Gan + 55 * Zhi) % 60;
  return static_cast<uint8_t>(i / 2);
}

TWuXing MyBody::GetNaYinWuXing(uint8_t N) const { return N < 30 ? kNaYin[N].WuXing : 0; }

bool MyBody::IsKongWang(uint8_t Zhi, uint8_t PillarGan, uint8_t PillarZhi) const {
  // v and v + 1 are the two branches that the pillar's decade leaves out.
  const int v = ((PillarZhi + 10 - PillarGan) % 12 + 12) % 12;
  return Zhi == v || Zhi == (v + 1) % 12;
}

void MyBody::GetKongWang(uint8_t Zhi, uint8_t (&KongWang)[kSlotCount]) const {
  for (int k = 0; k < kSlotCount; ++k) {
    const TZhuInfo& p = SlotPillar(k);
    KongWang[k] = TakesPart(k) && IsKongWang(Zhi, p.GanInfo.Gan, p.Zhi) ? 1 : 0;
  }
}

void MyBody::GetCangGan(uint8_t Zhi, TCangGan& C) const {
  const CangGanRow& row = kCangGan[Zhi % 12];
  C = TCangGan{};
  C.ZhiWuXing = row.ZhiWuXing;
  C.Count = row.Count;
  for (int i = 0; i < row.Count; ++i) C.Items[i].Gan = row.Gan[i];
}
