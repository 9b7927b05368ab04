// The month fill: dates, texts, colours and the selection of the 42 cells,
// the records it switches between, and what it shows without lunar data.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowMonthFill : public MainWindowTest {};

struct CellCase {
  int32_t row, col;
  int32_t year, month, day;
  int32_t nlYear;
  const char* text;
  const char* nlText;
  TColor font, brush;
};

TEST_F(MainWindowMonthFill, January2023WithTheRecordsOf2022And2023) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  const CellCase cases[] = {
      {0, 0, 2023, 1, 1, 2022, "1初十", "腊月初十", kDayText, kCellBrush},
      {2, 6, 2023, 1, 21, 2022, "21三十", "腊月三十", kDayText, kCellBrush},
      {3, 0, 2023, 1, 22, 2023, "22正月", "正月初一", kFirstDayText, kSelectedBrush},
      {3, 1, 2023, 1, 23, 2023, "23初二", "正月初二", kDayText, kCellBrush},
      {4, 3, 2023, 2, 1, 2023, "1十一", "正月十一", kOtherMonthText, kCellBrush},
      {5, 6, 2023, 2, 11, 2023, "11廿一", "正月廿一", kOtherMonthText, kCellBrush},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.text);
    const NCell& n = Cell(c.row, c.col);
    EXPECT_EQ(n.Year, c.year);
    EXPECT_EQ(n.Month, c.month);
    EXPECT_EQ(n.Day, c.day);
    EXPECT_EQ(n.NlYear, c.nlYear);
    EXPECT_EQ(n.Text, c.text);
    EXPECT_EQ(n.NlText, c.nlText);
    EXPECT_EQ(n.FontColor, c.font);
    EXPECT_EQ(n.BrushColor, c.brush);
  }
  EXPECT_EQ(F().SelRow, 3);
  EXPECT_EQ(F().SelCol, 0);
  EXPECT_TRUE(SameMoment(SelDate, TDateRec{2023, 1, 22, 8, 0}));
  EXPECT_EQ(F().lblXinQi->Caption(), "星期日");
  EXPECT_EQ(F().YearRec.Year, 2023);
  EXPECT_EQ(F().lblNL->Caption().rfind("二○二三年正月初一", 0), 0u) << F().lblNL->Caption();

  GBody body;
  AnsiString term1, term2;
  body.GetJQText(TDateRec{2023, 1, 15, 0, 0}, 0, term1);
  body.GetJQText(TDateRec{2023, 1, 15, 0, 0}, 1, term2);
  EXPECT_EQ(F().lblJQ1->Caption(), term1);
  EXPECT_EQ(F().lblJQ2->Caption(), term2);
}

TEST_F(MainWindowMonthFill, February2023SwitchesNoRecord) {
  WriteExampleYyl();
  Start(At(2023, 2, 5));
  EXPECT_EQ(Cell(0, 0).Day, 29);  // Start 2023-01-29
  const NCell& c = CellOf(2023, 2, 20);
  EXPECT_EQ(c.Text, "20二月");
  EXPECT_EQ(c.FontColor, kFirstDayText);
  EXPECT_EQ(c.BrushColor, kCellBrush);
  EXPECT_EQ(F().YearRec.Year, 2023);
  // The first cell is a day of the year's own first month: no lookup of 2022.
  EXPECT_EQ(Cell(0, 0).NlYear, 2023);
  EXPECT_EQ(Cell(0, 0).NlText, "正月初八");
}

TEST_F(MainWindowMonthFill, TheGridStartsOnTheSundayOnOrBeforeTheFirst) {
  // 2023-10-01 is a Sunday, 2023-07-01 a Saturday.
  WriteExampleYyl();
  Start(At(2023, 10, 9));
  EXPECT_EQ(Cell(0, 0).Day, 1);
  EXPECT_EQ(Cell(0, 0).Month, 10);
  EXPECT_EQ(F().lblXinQi->Caption(), "星期一");
  F().ShowMonth(2023, 7, 1);
  EXPECT_EQ(Cell(0, 0).Month, 6);
  EXPECT_EQ(Cell(0, 0).Day, 25);
  EXPECT_EQ(Cell(0, 6).Day, 1);
  EXPECT_EQ(F().lblXinQi->Caption(), "星期六");
}

