// The solar terms.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/engine_test_support.h"

namespace {

// The 12 terms of one kind in year y as the engine gives them, walked with
// FindJQ from 1 January: each Next is the following term, and one minute
// after it that term is the Prev. Index i holds term 2i + 1 + kind.
std::vector<TDateRec> EngineTermsOfYear(GBody& body, int32_t y, uint8_t kind) {
  std::vector<TDateRec> terms;
  TJQPair j;
  body.FindJQ(Dt(y, 1, 1), kind, j);
  EXPECT_EQ(j.NextNo, 1 + kind) << "year " << y;
  terms.push_back(j.Next);
  for (int32_t i = 1; i < 12; ++i) {
    body.FindJQ(MinuteAfter(terms.back()), kind, j);
    EXPECT_EQ(j.Prev, terms.back()) << "year " << y;
    EXPECT_EQ(j.PrevNo, 2 * i - 1 + kind) << "year " << y;
    EXPECT_EQ(j.NextNo, 2 * i + 1 + kind) << "year " << y;
    terms.push_back(j.Next);
  }
  return terms;
}

// T(y, n) as the engine gives it.
TDateRec EngineTerm(GBody& body, int32_t y, int32_t n) {
  const uint8_t kind = n % 2 ? 0 : 1;
  return EngineTermsOfYear(body, y, kind)[(n - 1) / 2];
}

TEST(EngineSolarTerms, TablesOfTheEngine) {
  GBody body;
  const char* names[25] = {"",     "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                           "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑", "白露",
                           "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
  for (int n = 1; n <= 24; ++n) {
    EXPECT_STREQ(body.JQName[n], names[n]) << "term " << n;
    EXPECT_EQ(std::string(body.JQName[n]).size(), 4u) << "two GB2312 characters";
  }
  // The GB2312 bytes themselves.
  EXPECT_EQ(std::string(body.JQName[3]), "\xC1\xA2\xB4\xBA");   // 立春
  EXPECT_EQ(std::string(body.JQName[5]), "\xBE\xAA\xD5\xDD");   // 惊蛰
  EXPECT_EQ(std::string(body.JQName[24]), "\xB6\xAC\xD6\xC1");  // 冬至
}

TEST(EngineSolarTerms, TermsOf1999AreTheBase) {
  GBody body;
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(EngineTerm(body, 1999, n), body.JQBase[n]) << "term " << n;
}

TEST(EngineSolarTerms, MomentsEdgeCases) {
  struct Row {
    int32_t year, n;
    TDateRec expected;
  };
  const Row rows[] = {
      {2024, 3, Dt(2024, 2, 4, 16, 36)},   // base 13148739, m 13149636, days 9131, r 996
      {2000, 1, Dt(2000, 1, 6, 9, 6)},     // base 525949
      {1998, 24, Dt(1998, 12, 22, 9, 55)},  // base -525949, truncated toward zero
      {1947, 3, Dt(1947, 2, 5, 0, 0)},     // m -27348480, exactly -18992 days, r 0
      {1923, 4, Dt(1923, 2, 20, 0, 0)},
      {1876, 2, Dt(1876, 1, 21, 0, 0)},
      {2624, 1, Dt(2624, 1, 6, 20, 41)},   // base exactly 328718484
      {2624, 3, Dt(2624, 2, 5, 8, 21)},
      {1800, 1, Dt(1800, 1, 5, 19, 52)},
      {3000, 24, Dt(3000, 12, 22, 15, 47)},
      // From FindJQ and GetJQText rows below.
      {2023, 23, Dt(2023, 12, 7, 17, 36)},
      {2024, 1, Dt(2024, 1, 6, 4, 56)},
      {2024, 5, Dt(2024, 3, 5, 10, 37)},
      {2024, 24, Dt(2024, 12, 21, 17, 23)},
      // The first and last terms of -2084 and 6082, and those beside them in
      // -2085 and 6083 that FindJQ reaches from the ends of the range; there
      // m passes 32 bits (-2147976754 for 大雪 -2085, 2147978258 for 小寒 6083).
      {-2085, 23, Dt(-2085, 12, 7, 11, 26)},
      {-2085, 24, Dt(-2085, 12, 22, 5, 23)},
      {-2084, 1, Dt(-2084, 1, 5, 22, 45)},
      {-2084, 2, Dt(-2084, 1, 20, 16, 5)},
      {-2084, 3, Dt(-2084, 2, 4, 10, 25)},
      {-2084, 23, Dt(-2084, 12, 6, 17, 15)},
      {-2084, 24, Dt(-2084, 12, 21, 11, 12)},
      {6082, 1, Dt(6082, 1, 6, 7, 49)},
      {6082, 2, Dt(6082, 1, 21, 1, 9)},
      {6082, 3, Dt(6082, 2, 4, 19, 29)},
      {6082, 23, Dt(6082, 12, 8, 2, 19)},
      {6082, 24, Dt(6082, 12, 22, 20, 16)},
      {6083, 1, Dt(6083, 1, 6, 13, 38)},
      {6083, 2, Dt(6083, 1, 21, 6, 58)},
  };
  GBody body;
  loopform::Engine loop;
  for (const Row& r : rows) {
    SCOPED_TRACE("T(" + std::to_string(r.year) + ", " + std::to_string(r.n) + ")");
    EXPECT_EQ(EngineTerm(body, r.year, r.n), r.expected);
    EXPECT_EQ(loop.Term(r.year, r.n), r.expected) << "the loop form of the test";
  }
}

// Where (y - 1999) is a multiple of 625 the exact base is whole; a product in
// floating point can fall one minute short of it.
TEST(EngineSolarTerms, ExactBaseWhereItIsWhole) {
  GBody body;
  loopform::Engine loop;
  for (int32_t y : {1374, 2624, 749, 3249, 124, 3874, -501, 5124, -1126, 5749, -1751}) {
    for (int n = 1; n <= 24; ++n) {
      ASSERT_EQ(EngineTerm(body, y, n), loop.Term(y, n)) << "T(" << y << ", " << n << ")";
    }
  }
  // 1374: base -328718484, m = -328718287 for 小寒, days -228277, r 593 (09:53).
  EXPECT_EQ(EngineTerm(body, 1374, 1).Hour, 9);
  EXPECT_EQ(EngineTerm(body, 1374, 1).Minute, 53);
}

TEST(EngineSolarTerms, FindJQEdgeCases) {
  struct Row {
    TDateRec d;
    uint8_t kind;
    TDateRec prev, next;
    int32_t prevNo, nextNo;
  };
  const Row rows[] = {
      {Dt(2024, 1, 1), 0, Dt(2023, 12, 7, 17, 36), Dt(2024, 1, 6, 4, 56), 23, 1},
      {Dt(2024, 1, 1), 1, Dt(2023, 12, 22, 11, 33), Dt(2024, 1, 20, 22, 16), 24, 2},
      {Dt(2024, 2, 4, 16, 36), 0, Dt(2024, 1, 6, 4, 56), Dt(2024, 2, 4, 16, 36), 1, 3},
      {Dt(2024, 2, 4, 16, 37), 0, Dt(2024, 2, 4, 16, 36), Dt(2024, 3, 5, 10, 37), 3, 5},
      {Dt(2024, 12, 31, 23, 59), 0, Dt(2024, 12, 6, 23, 26), Dt(2025, 1, 5, 10, 45), 23, 1},
      {Dt(2024, 12, 31, 23, 59), 1, Dt(2024, 12, 21, 17, 23), Dt(2025, 1, 20, 4, 5), 24, 2},
      // At 小寒 itself (step 1) and one minute after (step 2).
      {Dt(2024, 1, 6, 4, 56), 0, Dt(2023, 12, 7, 17, 36), Dt(2024, 1, 6, 4, 56), 23, 1},
      {Dt(2024, 1, 6, 4, 57), 0, Dt(2024, 1, 6, 4, 56), Dt(2024, 2, 4, 16, 36), 1, 3},
      // At 大雪 itself (step 2, last candidate) and one minute after (step 3).
      {Dt(2024, 12, 6, 23, 26), 0, Dt(2024, 11, 7, 6, 37), Dt(2024, 12, 6, 23, 26), 21, 23},
      {Dt(2024, 12, 6, 23, 27), 0, Dt(2024, 12, 6, 23, 26), Dt(2025, 1, 5, 10, 45), 23, 1},
      // Hour 24 compares after 23:59 of its day.
      {Dt(2024, 12, 31, 24, 0), 0, Dt(2024, 12, 6, 23, 26), Dt(2025, 1, 5, 10, 45), 23, 1},
      // The ends of the range: before 小寒 of -2084 the term before is 大雪
      // of -2085, after 大雪 of 6082 the next one is 小寒 of 6083.
      {Dt(-2084, 1, 1), 0, Dt(-2085, 12, 7, 11, 26), Dt(-2084, 1, 5, 22, 45), 23, 1},
      {Dt(-2084, 1, 1), 1, Dt(-2085, 12, 22, 5, 23), Dt(-2084, 1, 20, 16, 5), 24, 2},
      {Dt(-2084, 1, 5, 22, 45), 0, Dt(-2085, 12, 7, 11, 26), Dt(-2084, 1, 5, 22, 45), 23, 1},
      {Dt(-2084, 1, 5, 22, 46), 0, Dt(-2084, 1, 5, 22, 45), Dt(-2084, 2, 4, 10, 25), 1, 3},
      {Dt(6082, 12, 8, 2, 19), 0, Dt(6082, 11, 8, 9, 30), Dt(6082, 12, 8, 2, 19), 21, 23},
      {Dt(6082, 12, 8, 2, 30), 0, Dt(6082, 12, 8, 2, 19), Dt(6083, 1, 6, 13, 38), 23, 1},
      {Dt(6082, 12, 31, 23, 59), 0, Dt(6082, 12, 8, 2, 19), Dt(6083, 1, 6, 13, 38), 23, 1},
      {Dt(6082, 12, 31, 23, 59), 1, Dt(6082, 12, 22, 20, 16), Dt(6083, 1, 21, 6, 58), 24, 2},
  };
  GBody body;
  loopform::Engine loop;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d) + " kind " + std::to_string(r.kind));
    TJQPair j;
    body.FindJQ(r.d, r.kind, j);
    EXPECT_EQ(j.Prev, r.prev);
    EXPECT_EQ(j.Next, r.next);
    EXPECT_EQ(j.PrevNo, r.prevNo);
    EXPECT_EQ(j.NextNo, r.nextNo);
    TJQPair l;
    loop.FindJQ(r.d, r.kind, l);
    EXPECT_EQ(l.Prev, r.prev) << "the loop form of the test";
    EXPECT_EQ(l.Next, r.next) << "the loop form of the test";
  }
  // 立冬 2024 of the row above, to be sure of that row.
  EXPECT_EQ(EngineTerm(body, 2024, 21), Dt(2024, 11, 7, 6, 37));
}

