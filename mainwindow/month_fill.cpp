// The month fill: six weeks from the Sunday on or before the 1st, with their
// lunar dates, the selection, the solar terms of the month and the weekday.
#include <algorithm>
#include <string>

#include "mainwindow/frmZel.h"

namespace {

constexpr const char* WeekdayNumeral[7] = {"日", "一", "二", "三", "四", "五", "六"};  // by column

bool HasRecord(const TYylRec& R) { return R.NewYear.Hour != kNotFoundHour; }

}  // namespace

void TZelForm::ShowMonth(int32_t Year, int32_t Month, int32_t Day) {
  GBody body;
  const int32_t dow = DayOfWeek(EncodeDate(Year, Month, 1));  // 1 = Sunday
  TDateRec start;
  body.AddDays(TDateRec{Year, Month, 1, 0, 0}, 1 - dow, start);

  // A lookup that fails ends the fill; the grid then keeps what it showed,
  // in its data as on the screen, so that a press still finds the dates drawn.
  TGridState shown;
  SaveGrid(shown);
  try {
    FillCells(body, start, Year, Month, Day);
  } catch (...) {
    RestoreGrid(shown);
    throw;
  }

  // The terms around the middle of the month: its opening term and its mid-month term.
  const TDateRec middle{Year, Month, 15, 0, 0};
  AnsiString term;
  body.GetJQText(middle, 0, term);
  lblJQ1->SetCaption(term);
  body.GetJQText(middle, 1, term);
  lblJQ2->SetCaption(term);

  const NCell& selected = Cells[SelRow][SelCol];
  SelDate.Year = selected.Year;
  SelDate.Month = selected.Month;
  SelDate.Day = selected.Day;

  DrawCells();
  lblXinQi->SetCaption(AnsiString("星期") + WeekdayNumeral[SelCol]);
  ShowNongLi();
}

void TZelForm::FillCells(GBody& Body, const TDateRec& Start, int32_t Year, int32_t Month, int32_t Day) {
  TYylRec r;
  if (YearRec.Year != Year) {
    ReadYylRecord(Year, r);
    YearRec = r;
  }
  // The test always uses the new year of the grid's own year: the cells
  // before it are served by the year before, the cells from it on by the
  // grid's own year. Dates rise through the grid, so there is at most one
  // switch back and one forward.
  const TDateRec ny = YearRec.NewYear;
  const bool hasNewYear = HasRecord(YearRec);
  bool back = false;

  for (int32_t row = 0; row < 6; ++row) {
    for (int32_t col = 0; col < 7; ++col) {
      TDateRec date;
      Body.AddDays(Start, row * 7 + col, date);
      if (hasNewYear) {
        if (!back && Body.DayDiff(date, ny) < 0) {
          back = true;
          ReadYylRecord(YearRec.Year - 1, r);
          YearRec = r;
        } else if (back && Body.DayDiff(date, ny) >= 0) {
          back = false;
          ReadYylRecord(YearRec.Year + 1, r);
          YearRec = r;
        }
      }

      NCell& cell = Cells[row][col];
      cell.Year = static_cast<uint16_t>(date.Year);
      cell.Month = static_cast<uint16_t>(date.Month);
      cell.Day = static_cast<uint16_t>(date.Day);
      if (HasRecord(YearRec)) {
        TNongLiDate nl;
        AnsiString dayText;
        CalcNongLi(Body.DayDiff(date, YearRec.NewYear), row, col, nl);
        NongLiText(nl, row, col, dayText);
        cell.Text = std::to_string(date.Day) + dayText;
      } else {
        cell.Text = std::to_string(date.Day);
        cell.NlText.clear();
        cell.NlYear = 0;
        cell.NlMonth = 0;
        cell.NlDay = 0;
        cell.FontColor = kDayText;
      }
      ColourCell(row, col, Month, Day);
    }
  }
}

void TZelForm::ColourCell(int32_t Row, int32_t Col, int32_t Month, int32_t Day) {
  NCell& cell = Cells[Row][Col];
  // A lunar first day keeps its red on every cell.
  const bool red = cell.FontColor == kFirstDayText;
  if (cell.Month != Month) {
    if (!red) cell.FontColor = kOtherMonthText;
    cell.BrushColor = kCellBrush;
  } else if (cell.Day != Day) {
    if (!red) cell.FontColor = kDayText;
    cell.BrushColor = kCellBrush;
  } else {
    if (!red) cell.FontColor = kSelectedText;
    cell.BrushColor = kSelectedBrush;
    SelRow = Row;
    SelCol = Col;
  }
}
