// The pillars of a moment.
#include <climits>
#include <cstdint>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace {

TEST(EnginePillars, NameTables) {
  GBody body;
  const char* gan[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
  const char* zhi[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_STREQ(body.GanName[i], gan[i]);
    EXPECT_EQ(std::string(body.GanName[i]).size(), 2u);
  }
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(body.ZhiName[i], zhi[i]);
    EXPECT_EQ(std::string(body.ZhiName[i]).size(), 2u);
  }
  // The literals are GB2312 bytes.
  EXPECT_EQ(std::string("甲"), "\xBC\xD7");
  EXPECT_EQ(std::string("、"), "\xA1\xA2");
  EXPECT_EQ(std::string(body.GanName[0]), "\xBC\xD7");  // 甲
  EXPECT_EQ(std::string(body.GanName[9]), "\xB9\xEF");  // 癸
  EXPECT_EQ(std::string(body.ZhiName[0]), "\xD7\xD3");  // 子
  EXPECT_EQ(std::string(body.ZhiName[11]), "\xBA\xA5");  // 亥
}

TEST(EnginePillars, GetBaZiEdgeCases) {
  struct Row {
    TDateRec d;
    const char* expected;
    int32_t shuXiang;
  };
  const Row rows[] = {
      {Dt(1949, 10, 1, 12, 0), "己丑、癸酉、甲子、庚午", 1},
      {Dt(1999, 2, 4, 14, 57), "戊寅、乙丑、丁亥、丁未", 2},  // the 立春 minute of 1999
      {Dt(1999, 2, 4, 14, 58), "己卯、丙寅、丁亥、丁未", 3},
      {Dt(2024, 2, 4, 16, 36), "癸卯、乙丑、戊戌、庚申", 3},  // the 立春 moment of 2024
      {Dt(2024, 2, 4, 16, 37), "甲辰、丙寅、戊戌、庚申", 4},
      {Dt(2023, 12, 25, 22, 59), "癸卯、甲子、丁巳、辛亥", 3},
      {Dt(2023, 12, 25, 23, 0), "癸卯、甲子、戊午、壬子", 3},
      {Dt(2023, 12, 25, 24, 0), "癸卯、甲子、戊午、壬子", 3},  // the slider's 24:00
      {Dt(2000, 1, 1, 0, 0), "己卯、丙子、戊午、壬子", 3},
      {Dt(2024, 1, 5, 12, 0), "癸卯、甲子、戊辰、戊午", 3},
      {Dt(2024, 1, 6, 12, 0), "癸卯、乙丑、己巳、庚午", 3},  // after 小寒 of 2024 at 04:56
      {Dt(1900, 1, 1, 0, 0), "己亥、丙子、甲戌、甲子", 11},
      // The 子 and 丑 months of the pillar year 癸卯 (立春 2023 to 立春 2024).
      {Dt(2023, 12, 7, 17, 36), "癸卯、癸亥、己亥、癸酉", 3},  // 大雪 2023 itself
      {Dt(2023, 12, 7, 17, 37), "癸卯、甲子、己亥、癸酉", 3},
      {Dt(2024, 1, 6, 4, 56), "癸卯、甲子、己巳、丙寅", 3},  // 小寒 2024 itself
      {Dt(2024, 1, 6, 4, 57), "癸卯、乙丑、己巳、丙寅", 3},
      // The ends of the years of the solar terms, -2084 and 6082.
      {Dt(-2084, 1, 1, 0, 0), "乙亥、戊子、丁卯、庚子", 11},  // after 大雪 of -2085
      {Dt(-2084, 1, 1, 12, 0), "乙亥、戊子、丁卯、丙午", 11},
      {Dt(-2084, 2, 4, 10, 25), "乙亥、己丑、辛丑、癸巳", 11},  // the 立春 minute of -2084
      {Dt(-2084, 2, 4, 10, 26), "丙子、庚寅、辛丑、癸巳", 0},
      {Dt(6082, 2, 4, 19, 29), "辛巳、辛丑、癸酉、壬戌", 5},  // the 立春 minute of 6082
      {Dt(6082, 2, 4, 19, 30), "壬午、壬寅、癸酉、壬戌", 6},
      {Dt(6082, 12, 8, 2, 19), "壬午、辛亥、庚辰、丁丑", 6},  // 大雪 of 6082 itself
      {Dt(6082, 12, 8, 2, 30), "壬午、壬子、庚辰、丁丑", 6},
      {Dt(6082, 12, 31, 23, 59), "壬午、壬子、甲辰、甲子", 6},  // before 小寒 of 6083
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d));
    EXPECT_EQ(BaZiText(body, r.d), r.expected);
    EXPECT_EQ(body.GetShuXiang(r.d), r.shuXiang);
  }
}

