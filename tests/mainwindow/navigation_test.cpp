// Choosing a day: presses on the grid and the year and month spin edits,
// also while the user types into them.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowNavigation : public MainWindowTest {
 protected:
  void ExpectSelected(int32_t Year, int32_t Month, int32_t Day) {
    EXPECT_EQ(Selected().Year, Year);
    EXPECT_EQ(Selected().Month, Month);
    EXPECT_EQ(Selected().Day, Day);
    EXPECT_EQ(Selected().BrushColor, kSelectedBrush);
    EXPECT_EQ(SelDate.Year, Year);
    EXPECT_EQ(SelDate.Month, Month);
    EXPECT_EQ(SelDate.Day, Day);
    EXPECT_EQ(F().lblDay->Caption(), std::to_string(Day));
    EXPECT_EQ(F().spYear->Text(), std::to_string(Year));
    EXPECT_EQ(F().SpMonth->Text(), std::to_string(Month));
    // The month shown is the selected one.
    EXPECT_EQ(CellOf(Year, Month, 15).Month, Month);
  }
};

// Presses at the edges of the drawn cells: columns stand 69 pixels apart,
// rows 26, and the strip below the last week belongs to it.
TEST_F(MainWindowNavigation, PressesAtCellEdges) {
  WriteExampleYyl();
  struct Case {
    int32_t x, y, row, col;
  };
  const Case cases[] = {
      {68, 30, 1, 0}, {69, 30, 1, 1}, {481, 30, 1, 6}, {10, 25, 0, 0},
      {10, 26, 1, 0}, {10, 158, 5, 0}, {0, 0, 0, 0},   {137, 51, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Start(At(2023, 4, 12));
    const NCell pressed = Cell(c.row, c.col);
    td::MouseDown(F().ImgZel, c.x, c.y);
    ExpectSelected(pressed.Year, pressed.Month, pressed.Day);
    CloseWindow();
  }
}

TEST_F(MainWindowNavigation, AnyMouseButtonSelects) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::MouseDown(F().ImgZel, 3 * 69 + 5, 3 * 26 + 5, TMouseButton::mbRight);
  ExpectSelected(2023, 4, 19);
  td::MouseDown(F().ImgZel, 4 * 69 + 5, 3 * 26 + 5, TMouseButton::mbMiddle);
  ExpectSelected(2023, 4, 20);
}

// Grey cells of other months and years, and the bounds of the year's range.
TEST_F(MainWindowNavigation, PressesOnGreyCellsGoToTheirDay) {
  WriteExampleYyl();
  struct Case {
    Ymd today;
    Ymd pressed;
    Ymd selected;
  };
  const Case cases[] = {
      {{2023, 4, 12}, {2023, 5, 3}, {2023, 5, 3}},
      {{2023, 4, 12}, {2023, 3, 26}, {2023, 3, 26}},
      {{2023, 12, 12}, {2024, 1, 6}, {2024, 1, 6}},
      {{2024, 1, 12}, {2023, 12, 31}, {2023, 12, 31}},
      {{2023, 3, 31}, {2023, 4, 1}, {2023, 4, 1}},
      {{1800, 1, 12}, {1799, 12, 29}, {1800, 12, 29}},
      {{1800, 1, 12}, {1799, 12, 31}, {1800, 12, 31}},
      {{3000, 12, 12}, {3001, 1, 3}, {3000, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.pressed));
    Start(At(c.today.Year, c.today.Month, c.today.Day));
    PressDate(c.pressed.Year, c.pressed.Month, c.pressed.Day);
    ExpectSelected(c.selected.Year, c.selected.Month, c.selected.Day);
    CloseWindow();
  }
}

TEST_F(MainWindowNavigation, PressingTheSelectedCellAgainChangesNothing) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  const auto grid = GridTexts();
  PressDate(2023, 4, 12);
  EXPECT_EQ(GridTexts(), grid);
  ExpectSelected(2023, 4, 12);
}

TEST_F(MainWindowNavigation, APressKeepsTheTimeOfDay) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  F().TrackBar1->SetPosition(1000);
  PressDate(2023, 5, 6);
  EXPECT_TRUE(SameMoment(SelDate, TDateRec{2023, 5, 6, 16, 40}));
  EXPECT_EQ(F().TrackBar1->Position(), 1000);
}

