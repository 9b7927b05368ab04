// The time of day of the selected moment, chosen on the slider in minutes
// 0..1440 (1440 is 24:00).
#include <cstdio>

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
