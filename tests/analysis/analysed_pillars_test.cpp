/*
 * Checks the records MyBody works out from a sex, a birth moment and a current moment. One noon
 * birth is compared field by field with records written out by hand: first with the current moment
 * at birth, where no luck exists, then in 1960, where the luck and current-year slots are patched
 * into the same records. Two further tests run over births across the range and check rules that
 * need no expected tables, and the last one ties the codes to their names.
 */
#include "tests/analysis/analysis_test_support.h"

namespace {

const TDateRec kBirth = D(1949, 10, 1, 12, 0);  // 己丑 癸酉 甲子 庚午

// The hour record 庚午 while no luck exists: the reference branches by slot
// are 丑 酉 子 午 寅 子 - - 丑.
TZhuInfo HourRecordWithoutLuck() {
  // The slots are the four natal pillars, life palace, conception, minor luck, major luck and
  // current year. Stage at slot 0: 庚 starts at 巳 (5) and runs forward, so 丑 (1) is (1 - 5 + 12) %
  // 12 = 8. The branch 午 is void for 己丑, whose decade runs from 申 to 巳, hence the marks at slot 0
  // and at slot 8, the same year here.
  return TZhuInfo{
      .GanInfo = {.WuXing = 0, .Gan = 6, .ShiShen = 6,
                  .ChangSheng = {8, 4, 7, 1, 9, 7, 0, 0, 8},
                  .StageMark = {0, 1, 1, 0, 1, 1, 0, 0, 0}},
      .Zhi = 6,
      .NaYin = 3,
      .NaYinWuXing = 4,
      .KongWang = {1, 0, 0, 0, 0, 0, 0, 0, 1},
      .CangGan = {.ZhiWuXing = 3,
                  .Count = 2,
                  .Items = {{.WuXing = 3, .Gan = 3, .ShiShen = 1,
                             .ChangSheng = {8, 0, 9, 3, 7, 9, 0, 0, 8},
                             .StageMark = {1, 0, 1, 1, 0, 1, 0, 0, 1}},
                            {.WuXing = 4, .Gan = 5, .ShiShen = 3,
                             .ChangSheng = {8, 0, 9, 3, 7, 9, 0, 0, 8},
                             .StageMark = {0, 0, 1, 1, 1, 1, 0, 0, 0}},
                            {}}}};
}

// The year record 己丑 while no luck exists.
TZhuInfo YearRecordWithoutLuck() {
  // 己 is both the visible stem and the first hidden stem of 丑, so GanInfo and Items[0] hold the
  // same values. 己丑 has index 25 in the cycle of sixty, and 25 / 2 gives NaYin 12.
  return TZhuInfo{
      .GanInfo = {.WuXing = 4, .Gan = 5, .ShiShen = 3,
                  .ChangSheng = {8, 0, 9, 3, 7, 9, 0, 0, 8},
                  .StageMark = {0, 0, 1, 1, 1, 1, 0, 0, 0}},
      .Zhi = 1,
      .NaYin = 12,
      .NaYinWuXing = 3,
      .KongWang = {},
      .CangGan = {.ZhiWuXing = 4,
                  .Count = 3,
                  .Items = {{.WuXing = 4, .Gan = 5, .ShiShen = 3,
                             .ChangSheng = {8, 0, 9, 3, 7, 9, 0, 0, 8},
                             .StageMark = {0, 0, 1, 1, 1, 1, 0, 0, 0}},
                            {.WuXing = 1, .Gan = 9, .ShiShen = 7,
                             .ChangSheng = {2, 6, 3, 9, 1, 3, 0, 0, 2},
                             .StageMark = {0, 0, 1, 1, 0, 1, 0, 0, 0}},
                            {.WuXing = 0, .Gan = 7, .ShiShen = 5,
                             .ChangSheng = {11, 3, 0, 6, 10, 0, 0, 0, 11},
                             .StageMark = {0, 1, 0, 1, 1, 0, 0, 0, 0}}}}};
}

// Overwrites a from slot 0 on; values must hold at most kSlotCount entries, and a shorter list
// leaves the remaining slots as they were.
void SetSlots(uint8_t (&a)[kSlotCount], std::initializer_list<int> values) {
  int k = 0;
  for (int v : values) a[k++] = static_cast<uint8_t>(v);
}

TEST(AnalysisPillars, Birth19491001NoonWithoutLuck) {
  const MyBody b(0, kBirth, kBirth);
  EXPECT_EQ(b.Sex, 0);
  // Either luck needs a current moment after the birth, so at the birth moment itself both are
  // absent.
  EXPECT_FALSE(b.HasXiaoYun);
  EXPECT_FALSE(b.HasDaYun);
  EXPECT_TRUE(SameDate(b.Birth, kBirth));
  EXPECT_TRUE(SameDate(b.CurDate, kBirth));
  EXPECT_TRUE(SameDate(b.QiYunDate, D(1957, 6, 7, 12, 0))) << Text(b.QiYunDate);

  ExpectZhuInfo(b.Zhu[3], HourRecordWithoutLuck(), "hour record");
  ExpectZhuInfo(b.Zhu[0], YearRecordWithoutLuck(), "year record");
  EXPECT_TRUE(IsZero(b.DaYun));
  EXPECT_TRUE(IsZero(b.XiaoYun));
  // The current moment is the birth moment, so the current pillars must repeat the natal ones in
  // full, not just in stem and branch.
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(Same(b.LiuZhu[k], b.Zhu[k]));
  }
}