// The arrows of the spin edits, with the day held to the month's length.
TEST_F(MainWindowNavigation, SteppingHoldsTheDayToTheMonthsLength) {
  WriteExampleYyl();
  struct Case {
    Ymd today;
    TSpinEdit* TZelForm::*spin;
    const char* key;
    Ymd selected;
  };
  const Case cases[] = {
      {{2024, 1, 31}, &TZelForm::SpMonth, "Up", {2024, 2, 29}},
      {{2023, 1, 31}, &TZelForm::SpMonth, "Up", {2023, 2, 28}},
      {{2023, 3, 31}, &TZelForm::SpMonth, "Up", {2023, 4, 30}},
      {{2024, 2, 29}, &TZelForm::spYear, "Down", {2023, 2, 28}},
      {{2023, 5, 31}, &TZelForm::SpMonth, "Down", {2023, 4, 30}},
      {{2000, 2, 29}, &TZelForm::spYear, "Up", {2001, 2, 28}},
      {{1800, 3, 1}, &TZelForm::spYear, "Down", {1800, 3, 1}},
      {{3000, 3, 1}, &TZelForm::spYear, "Up", {3000, 3, 1}},
      {{2023, 1, 9}, &TZelForm::SpMonth, "Down", {2023, 1, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.today) + " " + c.key);
    Start(At(c.today.Year, c.today.Month, c.today.Day));
    TSpinEdit* spin = F().*c.spin;
    td::Focus(spin);
    td::KeyPress(spin, c.key);
    td::ProcessEvents();
    ExpectSelected(c.selected.Year, c.selected.Month, c.selected.Day);
    CloseWindow();
  }
}

TEST_F(MainWindowNavigation, TheMonthDoesNotWrapAndTheYearDoesNotFollow) {
  WriteExampleYyl();
  Start(At(2023, 12, 5));
  const auto grid = GridTexts();
  td::Focus(F().SpMonth);
  td::KeyPress(F().SpMonth, "Up");
  td::ProcessEvents();
  EXPECT_EQ(F().SpMonth->Text(), "12");
  EXPECT_EQ(GridTexts(), grid);
  ExpectSelected(2023, 12, 5);
}

TEST_F(MainWindowNavigation, TypingAYearDigitByDigitFillsEachNumber) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::Focus(F().spYear);
  const auto grid = GridTexts();
  const auto pixels = GridPixels();
  const TDateRec selected = SelDate;
  const AnsiString line = F().lblNL->Caption();
  F().spYear->SetText("");
  // An empty year fills nothing: an empty text would read as 1800.
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(GridPixels(), pixels);
  EXPECT_TRUE(SameMoment(SelDate, selected)) << DateText(SelDate);
  EXPECT_EQ(F().lblNL->Caption(), line);
  EXPECT_EQ(F().lblDay->Caption(), "12");
  const int32_t years[] = {2, 20, 202, 2024};
  for (size_t i = 0; i < std::size(years); ++i) {
    td::KeyPress(F().spYear, std::string(1, "2024"[i]).c_str());
    EXPECT_EQ(F().spYear->Text(), std::to_string(years[i]));
    EXPECT_EQ(Selected().Year, years[i]);
    EXPECT_EQ(Selected().Month, 4);
    EXPECT_EQ(Selected().Day, 12);
    EXPECT_EQ(SelDate.Year, years[i]);
  }
}

TEST_F(MainWindowNavigation, LeavingTheYearWithANumberBelowTheRangeFills1800) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::Focus(F().spYear);
  F().spYear->SetText("");
  td::KeyPress(F().spYear, "2");
  ASSERT_EQ(Selected().Year, 2);
  td::Focus(F().TrackBar1);
  td::ProcessEvents();
  EXPECT_EQ(F().spYear->Text(), "1800");
  ExpectSelected(1800, 4, 12);
}

TEST_F(MainWindowNavigation, AnEmptiedMonthFillsNothing) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  const auto grid = GridTexts();
  const int32_t errors = td::ExceptionCount();
  td::Focus(F().SpMonth);
  F().SpMonth->SetText("");
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(td::ExceptionCount(), errors);
  td::KeyPress(F().SpMonth, "6");
  ExpectSelected(2023, 6, 12);
}