// Only 0 and 1 are kinds; any other value reads nothing outside the term
// tables and selects the mid-month terms, as 1 does.
TEST(EngineSolarTerms, FindJQKindOtherThanZeroOrOneSelectsMidMonthTerms) {
  GBody body;
  for (const TDateRec& d : {Dt(2024, 1, 1), Dt(2024, 6, 21, 4, 51), Dt(2024, 12, 31, 23, 59), Dt(1800, 3, 3)}) {
    TJQPair one;
    body.FindJQ(d, 1, one);
    for (int kind = 2; kind <= 255; ++kind) {
      TJQPair j;
      body.FindJQ(d, static_cast<uint8_t>(kind), j);
      ASSERT_EQ(j.Prev, one.Prev) << "kind " << kind;
      ASSERT_EQ(j.Next, one.Next) << "kind " << kind;
      ASSERT_EQ(j.PrevNo, one.PrevNo) << "kind " << kind;
      ASSERT_EQ(j.NextNo, one.NextNo) << "kind " << kind;
      AnsiString s, s1;
      body.GetJQText(d, static_cast<uint8_t>(kind), s);
      body.GetJQText(d, 1, s1);
      ASSERT_EQ(s, s1) << "kind " << kind;
    }
  }
}

TEST(EngineSolarTerms, FindJQResultMayHoldTheArgument) {
  GBody body;
  TJQPair j;
  body.FindJQ(Dt(2024, 2, 1), 0, j);
  const TJQPair before = j;
  body.FindJQ(j.Next, 0, j);  // D refers into J
  EXPECT_EQ(j.Next, before.Next);
  EXPECT_EQ(j.Prev, before.Prev);
}

