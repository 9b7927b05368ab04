// The birth-chart pillars.
#include <climits>
#include <cstdint>
#include <random>
#include <string>

#include "tests/engine/engine_test_support.h"

namespace {

const TDateRec kBirth = Dt(1949, 10, 1, 12, 0);  // 己丑、癸酉、甲子、庚午

TEST(EngineBirthChart, GetMingGongKnownChartsAndEdgeCases) {
  struct Row {
    TDateRec b;
    const char* expected;
  };
  const Row rows[] = {
      {kBirth, "丙寅"},                  // M 酉, H 午: z = (17 - 15) mod 12 = 寅
      {Dt(2024, 3, 1, 5, 30), "丙子"},   // 甲辰、丙寅、甲子、丁卯
      {Dt(2024, 3, 1, 3, 30), "丁丑"},   // hour branch 寅
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.b));
    EXPECT_EQ(PillarText(body, body.GetMingGong(r.b)), r.expected);
  }
  EXPECT_EQ(BaZiText(body, Dt(2024, 3, 1, 5, 30)), "甲辰、丙寅、甲子、丁卯");
}

// Every month branch against every hour branch: the three counting steps of
// the life palace, its one formula, and the two well-known cases (寅 with
// 卯 gives 子; 卯 with 子 gives 寅). The 20th of Gregorian month m lies in
// the month of branch m mod 12; hour 2h - 1 (0 for 子) has the branch h.
TEST(EngineBirthChart, GetMingGongEveryMonthBranchAgainstEveryHourBranch) {
  GBody body;
  for (int32_t m = 1; m <= 12; ++m) {
    for (int32_t h = 0; h < 12; ++h) {
      const TDateRec b = Dt(2024, m, 20, h == 0 ? 0 : 2 * h - 1, 30);
      TBaZi p;
      body.GetBaZi(b, p);
      const int32_t monthZhi = m % 12;
      ASSERT_EQ(p.Zhi[1], monthZhi);
      ASSERT_EQ(p.Zhi[3], h);
      const int32_t a = ((3 - h) % 12 + 12) % 12;
      const int32_t bb = ((monthZhi - a) % 12 + 12) % 12;
      const int32_t z = ((14 - bb) % 12 + 12) % 12;
      ASSERT_EQ(z, ((17 - monthZhi - h) % 12 + 12) % 12);
      ASSERT_EQ(z, ((5 - monthZhi - h) % 12 + 12) % 12);
      const TGanZhi palace = body.GetMingGong(b);
      ASSERT_EQ(ZhiOf(palace), z) << b;
      ASSERT_EQ(GanOf(palace), body.GetZhuGan(false, p.Gan[0], static_cast<uint8_t>(z))) << b;
      if (monthZhi == 2 && h == 3) {
        EXPECT_EQ(z, 0);
      }
      if (monthZhi == 3 && h == 0) {
        EXPECT_EQ(z, 2);
      }
    }
  }
}

TEST(EngineBirthChart, GetTaiYuanKnownCharts) {
  GBody body;
  EXPECT_EQ(PillarText(body, body.GetTaiYuan(kBirth)), "甲子");                 // from 癸酉
  EXPECT_EQ(PillarText(body, body.GetTaiYuan(Dt(2024, 3, 1, 5, 30))), "丁巳");  // from 丙寅
}

