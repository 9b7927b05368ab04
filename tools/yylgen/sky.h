// Astronomy for the lunar calendar: the moments of the solar terms and of the
// new moons, from the VSOP87 solar and ELP 2000-82B lunar theories of libnova.
#pragma once

#include <cstdint>

namespace yylgen {

// Days are Julian Day Numbers of the civil calendar: the day that runs from
// local midnight to midnight and whose noon has that Julian Date.
using DayNo = std::int64_t;

struct CivilDate {
  int Year;
  int Month;
  int Day;
};

// Conversions on the day-number pivot of base/civil_days.h, shifted to Julian
// Day Numbers; month 1..12.
DayNo DayNoFromDate(int year, int month, int day);
CivilDate DateFromDayNo(DayNo d);

// TT minus UT in seconds at the Julian Date jd, from the polynomial expressions
// of Espenak and Meeus (valid -1999..3000; their long-term parabola beyond).
double DeltaTSeconds(double jd);

// Apparent geocentric ecliptic longitude of the Sun in degrees at the
// dynamical time jde: VSOP87 referred to the ecliptic and equinox of date,
// with nutation in longitude and annual aberration.
double ApparentSolarLongitude(double jde);

// Apparent longitude of the Moon minus that of the Sun, in degrees, in the
// range (-180, 180], at the dynamical time jde.
double MoonMinusSun(double jde);

// The true new moon of lunation k (k = 0 is the new moon of 2000-01-06), as a
// Julian Date of dynamical time.
double NewMoonJde(int k);

// The solar term n (1 = 小寒 ... 24 = 冬至) of the Gregorian year y as a
// Julian Date of dynamical time.
double SolarTermJde(int y, int n);

// Dynamical time to universal time; universal time to a civil clock.
double JdeToUt(double jde);
// The civil Julian Date at the given offset from universal time in seconds.
inline double UtToCivil(double jdUt, double offsetSeconds) { return jdUt + offsetSeconds / 86400.0; }
// The civil day that holds the civil Julian Date jd.
DayNo CivilDay(double jdCivil);

}  // namespace yylgen
