#include <set>

#include "tests/analysis/analysis_test_support.h"

namespace {

// 1949-10-01 is the day 甲子, so the day 1949-10-(1 + d) has the day stem d.
MyBody BodyWithDayStem(int d) {
  const TDateRec birth = D(1949, 10, 1 + d, 12, 0);
  return MyBody(0, birth, birth);
}

const TDateRec kBirth = D(1949, 10, 1, 12, 0);

// ---- Ten gods -------------------------------------------------------------

struct ShiShenCase {
  int DayGan, Gan, Code;
};
const ShiShenCase kShiShenCases[] = {
    {0, 0, 0}, {0, 1, 9}, {0, 2, 2}, {0, 3, 1}, {0, 4, 4}, {0, 5, 3}, {0, 6, 6}, {0, 7, 5}, {0, 8, 8}, {0, 9, 7},
    {1, 0, 9}, {1, 1, 0}, {1, 2, 1}, {1, 3, 2}, {1, 4, 3}, {1, 5, 4}, {1, 6, 5}, {1, 7, 6}, {1, 8, 7}, {1, 9, 8},
};

TEST(AnalysisRules, ShiShenAgainstJiaAndYi) {
  for (const ShiShenCase& c : kShiShenCases) {
    const MyBody b = BodyWithDayStem(c.DayGan);
    ASSERT_EQ(b.Zhu[2].GanInfo.Gan, c.DayGan);
    EXPECT_EQ(b.GetShiShen(c.Gan), c.Code) << "day " << c.DayGan << " stem " << c.Gan;
  }
}

// The codes name the classical relations: same element, the element the day
// stem produces, the one it overcomes, the one that overcomes it and the one
// that produces it, each with the same or the other polarity.
TEST(AnalysisRules, ShiShenFollowsTheElementCyclesForEveryDayStem) {
  // Place in the producing cycle 木 火 土 金 水 of the stem s is s / 2.
  static constexpr int kSamePolarity[5] = {0, 2, 4, 6, 8};   // 比肩 食神 偏财 偏官 偏印
  static constexpr int kOtherPolarity[5] = {9, 1, 3, 5, 7};  // 劫财 伤官 正财 正官 正印
  for (int d = 0; d < 10; ++d) {
    const MyBody b = BodyWithDayStem(d);
    for (int s = 0; s < 10; ++s) {
      const int relation = (s / 2 - d / 2 + 5) % 5;
      const int expected = s % 2 == d % 2 ? kSamePolarity[relation] : kOtherPolarity[relation];
      EXPECT_EQ(b.GetShiShen(s), expected) << "day " << d << " stem " << s;
    }
  }
}

// ---- Twelve stages --------------------------------------------------------

struct StageCase {
  const char* Name;
  int Gan, Zhi, Stage;
};
const StageCase kStageCases[] = {
    {"甲 at 亥", 0, 11, 0}, {"乙 at 午", 1, 6, 0}, {"辛 at 子", 7, 0, 0},
    {"甲 at 子", 0, 0, 1},  {"癸 at 寅", 9, 2, 1}, {"壬 at 子", 8, 0, 4},
    {"庚 at 酉", 6, 9, 4},  {"甲 at 寅", 0, 2, 3}, {"乙 at 卯", 1, 3, 3},
};

TEST(AnalysisRules, ChangShengCases) {
  const MyBody b(0, kBirth, kBirth);
  for (const StageCase& c : kStageCases) EXPECT_EQ(b.GetChangSheng(c.Gan, c.Zhi), c.Stage) << c.Name;
}

// From the branch of 长生 a yang stem runs forward through all twelve stages,
// a yin stem backward.
TEST(AnalysisRules, ChangShengRunsFromItsFirstBranchForEveryStem) {
  static constexpr int kFirstBranch[10] = {11, 6, 2, 9, 2, 9, 5, 0, 8, 3};  // 亥 午 寅 酉 寅 酉 巳 子 申 卯
  const MyBody b(0, kBirth, kBirth);
  for (int g = 0; g < 10; ++g) {
    const int step = g % 2 == 0 ? 1 : 11;
    for (int k = 0; k < 12; ++k) {
      const int zhi = (kFirstBranch[g] + step * k) % 12;
      EXPECT_EQ(b.GetChangSheng(g, zhi), k) << "stem " << g << " branch " << zhi;
    }
  }
}

struct MarkCase {
  const char* Name;
  int Gan, Zhi, Mark;
};
const MarkCase kMarkCases[] = {
    {"乙 at 子", 1, 0, 0},  {"乙 at 丑", 1, 1, 1},  {"丁 at 寅", 3, 2, 0}, {"丁 at 戌", 3, 10, 1},
    {"戊 at 申", 4, 8, 1},  {"戊 at 戌", 4, 10, 0}, {"己 at 卯", 5, 3, 1}, {"庚 at 巳", 6, 5, 0},
    {"辛 at 亥", 7, 11, 0}, {"辛 at 戌", 7, 10, 1}, {"癸 at 未", 9, 7, 1}, {"癸 at 申", 9, 8, 0},
};

TEST(AnalysisRules, StageMarkCases) {
  const MyBody b(0, kBirth, kBirth);
  for (const MarkCase& c : kMarkCases) EXPECT_EQ(b.GetStageMark(c.Gan, c.Zhi), c.Mark) << c.Name;
  for (int g : {0, 2, 8})  // 甲 丙 壬 are marked at every branch
    for (int z = 0; z < 12; ++z) EXPECT_EQ(b.GetStageMark(g, z), 1) << g << " " << z;
}

// ---- Nayin ----------------------------------------------------------------

TEST(AnalysisRules, NaYinCases) {
  const MyBody b(0, kBirth, kBirth);
  EXPECT_EQ(b.GetNaYin(0, 0), 0);    // 甲子
  EXPECT_EQ(b.GetNaYin(1, 1), 0);    // 乙丑
  EXPECT_EQ(b.GetNaYin(9, 11), 29);  // 癸亥
  EXPECT_EQ(b.GetNaYin(0, 1), 30);   // 甲 with 丑 is no pillar
  EXPECT_EQ(b.GetNaYinWuXing(30), 0);
  EXPECT_EQ(b.GetNaYinWuXing(255), 0);
}

TEST(AnalysisRules, EveryPillarOfTheCycleHasTheNaYinOfItsPair) {
  const MyBody b(0, kBirth, kBirth);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(b.GetNaYin(i % 10, i % 12), i / 2) << "pillar " << i;
  for (int g = 0; g < 10; ++g) {
    for (int z = 0; z < 12; ++z) {
      if ((g + z) % 2 == 1) {
        EXPECT_EQ(b.GetNaYin(g, z), 30) << g << " " << z;
      }
    }
  }
}

const char* const kNaYinName[30] = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "洞下水", "城墙土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山中火", "平地木", "壁上土", "金箔金",
    "佛灯火", "天河水", "大驿土", "钗钏金", "桑松木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};
const char* const kShiShenName[10] = {"比肩", "伤官", "食神", "正财", "偏财", "正官", "偏官", "正印", "偏印", "劫财"};
const char* const kChangShengName[12] = {"长生", "沐浴", "冠带", "建禄", "帝旺", "衰",
                                         "病",   "死",   "墓",   "绝",   "胎",   "养"};

TEST(AnalysisRules, NameTablesByteForByte) {
  const MyBody b(0, kBirth, kBirth);
  for (int n = 0; n < 30; ++n) {
    EXPECT_STREQ(b.NaYinName[n], kNaYinName[n]) << n;
    EXPECT_EQ(std::strlen(b.NaYinName[n]), 6u) << n;
  }
  for (int s = 0; s < 10; ++s) EXPECT_STREQ(b.ShiShenName[s], kShiShenName[s]) << s;
  for (int s = 0; s < 12; ++s) EXPECT_STREQ(b.ChangShengName[s], kChangShengName[s]) << s;
  EXPECT_EQ(std::string(b.NaYinName[0]), "\xBA\xA3\xD6\xD0\xBD\xF0");  // GB2312 bytes of 海中金
}

// A nayin name ends in the character of its element.
TEST(AnalysisRules, NaYinElementIsTheLastCharacterOfItsName) {
  static constexpr const char* kElementChar[5] = {"金", "水", "木", "火", "土"};
  const MyBody b(0, kBirth, kBirth);
  for (int n = 0; n < 30; ++n) {
    const std::string name = b.NaYinName[n];
    const int element = b.GetNaYinWuXing(n);
    ASSERT_LT(element, 5);
    EXPECT_EQ(name.substr(4), kElementChar[element]) << n;
  }
}

// ---- Void branches --------------------------------------------------------

struct VoidCase {
  const char* Name;
  int Zhi, PillarGan, PillarZhi;
  bool Void;
};
const VoidCase kVoidCases[] = {
    {"戌 against 甲子", 10, 0, 0, true},  {"亥 against 甲子", 11, 0, 0, true},
    {"亥 against 癸酉", 11, 9, 9, true},  {"子 against 甲寅", 0, 0, 2, true},
    {"丑 against 癸亥", 1, 9, 11, true},  {"戌 against 甲戌", 10, 0, 10, false},
    {"酉 against 甲戌", 9, 0, 10, true},  {"午 against 己丑", 6, 5, 1, true},
    {"子 against 甲子", 0, 0, 0, false},  {"申 against 癸巳", 8, 9, 5, false},
};

TEST(AnalysisRules, KongWangCases) {
  const MyBody b(0, kBirth, kBirth);
  for (const VoidCase& c : kVoidCases) EXPECT_EQ(b.IsKongWang(c.Zhi, c.PillarGan, c.PillarZhi), c.Void) << c.Name;
}

// The void branches of a pillar are exactly the two that its decade (from its
// 甲 pillar to the following 癸 pillar) leaves out; so no pillar is void for itself.
TEST(AnalysisRules, KongWangLeavesOutTheTwoBranchesOutsideTheDecade) {
  const MyBody b(0, kBirth, kBirth);
  for (int i = 0; i < 60; ++i) {
    const int gan = i % 10, zhi = i % 12;
    std::set<int> decade;
    for (int t = i - gan; t < i - gan + 10; ++t) decade.insert(t % 12);
    int voids = 0;
    for (int z = 0; z < 12; ++z) {
      const bool isVoid = b.IsKongWang(z, gan, zhi);
      EXPECT_EQ(isVoid, decade.count(z) == 0) << "pillar " << i << " branch " << z;
      voids += isVoid;
    }
    EXPECT_EQ(voids, 2) << "pillar " << i;
    EXPECT_FALSE(b.IsKongWang(zhi, gan, zhi)) << "pillar " << i;
  }
}

// ---- Rules at the reference set --------------------------------------------

// Slot by slot against the single rules: slots 6 and 7 only while their luck
// exists, slot 8 from the current year like the natal slots.
void ExpectReferenceSet(const MyBody& b) {
  const TZhuInfo* slot[kSlotCount] = {&b.Zhu[0], &b.Zhu[1], &b.Zhu[2], &b.Zhu[3], &b.Zhu[4],
                                      &b.Zhu[5], &b.XiaoYun, &b.DaYun, &b.LiuZhu[0]};
  const bool takesPart[kSlotCount] = {true, true, true, true, true, true, b.HasXiaoYun, b.HasDaYun, true};
  for (int g = 0; g < 10; ++g) {
    uint8_t cs[kSlotCount], sm[kSlotCount];
    std::memset(cs, 0xEE, sizeof cs);
    std::memset(sm, 0xEE, sizeof sm);
    b.GetChangShengAll(g, cs, sm);
    for (int k = 0; k < kSlotCount; ++k) {
      SCOPED_TRACE("stem " + std::to_string(g) + " slot " + std::to_string(k));
      EXPECT_EQ(cs[k], takesPart[k] ? b.GetChangSheng(g, slot[k]->Zhi) : 0);
      EXPECT_EQ(sm[k], takesPart[k] ? b.GetStageMark(g, slot[k]->Zhi) : 0);
    }
  }
  for (int z = 0; z < 12; ++z) {
    uint8_t kw[kSlotCount];
    std::memset(kw, 0xEE, sizeof kw);
    b.GetKongWang(z, kw);
    for (int k = 0; k < kSlotCount; ++k) {
      SCOPED_TRACE("branch " + std::to_string(z) + " slot " + std::to_string(k));
      const bool isVoid = takesPart[k] && b.IsKongWang(z, slot[k]->GanInfo.Gan, slot[k]->Zhi);
      EXPECT_EQ(kw[k], isVoid ? 1 : 0);
    }
  }
}

TEST(AnalysisRules, ReferenceSetWithoutLuck) {
  const MyBody b(0, kBirth, kBirth);
  ASSERT_FALSE(b.HasXiaoYun || b.HasDaYun);
  ExpectReferenceSet(b);
}

TEST(AnalysisRules, ReferenceSetWithMinorLuckOnly) {
  const MyBody b(0, kBirth, D(1950, 3, 1, 0, 0));
  ASSERT_TRUE(b.HasXiaoYun);
  ASSERT_FALSE(b.HasDaYun);
  ExpectReferenceSet(b);
}

TEST(AnalysisRules, ReferenceSetWithBothLucks) {
  const MyBody b(1, kBirth, D(1960, 1, 1, 0, 0));
  ASSERT_TRUE(b.HasXiaoYun && b.HasDaYun);
  ExpectReferenceSet(b);
}

// ---- Hidden stems ---------------------------------------------------------

struct CangGanCase {
  const char* Name;
  int Zhi, ZhiWuXing, Count;
  int Gan[3];
};
const CangGanCase kCangGanCases[] = {
    {"子", 0, 1, 1, {9}},        {"丑", 1, 4, 3, {5, 9, 7}},  {"寅", 2, 2, 3, {0, 2, 4}},
    {"卯", 3, 2, 1, {1}},        {"辰", 4, 4, 3, {4, 1, 9}},  {"巳", 5, 3, 3, {2, 4, 6}},
    {"午", 6, 3, 2, {3, 5}},     {"未", 7, 4, 3, {5, 1, 3}},  {"申", 8, 0, 3, {6, 8, 4}},
    {"酉", 9, 0, 1, {7}},        {"戌", 10, 4, 3, {4, 7, 3}}, {"亥", 11, 1, 2, {8, 0}},
};

TEST(AnalysisRules, EveryBranchHasItsHiddenStemsInOrder) {
  const MyBody b(0, kBirth, kBirth);
  for (const CangGanCase& c : kCangGanCases) {
    SCOPED_TRACE(c.Name);
    TCangGan cg;
    cg.Items[2].WuXing = 7;  // must be overwritten
    b.GetCangGan(c.Zhi, cg);
    EXPECT_EQ(cg.ZhiWuXing, c.ZhiWuXing);
    ASSERT_EQ(cg.Count, c.Count);
    for (int i = 0; i < c.Count; ++i) EXPECT_EQ(cg.Items[i].Gan, c.Gan[i]) << i;
    for (int i = c.Count; i < 3; ++i) EXPECT_TRUE(IsZero(cg.Items[i])) << i;
  }
}

// A branch with one hidden stem leaves the other two items of its record zero.
TEST(AnalysisRules, SingleHiddenStemRecords) {
  const MyBody b(0, kBirth, kBirth);
  for (int zhi : {0, 3, 9}) {
    SCOPED_TRACE(zhi);
    TZhuInfo z;
    z.GanInfo.Gan = static_cast<uint8_t>(zhi % 10);  // 甲子, 丁卯, 己酉: same parity
    z.Zhi = static_cast<uint8_t>(zhi);
    const_cast<MyBody&>(b).FillZhuInfo(z);
    EXPECT_EQ(z.CangGan.Count, 1);
    EXPECT_FALSE(IsZero(z.CangGan.Items[0]));
    EXPECT_TRUE(IsZero(z.CangGan.Items[1]));
    EXPECT_TRUE(IsZero(z.CangGan.Items[2]));
  }
}

// ---- Codes out of range -----------------------------------------------------

// The engine never hands over such codes; they must still read no table out of
// bounds, and are taken modulo 10 and 12.
TEST(AnalysisRules, CodesOutOfRangeStayInsideTheTables) {
  MyBody b(0, kBirth, kBirth);
  for (int g = 0; g < 10; ++g)
    for (int z = 0; z < 12; ++z) {
      EXPECT_EQ(b.GetChangSheng(g + 10, z + 12), b.GetChangSheng(g, z));
      EXPECT_EQ(b.GetStageMark(g + 240, z + 240), b.GetStageMark(g, z));
    }
  EXPECT_EQ(b.GetStageMark(255, 255), b.GetStageMark(5, 3));
  TCangGan high, low;
  b.GetCangGan(255, high);
  b.GetCangGan(3, low);
  EXPECT_EQ(high.Count, low.Count);
  EXPECT_EQ(high.Items[0].Gan, low.Items[0].Gan);
  EXPECT_EQ(b.GetNaYin(10, 0), 30);
  EXPECT_EQ(b.GetNaYin(0, 12), 30);
  EXPECT_EQ(b.GetNaYin(255, 255), 30);
  EXPECT_LT(b.GetShiShen(255), 10);

  TZhuInfo z;
  z.GanInfo.Gan = 250;
  z.Zhi = 200;
  b.FillZhuInfo(z);
  EXPECT_EQ(z.NaYin, 30);
  EXPECT_EQ(z.NaYinWuXing, 0);
  EXPECT_LT(z.GanInfo.WuXing, 5);
  EXPECT_GE(z.CangGan.Count, 1);
}

}  // namespace