TEST(EngineBirthChart, GetQiYunDateBothWaysAndEdgeCases) {
  struct Row {
    TDateRec b;
    uint8_t sex;
    TDateRec expected;
  };
  const Row rows[] = {
      {kBirth, 1, Dt(1952, 2, 2, 12, 0)},  // forward: n 7, B + 854 days
      {kBirth, 0, Dt(1957, 6, 7, 12, 0)},  // backward: n 23, B + 2806 days
      // On the day of 寒露 (22:30): before it forward, after it backward; n 0 both.
      {Dt(1949, 10, 8, 8, 0), 1, Dt(1949, 10, 8, 8, 0)},
      {Dt(1949, 10, 8, 23, 0), 0, Dt(1949, 10, 8, 23, 0)},
      // The 立春 minute of 1999: the pillar year is 1998 (戊, yang).
      {Dt(1999, 2, 4, 14, 57), 0, Dt(1999, 2, 4, 14, 57)},   // forward to that same 立春
      {Dt(1999, 2, 4, 14, 57), 1, Dt(2008, 10, 12, 14, 57)},  // back to 小寒 1999-01-06: n 29
      // Any other sex code goes backward (a yin year here).
      {kBirth, 2, Dt(1957, 6, 7, 12, 0)},
      {kBirth, 255, Dt(1957, 6, 7, 12, 0)},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.b) + " sex " + std::to_string(r.sex));
    TDateRec got;
    body.GetQiYunDate(r.b, r.sex, got);
    EXPECT_EQ(got, r.expected);
  }
  EXPECT_EQ(body.DayDiff(Dt(1952, 2, 2), kBirth), 122 * 7);
  EXPECT_EQ(body.DayDiff(Dt(1957, 6, 7), kBirth), 122 * 23);
  EXPECT_EQ(body.DayDiff(Dt(2008, 10, 12), Dt(1999, 2, 4)), 122 * 29);
  // The terms around the 1949 birth.
  TJQPair j;
  body.FindJQ(kBirth, 0, j);
  EXPECT_EQ(j.Prev, Dt(1949, 9, 8, 6, 52));
  EXPECT_EQ(j.Next, Dt(1949, 10, 8, 22, 30));
}

// The luck at the ends of the years of the solar terms, where the month-opening
// term before or after the birth lies in -2085 or 6083.
TEST(EngineBirthChart, LuckAtTheEndsOfTheRange) {
  struct Row {
    TDateRec b;
    uint8_t sex;
    TDateRec start;       // 122 days for each day to the term
    const char* first;    // the major luck up to and including start + 10 years
    const char* second;   // one minute later
    const char* minor;    // in the birth year
  };
  const Row rows[] = {
      // 壬 (yang) years: a woman goes forward to 小寒 6083-01-06 13:38 (29 days).
      {Dt(6082, 12, 8, 2, 30), 0, Dt(6092, 8, 15, 2, 30), "癸丑", "甲寅", "戊寅"},
      {Dt(6082, 12, 8, 2, 30), 1, Dt(6082, 12, 8, 2, 30), "辛亥", "庚戌", "丙子"},  // back to 大雪, the same day
      {Dt(6082, 12, 31, 23, 59), 0, Dt(6085, 1, 1, 23, 59), nullptr, nullptr, nullptr},   // 6 days
      {Dt(6082, 12, 31, 23, 59), 1, Dt(6090, 9, 6, 23, 59), nullptr, nullptr, nullptr},   // 23 days
      {Dt(6082, 12, 8, 2, 19), 1, Dt(6092, 12, 15, 2, 19), nullptr, nullptr, nullptr},    // at 大雪: back to 立冬, 30 days
      // 乙 (yin) year -2085: a woman goes back to 大雪 -2085-12-07 11:26 (25 days).
      {Dt(-2084, 1, 1, 12, 0), 0, Dt(-2076, 5, 8, 12, 0), "丁亥", "丙戌", "乙巳"},
      {Dt(-2084, 1, 1, 12, 0), 1, Dt(-2083, 5, 3, 12, 0), "己丑", "庚寅", "丁未"},  // forward to 小寒, 4 days
  };
  GBody body;
  loopform::Engine loop;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.b) + " sex " + std::to_string(r.sex));
    TDateRec got, expected;
    body.GetQiYunDate(r.b, r.sex, got);
    EXPECT_EQ(got, r.start);
    loop.GetQiYunDate(r.b, r.sex, expected);
    EXPECT_EQ(expected, r.start) << "the loop form of the test";
    if (!r.first) continue;
    TDateRec end = r.start;
    end.Year += 10;
    EXPECT_EQ(PillarText(body, body.GetDaYun(end, r.b, r.sex)), r.first);
    EXPECT_EQ(PillarText(body, body.GetDaYun(MinuteAfter(end), r.b, r.sex)), r.second);
    EXPECT_EQ(PillarText(body, body.GetXiaoYun(r.b, r.b, r.sex)), r.minor);
  }
  EXPECT_EQ(PillarText(body, body.GetMingGong(Dt(6082, 12, 8, 2, 30))), "甲辰");
  EXPECT_EQ(PillarText(body, body.GetTaiYuan(Dt(6082, 12, 8, 2, 30))), "癸卯");
  EXPECT_EQ(PillarText(body, body.GetMingGong(Dt(-2084, 1, 1, 12, 0))), "丁亥");
  EXPECT_EQ(PillarText(body, body.GetTaiYuan(Dt(-2084, 1, 1, 12, 0))), "己卯");
}