// The tie rule at every term of 1800..3000: at the term's minute the term is
// Next, one minute later it is Prev. And the invariants of the pair.
TEST(EngineSolarTerms, FindJQTieRuleAtEveryTermOf1800To3000) {
  GBody body;
  for (int32_t y = 1800; y <= 3000; ++y) {
    for (uint8_t kind = 0; kind <= 1; ++kind) {
      const std::vector<TDateRec> terms = EngineTermsOfYear(body, y, kind);
      for (int i = 0; i < 12; ++i) {
        const int32_t no = 2 * i + 1 + kind;
        const TDateRec& t = terms[i];
        TJQPair at, after;
        body.FindJQ(t, kind, at);
        body.FindJQ(MinuteAfter(t), kind, after);
        ASSERT_EQ(at.Next, t);
        ASSERT_EQ(at.NextNo, no);
        ASSERT_EQ(after.Prev, t);
        ASSERT_EQ(after.PrevNo, no);
        for (const TJQPair& j : {at, after}) {
          ASSERT_EQ(j.NextNo, j.PrevNo == 23 + kind ? 1 + kind : j.PrevNo + 2);
          ASSERT_EQ(j.PrevNo % 2, (1 + kind) % 2);
        }
        ASSERT_LT(body.CompareDateRec(at.Prev, t), 0);
        ASSERT_LT(body.CompareDateRec(after.Prev, MinuteAfter(t)), 0);
        ASSERT_GE(body.CompareDateRec(after.Next, MinuteAfter(t)), 0);
        // The month and the days that every term keeps to.
        ASSERT_EQ(t.Month, (no + 1) / 2) << "T(" << y << ", " << no << ")";
        if (kind == 0) {
          ASSERT_TRUE(t.Day >= 3 && t.Day <= 9) << "T(" << y << ", " << no << ") " << t;
        } else {
          ASSERT_TRUE(t.Day >= 18 && t.Day <= 25) << "T(" << y << ", " << no << ") " << t;
        }
      }
    }
  }
}

