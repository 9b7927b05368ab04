// The lunar date of a grid cell, its wording, and the lunar line above the grid.
#include <string>

#include "platform/dialogs.h"
#include "mainwindow/frmZel.h"

namespace {

// Numerals of lunar months and days, 1..12 (0 unused). Months use 2..12,
// days 1..10; the first month is 正月, named apart from the table.
constexpr const char* NlNumberName[13] = {
    "",   "一", "二", "三", "四", "五", "六",
    "七", "八", "九", "十", "冬", "腊",
};

// Digits of a lunar year in words, 0..9.
constexpr const char* YearDigitName[10] = {
    "○", "一", "二", "三", "四", "五", "六", "七", "八", "九",
};

AnsiString MonthText(const TNongLiDate& NL) {
  AnsiString s = NL.Leap ? "闰" : "";
  if (NL.Month == 1) return s + "正月";
  return s + NlNumberName[NL.Month] + "月";
}

// Days 2 and above; 30 and anything longer reads 三十.
AnsiString DayWord(int32_t Day) {
  if (Day <= 10) return AnsiString("初") + NlNumberName[Day];
  if (Day <= 19) return AnsiString("十") + NlNumberName[Day - 10];
  if (Day == 20) return "二十";
  if (Day <= 29) return AnsiString("廿") + NlNumberName[Day - 20];
  return "三十";
}

void StoreLunarDate(NCell& Cell, const TNongLiDate& NL) {
  Cell.NlYear = NL.Year;
  Cell.NlMonth = NL.Month;
  Cell.NlDay = NL.Day;
}

}  // namespace

void TZelForm::CalcNongLi(int32_t Off, int32_t Row, int32_t Col, TNongLiDate& NL) {
  NCell& cell = Cells[Row][Col];
  NL = TNongLiDate{};
  if (Off == 0) {
    NL = TNongLiDate{YearRec.Year, 1, 1, false};
    StoreLunarDate(cell, NL);
    return;
  }
  // A day before the record's new year belongs to no month of it. Only a
  // damaged file gets here; the cell shows its day number alone.
  if (Off < 0) {
    StoreLunarDate(cell, NL);
    return;
  }
  const bool hasLeap = YearRec.LeapMonth >= 1 && YearRec.LeapMonth <= 12;
  // 64 bits, so that no month length of a damaged record can overflow the walk.
  int64_t remaining = Off;
  for (int32_t k = 1; k <= 12; ++k) {
    const int64_t regular = YearRec.NlMonthDays[k - 1];
    if (remaining < regular) {
      NL = TNongLiDate{YearRec.Year, k, static_cast<int32_t>(remaining + 1), false};
      StoreLunarDate(cell, NL);
      return;
    }
    remaining -= regular;
    if (hasLeap && k == YearRec.LeapMonth) {
      const int64_t leap = YearRec.LeapDays;
      if (remaining < leap) {
        NL = TNongLiDate{YearRec.Year, k, static_cast<int32_t>(remaining + 1), true};
        StoreLunarDate(cell, NL);
        return;
      }
      remaining -= leap;
    }
  }
  // The months ran out before the next new year: the date stays undetermined.
  StoreLunarDate(cell, NL);
  const int64_t year = YearRec.Year;
  MessageDlg(std::to_string(year) + " Or " + std::to_string(year + 1) + "数据有误！", TMsgDlgType::mtWarning, mbYes);
}

void TZelForm::NongLiText(const TNongLiDate& NL, int32_t Row, int32_t Col, AnsiString& DayText) {
  NCell& cell = Cells[Row][Col];
  if (NL.Month < 1 || NL.Month > 12 || NL.Day < 1) {
    // No lunar date: the cell shows its day number alone.
    DayText.clear();
    cell.NlText.clear();
    cell.FontColor = kDayText;
    return;
  }
  const AnsiString month = MonthText(NL);
  if (NL.Day == 1) {
    DayText = month;
    cell.FontColor = kFirstDayText;
    cell.NlText = month + "初一";
  } else {
    DayText = DayWord(NL.Day);
    cell.FontColor = kDayText;
    cell.NlText = month + DayText;
  }
}

void TZelForm::YearToChinese(int32_t Year, AnsiString& S) {
  S.clear();
  if (Year < 300 || Year > 3000) return;
  S += YearDigitName[Year / 1000];
  S += YearDigitName[Year % 1000 / 100];
  S += YearDigitName[Year % 100 / 10];
  S += YearDigitName[Year % 10];
}

void TZelForm::ShowNongLi() {
  const NCell& cell = Cells[SelRow][SelCol];
  AnsiString year;
  YearToChinese(cell.NlYear, year);
  NongLiStr = year + "年" + cell.NlText;  // at most 8 + 2 + 12 bytes
  NongLiHead = NongLiStr + "      四柱：";
  GBody body;
  body.GetBaZi(SelDate, SelBaZi);
  body.GetBaZiText(SelBaZi, SiZhuText);
  lblNL->SetCaption(NongLiHead + SiZhuText);
}
