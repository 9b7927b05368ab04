// The short reading of the tab "简析".
#include "engine/body.h"
#include "tests/browser/browser_test_support.h"

namespace {

// Checks the lines written to memJX when the form is shown for a birth moment. JiaZiDay searches
// for a day with fixed pillars and Century derives the matching century; both go to Show, whose
// callback reads the memo during the showing. Where a test needs records, WriteBmsd comes before
// Show, so that they are in place when the reading is built.
class BrowserShortReading : public BrowserTest {
 protected:
  int32_t Century() { return 19 + (JiaZiDay() > EncodeDate(2000, 1, 1)); }
  // A day 甲子 in a month 子 of a year of the stem 庚, found by the engine.
  TDateTime JiaZiDay() {
    GBody body;
    // The 28 days from 8 December cover less than half of the 60-day cycle, so one year may have
    // no 甲子 day and the next is tried.
    for (int32_t year : {1980, 1990, 2000, 2010, 2020})
      for (int32_t i = 0; i < 28; ++i) {
        TDateRec r{year, 12, 8, 10, 0};
        body.AddDays(TDateRec{year, 12, 8, 10, 0}, i, r);
        // Stems count from 甲 = 0, which makes 庚 6, and branches from 子 = 0.
        if (body.GetDayGan(r) == 0 && body.GetDayZhi(r) == 0 && body.GetMonthZhi(r) == 0 && body.GetYearGan(r) == 6)
          return At(r.Year, r.Month, r.Day, 10, 0, 1);
      }
    ADD_FAILURE() << "no day 甲子";
    return 0;
  }
};

TEST_F(BrowserShortReading, WithoutTheFileOnlyTheTwoKeys) {
  Show(JiaZiDay(), Century(), [&] {
    EXPECT_EQ(Lines(F().memJX->Lines), (std::vector<std::string>{"从日干/年干分析:辛仪", "从日支/月支分析:景门"}));
  });
}

TEST_F(BrowserShortReading, TextsOfBothRecordsInTheirPlaces) {
  // The expected lines hold no text of 甲尊, so a lookup that took the first record instead of the
  // matching one would fail.
  WriteBmsd({NamedRecord("甲尊"), NamedRecord("景门"), NamedRecord("辛仪")});
  Show(JiaZiDay(), Century(), [&] {
    const std::vector<std::string> expected = {
        "从日干/年干分析:辛仪",
        "从日支/月支分析:景门",
        "",
        "    性格:",
        "    本质表现为:景门性",
        "    结合一生运势,性格变化表现为:辛仪性",
        "",
        "    健康:",
        "    景门健",
        "    辛仪健",
        "",
        "    配偶:",
        "    从您的角度:辛仪配",
        "    景门配",
        "",
        "    子女:",
        "    在子女看来,您对他们:辛仪子",
        "    而在您看来:景门子",
        "",
        "    职业:",
        "    您适合的职业有:辛仪职",
        "    如果您选择了其他职业,可能表现为:景门职",
        "",
    };
    EXPECT_EQ(Lines(F().memJX->Lines), expected);
    // The last line is empty, so its own line break directly follows that of the line before: two
    // CR LF pairs, four characters.
    EXPECT_EQ(F().memJX->Text().substr(F().memJX->Text().size() - 4), "\r\n\r\n");
  });
}

TEST_F(BrowserShortReading, AnEmptyFileGivesTheBlockWithoutTexts) {
  WriteBmsd({});
  Show(JiaZiDay(), Century(), [&] {
    const std::vector<std::string> lines = Lines(F().memJX->Lines);
    // As many lines as with records: the labels and indents stay, and index 8, "    景门健" above,
    // shrinks to its four spaces. Without a file the reading stops after two lines.
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[4], "    本质表现为:");
    EXPECT_EQ(lines[8], "    ");
    EXPECT_EQ(lines[21], "    如果您选择了其他职业,可能表现为:");
  });
}

TEST_F(BrowserShortReading, OnlyTheDayPillarYearStemAndMonthBranchCount) {
  // 2000-01-01 12:00 (戊午 day, 己卯 year, 子 month) and an hour later: the
  // hour pillar changes, the keys do not.
  std::vector<std::string> first;
  Show(At(2000, 1, 1, 12, 0, 1), 20, [&] { first = Lines(F().memJX->Lines); });
  EXPECT_EQ(first, (std::vector<std::string>{"从日干/年干分析:甲尊", "从日支/月支分析:伤门"}));
  Show(At(2000, 1, 1, 14, 0, 1), 20, [&] { EXPECT_EQ(Lines(F().memJX->Lines), first); });
}

}  // namespace