// For every year from -2084 to 6082 the terms lie in their year and follow
// the order of their numbers; every 101st year also against the loop form.
TEST(EngineSolarTerms, EveryYearOfTheRangeInOrder) {
  GBody body;
  loopform::Engine loop;
  for (int32_t y = -2084; y <= 6082; ++y) {
    const std::vector<TDateRec> odd = EngineTermsOfYear(body, y, 0);
    const std::vector<TDateRec> even = EngineTermsOfYear(body, y, 1);
    for (int i = 0; i < 12; ++i) {
      ASSERT_EQ(odd[i].Year, y);
      ASSERT_EQ(even[i].Year, y);
      ASSERT_LT(body.CompareDateRec(odd[i], even[i]), 0) << "T(" << y << ", " << 2 * i + 1 << ")";
      if (i < 11) {
        ASSERT_LT(body.CompareDateRec(even[i], odd[i + 1]), 0) << "T(" << y << ", " << 2 * i + 2 << ")";
      }
      if ((y + 2084) % 101 == 0 || y == 6082) {
        ASSERT_EQ(odd[i], loop.Term(y, 2 * i + 1)) << "T(" << y << ", " << 2 * i + 1 << ")";
        ASSERT_EQ(even[i], loop.Term(y, 2 * i + 2)) << "T(" << y << ", " << 2 * i + 2 << ")";
      }
    }
  }
}

// Prev < D <= Next at every turn of the year of -2084..6082, both kinds: on
// the first and last minutes of the year and around its first and last terms,
// where the pair reaches into the year before or after.
TEST(EngineSolarTerms, FindJQAtEveryTurnOfTheYearOfTheRange) {
  GBody body;
  for (int32_t y = -2084; y <= 6082; ++y) {
    for (uint8_t kind = 0; kind <= 1; ++kind) {
      TJQPair first, last;
      body.FindJQ(Dt(y, 1, 1), kind, first);
      body.FindJQ(Dt(y, 12, 31, 23, 59), kind, last);
      const TDateRec moments[] = {Dt(y, 1, 1), first.Next, MinuteAfter(first.Next),
                                  last.Prev,   MinuteAfter(last.Prev), Dt(y, 12, 31, 23, 59)};
      for (const TDateRec& d : moments) {
        TJQPair j;
        body.FindJQ(d, kind, j);
        ASSERT_LT(body.CompareDateRec(j.Prev, d), 0) << d << " kind " << int(kind) << ": Prev " << j.Prev;
        ASSERT_GE(body.CompareDateRec(j.Next, d), 0) << d << " kind " << int(kind) << ": Next " << j.Next;
        ASSERT_EQ(j.NextNo, j.PrevNo == 23 + kind ? 1 + kind : j.PrevNo + 2) << d;
      }
      ASSERT_EQ(first.Prev.Year, y - 1) << "kind " << int(kind);
      ASSERT_EQ(first.Next.Year, y) << "kind " << int(kind);
      ASSERT_EQ(last.Prev.Year, y) << "kind " << int(kind);
      ASSERT_EQ(last.Next.Year, y + 1) << "kind " << int(kind);
    }
  }
}

