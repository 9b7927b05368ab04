// The lunar-year file yyl.dat: 88-byte records, one per lunar year, looked up
// by the Gregorian year in which the lunar year begins.
#include <bit>

#include "mainwindow/frmZel.h"
#include "platform/record_file.h"

namespace {

constexpr const char* kYylFileName = "yyl.dat";

int32_t LittleEndian32(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return std::bit_cast<int32_t>(v);
}

TYylRec DecodeYylRecord(const uint8_t (&b)[kYylRecordSize]) {
  TYylRec r;
  r.Year = LittleEndian32(b + 0);
  r.Reserved1 = LittleEndian32(b + 4);
  r.Reserved2 = LittleEndian32(b + 8);
  r.NewYear.Year = LittleEndian32(b + 12);
  r.NewYear.Month = LittleEndian32(b + 16);
  r.NewYear.Day = LittleEndian32(b + 20);
  r.NewYear.Hour = LittleEndian32(b + 24);
  r.NewYear.Minute = LittleEndian32(b + 28);
  r.LeapMonth = LittleEndian32(b + 32);
  r.LeapDays = LittleEndian32(b + 36);
  for (int k = 0; k < 12; ++k) r.NlMonthDays[k] = LittleEndian32(b + 40 + 4 * k);
  return r;
}

// Day counting starts from NewYear, so it must be a date: a month outside
// 1..12 would read past the engine's month table, and a day or year far out
// of range would overflow the day counts. Month lengths and the leap month
// need no test here; the month walk copes with any value.
bool CanServe(const TYylRec& r) {
  const TDateRec& ny = r.NewYear;
  return ny.Hour != kNotFoundHour && ny.Month >= 1 && ny.Month <= 12 && ny.Day >= 1 && ny.Day <= 31 &&
         ny.Year >= 1 && ny.Year <= 9999;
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
    uint8_t bytes[kYylRecordSize];
    // The whole file is scanned: when a year has several records, the last
    // one counts. The count of whole records is taken once, not per record.
    const int64_t count = file.FileSize();
    for (int64_t i = 0; i < count; ++i) {
      file.Read(bytes);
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