TEST_F(MainWindowMonthFill, FirstDaysStayRedAndTheSelectedFirstDayIsRedOnNavy) {
  WriteExampleYyl();
  Start(At(2023, 2, 20));  // 二月初一, selected
  EXPECT_EQ(Selected().FontColor, kFirstDayText);
  EXPECT_EQ(Selected().BrushColor, kSelectedBrush);
  EXPECT_EQ(CellOf(2023, 3, 1).BrushColor, kCellBrush);
  EXPECT_EQ(CellOf(2023, 2, 21).FontColor, kDayText);
  EXPECT_EQ(CellOf(2023, 1, 29).FontColor, kOtherMonthText);
  F().ShowMonth(2024, 1, 15);
  const NCell& newYear = CellOf(2024, 2, 10);  // another month, still red
  EXPECT_EQ(newYear.Text, "10正月");
  EXPECT_EQ(newYear.FontColor, kFirstDayText);
  EXPECT_EQ(newYear.BrushColor, kCellBrush);
}

TEST_F(MainWindowMonthFill, WithoutTheFileEveryCellShowsItsDayAlone) {
  Start(At(2023, 1, 22));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) {
      const NCell& n = Cell(r, c);
      EXPECT_EQ(n.Text, std::to_string(n.Day));
      EXPECT_EQ(n.NlYear, 0);
      EXPECT_TRUE(n.NlText.empty());
      EXPECT_NE(n.FontColor, kFirstDayText);
    }
  EXPECT_EQ(F().lblNL->Caption().rfind("年      四柱：", 0), 0u) << F().lblNL->Caption();
  EXPECT_FALSE(F().lblJQ1->Caption().empty());
  EXPECT_EQ(F().lblXinQi->Caption(), "星期日");
}

TEST_F(MainWindowMonthFill, AYearWithoutARecordAfterOneWithLeavesNoRed) {
  WriteExampleYyl();
  Start(At(2023, 2, 20));
  F().ShowMonth(2030, 2, 1);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) {
      EXPECT_NE(Cell(r, c).FontColor, kFirstDayText);
      EXPECT_EQ(Cell(r, c).NlYear, 0);
    }
  EXPECT_EQ(F().YearRec.Year, 2030);
}

TEST_F(MainWindowMonthFill, WithoutTheYearBeforeOnlyTheDaysFromTheNewYearHaveLunarDates) {
  WriteYyl({Record2023()});
  Start(At(2023, 1, 22));
  EXPECT_EQ(Cell(0, 0).Text, "1");
  EXPECT_EQ(Cell(2, 6).NlYear, 0);
  EXPECT_EQ(Cell(3, 0).Text, "22正月");
  EXPECT_EQ(Cell(5, 6).NlText, "正月廿一");
  EXPECT_EQ(F().YearRec.Year, 2023);
}

TEST_F(MainWindowMonthFill, AJanuaryBeforeALateNewYearIsServedByTheYearBefore) {
  // Lunar new year of 2023 moved to 20 February for this test: the whole
  // grid of January (to 11 February) lies before it.
  YylFixture late = Record2023();
  late.NewYear = {2023, 2, 20, 0, 0};
  YylFixture before = Record2022();
  before.MonthDays[11] = 59;  // so that the year before reaches the late new year
  WriteYyl({before, late});
  Start(At(2023, 1, 10));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(Cell(r, c).NlYear, 2022) << r << "," << c;
  EXPECT_EQ(F().YearRec.Year, 2022);
  F().ShowMonth(2023, 2, 20);
  EXPECT_EQ(F().YearRec.Year, 2023);
  EXPECT_EQ(Selected().NlText, "正月初一");
}

TEST_F(MainWindowMonthFill, DecemberShowsDaysOfTheNextJanuaryWithTheSameRecord) {
  WriteExampleYyl();
  Start(At(2022, 12, 24));
  // 2022-12-23 is 腊月初一 of the lunar year that began in 2022.
  EXPECT_EQ(CellOf(2022, 12, 23).Text, "23腊月");
  EXPECT_EQ(CellOf(2023, 1, 7).NlText, "腊月十六");
  EXPECT_EQ(CellOf(2023, 1, 7).FontColor, kOtherMonthText);
}

TEST_F(MainWindowMonthFill, TheJanuaryGridShowsTheLastDaysOfDecemberWithTheYearBefore) {
  WriteExampleYyl();
  Start(At(2024, 1, 15));
  // 1 January 2024 is a Monday: the grid starts on 31 December 2023.
  const NCell& c = Cell(0, 0);
  EXPECT_EQ(c.Year, 2023);
  EXPECT_EQ(c.Day, 31);
  EXPECT_EQ(c.FontColor, kOtherMonthText);
  EXPECT_EQ(c.NlYear, 2023);
  EXPECT_EQ(F().YearRec.Year, 2024);
}