TEST(EngineBirthChart, GetQiYunDateResultMayBeTheArgument) {
  GBody body;
  TDateRec b = kBirth;
  body.GetQiYunDate(b, 1, b);
  EXPECT_EQ(b, Dt(1952, 2, 2, 12, 0));
}

// Forward: 122 days for each calendar day from the birth to the next
// month-opening term; backward: from the term before. Random births of
// 1800..3000, both directions and any sex code.
TEST(EngineBirthChart, GetQiYunDateOneHundredTwentyTwoDaysForEachDay) {
  GBody body;
  std::mt19937_64 rng(1104);
  for (int i = 0; i < 20000; ++i) {
    const int32_t y = static_cast<int32_t>(1800 + rng() % 1201);
    const int32_t m = static_cast<int32_t>(1 + rng() % 12);
    const TDateRec b = Dt(y, m, static_cast<int32_t>(1 + rng() % MonthLength(y, m)), static_cast<int32_t>(rng() % 24),
                          static_cast<int32_t>(rng() % 60));
    const uint8_t sex = static_cast<uint8_t>(rng() % 4);
    const bool yang = body.GetYearGan(b) % 2 == 0;
    const bool forward = (sex == 0 && yang) || (sex == 1 && !yang);
    TJQPair j;
    body.FindJQ(b, 0, j);
    const int32_t n = forward ? body.DayDiff(j.Next, b) : body.DayDiff(b, j.Prev);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 32);  // a term interval spans at most 32 calendar days
    TDateRec r;
    body.GetQiYunDate(b, sex, r);
    ASSERT_EQ(body.DayDiff(r, b), 122 * n) << b << " sex " << int(sex);
    ASSERT_EQ(r.Hour, b.Hour);
    ASSERT_EQ(r.Minute, b.Minute);
  }
}

TEST(EngineBirthChart, GetDaYunBoundaryAtTheMinute) {
  struct Row {
    TDateRec a;
    const char* expected;
  };
  // B = 1949-10-01 12:00, sex code 1: start 1952-02-02 12:00, month pillar 癸酉, forward.
  const Row rows[] = {
      {Dt(1949, 10, 1, 12, 0), "甲戌"},   // before the start date: the first pillar
      {Dt(1952, 2, 2, 12, 0), "甲戌"},    {Dt(1952, 2, 2, 12, 1), "甲戌"},
      {Dt(1962, 2, 2, 12, 0), "甲戌"},    // S_1 itself
      {Dt(1962, 2, 2, 12, 1), "乙亥"},    {Dt(1972, 2, 2, 12, 0), "乙亥"},
      {Dt(1972, 2, 2, 12, 1), "丙子"},    {Dt(2049, 10, 1, 12, 0), "癸未"},
      {Dt(1900, 1, 1, 0, 0), "甲戌"},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.a));
    EXPECT_EQ(PillarText(body, body.GetDaYun(r.a, kBirth, 1)), r.expected);
  }
  // Backward (sex code 0): start 1957-06-07 12:00, 壬申 first, then 辛未.
  EXPECT_EQ(PillarText(body, body.GetDaYun(Dt(1967, 6, 7, 12, 0), kBirth, 0)), "壬申");
  EXPECT_EQ(PillarText(body, body.GetDaYun(Dt(1967, 6, 7, 12, 1), kBirth, 0)), "辛未");
  EXPECT_EQ(PillarText(body, body.GetDaYun(Dt(1967, 6, 7, 12, 1), kBirth, 2)), "辛未");
}