// A month or year that no date has, while being typed: the conversion error
// is shown, the grid stays, and lblDay shows the held day.
TEST_F(MainWindowNavigation, AMonthOrYearOutOfRangeShowsTheConversionError) {
  WriteExampleYyl();
  struct Case {
    TSpinEdit* TZelForm::*spin;
    const char* typed;
    const char* day;
  };
  const Case cases[] = {
      {&TZelForm::SpMonth, "13", "30"},
      {&TZelForm::SpMonth, "0", "30"},
      {&TZelForm::SpMonth, "99", "30"},
      {&TZelForm::spYear, "0", "31"},
      {&TZelForm::spYear, "-5", "31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Start(At(2023, 3, 31));
    TSpinEdit* spin = F().*c.spin;
    td::Focus(spin);
    spin->SetText("");
    // All but the last key give numbers that fill; the last one fails.
    const std::string typed = c.typed;
    for (size_t i = 0; i + 1 < typed.size(); ++i) td::KeyPress(spin, typed.substr(i, 1).c_str());
    const auto grid = GridTexts();
    const auto pixels = GridPixels();
    const TDateRec selected = SelDate;
    const int32_t errors = td::ExceptionCount();
    td::KeyPress(spin, typed.substr(typed.size() - 1).c_str());
    td::ProcessEvents();
    EXPECT_EQ(spin->Text(), c.typed);
    EXPECT_GE(td::ExceptionCount() - errors, 1);
    EXPECT_EQ(GridTexts(), grid);
    EXPECT_EQ(GridPixels(), pixels);
    EXPECT_TRUE(SameMoment(SelDate, selected));
    EXPECT_EQ(F().lblDay->Caption(), c.day);
    // Leaving the spin edit holds the value to its range and fills again.
    td::Focus(F().TrackBar1);
    td::ProcessEvents();
    EXPECT_EQ(Selected().Year, std::stoi(F().spYear->Text()));
    EXPECT_EQ(Selected().Month, std::stoi(F().SpMonth->Text()));
    CloseWindow();
  }
}

// With a year typed that no date has, a press on another month fails in the
// month's fill: the press ends with the error and the window as it was
// before it, and "四柱透视" charts the day that is highlighted.
TEST_F(MainWindowNavigation, APressThatFailsLeavesTheWindowAsItWas) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::Focus(F().spYear);
  F().spYear->SetText("");
  td::KeyPress(F().spYear, "0");
  ASSERT_EQ(F().spYear->Text(), "0");
  const auto grid = GridTexts();
  const auto pixels = GridPixels();
  const TDateRec selected = SelDate;
  const AnsiString line = F().lblNL->Caption(), day = F().lblDay->Caption(), month = F().SpMonth->Text();
  const int32_t errors = td::ExceptionCount();
  PressDate(2023, 5, 3);  // a grey day of the next month
  td::ProcessEvents();
  EXPECT_EQ(td::ExceptionCount() - errors, 1);
  EXPECT_TRUE(SelectionAgrees());
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(GridPixels(), pixels);
  EXPECT_TRUE(SameMoment(SelDate, selected)) << DateText(SelDate);
  EXPECT_EQ(F().lblNL->Caption(), line);
  EXPECT_EQ(F().lblDay->Caption(), day);
  EXPECT_EQ(F().SpMonth->Text(), month);
  EXPECT_EQ(F().spYear->Text(), "0");

  // The press on the button takes the focus from the year, which holds its
  // value to the range and fills again; the browser charts the day then
  // highlighted, 12 April of 1800.
  AnsiString caption;
  td::WhenModalShown([&](TForm*) {
    caption = FormSZTS->Caption();
    EXPECT_TRUE(SelectionAgrees());
  });
  td::Click(F().BitBtn1);
  EXPECT_EQ(caption, "四柱命盘[出生时间(公元):1800年4月12日8点0分]");
  EXPECT_EQ(Selected().Year, 1800);
  EXPECT_EQ(Selected().Day, 12);
}

}  // namespace
