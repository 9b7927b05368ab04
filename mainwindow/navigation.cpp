// How the window comes to show a month: the activation at start-up (today),
// a press on the grid, and the year and month spin edits.
#include <algorithm>
#include <string>

#include "base/civil_days.h"
#include "mainwindow/frmZel.h"

namespace {

bool IsBlank(const AnsiString& Text) { return Text.find_first_not_of(" \t") == AnsiString::npos; }

// Any number outside 1..12, as a month being typed may be, counts 30 days.
int32_t MonthLength(int32_t Year, int32_t Month) {
  return Month >= 1 && Month <= 12 ? civil::MonthLength(Year, Month) : 30;
}

}  // namespace

void TZelForm::FormActivate(TObject*) {
  InitCells();
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  // The slider's time at start, before any fill: should a fill fail here,
  // the moment shown later still carries the time the slider shows.
  SelDate.Hour = 8;
  SelDate.Minute = 0;
  ShowMonth(y, m, d);
  // The spin edits still hold 1900 and 1: the year's assignment always fills
  // January of y with day d, the month's (unless m is 1) month m with day d.
  spYear->SetValue(y);
  SpMonth->SetValue(m);
  lblDay->SetCaption(std::to_string(d));
  SelDate = TDateRec{y, m, d, 8, 0};
  ShowNongLi();
}

void TZelForm::ImgZelMouseDown(TObject*, TMouseButton, TShiftState, int32_t X, int32_t Y) {
  if (CellH <= 0) return;  // the grid is laid out at the activation
  // The strip below the last week and the part of column 6 past its pitch
  // belong to the last drawn cell.
  const int32_t c = std::clamp(X / (CellW + 1), 0, 6);
  const int32_t r = std::clamp(Y / CellH, 0, 5);

  // Work that fails part way (a year being typed that no date has, a
  // yyl.dat that cannot be read) ends the press; the window then goes back
  // to what it showed before the press, so that the navy cell, the
  // selection, the day, the weekday, the lunar line and SelDate stay one.
  TPressState before;
  SavePress(before);
  try {
    PressCell(r, c);
  } catch (...) {
    RestorePress(before);
    throw;
  }
}

void TZelForm::PressCell(int32_t r, int32_t c) {
  // Show the new selection at once; the fills below correct the colours.
  NCell& old = Cells[SelRow][SelCol];
  old.BrushColor = kCellBrush;
  old.FontColor = kDayText;
  NCell& pressed = Cells[r][c];
  pressed.BrushColor = kSelectedBrush;
  pressed.FontColor = kSelectedText;
  DrawCell(r, c);
  DrawCell(SelRow, SelCol);
  SelRow = r;
  SelCol = c;

  // The pressed date, taken before the first fill rewrites the cells. A year
  // outside the spin edit's range is held to it, and the fill through the
  // month's change has already selected the pressed month and day there.
  const int32_t year = pressed.Year, month = pressed.Month;
  SpMonth->SetValue(month);
  spYear->SetValue(year);
  CheckYylRecord();
  const NCell& selected = Cells[SelRow][SelCol];
  ShowMonth(selected.Year, selected.Month, selected.Day);
  lblDay->SetCaption(std::to_string(Cells[SelRow][SelCol].Day));
  ShowNongLi();
}

void TZelForm::SpMonthChange(TObject* Sender) {
  if (IsBlank(SpMonth->Text())) return;
  spYearChange(Sender);
}

void TZelForm::spYearChange(TObject*) {
  if (IsBlank(spYear->Text())) return;
  // While the user types, either may lie outside its range; the fill's date
  // encoding then refuses it.
  const int32_t y = spYear->Value();
  const int32_t m = SpMonth->Value();
  // The selected day held to the month's length; where no day is selected
  // yet (the fill at the activation failed), the first of the month, so that
  // a fill always selects a real day.
  const int32_t d = std::clamp<int32_t>(Cells[SelRow][SelCol].Day, 1, MonthLength(y, m));
  lblDay->SetCaption(std::to_string(d));
  ShowMonth(y, m, d);
}