TEST(EnginePillars, GetBaZiDayPillarOfTheDayBeforeTheReference) {
  GBody body;
  // n = -1: stem (9 + 4) mod 10 = 3 丁, branch (11 + 6) mod 12 = 5 巳.
  EXPECT_EQ(body.DayDiff(Dt(1999, 12, 31, 12, 0), Dt(2000, 1, 1)), -1);
  EXPECT_EQ(body.GetDayGan(Dt(1999, 12, 31, 12, 0)), 3);
  EXPECT_EQ(body.GetDayZhi(Dt(1999, 12, 31, 12, 0)), 5);
}

TEST(EnginePillars, GetBaZiHoursOutsideTheDay) {
  GBody body;
  const TDateRec day = Dt(2023, 12, 25);  // 丁巳; the next day is 戊午
  TBaZi p;
  for (int32_t hour : {-1, -2, -23, -24, -100, INT32_MIN}) {
    TDateRec d = day;
    d.Hour = hour;
    body.GetBaZi(d, p);
    EXPECT_EQ(p.Zhi[3], 0) << hour;                  // 子
    EXPECT_EQ(p.Gan[2], 3) << "hour " << hour << " keeps the day";
    EXPECT_EQ(p.Zhi[2], 5) << hour;
    EXPECT_EQ(p.Gan[3], 6) << "the 子 hour of the 丁 day itself: 庚子, hour " << hour;
  }
  for (int32_t hour : {23, 24, 25, 47, 48, 1000, INT32_MAX}) {
    TDateRec d = day;
    d.Hour = hour;
    body.GetBaZi(d, p);
    EXPECT_EQ(p.Zhi[3], 0) << hour;                  // 子
    EXPECT_EQ(p.Gan[2], 4) << "hour " << hour << " counts as the next day";
    EXPECT_EQ(p.Zhi[2], 6) << hour;
    EXPECT_EQ(p.Gan[3], 8) << "the next day's 子 hour: 壬子, hour " << hour;
  }
}

TEST(EnginePillars, GetHourZhiEveryHour) {
  GBody body;
  const uint8_t table[24] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 0};
  for (int32_t h = 0; h < 24; ++h) {
    for (int32_t minute : {0, 59}) EXPECT_EQ(body.GetHourZhi(Dt(2024, 5, 5, h, minute)), table[h]) << h;
  }
  for (int32_t h : {INT32_MIN, -1000, -25, -24, -23, -12, -1, 24, 25, 36, 1000, INT32_MAX})
    EXPECT_EQ(body.GetHourZhi(Dt(2024, 5, 5, h, 0)), 0) << h;
}

// Every base stem against every branch, both rules, against the table of
// the stems of the 子 hour and of the 寅, 子 and 丑 months.
TEST(EnginePillars, GetZhuGanEveryStemAgainstEveryBranch) {
  struct Row {
    uint8_t ziHour, yinMonth, ziMonth, chouMonth;
  };
  const Row rows[5] = {
      {0, 2, 2, 3},  // 甲 or 己: 甲 丙 丙 丁
      {2, 4, 4, 5},  // 乙 or 庚: 丙 戊 戊 己
      {4, 6, 6, 7},  // 丙 or 辛: 戊 庚 庚 辛
      {6, 8, 8, 9},  // 丁 or 壬: 庚 壬 壬 癸
      {8, 0, 0, 1},  // 戊 or 癸: 壬 甲 甲 乙
  };
  GBody body;
  for (uint8_t gan = 0; gan < 10; ++gan) {
    const Row& r = rows[gan % 5];
    EXPECT_EQ(body.GetZhuGan(true, gan, 0), r.ziHour);
    EXPECT_EQ(body.GetZhuGan(false, gan, 2), r.yinMonth);
    EXPECT_EQ(body.GetZhuGan(false, gan, 0), r.ziMonth);
    EXPECT_EQ(body.GetZhuGan(false, gan, 1), r.chouMonth);
    for (uint8_t zhi = 0; zhi < 12; ++zhi) {
      EXPECT_EQ(body.GetZhuGan(true, gan, zhi), (r.ziHour + zhi) % 10) << int(gan) << "/" << int(zhi);
      // The months count from 寅 through 亥 on to 子 and 丑.
      const int32_t monthsFromYin = (zhi + 10) % 12;  // 寅 0 .. 丑 11
      EXPECT_EQ(body.GetZhuGan(false, gan, zhi), (r.yinMonth + monthsFromYin) % 10) << int(gan) << "/" << int(zhi);
    }
  }
}

