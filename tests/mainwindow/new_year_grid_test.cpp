// Grids whose first date is the lunar new year itself, with the shipped
// lunar-year file: the first cell is 正月初一 of the grid's own year, no
// record of the year before is looked up, and no warning is shown.
#include <filesystem>

#include "tests/mainwindow/mainwindow_test_support.h"
#include "tests/yyl/yyl_reader.h"

namespace {

class MainWindowNewYearGrid : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    std::filesystem::copy_file(yyltest::ShippedFile(), "yyl.dat");
  }
};

struct CellCase {
  int32_t row, col;
  int32_t month, day;
  const char* text;
  const char* nlText;
  TColor font, brush;
};

// February 2006 starts on Sunday 2006-01-29, the lunar new year of 2006;
// the year before ends on the 28th, 354 days after its own new year.
TEST_F(MainWindowNewYearGrid, February2006BeginsWithTheFirstMonthOf2006) {
  const int32_t dialogs = td::DialogCount();
  Start(At(2006, 2, 14));
  EXPECT_EQ(td::DialogCount(), dialogs);
  const CellCase cases[] = {
      {0, 0, 1, 29, "29正月", "正月初一", kFirstDayText, kCellBrush},
      {0, 1, 1, 30, "30初二", "正月初二", kOtherMonthText, kCellBrush},
      {0, 2, 1, 31, "31初三", "正月初三", kOtherMonthText, kCellBrush},
      {0, 3, 2, 1, "1初四", "正月初四", kDayText, kCellBrush},
      {2, 2, 2, 14, "14十七", "正月十七", kSelectedText, kSelectedBrush},
      {4, 1, 2, 27, "27三十", "正月三十", kDayText, kCellBrush},
      {4, 2, 2, 28, "28二月", "二月初一", kFirstDayText, kCellBrush},
      {5, 6, 3, 11, "11十二", "二月十二", kOtherMonthText, kCellBrush},
  };
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.text);
    const NCell& n = Cell(c.row, c.col);
    EXPECT_EQ(n.Year, 2006);
    EXPECT_EQ(n.Month, c.month);
    EXPECT_EQ(n.Day, c.day);
    EXPECT_EQ(n.NlYear, 2006);
    EXPECT_EQ(n.Text, c.text);
    EXPECT_EQ(n.NlText, c.nlText);
    EXPECT_EQ(n.FontColor, c.font);
    EXPECT_EQ(n.BrushColor, c.brush);
  }
  EXPECT_EQ(F().YearRec.Year, 2006);
  EXPECT_EQ(F().lblNL->Caption().rfind("二○○六年正月十七", 0), 0u);

  // With the year's record loaded and no date before its new year, a fill
  // of the same grid looks nothing up: without the file it shows the same.
  const std::vector<std::string> before = GridTexts();
  std::filesystem::remove("yyl.dat");
  F().ShowMonth(2006, 2, 14);
  EXPECT_EQ(GridTexts(), before);
  EXPECT_EQ(td::DialogCount(), dialogs);
}

// Every such grid of the file: each the February of a new year that falls
// on a Sunday between 26 January and 1 February.
TEST_F(MainWindowNewYearGrid, EveryGridThatStartsOnTheNewYearShowsItsFirstMonth) {
  Start(At(2023, 6, 1));
  const int32_t dialogs = td::DialogCount();
  int32_t grids = 0;
  for (const yyltest::Record& r : yyltest::ParseRecords(yyltest::ReadBytes(yyltest::ShippedFile()))) {
    if (r.Year() < 1800) continue;
    F().ShowMonth(r.Year(), 2, 15);
    if (Cell(0, 0).Month != r.NyMonth() || Cell(0, 0).Day != r.NyDay()) continue;
    ++grids;
    SCOPED_TRACE(r.Year());
    const NCell& first = Cell(0, 0);
    EXPECT_EQ(first.Year, r.Year());
    EXPECT_EQ(first.NlYear, r.Year());
    EXPECT_EQ(first.NlText, "正月初一");
    EXPECT_EQ(first.Text, std::to_string(first.Day) + "正月");
    EXPECT_EQ(first.FontColor, kFirstDayText);
    EXPECT_EQ(Cell(0, 1).NlText, "正月初二");
    EXPECT_EQ(F().YearRec.Year, r.Year());
  }
  EXPECT_EQ(grids, 24);
  EXPECT_EQ(td::DialogCount(), dialogs);
}

}  // namespace
