#include "tools/yylgen/sky.h"

#include "base/civil_days.h"

#include <libnova/earth.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/solar.h>

#include <cmath>

namespace yylgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kArcsec = 1.0 / 3600.0;  // in degrees
constexpr double kJ2000 = 2451545.0;
// The Julian Day Number of day 0 of the day-number pivot, 1 January of the
// year 0 (proleptic Gregorian).
constexpr DayNo kJdnOfDayZero = 1721060;
static_assert(civil::DayNumber(2000, 1, 1) + kJdnOfDayZero == static_cast<DayNo>(kJ2000));

double Wrap180(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r <= -180.0) r += 360.0;
  if (r > 180.0) r -= 360.0;
  return r;
}

double Wrap360(double deg) {
  double r = std::fmod(deg, 360.0);
  return r < 0 ? r + 360.0 : r;
}

// libnova gives the Sun (VSOP87) and the Moon (ELP 2000-82B) referred to the
// fixed ecliptic and equinox of J2000. The calendar needs longitudes of date:
// rigorous precession of ecliptic coordinates from J2000 to the date
// (IAU 1976 angles), which also carries the small tilt of the ecliptic that a
// plain shift of longitude would miss for the Moon's latitude.
void PrecessEclipticFromJ2000(double jde, double& lonDeg, double& latDeg) {
  const double t = (jde - kJ2000) / 36525.0;
  const double eta = (47.0029 - 0.03302 * t + 0.000060 * t * t) * t * kArcsec * kDeg;
  const double bigPi = (174.876384 + (-869.8089 * t + 0.03536 * t * t) * kArcsec) * kDeg;
  const double p = ((5029.0966 + 1.11113 * t - 0.000006 * t * t) * t) * kArcsec * kDeg;
  const double lam = lonDeg * kDeg;
  const double bet = latDeg * kDeg;
  const double a = std::cos(eta) * std::cos(bet) * std::sin(bigPi - lam) - std::sin(eta) * std::sin(bet);
  const double b = std::cos(bet) * std::cos(bigPi - lam);
  const double c = std::cos(eta) * std::sin(bet) + std::sin(eta) * std::cos(bet) * std::sin(bigPi - lam);
  lonDeg = Wrap360((p + bigPi - std::atan2(a, b)) / kDeg);
  latDeg = std::asin(c) / kDeg;
}

double NutationInLongitude(double jde) {
  ln_nutation nut;
  ln_get_nutation(jde, &nut);
  return nut.longitude;
}

// Geometric longitude of date of the Sun, without nutation and aberration;
// also gives the Earth-Sun distance in AU.
double GeometricSolarLongitude(double jde, double& radiusAu) {
  ln_helio_posn sun;
  ln_get_solar_geom_coords(jde, &sun);
  double lon = sun.L;
  double lat = sun.B;
  PrecessEclipticFromJ2000(jde, lon, lat);
  radiusAu = sun.R;
  // The small rotation from the dynamical frame of VSOP87 to FK5.
  return lon - 0.09033 * kArcsec;
}

double SolarLongitudeWithoutNutation(double jde) {
  double r = 1.0;
  const double lon = GeometricSolarLongitude(jde, r);
  return lon - 20.4898 * kArcsec / r;
}

double LunarLongitudeWithoutNutation(double jde) {
  ln_rect_posn moon;
  ln_get_lunar_geo_posn(jde, &moon, 0.0);  // full series
  double lon = std::atan2(moon.Y, moon.X) / kDeg;
  double lat = std::atan2(moon.Z, std::hypot(moon.X, moon.Y)) / kDeg;
  PrecessEclipticFromJ2000(jde, lon, lat);
  // Light time: we see the Moon where it stood about 1.3 s ago; its mean
  // motion is 13.176 degrees a day.
  const double distKm = std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z);
  const double lightDays = distKm / 299792.458 / 86400.0;
  return lon - 13.176358 * lightDays;
}

}  // namespace

DayNo DayNoFromDate(int year, int month, int day) { return civil::DayNumber(year, month, day) + kJdnOfDayZero; }

CivilDate DateFromDayNo(DayNo d) {
  const civil::Ymd c = civil::FromDays(d - kJdnOfDayZero);
  return {static_cast<int>(c.Year), c.Month, c.Day};
}

double DeltaTSeconds(double jd) {
  const double y = 2000.0 + (jd - 2451544.5) / 365.2425;
  if (y < 1700) {
    const double t = y - 1600;
    return 120 - 0.9808 * t - 0.01532 * t * t + t * t * t / 7129;
  }
  if (y < 1800) {
    const double t = y - 1700;
    return 8.83 + 0.1603 * t - 0.0059285 * t * t + 0.00013336 * t * t * t - std::pow(t, 4) / 1174000;
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4) +
           0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4) +
           std::pow(t, 5) / 233174;
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + std::pow(t, 3) / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - std::pow(t, 3) / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

double ApparentSolarLongitude(double jde) {
  return Wrap360(SolarLongitudeWithoutNutation(jde) + NutationInLongitude(jde));
}

double MoonMinusSun(double jde) {
  // Nutation in longitude moves both bodies alike and drops out.
  return Wrap180(LunarLongitudeWithoutNutation(jde) - SolarLongitudeWithoutNutation(jde));
}

double NewMoonJde(int k) {
  // Mean new moon, within about 14 hours of the true one.
  const double T = k / 1236.85;
  double t0 = 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T - 0.000000150 * T * T * T +
              0.00000000073 * T * T * T * T;
  // Secant steps on the elongation, which is smooth and monotonic near zero.
  double f0 = MoonMinusSun(t0);
  double t1 = t0 - f0 / 12.19;
  double f1 = MoonMinusSun(t1);
  for (int i = 0; i < 20 && std::fabs(t1 - t0) > 1e-7; ++i) {
    const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
    t0 = t1;
    f0 = f1;
    t1 = t2;
    f1 = MoonMinusSun(t1);
  }
  return t1;
}

double SolarTermJde(int y, int n) {
  const double target = Wrap360(285.0 + 15.0 * (n - 1));
  double t = static_cast<double>(DayNoFromDate(y, 1, 6)) + (n - 1) * 15.2184;
  for (int i = 0; i < 20; ++i) {
    const double dt = Wrap180(ApparentSolarLongitude(t) - target) / 0.98565;
    t -= dt;
    if (std::fabs(dt) < 1e-7) break;
  }
  return t;
}

double JdeToUt(double jde) { return jde - DeltaTSeconds(jde) / 86400.0; }

DayNo CivilDay(double jdCivil) { return static_cast<DayNo>(std::floor(jdCivil + 0.5)); }

}  // namespace yylgen