TEST(EngineSolarTerms, GetJQTextEdgeCases) {
  struct Row {
    TDateRec d;
    uint8_t kind;
    const char* expected;
  };
  const Row rows[] = {
      {Dt(2024, 3, 15), 0, "惊蛰:5日 10:37分"},  {Dt(2024, 3, 15), 1, "春分:20日 11:25分"},
      {Dt(2024, 1, 15), 0, "小寒:6日 4:56分"},   {Dt(2024, 1, 15), 1, "大寒:20日 22:16分"},
      {Dt(2024, 12, 15), 0, "大雪:6日 23:26分"}, {Dt(2024, 12, 15), 1, "冬至:21日 17:23分"},
      {Dt(1999, 1, 15), 0, "小寒:6日 3:17分"},   {Dt(1947, 2, 15), 0, "立春:5日 0:0分"},
  };
  GBody body;
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::PrintToString(r.d) + " kind " + std::to_string(r.kind));
    AnsiString s = "what S held before";
    body.GetJQText(r.d, r.kind, s);
    EXPECT_EQ(s, r.expected);
  }
  // The bytes: 惊蛰 BEAA D5DD, 日 C8D5 and one blank, 分 B7D6.
  AnsiString s;
  body.GetJQText(Dt(2024, 3, 15), 0, s);
  EXPECT_EQ(s, "\xBE\xAA\xD5\xDD:5\xC8\xD5 10:37\xB7\xD6");
}

// For the 15th of every month of 1800..3000 Kind 0 gives the month-opening
// term of that month and Kind 1 its mid-month term.
TEST(EngineSolarTerms, GetJQTextFifteenthOfEveryMonthOf1800To3000) {
  GBody body;
  for (int32_t y = 1800; y <= 3000; ++y) {
    for (int32_t m = 1; m <= 12; ++m) {
      const TDateRec d = Dt(y, m, 15);
      TJQPair opening, mid;
      body.FindJQ(d, 0, opening);
      body.FindJQ(d, 1, mid);
      ASSERT_EQ(opening.PrevNo, 2 * m - 1) << d;
      ASSERT_EQ(mid.NextNo, 2 * m) << d;
      AnsiString s0, s1;
      body.GetJQText(d, 0, s0);
      body.GetJQText(d, 1, s1);
      auto text = [&](int32_t no, const TDateRec& t) {
        return std::string(body.JQName[no]) + ":" + std::to_string(t.Day) + "日 " + std::to_string(t.Hour) + ":" +
               std::to_string(t.Minute) + "分";
      };
      ASSERT_EQ(s0, text(2 * m - 1, opening.Prev));
      ASSERT_EQ(s1, text(2 * m, mid.Next));
    }
  }
}

// Moments far outside the range of the terms (they hold for
// -2084..6082) still give a pair of valid term numbers, with no overflow.
TEST(EngineSolarTerms, FindJQExtremeYearsGiveValidNumbers) {
  GBody body;
  for (int32_t y : {INT32_MIN, INT32_MIN + 1, -1000000, -2085, 6083, 1000000, INT32_MAX - 1, INT32_MAX}) {
    for (uint8_t kind = 0; kind <= 1; ++kind) {
      TJQPair j;
      body.FindJQ(Dt(y, 6, 15, 12, 0), kind, j);
      EXPECT_TRUE(j.PrevNo >= 1 && j.PrevNo <= 24 && j.PrevNo % 2 == (1 + kind) % 2) << y;
      EXPECT_TRUE(j.NextNo >= 1 && j.NextNo <= 24 && j.NextNo % 2 == (1 + kind) % 2) << y;
      AnsiString s;
      body.GetJQText(Dt(y, 12, 31, 23, 59), kind, s);
      EXPECT_FALSE(s.empty());
    }
  }
}

}  // namespace
