#include "tests/analysis/analysis_test_support.h"

namespace {

struct LuckCase {
  const char* Name;
  uint8_t Sex;
  TDateRec Birth;
  TDateRec Cur;
  TDateRec QiYun;
  bool HasXiaoYun;
  bool HasDaYun;
};

const LuckCase kLuckCases[] = {
    {"at the birth moment",          0, D(1949, 10, 1, 12, 0), D(1949, 10, 1, 12, 0), D(1957, 6, 7, 12, 0), false, false},
    {"one minute after birth",       0, D(1949, 10, 1, 12, 0), D(1949, 10, 1, 12, 1), D(1957, 6, 7, 12, 0), true, false},
    {"one minute before birth",      0, D(1949, 10, 1, 12, 0), D(1949, 10, 1, 11, 59), D(1957, 6, 7, 12, 0), false, false},
    {"years before birth",           1, D(1949, 10, 1, 12, 0), D(1900, 1, 1, 0, 0), D(1952, 2, 2, 12, 0), false, false},
    {"exactly at the luck start",    1, D(1949, 10, 1, 12, 0), D(1952, 2, 2, 12, 0), D(1952, 2, 2, 12, 0), true, false},
    {"a minute after the start",     1, D(1949, 10, 1, 12, 0), D(1952, 2, 2, 12, 1), D(1952, 2, 2, 12, 0), true, true},
    {"backward, at the start",       0, D(1949, 10, 1, 12, 0), D(1957, 6, 7, 12, 0), D(1957, 6, 7, 12, 0), true, false},
    {"backward, after the start",    0, D(1949, 10, 1, 12, 0), D(1957, 6, 7, 12, 1), D(1957, 6, 7, 12, 0), true, true},
    {"start is birth, at birth",     1, D(1949, 10, 8, 8, 0), D(1949, 10, 8, 8, 0), D(1949, 10, 8, 8, 0), false, false},
    {"start is birth, a minute on",  1, D(1949, 10, 8, 8, 0), D(1949, 10, 8, 8, 1), D(1949, 10, 8, 8, 0), true, true},
    {"after the term, same day",     0, D(1949, 10, 8, 23, 0), D(1949, 10, 8, 23, 1), D(1949, 10, 8, 23, 0), true, true},
    {"lichun minute, forward",       0, D(1999, 2, 4, 14, 57), D(1999, 2, 4, 14, 58), D(1999, 2, 4, 14, 57), true, true},
    {"lichun minute, backward",      1, D(1999, 2, 4, 14, 57), D(2008, 10, 12, 14, 57), D(2008, 10, 12, 14, 57), true, false},
    // At the ends of the years of the solar terms the luck is measured to a
    // term of 6083 or -2085.
    {"last term year, at the start", 0, D(6082, 12, 8, 2, 30), D(6092, 8, 15, 2, 30), D(6092, 8, 15, 2, 30), true, false},
    {"last term year, after it",     0, D(6082, 12, 8, 2, 30), D(6092, 8, 15, 2, 31), D(6092, 8, 15, 2, 30), true, true},
    {"first term year, at the start", 0, D(-2084, 1, 1, 12, 0), D(-2076, 5, 8, 12, 0), D(-2076, 5, 8, 12, 0), true, false},
    {"first term year, after it",    0, D(-2084, 1, 1, 12, 0), D(-2076, 5, 8, 12, 1), D(-2076, 5, 8, 12, 0), true, true},
};

TEST(AnalysisLuck, FlagsAtTheirBoundaries) {
  for (const LuckCase& c : kLuckCases) {
    SCOPED_TRACE(c.Name);
    const MyBody b(c.Sex, c.Birth, c.Cur);
    EXPECT_TRUE(SameDate(b.QiYunDate, c.QiYun)) << Text(b.QiYunDate);
    EXPECT_TRUE(SameDate(b.CurDate, c.Cur));
    EXPECT_EQ(b.HasXiaoYun, c.HasXiaoYun);
    EXPECT_EQ(b.HasDaYun, c.HasDaYun);
  }
}

TEST(AnalysisLuck, ExistingLuckIsAnalysedAndMissingLuckIsZero) {
  for (const LuckCase& c : kLuckCases) {
    SCOPED_TRACE(c.Name);
    MyBody b(c.Sex, c.Birth, c.Cur);
    if (b.HasXiaoYun) {
      const TGanZhi x = b.GetXiaoYun(c.Birth, c.Cur, c.Sex);
      EXPECT_EQ(b.XiaoYun.GanInfo.Gan, GanOf(x));
      EXPECT_EQ(b.XiaoYun.Zhi, ZhiOf(x));
      EXPECT_GE(b.XiaoYun.CangGan.Count, 1);  // analysed
    } else {
      EXPECT_TRUE(IsZero(b.XiaoYun));
    }
    if (b.HasDaYun) {
      const TGanZhi d = b.GetDaYun(c.Cur, c.Birth, c.Sex);
      EXPECT_EQ(b.DaYun.GanInfo.Gan, GanOf(d));
      EXPECT_EQ(b.DaYun.Zhi, ZhiOf(d));
      EXPECT_GE(b.DaYun.CangGan.Count, 1);
    } else {
      EXPECT_TRUE(IsZero(b.DaYun));
    }
    // A slot takes part exactly while its luck exists.
    for (const NamedRecord& r : AllRecords(b)) {
      const TZhuInfo& z = *r.Record;
      if (IsZero(z)) continue;
      SCOPED_TRACE(r.Name);
      if (b.HasXiaoYun) {
        EXPECT_EQ(z.GanInfo.ChangSheng[6], b.GetChangSheng(z.GanInfo.Gan, b.XiaoYun.Zhi));
        EXPECT_EQ(z.KongWang[6], b.IsKongWang(z.Zhi, b.XiaoYun.GanInfo.Gan, b.XiaoYun.Zhi) ? 1 : 0);
      } else {
        EXPECT_EQ(z.GanInfo.ChangSheng[6] | z.GanInfo.StageMark[6] | z.KongWang[6], 0);
      }
      if (b.HasDaYun) {
        EXPECT_EQ(z.GanInfo.ChangSheng[7], b.GetChangSheng(z.GanInfo.Gan, b.DaYun.Zhi));
        EXPECT_EQ(z.KongWang[7], b.IsKongWang(z.Zhi, b.DaYun.GanInfo.Gan, b.DaYun.Zhi) ? 1 : 0);
      } else {
        EXPECT_EQ(z.GanInfo.ChangSheng[7] | z.GanInfo.StageMark[7] | z.KongWang[7], 0);
      }
    }
  }
}

// The luck pillars themselves a minute after the luck start at the ends of
// the years of the solar terms: 丁丑 hour, 壬子 month for the birth in 6082
// (forward); 丙午 hour, 戊子 month for the birth in -2084 (backward).
TEST(AnalysisLuck, LuckPillarsAtTheEndsOfTheRange) {
  struct Row {
    TDateRec Birth, Cur;
    int XiaoGan, XiaoZhi, DaGan, DaZhi;
  };
  const Row rows[] = {
      {D(6082, 12, 8, 2, 30), D(6092, 8, 15, 2, 31), 4, 0, 9, 1},  // 戊子, 癸丑
      {D(-2084, 1, 1, 12, 0), D(-2076, 5, 8, 12, 1), 3, 9, 3, 11},  // 丁酉, 丁亥
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(Text(r.Birth));
    const MyBody b(0, r.Birth, r.Cur);
    ASSERT_TRUE(b.HasXiaoYun);
    ASSERT_TRUE(b.HasDaYun);
    EXPECT_EQ(b.XiaoYun.GanInfo.Gan, r.XiaoGan);
    EXPECT_EQ(b.XiaoYun.Zhi, r.XiaoZhi);
    EXPECT_EQ(b.DaYun.GanInfo.Gan, r.DaGan);
    EXPECT_EQ(b.DaYun.Zhi, r.DaZhi);
  }
}

TEST(AnalysisLuck, CurrentMomentBeforeBirthStillHasItsPillars) {
  const TDateRec birth = D(1949, 10, 1, 12, 0);
  const TDateRec cur = D(1900, 1, 1, 0, 0);  // 己亥 丙子 甲戌 甲子
  const MyBody b(0, birth, cur);
  EXPECT_FALSE(b.HasXiaoYun);
  EXPECT_FALSE(b.HasDaYun);
  const int gan[4] = {5, 2, 0, 0};
  const int zhi[4] = {11, 0, 10, 0};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.LiuZhu[k].GanInfo.Gan, gan[k]);
    EXPECT_EQ(b.LiuZhu[k].Zhi, zhi[k]);
    EXPECT_GE(b.LiuZhu[k].CangGan.Count, 1);  // analysed
  }
  EXPECT_EQ(b.LiuZhu[2].GanInfo.ShiShen, 0);  // 甲 against the natal day stem 甲
  EXPECT_EQ(b.LiuZhu[2].NaYin, 5);             // 甲戌 山头火
  // Slot 8 follows the current year 己亥, which leaves out 辰 and 巳: the hour
  // branch 午, void for the natal year 己丑, is not void for it.
  EXPECT_EQ(b.Zhu[3].KongWang[0], 1);
  EXPECT_EQ(b.Zhu[3].KongWang[8], 0);
}

