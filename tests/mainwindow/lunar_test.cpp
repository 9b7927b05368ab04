// The month walk from the lunar new year, the wording of lunar dates and the
// lunar line above the grid.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

// Tests of real dates in a started window. The walk itself, with made-up years, is tested through
// MainWindowWalk.
class MainWindowLunar : public MainWindowTest {};

// The walk through the year of 2023, whose leap month follows the second.
TEST_F(MainWindowLunar, TheWalkThroughTheYearWithALeapSecondMonth) {
  // The expected lunar date of one solar day of 2023. A leap month has the number of the month it
  // follows, so 22 March is month 2 again and only the texts carry 闰.
  struct Case {
    int32_t month, day;
    int32_t nlMonth, nlDay;
    const char* text;
    const char* nlText;
    TColor font;
  };
  // Example: the leap month begins on 22 March, so 5 April, 14 days later, is its fifteenth day.
  // Text has the month's name on a first day and the day's word on others.
  const Case cases[] = {
      {1, 22, 1, 1, "22正月", "正月初一", kFirstDayText},
      {1, 23, 1, 2, "23初二", "正月初二", kDayText},
      {2, 20, 2, 1, "20二月", "二月初一", kFirstDayText},
      {3, 22, 2, 1, "22闰二月", "闰二月初一", kFirstDayText},
      {4, 5, 2, 15, "5十五", "闰二月十五", kDayText},
      {4, 20, 3, 1, "20三月", "三月初一", kFirstDayText},
  };
  WriteExampleYyl();
  Start(At(2023, 6, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nlText);
    F().ShowMonth(2023, c.month, c.day);
    const NCell& n = Selected();
    EXPECT_EQ(n.Day, c.day);
    EXPECT_EQ(n.NlYear, 2023);
    EXPECT_EQ(n.NlMonth, c.nlMonth);
    EXPECT_EQ(n.NlDay, c.nlDay);
    EXPECT_EQ(n.Text, c.text);
    EXPECT_EQ(n.NlText, c.nlText);
    // Selecting a cell recolours an ordinary day only; the first day of a lunar month keeps its
    // own colour.
    EXPECT_EQ(n.FontColor, c.font == kDayText ? kSelectedText : c.font);
    // rfind from position 0 that returns 0 means "starts with"; the pillars that follow are left
    // to another test.
    EXPECT_EQ(F().lblNL->Caption().rfind(AnsiString("二○二三年") + c.nlText + "      四柱：", 0), 0u);
  }
}

// The walk and the wording for one Off against a record held in YearRec.
struct WalkCase {
  int32_t leapMonth, leapDays;
  // Days since the lunar new year, counted from 0, so day n of the first month is n - 1.
  int32_t off;
  const char* dayText;
  const char* nlText;
  bool red;
  bool warning;
};

// Calls CalcNongLi and then NongLiText directly on a record filled by hand, so month lengths and
// leap months can take values that no real year has.
class MainWindowWalk : public MainWindowTest {
 protected:
  void Check(const WalkCase& c, const std::array<int32_t, 12>& lengths) {
    // Cleared first, so that nothing from the window's own data or the case before remains.
    F().YearRec = TYylRec{};
    F().YearRec.Year = 2040;
    F().YearRec.NewYear = {2040, 2, 12, 0, 0};
    F().YearRec.LeapMonth = c.leapMonth;
    F().YearRec.LeapDays = c.leapDays;
    for (int k = 0; k < 12; ++k) F().YearRec.NlMonthDays[k] = lengths[k];
    const int32_t dialogs = td::DialogCount();
    TNongLiDate nl;
    AnsiString dayText;
    // Every case writes to the same cell, row 2 and column 3. A case without a lunar date must
    // therefore also clear what the one before left there, which the checks for empty text and
    // year 0 catch.
    F().CalcNongLi(c.off, 2, 3, nl);
    F().NongLiText(nl, 2, 3, dayText);
    EXPECT_EQ(dayText, c.dayText);
    EXPECT_EQ(Cell(2, 3).NlText, c.nlText);
    EXPECT_EQ(Cell(2, 3).FontColor, c.red ? kFirstDayText : kDayText);
    EXPECT_EQ(Cell(2, 3).NlYear, *c.nlText != '\0' ? 2040 : 0);
    EXPECT_EQ(td::DialogCount() - dialogs, c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_EQ(td::LastDialogText(), "2040 Or 2041数据有误！");
    }
  }
};

