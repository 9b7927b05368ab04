// The fortune list of the tab "时运": its lines by year and by month, and the
// reading of a clicked line.
#include "tests/browser/browser_test_support.h"

namespace {

// Born 2000-01-01 12:00, day pillar 戊午.
class BrowserFortuneList : public BrowserTest {
 protected:
  void ShowBirth(std::function<void()> Inside) {
    Show(At(2000, 1, 1, 12, 0, 1), 20, [&] {
      F().PageControl1->SetActivePage(F().TabSheet3);
      td::ProcessEvents();
      Inside();
    });
  }

  // The mode, chosen as the user chooses it: a click on the item's button.
  void SelectMode(int32_t Mode) {
    for (int y = 8; y < 57 && F().RadioGroup1->ItemIndex() != Mode; ++y) td::Click(F().RadioGroup1, 16, y);
    ASSERT_EQ(F().RadioGroup1->ItemIndex(), Mode);
  }
  void Analyse() { td::Click(F().Button1); }

  void WriteReadings() {
    WriteBmsd({NamedRecord("己仪", 1, 2, 3), NamedRecord("生门", 10, -20, 30), NamedRecord("开门", 100, 200, 300),
               NamedRecord("戊仪", 7, 7, 7)});
  }
};

TEST_F(BrowserFortuneList, YearLines) {
  ShowBirth([&] {
    struct Case {
      int32_t start, end;
      int32_t beeps, lines, endAfter;
      const char* first;
      const char* last;
    } const cases[] = {
        {2024, 2024, 0, 1, 2024, "2024:己仪/生门", "2024:己仪/生门"},
        {2030, 2024, 1, 1, 2030, "2030:", "2030:"},
        {2000, 2100, 0, 101, 2100, "2000:", "2100:"},
    };
    for (const Case& c : cases) {
      F().SpeStart->SetValue(c.start);
      F().SpeEnd->SetValue(c.end);
      const int32_t beeps = td::BeepCount();
      Analyse();
      EXPECT_EQ(td::BeepCount(), beeps + c.beeps) << c.start << ".." << c.end;
      EXPECT_EQ(F().SpeEnd->Value(), c.endAfter);
      const std::vector<std::string> lines = Lines(F().memo1->Items);
      ASSERT_EQ(lines.size(), static_cast<size_t>(c.lines));
      EXPECT_EQ(lines.front().substr(0, std::strlen(c.first)), c.first);
      EXPECT_EQ(lines.back().substr(0, std::strlen(c.last)), c.last);
      for (const std::string& l : lines) EXPECT_EQ(l[l.size() - 5], '/') << l;
    }
  });
}

TEST_F(BrowserFortuneList, MonthLines) {
  ShowBirth([&] {
    SelectMode(1);
    EXPECT_EQ(F().SpeCur->Value(), 2024);  // today
    Analyse();
    const std::vector<std::string> lines = Lines(F().memo1->Items);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "2024年的总体情况:己仪/生门");
    EXPECT_EQ(lines[1], "2024年1月:戊仪/生门");  // before 立春: the year before's stem
    EXPECT_EQ(lines[2], "2024年2月:己仪/开门");
    EXPECT_EQ(lines[12], "2024年12月:己仪/伤门");
    EXPECT_EQ(lines[9].size() + 1, lines[10].size()) << "months 1..9 are a byte shorter";
  });
}

TEST_F(BrowserFortuneList, AClickWithoutTheFileDoesNothing) {
  ShowBirth([&] {
    F().SpeStart->SetValue(2024);
    F().SpeEnd->SetValue(2025);
    Analyse();
    F().Memo7->Lines.Add("before");
    td::Click(F().memo1, 20, 5);
    EXPECT_EQ(F().memo1->ItemIndex(), 0);
    EXPECT_EQ(F().Memo7->Text(), "before\r\n");
  });
}

TEST_F(BrowserFortuneList, AYearLineShowsItsTextsAndSums) {
  WriteReadings();
  ShowBirth([&] {
    F().SpeStart->SetValue(2024);
    F().SpeEnd->SetValue(2025);
    Analyse();
    F().Memo7->Lines.Add("before");
    td::Click(F().memo1, 20, 5);  // 2024:己仪/生门
    EXPECT_EQ(F().Memo7->Text(),
              "容易发生的事:己仪事\r\n发生之事的吉凶:生门事\r\n综合运势得分:  -18\r\n    财运得分:  33\r\n"
              "  事业运得分:  11\r\n\r\n");
    // "分析" again rebuilds the list and leaves the pane alone.
    const std::string shown = F().Memo7->Text();
    Analyse();
    EXPECT_EQ(F().memo1->Items.Count(), 2);
    EXPECT_EQ(F().Memo7->Text(), shown);
  });
}

TEST_F(BrowserFortuneList, AMonthLineShowsItsYearFirst) {
  WriteReadings();
  ShowBirth([&] {
    SelectMode(1);
    Analyse();
    SelectLine(2);  // 2024年2月:己仪/开门
    EXPECT_EQ(F().Memo7->Text(),
              "=========本年度总体分析如下===========\r\n容易发生的事:己仪事\r\n发生之事的吉凶:生门事\r\n"
              "综合运势得分:  -18\r\n    财运得分:  33\r\n  事业运得分:  11\r\n\r\n月令分析基于年运,具体如下\r\n"
              "发生之事的吉凶:开门事\r\n综合运势得分:  202\r\n    财运得分:  303\r\n  事业运得分:  101\r\n");
    SelectLine(0);  // the overall line: the reading of one period
    const std::string head = "容易发生的事:己仪事\r\n发生之事的吉凶:生门事\r\n";
    EXPECT_EQ(F().Memo7->Text().substr(0, head.size()), head);
  });
}

TEST_F(BrowserFortuneList, TheModeAtTheClickDecides) {
  WriteReadings();
  ShowBirth([&] {
    // A year list read in mode 1: its first line stands for the year.
    F().SpeStart->SetValue(2024);
    F().SpeEnd->SetValue(2025);
    Analyse();
    SelectMode(1);
    SelectLine(1);  // 2025's line, read as a month of 2024
    EXPECT_EQ(F().Memo7->Text().substr(0, 38), "=========本年度总体分析如下===========");
    EXPECT_NE(F().Memo7->Text().find("容易发生的事:己仪事"), std::string::npos);
    // A month list read in mode 0: the clicked line alone.
    Analyse();
    SelectMode(0);
    SelectLine(2);
    EXPECT_EQ(F().Memo7->Text(),
              "容易发生的事:己仪事\r\n发生之事的吉凶:开门事\r\n综合运势得分:  202\r\n    财运得分:  303\r\n"
              "  事业运得分:  101\r\n\r\n");
  });
}

TEST_F(BrowserFortuneList, ScoresAddWithoutOverflow) {
  WriteBmsd({NamedRecord("己仪", INT32_MAX, INT32_MIN, INT32_MAX), NamedRecord("生门", INT32_MAX, -1, 1)});
  ShowBirth([&] {
    F().SpeStart->SetValue(2024);
    Analyse();
    td::Click(F().memo1, 20, 5);
    EXPECT_NE(F().Memo7->Text().find("综合运势得分:  -2147483649\r\n"), std::string::npos);
    EXPECT_NE(F().Memo7->Text().find("    财运得分:  2147483648\r\n"), std::string::npos);
    EXPECT_NE(F().Memo7->Text().find("  事业运得分:  4294967294\r\n"), std::string::npos);
  });
}

}  // namespace