// Every pillar of the sixty, as the year pillar of 60 years: the pillar at
// index (y - 1984) mod 60, 甲子 = 0. Checked just after 立春 and just before.
TEST(EnginePillars, GetBaZiYearPillarsFollowTheCycle) {
  GBody body;
  for (int32_t y = 1800; y <= 3000; ++y) {
    const int32_t index = ((y - 1984) % 60 + 60) % 60;
    const TDateRec summer = Dt(y, 7, 1, 12, 0);
    EXPECT_EQ(body.GetYearGan(summer), index % 10) << y;
    EXPECT_EQ(body.GetYearZhi(summer), index % 12) << y;
    EXPECT_EQ(body.GetShuXiang(summer), index % 12) << y;
    const int32_t before = (index + 59) % 60;
    EXPECT_EQ(body.GetYearGan(Dt(y, 1, 20)), before % 10) << y;
    EXPECT_EQ(body.GetYearZhi(Dt(y, 1, 20)), before % 12) << y;
  }
}

// At 立春 and one minute after, in every year of 1800..3000: the year pillar
// turns one minute after the term; so does the month, from 丑 to 寅.
TEST(EnginePillars, GetBaZiAtAndOneMinuteAfterLiChun) {
  GBody body;
  for (int32_t y = 1800; y <= 3000; ++y) {
    TJQPair j;
    body.FindJQ(Dt(y, 2, 15), 0, j);
    ASSERT_EQ(j.PrevNo, 3);
    const TDateRec liChun = j.Prev;
    const int32_t index = ((y - 1984) % 60 + 60) % 60;  // the pillar year y
    TBaZi at, after;
    body.GetBaZi(liChun, at);
    body.GetBaZi(MinuteAfter(liChun), after);
    ASSERT_EQ(at.Gan[0], (index + 59) % 10) << liChun;
    ASSERT_EQ(at.Zhi[0], (index + 59) % 12) << liChun;
    ASSERT_EQ(after.Gan[0], index % 10) << liChun;
    ASSERT_EQ(after.Zhi[0], index % 12) << liChun;
    ASSERT_EQ(at.Zhi[1], 1) << liChun;     // 丑, the last month of the year before
    ASSERT_EQ(after.Zhi[1], 2) << liChun;  // 寅
    ASSERT_EQ(at.Gan[1], body.GetZhuGan(false, at.Gan[0], 1));
    ASSERT_EQ(after.Gan[1], body.GetZhuGan(false, after.Gan[0], 2));
    ASSERT_EQ(body.GetShuXiang(liChun), at.Zhi[0]);
    ASSERT_EQ(body.GetShuXiang(MinuteAfter(liChun)), after.Zhi[0]);
  }
}

// At and one minute after every month-opening term of 1800..3000: the month
// branch turns one minute after the term, to ((n + 1) div 2) mod 12, and the
// month stem follows the year stem of the pillar year, 子 and 丑 included.
TEST(EnginePillars, GetBaZiAtAndOneMinuteAfterEveryMonthOpeningTerm) {
  GBody body;
  for (int32_t y = 1800; y <= 3000; ++y) {
    for (int32_t n = 1; n <= 23; n += 2) {
      TJQPair j;
      body.FindJQ(Dt(y, (n + 1) / 2, 15), 0, j);
      ASSERT_EQ(j.PrevNo, n);
      const TDateRec t = j.Prev;
      const uint8_t branch = static_cast<uint8_t>(((n + 1) / 2) % 12);
      TBaZi at, after;
      body.GetBaZi(t, at);
      body.GetBaZi(MinuteAfter(t), after);
      ASSERT_EQ(at.Zhi[1], (branch + 11) % 12) << t;
      ASSERT_EQ(after.Zhi[1], branch) << t;
      // The pillar year of 子 (大雪, December) and 丑 (小寒, January) months
      // is the one that began at the 立春 before.
      const int32_t pillarYear = n == 1 ? y - 1 : y;
      const uint8_t yearGan = static_cast<uint8_t>(((pillarYear - 1984) % 10 + 10) % 10);
      ASSERT_EQ(after.Gan[0], yearGan) << t;
      ASSERT_EQ(after.Gan[1], body.GetZhuGan(false, yearGan, branch)) << t;
      ASSERT_EQ(body.GetMonthZhi(t), at.Zhi[1]);
      ASSERT_EQ(body.GetMonthZhi(MinuteAfter(t)), branch);
    }
  }
}