TEST_F(MainWindowWalk, LeapMonthsAndTheEndOfTheYear) {
  Start(At(2024, 3, 15));
  const std::array<int32_t, 12> thirty = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  // With twelve months of 30 days a plain year has offsets 0 to 359, and a leap month of 29 days
  // extends it to 388. With leap month 1, offset 59 is 30 + 29 and so opens 二月. LeapDays does not
  // count when LeapMonth is 0, 13 or -1. Running past the end warns; a negative offset gives empty
  // texts without a warning.
  const WalkCase cases[] = {
      {0, 0, 0, "正月", "正月初一", true, false},
      {0, 0, 30, "二月", "二月初一", true, false},
      {1, 29, 30, "闰正月", "闰正月初一", true, false},
      {1, 29, 59, "二月", "二月初一", true, false},
      {12, 29, 330, "腊月", "腊月初一", true, false},
      {12, 29, 360, "闰腊月", "闰腊月初一", true, false},
      {12, 29, 388, "廿九", "闰腊月廿九", false, false},
      {12, 29, 389, "", "", false, true},
      {0, 29, 300, "冬月", "冬月初一", true, false},
      {0, 29, 359, "三十", "腊月三十", false, false},
      {0, 29, 360, "", "", false, true},
      {13, 29, 360, "", "", false, true},
      {-1, 29, 360, "", "", false, true},
      {0, 0, -1, "", "", false, false},
      {0, 0, INT32_MIN, "", "", false, false},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.leapMonth) + " / " + std::to_string(c.off));
    Check(c, thirty);
  }
}

TEST_F(MainWindowWalk, DayWordsAtTheirEdges) {
  Start(At(2024, 3, 15));
  const std::array<int32_t, 12> thirty = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  const std::pair<int32_t, const char*> days[] = {
      {2, "初二"},  {9, "初九"},  {10, "初十"}, {11, "十一"}, {15, "十五"}, {19, "十九"},
      {20, "二十"}, {21, "廿一"}, {25, "廿五"}, {29, "廿九"}, {30, "三十"},
  };
  for (const auto& [day, word] : days) {
    SCOPED_TRACE(word);
    // The joined text is a temporary that lives until the call to Check ends. Keeping the WalkCase
    // in a variable would leave nlText pointing at freed memory.
    Check(WalkCase{0, 0, day - 1, word, (AnsiString("正月") + word).c_str(), false, false}, thirty);
  }
  // A month longer than thirty days reads 三十 from its thirtieth day on.
  const std::array<int32_t, 12> long1 = {45, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  // Offset 40 is the forty-first day of a month of 45.
  Check(WalkCase{0, 0, 40, "三十", "正月三十", false, false}, long1);
}

TEST_F(MainWindowWalk, MonthNamesOfTheWholeYear) {
  Start(At(2024, 3, 15));
  const std::array<int32_t, 12> thirty = {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  const char* names[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                         "七月", "八月", "九月", "十月", "冬月", "腊月"};
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(names[k]);
    // Offset 30 x k is the first day of month k + 1: k = 10 gives 300, the opening of 冬月.
    Check(WalkCase{0, 0, 30 * k, names[k], (AnsiString(names[k]) + "初一").c_str(), true, false}, thirty);
  }
}

TEST_F(MainWindowLunar, YearsInWords) {
  Start(At(2024, 3, 15));
  // Years from 300 to 3000 are worded digit by digit, always with four digits, so 300 gets a
  // leading ○. Outside that range the result is empty.
  const std::pair<int32_t, const char*> years[] = {
      {299, ""},           {300, "○三○○"},   {1000, "一○○○"}, {1971, "一九七一"},
      {2023, "二○二三"}, {3000, "三○○○"}, {3001, ""},           {0, ""},
      {-2023, ""},
  };
  for (const auto& [year, words] : years) {
    // Filled beforehand, so that a year out of range must empty the string and not just leave it
    // alone.
    AnsiString s = "old";
    F().YearToChinese(year, s);
    EXPECT_EQ(s, words) << year;
  }
  AnsiString zero;
  F().YearToChinese(300, zero);
  EXPECT_EQ(zero.substr(0, 2), "\xA1\xF0");  // ○ in GB2312
}

TEST_F(MainWindowLunar, TheLineNamesTheLunarDateAndThePillarsOfTheSelectedMoment) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  GBody body;
  TBaZi expected;
  AnsiString pillars;
  // Eight o'clock is the time the window selects at start-up, so the expected pillars are worked
  // out for that moment.
  body.GetBaZi(TDateRec{2023, 1, 22, 8, 0}, expected);
  body.GetBaZiText(expected, pillars);
  EXPECT_EQ(F().lblNL->Caption(), "二○二三年正月初一      四柱：" + pillars);
  EXPECT_EQ(F().NongLiStr, "二○二三年正月初一");
  EXPECT_EQ(F().NongLiHead, "二○二三年正月初一      四柱：");
  EXPECT_EQ(F().SiZhuText, pillars);
  EXPECT_EQ(std::memcmp(&SelBaZi, &expected, sizeof expected), 0);
}

TEST_F(MainWindowLunar, TheLineWithoutLunarDataStartsWithTheWordYear) {
  // WriteExampleYyl is not called here, so the cell has no lunar date. The pillars come from the
  // solar moment alone and still appear.
  Start(At(2023, 1, 22));
  GBody body;
  TBaZi p;
  AnsiString pillars;
  body.GetBaZi(TDateRec{2023, 1, 22, 8, 0}, p);
  body.GetBaZiText(p, pillars);
  EXPECT_EQ(F().lblNL->Caption(), "年      四柱：" + pillars);
}

}  // namespace
