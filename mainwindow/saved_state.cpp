// What a fill or a press that fails part way puts back, so that the window
// shows what it showed before: the grid's data and, for a press, the spin
// edits' texts, the labels, the lunar line and SelDate.
#include <algorithm>

#include "mainwindow/frmZel.h"

void TZelForm::SaveGrid(TGridState& State) const {
  std::copy(&Cells[0][0], &Cells[0][0] + 42, &State.Cells[0][0]);
  State.SelRow = SelRow;
  State.SelCol = SelCol;
  State.YearRec = YearRec;
}

void TZelForm::RestoreGrid(const TGridState& State) {
  std::copy(&State.Cells[0][0], &State.Cells[0][0] + 42, &Cells[0][0]);
  SelRow = State.SelRow;
  SelCol = State.SelCol;
  YearRec = State.YearRec;
}

void TZelForm::SavePress(TPressState& State) const {
  SaveGrid(State.Grid);
  State.Date = SelDate;
  State.BaZi = SelBaZi;
  State.Year = spYear->Text();
  State.Month = SpMonth->Text();
  State.Day = lblDay->Caption();
  State.Weekday = lblXinQi->Caption();
  State.Term1 = lblJQ1->Caption();
  State.Term2 = lblJQ2->Caption();
  State.Line = lblNL->Caption();
  State.SiZhu = SiZhuText;
  State.Head = NongLiHead;
  State.NongLi = NongLiStr;
}

namespace {

// Puts a text back without its change handler: it showed before the
// press, and its fill, if any, is what the grid is put back to.
void RestoreSpinText(TSpinEdit* Spin, const AnsiString& Text) {
  if (Spin->Text() == Text) return;
  TNotifyEvent change = std::move(Spin->OnChange);
  Spin->OnChange = nullptr;
  Spin->SetText(Text);
  Spin->OnChange = std::move(change);
}

}  // namespace

void TZelForm::RestorePress(const TPressState& State) {
  RestoreGrid(State.Grid);
  SelDate = State.Date;
  SelBaZi = State.BaZi;
  RestoreSpinText(spYear, State.Year);
  RestoreSpinText(SpMonth, State.Month);
  lblDay->SetCaption(State.Day);
  lblXinQi->SetCaption(State.Weekday);
  lblJQ1->SetCaption(State.Term1);
  lblJQ2->SetCaption(State.Term2);
  lblNL->SetCaption(State.Line);
  SiZhuText = State.SiZhu;
  NongLiHead = State.Head;
  NongLiStr = State.NongLi;
  // A grid that no fill has reached yet (the activation's fill failed) is the
  // empty frame that InitCells paints; any other is what its cells paint.
  const bool filled = State.Grid.Cells[0][0].Day != 0;
  if (filled)
    DrawCells();
  else
    InitCells();
}
