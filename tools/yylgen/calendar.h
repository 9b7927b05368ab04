// The lunar calendar built from the astronomical moments: months, their
// numbers and leap months, and the 88-byte year records of the calendar's
// lunar-year file.
#pragma once

#include "formats/yyl_layout.h"
#include "tools/yylgen/sky.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace yylgen {

// The lunar years that the file holds, named by the Gregorian year in which
// each begins. The main window shows the years 1800..3000, and the days of a
// January before its lunar new year belong to the lunar year begun the year
// before, hence 1799. The record of 3001 closes the year 3000: its new year is
// the day on which the last month of 3000 ends, so that the file shows of
// every year it serves that its months run up to the next new year. Nothing
// outside these years is computed: the functions below that take a year throw
// std::out_of_range for any other.
inline constexpr int kFirstYear = 1799;
inline constexpr int kLastYear = 3001;

// A month of the calendar: the civil day it begins on, its number 1..12 and
// whether it is a leap month.
struct LunarMonth {
  DayNo Start = 0;
  int Number = 0;
  bool Leap = false;
};

// A month whose first day in the calendars published at the time differs from
// the modern computation.
struct PublishedException {
  CivilDate Computed;   // first day by the new moon in China Standard Time
  CivilDate Published;  // first day in the calendar of the time
  int LunarYear;        // the Gregorian year in which its lunar year began
  int Month;
  const char* Reason;
};
const std::vector<PublishedException>& PublishedExceptions();

// Memo of the astronomical moments, as civil Julian Dates of China Standard
// Time. Entries are computed on first use, or filled ahead by Preload, which
// spreads the work over worker processes (libnova keeps caches in static
// variables and so cannot be called from several threads).
class Moments {
 public:
  double NewMoon(int k);
  double SolarTerm(int year, int n);
  // Computes every new moon and principal term that the years first..last
  // (within kFirstYear..kLastYear) need, with up to `workers` processes.
  void Preload(int first, int last, int workers);

 private:
  std::map<int, double> moons_;
  std::map<std::pair<int, int>, double> terms_;
};

// Lunation number of the new moon nearest to a day.
int NearestLunation(DayNo d);

// The months from the eleventh month that holds the winter solstice of year
// y - 1 up to the eleventh month that holds the winter solstice of year y; the
// last entry is that closing eleventh month. y lies in kFirstYear..kLastYear + 1,
// the years that the records need.
std::vector<LunarMonth> SuiMonths(int y, Moments& m);

// The record of the lunar year that begins in the Gregorian year y, as the
// lunar-year file holds it (EncodeYylRecord gives its bytes). Throws
// std::runtime_error when the year does not fit the file's layout.
TYylRec BuildYear(int y, Moments& m);

// Checks every row of the exception table against the computation: its
// computed day must be the day of a new moon, and the month it begins must
// carry the row's lunar year and number. Returns a description of the first
// mismatch, or an empty text.
std::string CheckPublishedExceptions(Moments& m);

}  // namespace yylgen