TEST_F(MainWindowMonthFill, TermLabelsDependOnTheMonthAloneNotOnTheDay) {
  WriteExampleYyl();
  Start(At(2024, 3, 1));
  const AnsiString first = F().lblJQ1->Caption(), second = F().lblJQ2->Caption();
  EXPECT_EQ(first, "惊蛰:5日 10:37分");
  EXPECT_EQ(second, "春分:20日 11:25分");
  F().ShowMonth(2024, 3, 31);
  EXPECT_EQ(F().lblJQ1->Caption(), first);
  EXPECT_EQ(F().lblJQ2->Caption(), second);
}

// A year whose months end before the next new year: one warning per cell
// past the end, in grid order, and the cell shows its day number alone.
TEST_F(MainWindowMonthFill, MonthsThatRunOutWarnOncePerCell) {
  YylFixture shortYear = Record2022();
  shortYear.MonthDays[11] = 25;  // the year now ends after 2023-01-16
  WriteYyl({shortYear, Record2023()});
  Start(At(2023, 3, 15));
  const int32_t dialogs = td::DialogCount();
  F().ShowMonth(2023, 1, 22);
  EXPECT_EQ(td::DialogCount() - dialogs, 5);
  EXPECT_EQ(td::LastDialogText(), "2022 Or 2023数据有误！");
  for (int32_t day = 17; day <= 21; ++day) {
    const NCell& c = CellOf(2023, 1, day);
    EXPECT_EQ(c.Text, std::to_string(day));
    EXPECT_EQ(c.NlYear, 0);
    EXPECT_TRUE(c.NlText.empty());
    EXPECT_EQ(c.FontColor, kDayText);
  }
  EXPECT_EQ(CellOf(2023, 1, 16).NlText, "腊月廿五");
  EXPECT_EQ(CellOf(2023, 1, 22).Text, "22正月");
  // Selecting such a day leaves the lunar line without a date.
  F().ShowMonth(2023, 1, 18);
  EXPECT_EQ(F().lblNL->Caption().rfind("年      四柱：", 0), 0u);
}

// A record whose new year lies after days it is asked to serve: those days
// get no lunar date and no warning.
TEST_F(MainWindowMonthFill, DaysBeforeTheRecordsOwnNewYearShowTheirDayAlone) {
  YylFixture wrong = Record2022();
  wrong.NewYear = {2023, 1, 10, 0, 0};
  WriteYyl({wrong, Record2023()});
  const int32_t dialogs = td::DialogCount();
  Start(At(2023, 1, 22));
  EXPECT_EQ(td::DialogCount(), dialogs);
  EXPECT_EQ(CellOf(2023, 1, 9).Text, "9");
  EXPECT_EQ(CellOf(2023, 1, 9).NlYear, 0);
  EXPECT_EQ(CellOf(2023, 1, 10).Text, "10正月");
  EXPECT_EQ(CellOf(2023, 1, 10).NlYear, 2022);
}

// Records that no calendar has, but a damaged file may hold: the fill ends,
// every text begins with its day number, and no table is read out of bounds.
TEST_F(MainWindowMonthFill, DamagedRecordsAreFilledSafely) {
  auto with = [](auto change) {
    YylFixture r = Record2023();
    change(r);
    return r;
  };
  const YylFixture damaged[] = {
      with([](YylFixture& r) { r.LeapMonth = 99; }),
      with([](YylFixture& r) { r.LeapMonth = -3; }),
      with([](YylFixture& r) { r.LeapMonth = 13; }),
      with([](YylFixture& r) { r.MonthDays = {-5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5, -5}; }),
      with([](YylFixture& r) { r.MonthDays = {INT32_MIN, INT32_MIN, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }),
      with([](YylFixture& r) { r.MonthDays = {INT32_MAX, INT32_MAX, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}; }),
      with([](YylFixture& r) { r.MonthDays = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; }),
      with([](YylFixture& r) { r.LeapMonth = 1; r.LeapDays = INT32_MIN; }),
      with([](YylFixture& r) { r.NewYear = {2023, 1, 31, 0, 0}; }),
  };
  for (const YylFixture& r : damaged) {
    WriteYyl({Record2022(), r});
    Start(At(2023, 3, 15));
    F().ShowMonth(2023, 2, 1);
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 7; ++col) {
        const NCell& n = Cell(row, col);
        EXPECT_EQ(n.Text.rfind(std::to_string(n.Day), 0), 0u) << n.Text;
        EXPECT_LE(n.Text.size(), 8u) << n.Text;
      }
    CloseWindow();
  }
}

}  // namespace