// A start date on 29 February keeps day 29 in every S_k: in a common year
// S_k lies after 28 February and before 1 March.
TEST(EngineBirthChart, GetDaYunStartOnTwentyNinthOfFebruary) {
  GBody body;
  loopform::Engine loop;
  TDateRec b{}, start{};
  uint8_t sex = 0;
  bool found = false;
  ForEveryDay(2000, 2010, [&](const TDateRec& d) {
    for (uint8_t s = 0; s <= 1 && !found; ++s) {
      const TDateRec cand = Dt(d.Year, d.Month, d.Day, 10, 15);
      TDateRec r;
      body.GetQiYunDate(cand, s, r);
      if (!found && r.Month == 2 && r.Day == 29 && !IsLeapRule(r.Year + 10)) {
        b = cand, start = r, sex = s, found = true;
      }
    }
  });
  ASSERT_TRUE(found);
  const TGanZhi first = body.GetDaYun(start, b, sex);
  const TGanZhi second = loop.GetDaYun(MinuteAfter(Dt(start.Year + 10, 2, 29, 10, 15)), b, sex);
  EXPECT_EQ(body.GetDaYun(Dt(start.Year + 10, 2, 28, 23, 59), b, sex), first) << b;
  EXPECT_EQ(body.GetDaYun(Dt(start.Year + 10, 2, 29, 10, 15), b, sex), first) << "S_1 itself, a date not in the calendar";
  EXPECT_EQ(body.GetDaYun(Dt(start.Year + 10, 2, 29, 10, 16), b, sex), second);
  EXPECT_EQ(body.GetDaYun(Dt(start.Year + 10, 3, 1, 0, 0), b, sex), second);
  EXPECT_NE(first, second);
}

TEST(EngineBirthChart, GetXiaoYunBothWays) {
  struct Row {
    TDateRec a;
    uint8_t sex;
    const char* expected;
  };
  const Row rows[] = {
      {Dt(1949, 10, 1), 1, "辛未"}, {Dt(1949, 10, 1), 0, "己巳"}, {Dt(1949, 1, 1), 1, "辛未"},
      {Dt(1949, 12, 31, 23, 59), 0, "己巳"}, {Dt(1950, 1, 1), 1, "壬申"}, {Dt(1950, 6, 1), 0, "戊辰"},
      {Dt(2049, 10, 1), 0, "己丑"},  // n = -101
      {Dt(1949, 10, 1), 2, "己巳"},  // any other sex code: backward
      {Dt(1948, 1, 1), 1, "庚午"},   // n = 0: the hour pillar itself
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.a) + " sex " + std::to_string(r.sex));
    EXPECT_EQ(PillarText(body, body.GetXiaoYun(kBirth, r.a, r.sex)), r.expected);
  }
}

// The luck direction: forward for 0 with a yang year stem and 1 with a yin
// one; backward for everything else, every sex code from 2 to 255 included.
TEST(EngineBirthChart, LuckDirectionEverySexCodeAndYearStem) {
  GBody body;
  for (int32_t y = 1984; y < 1994; ++y) {  // ten pillar years, every year stem
    const TDateRec b = Dt(y, 6, 15, 12, 0);
    const bool yang = body.GetYearGan(b) % 2 == 0;
    TDateRec forward, backward;
    body.GetQiYunDate(b, yang ? 0 : 1, forward);
    body.GetQiYunDate(b, yang ? 1 : 0, backward);
    ASSERT_NE(forward, backward);
    // Forward counts to the next term (after B), backward from the one before.
    TJQPair j;
    body.FindJQ(b, 0, j);
    EXPECT_EQ(body.DayDiff(forward, b), 122 * body.DayDiff(j.Next, b)) << y;
    EXPECT_EQ(body.DayDiff(backward, b), 122 * body.DayDiff(b, j.Prev)) << y;
    for (int sex = 2; sex <= 255; ++sex) {
      TDateRec r;
      body.GetQiYunDate(b, static_cast<uint8_t>(sex), r);
      ASSERT_EQ(r, backward) << y << " sex " << sex;
      ASSERT_EQ(body.GetXiaoYun(b, Dt(y + 5, 1, 1), static_cast<uint8_t>(sex)),
                body.GetXiaoYun(b, Dt(y + 5, 1, 1), yang ? 1 : 0));
      ASSERT_EQ(body.GetDaYun(Dt(y + 40, 1, 1), b, static_cast<uint8_t>(sex)),
                body.GetDaYun(Dt(y + 40, 1, 1), b, yang ? 1 : 0));
    }
  }
}