// Every day of 1800..3000: the day pillar steps once through the sixty each
// day, 23:00 and any later hour count as the next day, the slider's 24:00
// gives the same day and hour pillars as 23:00, and the parts agree with GetBaZi.
TEST(EnginePillars, GetBaZiEveryDayOf1800To3000) {
  GBody body;
  int32_t index = -1;
  ForEveryDay(1800, 3000, [&](const TDateRec& d) {
    TBaZi noon;
    body.GetBaZi(Dt(d.Year, d.Month, d.Day, 12, 0), noon);
    const int32_t i = [&] {
      for (int32_t k = 0; k < 60; ++k)
        if (k % 10 == noon.Gan[2] && k % 12 == noon.Zhi[2]) return k;
      return -1;
    }();
    ASSERT_GE(i, 0) << "a stem and a branch of unlike polarity: " << d;
    if (index >= 0) {
      ASSERT_EQ(i, (index + 1) % 60) << d;
    }
    index = i;
    const TDateRec late = Dt(d.Year, d.Month, d.Day, 23, 0);
    const TDateRec end = Dt(d.Year, d.Month, d.Day, 24, 0);
    TBaZi p23, p24, p2259;
    body.GetBaZi(late, p23);
    body.GetBaZi(end, p24);
    body.GetBaZi(Dt(d.Year, d.Month, d.Day, 22, 59), p2259);
    ASSERT_EQ(p2259.Gan[2], noon.Gan[2]);
    ASSERT_EQ(p23.Gan[2], (noon.Gan[2] + 1) % 10) << d;
    ASSERT_EQ(p23.Zhi[2], (noon.Zhi[2] + 1) % 12) << d;
    ASSERT_EQ(p24.Gan[2], p23.Gan[2]);
    ASSERT_EQ(p24.Zhi[2], p23.Zhi[2]);
    ASSERT_EQ(p23.Zhi[3], 0);
    ASSERT_EQ(p24.Zhi[3], 0);
    ASSERT_EQ(p24.Gan[3], p23.Gan[3]);
    ASSERT_EQ(p23.Gan[3], body.GetZhuGan(true, p23.Gan[2], 0));
    ASSERT_EQ(body.GetDayGan(d), (noon.Gan[2]));
    ASSERT_EQ(body.GetDayZhi(late), p23.Zhi[2]);
    ASSERT_EQ(body.GetYearGan(late), p23.Gan[0]);
    ASSERT_EQ(body.GetMonthZhi(late), p23.Zhi[1]);
  });
}

TEST(EnginePillars, GetBaZiTextAndBytes) {
  GBody body;
  TBaZi p;
  body.GetBaZi(Dt(1949, 10, 1, 12, 0), p);
  AnsiString s = "what S held before";
  body.GetBaZiText(p, s);
  EXPECT_EQ(s, "己丑、癸酉、甲子、庚午");
  EXPECT_EQ(s.size(), 22u);
  EXPECT_EQ(s, "\xBC\xBA\xB3\xF3\xA1\xA2\xB9\xEF\xD3\xCF\xA1\xA2\xBC\xD7\xD7\xD3\xA1\xA2\xB8\xFD\xCE\xE7");
}

// Codes outside 0..9 and 0..11 are held to their tables by mod.
TEST(EnginePillars, GetBaZiTextCodesOutOfRangeAreHeldByMod) {
  GBody body;
  const TBaZi p{{10, 255, 19, 0}, {12, 255, 23, 0}};
  AnsiString s;
  body.GetBaZiText(p, s);
  EXPECT_EQ(s, "甲子、己卯、癸亥、甲子");
}

// Every moment is accepted and every result is a valid code, at the ends of
// the signed 32-bit range of every field too.
TEST(EnginePillars, GetBaZiEveryMomentGivesValidCodes) {
  GBody body;
  const int32_t years[] = {INT32_MIN, INT32_MIN + 1, -1000000, -2085, 0, 2024, 6083, 1000000, INT32_MAX - 1, INT32_MAX};
  const int32_t months[] = {INT32_MIN, 0, 1, 2, 12, 13, INT32_MAX};
  const int32_t days[] = {INT32_MIN, 0, 1, 31, 32, INT32_MAX};
  const int32_t hours[] = {INT32_MIN, -1, 0, 23, 24, INT32_MAX};
  const int32_t minutes[] = {INT32_MIN, 0, 59, INT32_MAX};
  for (int32_t y : years)
    for (int32_t mo : months)
      for (int32_t d : days)
        for (int32_t h : hours)
          for (int32_t mi : minutes) {
            TBaZi p;
            const TDateRec t = Dt(y, mo, d, h, mi);
            body.GetBaZi(t, p);
            for (int i = 0; i < 4; ++i) {
              ASSERT_LT(p.Gan[i], 10) << t;
              ASSERT_LT(p.Zhi[i], 12) << t;
            }
            const int32_t shuXiang = body.GetShuXiang(t);
            ASSERT_TRUE(shuXiang >= 0 && shuXiang < 12) << t;
          }
}

}  // namespace
