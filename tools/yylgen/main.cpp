// yylgen: writes the calendar's lunar-year file; see kUsage. The file is put
// in place whole or not at all (tools/replace_file.h).
#include "tools/command_line.h"
#include "tools/replace_file.h"
#include "tools/yylgen/calendar.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using namespace yylgen;

namespace {

// The years 1799..3001 are written out in this text and have to follow kFirstYear and kLastYear
// when those change.
constexpr const char* kUsage =
    "usage: yylgen <out-file> [first-year last-year]\n"
    "         writes the lunar-year records of those years within 1799..3001, the\n"
    "         years that the calendar uses, all of them by default\n"
    "       yylgen --near-midnight <first-year> <last-year> <minutes>\n"
    "         lists the new moons and principal terms of those years that fall\n"
    "         within that many minutes of midnight, China Standard Time, with the\n"
    "         times in Beijing local mean time, for judging the published calendars\n"
    "       yylgen --help\n";

// The whole text has to be one number: "5x" fails because parsing stops before its end, and a
// negative number or "nan" fails the comparison with 0. A fraction such as "2.5" is accepted.
bool IsMinutes(const std::string& Text) {
  double v = 0;
  const char* end = Text.data() + Text.size();
  const auto [at, ec] = std::from_chars(Text.data(), end, v);
  return !Text.empty() && ec == std::errc() && at == end && v >= 0;
}

// The years of the file, in order; otherwise says why not on standard error.
bool YearsTaken(int first, int last) {
  // Checked here because Preload tests only that both years lie within the limits, not their
  // order.
  if (first > last) {
    std::fprintf(stderr, "yylgen: empty range of years\n");
    return false;
  }
  if (first < kFirstYear || last > kLastYear) {
    std::fprintf(stderr, "yylgen: the years %d..%d are not all within %d..%d, the years of the calendar\n", first,
                 last, kFirstYear, kLastYear);
    return false;
  }
  return true;
}

int Workers() {
  const unsigned n = std::thread::hardware_concurrency();
  // hardware_concurrency may return 0 when the number is unknown; 4 workers are used then.
  return n == 0 ? 4 : static_cast<int>(n);
}

std::string Clock(double jdCivil) {
  const DayNo d = CivilDay(jdCivil);
  const CivilDate c = DateFromDayNo(d);
  // A Julian Date turns at noon, so half a day is added to count from midnight. A moment 0.25 past
  // its day number gives 0.75 * 86400 = 64800 seconds, printed as 18:00:00.
  const double sec = std::round((jdCivil + 0.5 - static_cast<double>(d)) * 86400.0);
  const int s = static_cast<int>(sec);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day, s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// Minutes from the nearest midnight to the moment, negative before it.
double MinutesFromMidnight(double jdCivil) {
  const double f = jdCivil + 0.5 - std::floor(jdCivil + 0.5);
  // The second half of the day counts back from the coming midnight: 00:05 gives +5, 23:55 gives
  // -5, and noon gives -720.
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
  // The nearest lunations can lie up to about half a month outside the years asked for, so the
  // list may begin or end with a new moon of a neighbouring year.
  const int k0 = NearestLunation(DayNoFromDate(first, 1, 1));
  const int k1 = NearestLunation(DayNoFromDate(last, 12, 31));
  for (int k = k0; k <= k1; ++k) {
    const double t = m.NewMoon(k);
    const double off = MinutesFromMidnight(t);
    if (std::fabs(off) > minutes) continue;
    // For example, 00:10:00 in UTC+8 is 23:55:40 of the day before in Beijing local mean time, so
    // the month would begin a day earlier by that reckoning.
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
      // A term close to midnight matters only beside a month boundary, where a shift of one day
      // can put it into another month and so move a leap month. The neighbours are tried as well
      // because NearestLunation is an estimate. The days are those of the modern new moons,
      // without the published exceptions.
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
  const tools::CommandLine args = tools::ParseCommandLine(argc, argv, {"--near-midnight"});
  if (args.Help) return tools::ShowUsage(kUsage);
  if (!args.Refused.empty()) return tools::ShowUsage(kUsage, "yylgen: unknown option " + args.Refused);
  const std::vector<std::string>& op = args.Operands;
  try {
    if (!args.Options.empty()) {
      // The option may be given once only, and its operands are checked before stoi and stod read
      // them.
      if (args.Options.size() != 1 || op.size() != 3 || !tools::IsInteger(op[0]) || !tools::IsInteger(op[1]) ||
          !IsMinutes(op[2]))
        return tools::ShowUsage(kUsage, "yylgen: --near-midnight takes two years and a number of minutes");
      const int first = std::stoi(op[0]);
      const int last = std::stoi(op[1]);
      if (!YearsTaken(first, last)) return 2;
      return NearMidnight(first, last, std::stod(op[2]));
    }
    // Two operands are refused, since a first year without a last one gives no range.
    if (op.size() != 1 && op.size() != 3)
      return tools::ShowUsage(kUsage, "yylgen: give the file to write, and either no years or two");
    if (!tools::IsPath(op[0])) return tools::ShowUsage(kUsage, "yylgen: no file to write: " + op[0]);
    if (op.size() == 3 && (!tools::IsInteger(op[1]) || !tools::IsInteger(op[2])))
      return tools::ShowUsage(kUsage, "yylgen: the years are whole numbers");
    const std::string& outPath = op[0];
    const int first = op.size() == 3 ? std::stoi(op[1]) : kFirstYear;
    const int last = op.size() == 3 ? std::stoi(op[2]) : kLastYear;
    if (!YearsTaken(first, last)) return 2;
    // Refused before the computation: an output that no file may replace.
    tools::ReplacementTarget(outPath);
    const auto start = std::chrono::steady_clock::now();
    Moments m;
    m.Preload(first, last, Workers());
    // The rows of the table end in 1920, so later ranges skip the check. When it runs, it covers
    // every row, also those outside the range asked for; moments that Preload did not fill are
    // then computed in this process.
    if (first <= 1929) {
      const std::string bad = CheckPublishedExceptions(m);
      if (!bad.empty()) {
        std::fprintf(stderr, "yylgen: exception table: %s\n", bad.c_str());
        return 1;
      }
    }
    // All records are collected before the file is touched, so a year that BuildYear refuses
    // leaves an existing file as it was. The full range is 1203 records of 88 bytes, 105864 bytes
    // in all.
    std::vector<unsigned char> bytes;
    for (int y = first; y <= last; ++y) {
      // Records are appended in the order of the years without gaps, so the record of year y
      // begins at (y - first) * 88.
      const TYylRecordBytes record = EncodeYylRecord(BuildYear(y, m));
      bytes.insert(bytes.end(), record.begin(), record.end());
    }
    tools::ReplaceFile(outPath, bytes);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("yylgen: wrote %d records for %d..%d to %s in %.1f s\n", last - first + 1, first, last, outPath.c_str(), secs);
    return 0;
  } catch (const std::exception& e) {
    // Failures of the workers, the calendar and the file replacement all arrive here as exceptions
    // and end with status 1; a refused range of years returns 2.
    std::fprintf(stderr, "yylgen: %s\n", e.what());
    return 1;
  }
}
