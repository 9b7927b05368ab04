#pragma once

#include <cstdint>
#include <memory>

#include "engine/body.h"
#include "formats/yyl_layout.h"
#include "platform/button.h"
#include "platform/dates.h"
#include "platform/edit.h"
#include "platform/forms.h"
#include "platform/header.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/spin_edit.h"
#include "platform/static_text.h"
#include "platform/timer.h"
#include "platform/track_bar.h"

// One cell of the month grid. The rectangle is set once by InitCells; the
// rest by every month fill.
struct NCell {
  AnsiString Text;      // the day number followed by the short lunar text
  int32_t Top = 0;      // pixels on the grid image
  int32_t Left = 0;
  int32_t Bottom = 0;   // exclusive
  int32_t Right = 0;    // exclusive
  TColor BrushColor = 0;
  TColor FontColor = 0;
  uint16_t Year = 0;    // Gregorian date of the cell
  uint16_t Month = 0;
  uint16_t Day = 0;
  int32_t NlYear = 0;   // lunar year; 0 when the cell has no lunar data
  int32_t NlMonth = 0;  // 1..12
  int32_t NlDay = 0;    // 1..30
  AnsiString NlText;    // lunar month and day, e.g. 正月初一
};

// A lunar date. Month 0 means that it could not be determined.
struct TNongLiDate {
  int32_t Year = 0;   // the Gregorian year in which the lunar year began
  int32_t Month = 0;  // 1..12
  int32_t Day = 0;    // 1..30
  bool Leap = false;  // the leap month that follows the regular month Month
};

// The main calendar window: the month grid with its lunar dates, the solar
// terms of the month, the clock, the time slider and the line with the lunar
// date and the four pillars of the selected moment.
class TZelForm : public TForm {
 public:
  TZelForm();

  TImage* Image1;
  TStaticText* lblNL;
  TStaticText* txtTime;
  TTrackBar* TrackBar1;
  TStaticText* StaticText4;
  TStaticText* StaticText5;
  TSpinEdit* spYear;
  TLabel* Label1;
  TSpinEdit* SpMonth;
  TLabel* Label2;
  TStaticText* lblDay;
  TLabel* Label3;
  TStaticText* lblDispTime;
  TStaticText* lblXinQi;
  TTimer* Timer1;
  TEdit* lblSelTime;
  TPanel* Pan;
  THeader* Header;
  TImage* ImgZel;
  TLabel* lblJQ1;
  TLabel* lblJQ2;
  TPanel* Panel1;
  TBitBtn* BitBtn1;
  TBitBtn* btHelp;
  TBitBtn* BtOK;

  NCell Cells[6][7];  // rows 0..5 top to bottom, columns 0..6 Sunday to Saturday
  int32_t CellW = 0;
  int32_t CellH = 0;
  int32_t SelCol = 0;
  int32_t SelRow = 0;
  TYylRec YearRec{};  // the record loaded last
  AnsiString SiZhuText;
  AnsiString NongLiHead;
  TDateTime SelDateTime = 0;
  AnsiString NongLiStr;  // at most 255 bytes

  // Event handlers.
  void FormActivate(TObject* Sender);
  void ImgZelMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y);
  void spYearChange(TObject* Sender);
  void SpMonthChange(TObject* Sender);
  void TrackBar1Change(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void btHelpClick(TObject* Sender);
  void BtOKClick(TObject* Sender);
  void Timer1Timer(TObject* Sender);

  // The grid.
  void InitCells();
  void DrawCell(int32_t Row, int32_t Col);
  void DrawCells();

  // The lunar-year file.
  void ReadYylRecord(int32_t Year, TYylRec& R);
  void CheckYylRecord();

  // The month fill and the lunar date.
  void ShowMonth(int32_t Year, int32_t Month, int32_t Day);
  void CalcNongLi(int32_t Off, int32_t Row, int32_t Col, TNongLiDate& NL);
  void NongLiText(const TNongLiDate& NL, int32_t Row, int32_t Col, AnsiString& DayText);
  void YearToChinese(int32_t Year, AnsiString& S);
  void ShowNongLi();

 private:
  // The layout, group by group, left to right and top to bottom.
  void CreateDateBar();
  void CreateLunarLine();
  void CreateGrid();
  void CreateSlider();
  void CreateTermLabels();
  void CreateButtons();
  void CreateClock();
  void SetFocusOrder();

  // The grid's data as a fill leaves it: saved before work that may fail
  // part way and put back when it does, so that what is drawn, what is
  // selected and the record loaded stay one.
  struct TGridState {
    NCell Cells[6][7];
    int32_t SelRow = 0;
    int32_t SelCol = 0;
    TYylRec YearRec{};
  };
  void SaveGrid(TGridState& State) const;
  void RestoreGrid(const TGridState& State);

  // Everything a press may change, so that a press that fails leaves the
  // window as it was before it.
  struct TPressState {
    TGridState Grid;
    TDateRec Date{};
    TBaZi BaZi{};
    AnsiString Year, Month;  // the spin edits' texts
    AnsiString Day, Weekday, Term1, Term2, Line;
    AnsiString SiZhu, Head, NongLi;
  };
  void PressCell(int32_t Row, int32_t Col);  // the press once the pointer is mapped to a cell
  void SavePress(TPressState& State) const;
  void RestorePress(const TPressState& State);

  // The month fill's cells: dates, texts and lunar dates, then colours and selection.
  void FillCells(GBody& Body, const TDateRec& Start, int32_t Year, int32_t Month, int32_t Day);
  void ColourCell(int32_t Row, int32_t Col, int32_t Month, int32_t Day);

  // Shows a time text whole in the clock's fixed field.
  void ShowClockText(const AnsiString& Text);

  std::unique_ptr<TTimer> timer1_;  // a timer is no control, so the form does not own it
};

// The selected moment: the date of the selected cell at the slider's time.
extern TDateRec SelDate;
// The four pillars of SelDate, as the lunar line shows them.
extern TBaZi SelBaZi;
extern TZelForm* ZelForm;

// The clock's character height, kept whenever its text fits the field.
inline constexpr int32_t kClockHeight = 16;

// Colours of the grid and of the lunar texts (0x00BBGGRR).
inline constexpr TColor kCellBorder = 0x00808080;
inline constexpr TColor kSelectedBrush = 0x00800000;
inline constexpr TColor kCellBrush = 0x00FFFFFF;
inline constexpr TColor kSelectedText = 0x00FFFFFF;
inline constexpr TColor kDayText = 0x00000000;
inline constexpr TColor kOtherMonthText = 0x00808080;
inline constexpr TColor kFirstDayText = 0x000000FF;  // the first day of a lunar month
