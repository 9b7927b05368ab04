// The lunar-year file yyl.dat: 88-byte records, one per lunar year, looked up
// by the Gregorian year in which the lunar year begins.
#include "base/civil_days.h"
#include "mainwindow/frmZel.h"
#include "formats/yyl_layout.h"
#include "platform/record_file.h"

namespace {

constexpr const char* kYylFileName = "yyl.dat";

// Day counting starts from NewYear, so it must be a real date: a month
// outside 1..12 would read past the engine's month table, a year far out of
// range would overflow the day counts, and a day that its month lacks (the
// 31st of February) would move the whole lunar year by the days it overshoots,
// without a warning. Month lengths and the leap month need no test here; the
// month walk copes with any value.
bool CanServe(const TYylRec& r) {
  const TDateRec& ny = r.NewYear;
  return ny.Hour != kNotFoundHour && ny.Year >= 1 && ny.Year <= 9999 && ny.Month >= 1 && ny.Month <= 12 &&
         ny.Day >= 1 && ny.Day <= civil::MonthLength(ny.Year, ny.Month);
}

TYylRec NotFound(int32_t Year) {
  TYylRec r;
  r.Year = Year;
  r.NewYear.Hour = kNotFoundHour;
  return r;
}

}  // namespace

void TZelForm::ReadYylRecord(int32_t Year, TYylRec& R) {
  TYylRec found = NotFound(Year);
  if (FileExists(kYylFileName)) {
    TRecordFile file;
    file.Open(kYylFileName, kYylRecordSize);
    TYylRecordBytes bytes;
    // The whole file is scanned: when a year has several records, the last
    // one counts. The count of whole records is taken once, not per record.
    const int64_t count = file.FileSize();
    for (int64_t i = 0; i < count; ++i) {
      file.Read(bytes.data());
      const TYylRec r = DecodeYylRecord(bytes);
      if (r.Year == Year) found = CanServe(r) ? r : NotFound(Year);
    }
    file.Close();
  }
  R = found;
}

void TZelForm::CheckYylRecord() {
  const NCell& first = Cells[0][0];
  if (YearRec.Year == first.NlYear) return;
  TYylRec r;
  ReadYylRecord(first.Year, r);
  YearRec = r;
}
