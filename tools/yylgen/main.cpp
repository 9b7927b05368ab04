// yylgen: writes the calendar's lunar-year file.
//
//   yylgen <out-file> [first-year last-year]   records for 1799..3001 by default
//   yylgen --near-midnight <first-year> <last-year> <minutes>
//       lists the new moons and principal terms of those years that fall
//       within that many minutes of midnight, China Standard Time, with the
//       times in Beijing local mean time, for judging the published calendars.
#include "tools/yylgen/calendar.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>

using namespace yylgen;

namespace {

int Workers() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 4 : static_cast<int>(n);
}

std::string Clock(double jdCivil) {
  const DayNo d = CivilDay(jdCivil);
  const CivilDate c = DateFromDayNo(d);
  const double sec = std::round((jdCivil + 0.5 - static_cast<double>(d)) * 86400.0);
  const int s = static_cast<int>(sec);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day, s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// Minutes from the nearest midnight to the moment, negative before it.
double MinutesFromMidnight(double jdCivil) {
  const double f = jdCivil + 0.5 - std::floor(jdCivil + 0.5);
  return (f < 0.5 ? f : f - 1.0) * 1440.0;
}

bool IsException(DayNo computed) {
  for (const PublishedException& e : PublishedExceptions())
    if (DayNoFromDate(e.Computed.Year, e.Computed.Month, e.Computed.Day) == computed) return true;
  return false;
}

int NearMidnight(int first, int last, double minutes) {
  Moments m;
  m.Preload(first, last, Workers());
  // Beijing local mean time, 116 deg 25 min E, is 14 min 20 s behind UTC+8.
  const double beijing = -(14 * 60 + 20) / 86400.0;
  std::printf("new moons (UTC+8 | Beijing local mean time | minutes from midnight)\n");
  const int k0 = NearestLunation(DayNoFromDate(first, 1, 1));
  const int k1 = NearestLunation(DayNoFromDate(last, 12, 31));
  for (int k = k0; k <= k1; ++k) {
    const double t = m.NewMoon(k);
    const double off = MinutesFromMidnight(t);
    if (std::fabs(off) > minutes) continue;
    const bool dayDiffers = CivilDay(t) != CivilDay(t + beijing);
    std::printf("  %s | %s | %+6.2f%s%s\n", Clock(t).c_str(), Clock(t + beijing).c_str(), off,
                dayDiffers ? "  Beijing day differs" : "", IsException(CivilDay(t)) ? "  IN TABLE" : "");
  }
  std::printf("principal terms on a month's first day or the day before it\n");
  for (int y = first; y <= last; ++y) {
    for (int n = 2; n <= 24; n += 2) {
      const double t = m.SolarTerm(y, n);
      const double off = MinutesFromMidnight(t);
      if (std::fabs(off) > minutes) continue;
      const DayNo d = CivilDay(t);
      const int k = NearestLunation(d);
      bool edge = false;
      for (int j = k - 1; j <= k + 1; ++j) {
        const DayNo s = CivilDay(m.NewMoon(j));
        edge = edge || d == s || d + 1 == s;
      }
      if (edge) std::printf("  term %2d %s  %+6.2f\n", n, Clock(t).c_str(), off);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 5 && std::string(argv[1]) == "--near-midnight")
      return NearMidnight(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]));
    if (argc != 2 && argc != 4) {
      std::fprintf(stderr, "usage: %s <out-file> [first-year last-year]\n"
                           "       %s --near-midnight <first-year> <last-year> <minutes>\n", argv[0], argv[0]);
      return 2;
    }
    const int first = argc == 4 ? std::atoi(argv[2]) : 1799;
    const int last = argc == 4 ? std::atoi(argv[3]) : 3001;
    if (first > last) {
      std::fprintf(stderr, "yylgen: empty range of years\n");
      return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    Moments m;
    m.Preload(first, last, Workers());
    if (first <= 1929) {
      const std::string bad = CheckPublishedExceptions(m);
      if (!bad.empty()) {
        std::fprintf(stderr, "yylgen: exception table: %s\n", bad.c_str());
        return 1;
      }
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
      std::perror(argv[1]);
      return 1;
    }
    for (int y = first; y <= last; ++y) {
      const TYylRecordBytes bytes = EncodeYylRecord(BuildYear(y, m));
      if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
        std::perror(argv[1]);
        std::fclose(out);
        return 1;
      }
    }
    if (std::fclose(out) != 0) {
      std::perror(argv[1]);
      return 1;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("yylgen: wrote %d records for %d..%d to %s in %.1f s\n", last - first + 1, first, last, argv[1], secs);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "yylgen: %s\n", e.what());
    return 1;
  }
}
