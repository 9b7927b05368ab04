// The time of day of the selected moment, chosen on the slider in minutes
// 0..1440 (1440 is 24:00), and the hand-off to the chart browser.
#include <cstdio>

#include "browser/SZTSFrm.h"
#include "mainwindow/frmZel.h"

void TZelForm::TrackBar1Change(TObject*) {
  const int32_t p = TrackBar1->Position();  // 0..1440
  const int32_t h = p / 60;                 // 0..24
  const int32_t n = p % 60;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", h, n);
  lblSelTime->SetText(text);
  lblDispTime->SetCaption(lblSelTime->Text());
  SelDate.Hour = h;
  SelDate.Minute = n;
  ShowNongLi();
}

// "四柱透视" hands the selected moment to the chart browser and shows it. At
// 24:00 the time of day cannot be converted: the conversion error ends the
// handler before anything is handed over, and no browser shows.
void TZelForm::BitBtn1Click(TObject*) {
  SelDateTime = EncodeDateTime(SelDate.Year, SelDate.Month, SelDate.Day, SelDate.Hour, SelDate.Minute, 1, 0);
  FormSZTS->BirthCentury = SelDate.Year / 100;
  FormSZTS->BirthTime = SelDateTime;
  FormSZTS->HasBirthTime = true;
  FormSZTS->ShowModal();
}