TEST(AnalysisPillars, Birth19491001NoonPillars) {
  const MyBody b(0, kBirth, kBirth);
  struct Row {
    const char* Name;
    const TZhuInfo& Record;
    int Gan, Zhi;
  };
  const Row rows[] = {
      {"year 己丑", b.Zhu[0], 5, 1},
      {"month 癸酉", b.Zhu[1], 9, 9},
      {"day 甲子", b.Zhu[2], 0, 0},
      {"hour 庚午", b.Zhu[3], 6, 6},
      {"life palace 丙寅", b.Zhu[4], 2, 2},
      {"conception 甲子", b.Zhu[5], 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(r.Record.GanInfo.Gan, r.Gan);
    EXPECT_EQ(r.Record.Zhi, r.Zhi);
  }
}

TEST(AnalysisPillars, Birth19491001NoonWithLuck) {
  // Sex 1 counts the luck forward, so it starts in 1952 and not in 1957, and by 1960 both kinds
  // exist.
  const MyBody b(1, kBirth, D(1960, 1, 1, 0, 0));
  ASSERT_TRUE(b.HasXiaoYun);
  ASSERT_TRUE(b.HasDaYun);
  EXPECT_TRUE(SameDate(b.QiYunDate, D(1952, 2, 2, 12, 0))) << Text(b.QiYunDate);
  // Twelve pillars after the hour 庚午.
  EXPECT_EQ(b.XiaoYun.GanInfo.Gan, 8);  // 壬午
  EXPECT_EQ(b.XiaoYun.Zhi, 6);
  // The pillar that follows the month 癸酉.
  EXPECT_EQ(b.DaYun.GanInfo.Gan, 0);    // 甲戌
  EXPECT_EQ(b.DaYun.Zhi, 10);
  // The pillar year changes at lichun in February, so 1 January 1960 still belongs to 己亥 and not
  // to 庚子.
  EXPECT_EQ(b.LiuZhu[0].GanInfo.Gan, 5);  // 己亥
  EXPECT_EQ(b.LiuZhu[0].Zhi, 11);

  // The reference branches at slots 6, 7 and 8 are now 午, 戌 and 亥.
  TZhuInfo hour = HourRecordWithoutLuck();
  // Only the last three slots differ from the record without luck. 庚 counts forward from 巳 (5): 午
  // is 1, 戌 is 5 and 亥 is 6.
  SetSlots(hour.GanInfo.ChangSheng, {8, 4, 7, 1, 9, 7, 1, 5, 6});
  SetSlots(hour.GanInfo.StageMark, {0, 1, 1, 0, 1, 1, 0, 0, 1});
  // The current year 己亥 leaves out 辰 and 巳, so 午 is no longer void at slot 8; the natal year still
  // marks it at slot 0.
  SetSlots(hour.KongWang, {1, 0, 0, 0, 0, 0, 0, 0, 0});
  SetSlots(hour.CangGan.Items[0].ChangSheng, {8, 0, 9, 3, 7, 9, 3, 11, 10});
  SetSlots(hour.CangGan.Items[0].StageMark, {1, 0, 1, 1, 0, 1, 1, 1, 1});
  SetSlots(hour.CangGan.Items[1].ChangSheng, {8, 0, 9, 3, 7, 9, 3, 11, 10});
  SetSlots(hour.CangGan.Items[1].StageMark, {0, 0, 1, 1, 1, 1, 1, 0, 1});
  ExpectZhuInfo(b.Zhu[3], hour, "hour record");

  // KongWang stays all zero here: 壬午 and 甲戌 leave out 申 and 酉, 己亥 leaves out 辰 and 巳, and none of
  // these is 丑.
  TZhuInfo year = YearRecordWithoutLuck();
  SetSlots(year.GanInfo.ChangSheng, {8, 0, 9, 3, 7, 9, 3, 11, 10});
  SetSlots(year.GanInfo.StageMark, {0, 0, 1, 1, 1, 1, 1, 0, 1});
  year.CangGan.Items[0].ChangSheng[6] = 3;  // 己 at 午 戌 亥
  year.CangGan.Items[0].ChangSheng[7] = 11;
  year.CangGan.Items[0].ChangSheng[8] = 10;
  SetSlots(year.CangGan.Items[0].StageMark, {0, 0, 1, 1, 1, 1, 1, 0, 1});
  // A yin stem counts backward: 癸 starts at 卯 (3), so 午 (6) is (3 - 6 + 12) % 12 = 9.
  SetSlots(year.CangGan.Items[1].ChangSheng, {2, 6, 3, 9, 1, 3, 9, 5, 4});  // 癸
  SetSlots(year.CangGan.Items[1].StageMark, {0, 0, 1, 1, 0, 1, 1, 1, 1});
  SetSlots(year.CangGan.Items[2].ChangSheng, {11, 3, 0, 6, 10, 0, 6, 2, 1});  // 辛
  SetSlots(year.CangGan.Items[2].StageMark, {0, 1, 0, 1, 1, 0, 1, 1, 0});
  ExpectZhuInfo(b.Zhu[0], year, "year record");
}

// Invariants of every record over births spread across the whole range, the
// current moment equal to the birth moment as the chart browser passes it.
TEST(AnalysisPillars, RecordsAtTheBirthMomentAcrossTheRange) {
  for (const TDateRec& birth : SpreadMoments(1500)) {
    for (uint8_t sex : {0, 1}) {
      const MyBody b(sex, birth, birth);
      SCOPED_TRACE(Text(birth) + " sex " + std::to_string(sex));
      ASSERT_FALSE(b.HasXiaoYun);
      ASSERT_FALSE(b.HasDaYun);
      ASSERT_TRUE(IsZero(b.DaYun));
      ASSERT_TRUE(IsZero(b.XiaoYun));
      for (int k = 0; k < 4; ++k) ASSERT_TRUE(Same(b.LiuZhu[k], b.Zhu[k])) << k;
      for (const NamedRecord& r : AllRecords(b)) {
        // These two were found to be zero above and hold no analysed pillar.
        if (r.Record == &b.DaYun || r.Record == &b.XiaoYun) continue;
        SCOPED_TRACE(r.Name);
        const TZhuInfo& z = *r.Record;
        // Slots 6 and 7 are out; the current year is the natal year.
        EXPECT_EQ(z.KongWang[6] | z.KongWang[7], 0);
        EXPECT_EQ(z.KongWang[8], z.KongWang[0]);
        for (const TGanInfo* g : AnalysedStems(z)) {
          EXPECT_EQ(g->ChangSheng[6] | g->ChangSheng[7] | g->StageMark[6] | g->StageMark[7], 0);
          EXPECT_EQ(g->ChangSheng[8], g->ChangSheng[0]);
          EXPECT_EQ(g->StageMark[8], g->StageMark[0]);
        }
      }
    }
  }
}

// Invariants that hold with or without luck.
TEST(AnalysisPillars, RecordInvariantsAcrossTheRange) {
  const int32_t laterYears[] = {0, 1, 9, 30, 75};
  for (const TDateRec& birth : SpreadMoments(600)) {
    for (int32_t later : laterYears) {
      TDateRec cur = birth;
      cur.Year += later;
      // The hour is not carried: 12:59 becomes 12:00, so with later 0 the current moment can also
      // fall 59 minutes before the birth.
      cur.Minute = (cur.Minute + 1) % 60;  // never the birth moment itself for later > 0
      const MyBody b(static_cast<uint8_t>(later % 2), birth, cur);
      SCOPED_TRACE(Text(birth) + " at " + Text(cur));

      EXPECT_EQ(b.Zhu[2].GanInfo.ShiShen, 0);  // the day stem against itself
      // Zhu[k] is also reference slot k, and a pillar's own branch lies inside its decade, so it
      // cannot be void for itself. The checks below say the same of the current year at slot 8 and
      // of each luck at its slot.
      for (int k = 0; k < 6; ++k) EXPECT_EQ(b.Zhu[k].KongWang[k], 0) << "Zhu " << k;
      EXPECT_EQ(b.LiuZhu[0].KongWang[8], 0);
      if (b.HasXiaoYun) {
        EXPECT_EQ(b.XiaoYun.KongWang[6], 0);
      }
      if (b.HasDaYun) {
        EXPECT_EQ(b.DaYun.KongWang[7], 0);
      }

      for (const NamedRecord& r : AllRecords(b)) {
        const TZhuInfo& z = *r.Record;
        // A missing luck must be zero throughout; it is left here because its Count of 0 would
        // fail the bounds below.
        if ((r.Record == &b.DaYun && !b.HasDaYun) || (r.Record == &b.XiaoYun && !b.HasXiaoYun)) {
          EXPECT_TRUE(IsZero(z)) << r.Name;
          continue;
        }
        SCOPED_TRACE(r.Name);
        // GetNaYin gives 30 for a stem and branch that form no pillar, so this also shows that the
        // two belong together.
        EXPECT_LT(z.NaYin, 30);
        // 子 has one hidden stem, 午 two and 丑 three; items past Count must be zero.
        ASSERT_GE(z.CangGan.Count, 1);
        ASSERT_LE(z.CangGan.Count, 3);
        for (int i = z.CangGan.Count; i < 3; ++i) EXPECT_TRUE(IsZero(z.CangGan.Items[i])) << i;
        // The first hidden stem of a branch shares the branch's element.
        EXPECT_EQ(z.CangGan.Items[0].WuXing, z.CangGan.ZhiWuXing);
        for (const TGanInfo* g : AnalysedStems(z)) {
          // Without its luck a slot is zero for the hidden stems as well as the visible one.
          if (!b.HasXiaoYun) {
            EXPECT_EQ(g->ChangSheng[6] | g->StageMark[6], 0);
          }
          if (!b.HasDaYun) {
            EXPECT_EQ(g->ChangSheng[7] | g->StageMark[7], 0);
          }
          for (int k = 0; k < kSlotCount; ++k) {
            EXPECT_LT(g->ChangSheng[k], 12);
            EXPECT_LT(g->StageMark[k], 2);
          }
          EXPECT_LT(g->ShiShen, 10);
        }
      }
    }
  }
}

TEST(AnalysisPillars, NameTablesAreFilled) {
  const MyBody b(0, kBirth, kBirth);
  for (int n = 0; n < 30; ++n) ASSERT_NE(b.NaYinName[n], nullptr) << n;
  for (int s = 0; s < 12; ++s) ASSERT_NE(b.ChangShengName[s], nullptr) << s;
  for (int s = 0; s < 10; ++s) ASSERT_NE(b.ShiShenName[s], nullptr) << s;
  // The codes of the hour record 庚午 lead to the names: NaYin 3, ShiShen 6 and, for 庚 at the year
  // branch 丑, stage 8.
  EXPECT_STREQ(b.NaYinName[b.Zhu[3].NaYin], "路旁土");
  EXPECT_STREQ(b.ShiShenName[b.Zhu[3].GanInfo.ShiShen], "偏官");
  EXPECT_STREQ(b.ChangShengName[b.Zhu[3].GanInfo.ChangSheng[0]], "墓");
}

}  // namespace