// Working the luck out again on an existing object leaves no trace of the
// luck of an earlier moment.
TEST(AnalysisLuck, RecalculationClearsAnEarlierLuck) {
  const TDateRec birth = D(1949, 10, 1, 12, 0);
  MyBody b(1, birth, D(1960, 1, 1, 0, 0));
  ASSERT_TRUE(b.HasDaYun);
  b.CalcYun(birth);
  EXPECT_FALSE(b.HasXiaoYun);
  EXPECT_FALSE(b.HasDaYun);
  EXPECT_TRUE(IsZero(b.DaYun));
  EXPECT_TRUE(IsZero(b.XiaoYun));
  EXPECT_TRUE(SameDate(b.CurDate, birth));
}

// The argument may be the object's own field.
TEST(AnalysisLuck, CalcYunWithItsOwnCurrentMoment) {
  const TDateRec birth = D(1949, 10, 1, 12, 0);
  MyBody b(1, birth, D(1960, 1, 1, 0, 0));
  b.CalcYun(b.CurDate);
  EXPECT_TRUE(SameDate(b.CurDate, D(1960, 1, 1, 0, 0)));
  EXPECT_TRUE(b.HasDaYun);
  EXPECT_EQ(b.DaYun.GanInfo.Gan, 0);  // 甲戌
  EXPECT_EQ(b.DaYun.Zhi, 10);
}

}  // namespace
