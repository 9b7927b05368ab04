// The hand-off: the selected moment, date and slider time, given to the
// chart browser, which then shows modally.
#include "browser/SZTSFrm.h"
#include "mainwindow/frmZel.h"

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
