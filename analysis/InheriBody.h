#pragma once

#include <cstdint>

#include "engine/body.h"

// An element code: 0 金, 1 水, 2 木, 3 火, 4 土.
using TWuXing = uint8_t;

// The reference slots that the per-slot arrays are indexed by: 0 year,
// 1 month, 2 day, 3 hour, 4 life palace, 5 conception pillar, 6 minor luck,
// 7 major luck, 8 current year. Slots 6 and 7 are 0 unless that luck exists.
inline constexpr int kSlotCount = 9;

// An analysed stem: the stem of a pillar or one of its branch's hidden stems.
struct TGanInfo {
  uint8_t WuXing{};                    // TWuXing of the stem
  uint8_t Gan{};                       // 0..9
  uint8_t ShiShen{};                   // ten-god code 0..9 against the natal day stem
  uint8_t ChangSheng[kSlotCount]{};    // stage 0..11 at the branch of each slot
  uint8_t StageMark[kSlotCount]{};     // stage mark 0/1 at the branch of each slot
};

// The hidden stems of a branch; the items from Count on are all zero.
struct TCangGan {
  TWuXing ZhiWuXing{};  // element of the branch
  int32_t Count{};      // 1..3
  TGanInfo Items[3]{};
};

// One analysed pillar.
struct TZhuInfo {
  TGanInfo GanInfo{};
  uint8_t Zhi{};                     // 0..11
  uint8_t NaYin{};                   // 0..29
  TWuXing NaYinWuXing{};
  uint8_t KongWang[kSlotCount]{};    // 1 where Zhi is void for the pillar of that slot
  TCangGan CangGan{};
};

// The four-pillars analysis of one person: from a sex code, a birth moment and
// a current moment the constructor computes every analysed pillar at once; the
// object is only read afterwards. Records of a luck that has not begun by the
// current moment stay all zero.
class MyBody : public GBody {
 public:
  uint8_t Sex{};           // 0 女, 1 男
  bool HasDaYun{};         // the current moment is later than Birth and QiYunDate
  bool HasXiaoYun{};       // the current moment is later than Birth
  TDateRec Birth{};
  TDateRec CurDate{};
  TDateRec QiYunDate{};    // start of the major luck
  const char* NaYinName[30]{};       // by nayin code
  const char* ChangShengName[12]{};  // by stage
  const char* ShiShenName[10]{};     // by ten-god code
  TZhuInfo Zhu[6]{};       // year, month, day, hour, life palace, conception pillar
  TZhuInfo DaYun{};
  TZhuInfo XiaoYun{};
  TZhuInfo LiuZhu[4]{};    // year, month, day, hour of the current moment

  MyBody(uint8_t sex, const TDateRec& birth, const TDateRec& curDate);

  void CalcYun(const TDateRec& ADate);
  void AnalyseAll();
  void FillZhuInfo(TZhuInfo& Z);
  void FillGanInfo(TGanInfo& G);

  // The rules. Stems and branches come from the engine and so lie in 0..9 and
  // 0..11. So that no table is ever read out of bounds, the table lookups take
  // larger codes modulo 10 and 12; GetNaYin gives 30 for them, as for any pair
  // that is no pillar.
  uint8_t GetShiShen(uint8_t Gan) const;
  uint8_t GetChangSheng(uint8_t Gan, uint8_t Zhi) const;
  uint8_t GetStageMark(uint8_t Gan, uint8_t Zhi) const;
  void GetChangShengAll(uint8_t Gan, uint8_t (&ChangSheng)[kSlotCount], uint8_t (&StageMark)[kSlotCount]) const;
  uint8_t GetNaYin(uint8_t Gan, uint8_t Zhi) const;  // 30 for a pair that is no pillar
  TWuXing GetNaYinWuXing(uint8_t N) const;           // 0 金 for any code above 29
  bool IsKongWang(uint8_t Zhi, uint8_t PillarGan, uint8_t PillarZhi) const;
  void GetKongWang(uint8_t Zhi, uint8_t (&KongWang)[kSlotCount]) const;
  void GetCangGan(uint8_t Zhi, TCangGan& C) const;   // the stems only; the analysis is FillZhuInfo's

 private:
  bool TakesPart(int Slot) const;
  const TZhuInfo& SlotPillar(int Slot) const;
};