// The birth-chart pillars against the loop form of the test (the major luck a
// decade at a time) for random births of 1800..3000 and dates up to 120
// years later, with the boundaries S_k and one minute after each.
TEST(EngineBirthChart, AgainstTheLoopForm) {
  GBody body;
  loopform::Engine loop;
  std::mt19937_64 rng(19491001);
  for (int i = 0; i < 400; ++i) {
    const int32_t y = static_cast<int32_t>(1800 + rng() % 1201);
    const int32_t m = static_cast<int32_t>(1 + rng() % 12);
    const TDateRec b = Dt(y, m, static_cast<int32_t>(1 + rng() % MonthLength(y, m)), static_cast<int32_t>(rng() % 25),
                          static_cast<int32_t>(rng() % 60));
    const uint8_t sex = static_cast<uint8_t>(rng() % 3);
    ASSERT_EQ(body.GetMingGong(b), loop.GetMingGong(b)) << b;
    ASSERT_EQ(body.GetTaiYuan(b), loop.GetTaiYuan(b)) << b;
    TDateRec start, loopStart;
    body.GetQiYunDate(b, sex, start);
    loop.GetQiYunDate(b, sex, loopStart);
    ASSERT_EQ(start, loopStart) << b;
    for (int k = 0; k <= 10; ++k) {
      TDateRec s = start;
      s.Year += 10 * k;
      for (const TDateRec& a : {s, MinuteAfter(s)}) {
        ASSERT_EQ(body.GetDaYun(a, b, sex), loop.GetDaYun(a, b, sex)) << b << " at " << a;
      }
    }
    const int32_t ay = y + static_cast<int32_t>(rng() % 121);
    const int32_t am = static_cast<int32_t>(1 + rng() % 12);
    const TDateRec a = Dt(ay, am, static_cast<int32_t>(1 + rng() % MonthLength(ay, am)), static_cast<int32_t>(rng() % 24),
                          static_cast<int32_t>(rng() % 60));
    ASSERT_EQ(body.GetDaYun(a, b, sex), loop.GetDaYun(a, b, sex)) << b << " at " << a;
    ASSERT_EQ(body.GetXiaoYun(b, a, sex), loop.GetXiaoYun(b, a, sex)) << b << " at " << a;
  }
}

// Every input is accepted and every result is a valid pillar; the major luck
// of a date at the end of the year range ends too.
TEST(EngineBirthChart, ExtremeInputsGiveValidPillars) {
  GBody body;
  auto valid = [](TGanZhi p) { return GanOf(p) < 10 && ZhiOf(p) < 12; };
  const TDateRec dates[] = {Dt(INT32_MIN, 1, 1),          Dt(INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN),
                            Dt(-2084, 1, 1),              kBirth,
                            Dt(6082, 12, 31, 23, 59),     Dt(INT32_MAX, 12, 31, 23, 59),
                            Dt(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX)};
  for (const TDateRec& b : dates) {
    EXPECT_TRUE(valid(body.GetMingGong(b))) << b;
    EXPECT_TRUE(valid(body.GetTaiYuan(b))) << b;
    for (int sex : {0, 1, 2}) {
      TDateRec r;
      body.GetQiYunDate(b, static_cast<uint8_t>(sex), r);
      for (const TDateRec& a : dates) {
        EXPECT_TRUE(valid(body.GetDaYun(a, b, static_cast<uint8_t>(sex)))) << b << " at " << a;
        EXPECT_TRUE(valid(body.GetXiaoYun(b, a, static_cast<uint8_t>(sex)))) << b << " at " << a;
      }
    }
  }
}

}  // namespace
