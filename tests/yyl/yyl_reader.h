// A small reader of the lunar-year file for the tests: the records by year and
// the lunar date of a Gregorian day. It reads the fields by their own offsets
// rather than through formats/yyl_layout.h, as an independent check of it.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace yyltest {

// Each accessor names a slot of the raw array, so the file layout is kept here alone. MonthDays
// reads slots 10 to 21; k = 0 would return the leap month's length instead.
struct Record {
  std::array<std::int32_t, 22> Field{};  // the 22 little-endian fields in file order
  int Year() const { return Field[0]; }
  int NyYear() const { return Field[3]; }
  int NyMonth() const { return Field[4]; }
  int NyDay() const { return Field[5]; }
  int NyHour() const { return Field[6]; }
  int LeapMonth() const { return Field[8]; }
  int LeapDays() const { return Field[9]; }
  int MonthDays(int k) const { return Field[9 + k]; }  // k = 1..12
};

// A file that cannot be opened gives an empty vector rather than an error, and ParseRecords then
// returns no records.
inline std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<Record> ParseRecords(const std::vector<unsigned char>& bytes) {
  std::vector<Record> out;
  // A tail shorter than 88 bytes is dropped silently.
  for (std::size_t at = 0; at + 88 <= bytes.size(); at += 88) {
    Record r;
    for (int i = 0; i < 22; ++i) {
      std::uint32_t v = 0;
      // Goes from the highest byte down, so bytes 6C 07 00 00 give 0x076C = 1900. The shifts are
      // done unsigned; the later cast restores negative values.
      for (int b = 3; b >= 0; --b) v = (v << 8) | bytes[at + 4 * i + b];
      r.Field[i] = static_cast<std::int32_t>(v);
    }
    out.push_back(r);
  }
  return out;
}

inline std::string ShippedFile() { return std::string(VELMORA_DATA_DIR) + "/yyl.dat"; }

// Julian Day Number of a proleptic Gregorian date.
inline long DayNo(int y, int m, int d) {
  // Years are counted from March, which puts the leap day last: January and February become months
  // 10 and 11 of the year before. 2000-01-01 gives a = 1, yy = 6799, mm = 10 and the result
  // 2451545.
  const long a = (14 - m) / 12;
  const long yy = y + 4800 - a;
  const long mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
}

// Inverse of DayNo: b takes off the centuries, e the years within one, and f is the day within a
// year starting in March. mm / 10 is 1 for January and February, which moves them to the next
// year.
inline void DateOf(long jdn, int& y, int& m, int& d) {
  const long a = jdn + 32044;
  const long b = (4 * a + 3) / 146097;
  const long c = a - 146097 * b / 4;
  const long e = (4 * c + 3) / 1461;
  const long f = c - 1461 * e / 4;
  const long mm = (5 * f + 2) / 153;
  d = static_cast<int>(f - (153 * mm + 2) / 5 + 1);
  m = static_cast<int>(mm + 3 - 12 * (mm / 10));
  y = static_cast<int>(100 * b + e - 4800 + mm / 10);
}

struct LunarDate {
  int Year = 0;  // the Gregorian year in which the lunar year began
  int Month = 0;
  bool Leap = false;
  int Day = 0;
  bool operator==(const LunarDate&) const = default;
};

inline std::string ToText(const LunarDate& l) {
  return std::to_string(l.Year) + "." + std::to_string(l.Month) + (l.Leap ? "Leap" : "") + "." +
         std::to_string(l.Day);
}

class Calendar {
 public:
  explicit Calendar(const std::vector<Record>& records) {
    for (const Record& r : records) byYear_[r.Year()] = r;
  }
  const Record* Find(int year) const {
    const auto it = byYear_.find(year);
    return it == byYear_.end() ? nullptr : &it->second;
  }
  // The lunar date of a day, or Year 0 when the records do not reach it.
  LunarDate Of(int y, int m, int d) const {
    const long day = DayNo(y, m, d);
    const Record* r = Find(y);
    // A day before this year's lunar new year belongs to the lunar year that began in the previous
    // Gregorian year.
    if (r && day < DayNo(r->NyYear(), r->NyMonth(), r->NyDay())) r = Find(y - 1);
    if (!r) return {};
    long off = day - DayNo(r->NyYear(), r->NyMonth(), r->NyDay());
    for (int k = 1; k <= 12; ++k) {
      if (off < r->MonthDays(k)) return {r->Year(), k, false, static_cast<int>(off) + 1};
      off -= r->MonthDays(k);
      // The leap month follows the month whose number it repeats. With months of 29 and 30 days
      // and LeapMonth 2, offset 59 leaves 0 here and gives 2Leap.1.
      if (r->LeapMonth() == k) {
        if (off < r->LeapDays()) return {r->Year(), k, true, static_cast<int>(off) + 1};
        off -= r->LeapDays();
      }
    }
    return {};
  }

 private:
  std::map<int, Record> byYear_;
};

}  // namespace yyltest
