// The generator: its astronomy against published moments, its table of
// months of the published calendars, and that it reproduces the shipped file.
#include "tools/yylgen/calendar.h"
#include "tools/yylgen/sky.h"
#include "tests/tools/command_run.h"
#include "tests/tools/output_checks.h"
#include "tests/yyl/yyl_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

using namespace yylgen;

// hardware_concurrency may return 0 when the number is unknown, so at least two workers are asked
// for.
int Workers() { return static_cast<int>(std::max(2u, std::thread::hardware_concurrency())); }

// The offset of China Standard Time from universal time, in seconds.
constexpr double kCst = 8 * 3600.0;

// Takes a moment in dynamical time through universal time to China Standard Time, still as a
// Julian Date, so that it can be compared with CivilMoment.
double Cst(double jde) { return UtToCivil(JdeToUt(jde), kCst); }

// Julian Dates turn over at noon, so a whole day number means noon and midnight lies 0.5 earlier.
// For 06:59 the fraction added is 419 / 1440, about 0.291.
double CivilMoment(int y, int mo, int d, int h, int mi) {
  return static_cast<double>(DayNoFromDate(y, mo, d)) - 0.5 + (h * 60 + mi) / 1440.0;
}

// Names a lunation by a date near its new moon, which spares the tests the raw index that
// NewMoonJde takes.
int LunationOn(int y, int m, int d) { return NearestLunation(DayNoFromDate(y, m, d)); }

// Julian Day Numbers at known dates, and every day of the file's years and
// a year around them against a day-by-day walk of the calendar.
TEST(YylAstronomy, DayNumbersAreJulianDayNumbers) {
  EXPECT_EQ(DayNoFromDate(2000, 1, 1), 2451545);
  EXPECT_EQ(DayNoFromDate(1858, 11, 17), 2400001);  // modified Julian day 0 begins at its midnight
  EXPECT_EQ(DayNoFromDate(1582, 10, 15), 2299161);  // the first day of the Gregorian calendar
  CivilDate walk{1798, 1, 1};
  for (DayNo d = DayNoFromDate(1798, 1, 1); d <= DayNoFromDate(3002, 12, 31); ++d) {
    const CivilDate c = DateFromDayNo(d);
    ASSERT_TRUE(c.Year == walk.Year && c.Month == walk.Month && c.Day == walk.Day)
        << d << ": " << c.Year << "-" << c.Month << "-" << c.Day;
    ASSERT_EQ(DayNoFromDate(c.Year, c.Month, c.Day), d);
    const bool leap = (walk.Year % 4 == 0 && walk.Year % 100 != 0) || walk.Year % 400 == 0;
    const int length[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (++walk.Day > length[walk.Month - 1]) {
      walk.Day = 1;
      if (++walk.Month > 12) {
        walk.Month = 1;
        ++walk.Year;
      }
    }
  }
}

TEST(YylAstronomy, DeltaTFollowsThePolynomials) {
  EXPECT_NEAR(DeltaTSeconds(2451544.5), 63.86, 0.01);                       // 2000.0
  EXPECT_NEAR(DeltaTSeconds(DayNoFromDate(1900, 1, 1) - 0.5), -2.79, 0.01);  // 1900.0
  EXPECT_NEAR(DeltaTSeconds(DayNoFromDate(1800, 1, 1) - 0.5), 13.72, 0.01);
  // 3.3 is the number of centuries from 1820 to 2150, which gives about 328.5 seconds.
  EXPECT_NEAR(DeltaTSeconds(DayNoFromDate(2150, 1, 1) - 0.5), -20 + 32 * 3.3 * 3.3, 0.1);
}

// The first two cases stay in dynamical time, as their published values do; the others go through
// Cst first. A new moon at 00:03 leaves little room: an error of a few minutes would move it, and
// the month it begins, to the day before.
TEST(YylAstronomy, MomentsAgreeWithPublishedOnesToTheMinute) {
  struct Case {
    const char* What;
    double Computed;  // Julian Date
    double Expected;
  } cases[] = {
      // Dynamical time, as Meeus computes these two in Astronomical Algorithms.
      {"new moon 1977-02-18 03:37:42 TD", NewMoonJde(-283), 2443192.65118},
      {"June solstice 1962-06-21 21:25:08 TD", SolarTermJde(1962, 12), 2437837.39245},
      // China Standard Time.
      {"new moon 2024-01-11 19:57", Cst(NewMoonJde(LunationOn(2024, 1, 11))), CivilMoment(2024, 1, 11, 19, 57)},
      {"new moon 2024-02-10 06:59", Cst(NewMoonJde(LunationOn(2024, 2, 10))), CivilMoment(2024, 2, 10, 6, 59)},
      {"立春 2024-02-04 16:27", Cst(SolarTermJde(2024, 3)), CivilMoment(2024, 2, 4, 16, 27)},
      {"春分 2024-03-20 11:06", Cst(SolarTermJde(2024, 6)), CivilMoment(2024, 3, 20, 11, 6)},
      {"冬至 2024-12-21 17:21", Cst(SolarTermJde(2024, 24)), CivilMoment(2024, 12, 21, 17, 21)},
      // The new moons that decide the disagreements with lunar.
      {"new moon 1933-07-23 00:03", Cst(NewMoonJde(LunationOn(1933, 7, 23))), CivilMoment(1933, 7, 23, 0, 3)},
      {"new moon 1954-11-25 20:30", Cst(NewMoonJde(LunationOn(1954, 11, 25))), CivilMoment(1954, 11, 25, 20, 30)},
      {"new moon 1956-12-02 16:12", Cst(NewMoonJde(LunationOn(1956, 12, 2))), CivilMoment(1956, 12, 2, 16, 12)},
      {"new moon 1978-09-03 00:09", Cst(NewMoonJde(LunationOn(1978, 9, 3))), CivilMoment(1978, 9, 3, 0, 9)},
  };
  // The civil times are given to the minute, so the tolerance is one minute, as a fraction of a
  // day.
  for (const Case& c : cases) EXPECT_NEAR(c.Computed, c.Expected, 1.0 / 1440) << c.What;
}

TEST(YylGenerator, PublishedExceptionsMatchTheComputation) {
  Moments m;
  // An empty text means that no mismatch was found; otherwise the text appears in the failure.
  EXPECT_EQ(CheckPublishedExceptions(m), "");
  for (const PublishedException& e : PublishedExceptions()) {
    // Each is a new moon within minutes of midnight, one day from the published start.
    const double t = m.NewMoon(NearestLunation(DayNoFromDate(e.Computed.Year, e.Computed.Month, e.Computed.Day)));
    // Adding 0.5 makes midnight a whole number, so the distance to the nearest whole number is the
    // signed time from midnight: 00:09 gives 9, 23:51 gives -9.
    const double minutes = (t + 0.5 - std::round(t + 0.5)) * 1440;
    EXPECT_LT(std::fabs(minutes), 16) << e.Reason;
    const long diff = DayNoFromDate(e.Published.Year, e.Published.Month, e.Published.Day) -
                      DayNoFromDate(e.Computed.Year, e.Computed.Month, e.Computed.Day);
    // The published month may begin a day earlier or a day later, so only the size of the
    // difference counts.
    EXPECT_EQ(std::labs(diff), 1) << e.Reason;
  }
}

TEST(YylGenerator, ReproducesTheShippedRecordsForASpreadOfYears) {
  const std::vector<yyltest::Record> shipped = yyltest::ParseRecords(yyltest::ReadBytes(yyltest::ShippedFile()));
  const std::vector<unsigned char> bytes = yyltest::ReadBytes(yyltest::ShippedFile());
  // Has to hold before the loop, which compares at offsets up to the last record.
  ASSERT_EQ(bytes.size(), (3001u - 1799u + 1u) * 88u);
  // The first and last years of the file, years whose months follow the published calendars, such
  // as 1804 and 1914, and years with a new moon close to midnight, such as 1933 and 1978.
  const int years[] = {1799, 1804, 1831, 1841, 1862, 1880, 1895, 1896, 1914, 1916, 1920, 1933, 1954,
                       1978, 2023, 2033, 2057, 2100, 2262, 2417, 2599, 2736, 2880, 3000, 3001};
  Moments m;
  for (int y : years) {
    // Loads the moments for this one year with several workers before BuildYear draws on the same
    // object.
    m.Preload(y, y, Workers());
    const TYylRecordBytes record = EncodeYylRecord(BuildYear(y, m));
    // Records lie in year order without a header: 1804 begins at 5 * 88 = 440.
    const std::size_t at = static_cast<std::size_t>(y - 1799) * std::size_t{88};
    EXPECT_TRUE(std::equal(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at))) << y;
  }
}

TEST(YylGenerator, CommandLineWritesTheShippedRecords) {
  const std::string out = ::testing::TempDir() + "yylgen_test.dat";
  // The paths are quoted for the shell, and the program's standard output is dropped; only its
  // status and its file matter here.
  const std::string cmd = std::string("'") + YYLGEN_EXE + "' '" + out + "' 1799 1803 > /dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::vector<unsigned char> written = yyltest::ReadBytes(out);
  const std::vector<unsigned char> shipped = yyltest::ReadBytes(yyltest::ShippedFile());
  // Removed before the checks, so that a failed one leaves no file behind.
  std::remove(out.c_str());
  // The years 1799 to 1803 make five records. They are the first in the shipped file too, so the
  // comparison below needs no offset.
  ASSERT_EQ(written.size(), 5u * std::size_t{88});
  EXPECT_TRUE(std::equal(written.begin(), written.end(), shipped.begin()));
}

// The generator's default, the years that the calendar uses, writes the
// shipped file byte for byte.
TEST(YylGenerator, DefaultRangeWritesTheShippedFile) {
  const toolstest::ScratchFolder folder;
  const toolstest::CommandResult r = toolstest::RunIn(folder.Path(), YYLGEN_EXE, {"yyl.dat"});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  EXPECT_NE(r.Out.find("wrote 1203 records for 1799..3001"), std::string::npos) << r.Out;
  EXPECT_TRUE(yyltest::ReadBytes(folder / "yyl.dat") == yyltest::ReadBytes(yyltest::ShippedFile()))
      << "regenerate data/yyl.dat with the default range";
  EXPECT_EQ(r.Files, std::vector<std::string>{"yyl.dat"});
}

// yylgen as the checks of an output run it: three years past the table of
// published months, which a run from before 1929 checks first at length.
toolstest::Generator Yylgen() {
  const std::string shipped = toolstest::ReadAll(yyltest::ShippedFile());
  return {YYLGEN_EXE, [](const std::string& out) { return std::vector<std::string>{out, "2023", "2025"}; },
          shipped.substr((2023 - 1799) * 88, 3 * 88)};
}

TEST(YylGenerator, FailedWriteKeepsThePreviousFile) { toolstest::ExpectFailedWriteKeepsThePreviousFile(Yylgen()); }

TEST(YylGenerator, RefusesAnOutputThatIsNoRegularFile) { toolstest::ExpectOutputsThatAreNoFileRefused(Yylgen()); }

TEST(YylGenerator, RenewsTheFileInPlace) { toolstest::ExpectFileRenewedInPlace(Yylgen()); }

TEST(YylGenerator, RefusesAFileThatTheUserMayNotWrite) { toolstest::ExpectReadOnlyFileRefused(Yylgen()); }

// Years outside the calendar's are refused at once, before the output is
// looked at: the file there stays as it was and nothing is written beside it.
TEST(YylGenerator, RefusesYearsOutsideTheCalendarBeforeTheOutputIsTouched) {
  const std::vector<std::vector<std::string>> cases = {
      {"out.dat", "1798", "1800"},
      {"out.dat", "3000", "3002"},
      {"out.dat", "0", "0"},
      {"out.dat", "100000000", "100000001"},
      {"out.dat", "2147483646", "2147483647"},
      {"out.dat", "-2147483648", "-2147483647"},
      {"out.dat", "-2147483648", "2147483647"},
      {"--near-midnight", "1", "5", "10"},
      {"--near-midnight", "2147483646", "2147483647", "10"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(args[1] + " " + args[2]);
    const toolstest::ScratchFolder folder;
    toolstest::WriteFile(folder / "out.dat", toolstest::kPreviousFile);
    toolstest::RunLimits limits;
    limits.Seconds = toolstest::kRefusalSeconds;
    const toolstest::CommandResult r = toolstest::RunIn(folder.Path(), YYLGEN_EXE, args, limits);
    EXPECT_EQ(r.Exit, 2) << r.Out << r.Err;
    EXPECT_NE(r.Err.find("are not all within 1799..3001"), std::string::npos) << r.Err;
    EXPECT_TRUE(toolstest::ReadAll(folder / "out.dat") == toolstest::kPreviousFile) << "the file was changed";
    EXPECT_EQ(r.Files, std::vector<std::string>{"out.dat"}) << toolstest::Listing(r.Files);
  }
}

// The calculation itself takes no year beyond the file: at the ends of an int
// its day numbers would overflow.
TEST(YylGenerator, CalculationRefusesYearsOutsideTheFile) {
  Moments m;
  EXPECT_THROW(m.Preload(1798, 1800, 1), std::out_of_range);
  EXPECT_THROW(m.Preload(INT_MAX - 1, INT_MAX, 1), std::out_of_range);
  EXPECT_THROW(m.Preload(INT_MIN, INT_MIN + 1, 1), std::out_of_range);
  EXPECT_THROW(BuildYear(3002, m), std::out_of_range);
  EXPECT_THROW(SuiMonths(1798, m), std::out_of_range);
  EXPECT_THROW(SuiMonths(3003, m), std::out_of_range);
  EXPECT_THROW(SuiMonths(INT_MAX, m), std::out_of_range);
  EXPECT_THROW(BuildYear(INT_MIN, m), std::out_of_range);  // would take for ever
}

// Help is answered with the usage; anything else that the generator does not
// take is refused with it, and nothing is ever written, least of all a file
// named like an option.
TEST(YylGenerator, CommandLineAnswersHelpAndRefusesWhatItDoesNotTake) {
  // Each row runs in an empty folder of its own, so a stray out.dat would be noticed. Help wins
  // even after a complete set of arguments, while a lone year, a fourth argument or a word in
  // place of a year is refused with status 2.
  toolstest::ExpectUsageCases(YYLGEN_EXE, "yylgen",
                              "usage: yylgen <out-file> [first-year last-year]", {
      {{"--help"}, 0},
      {{"-h"}, 0},
      {{"out.dat", "1800", "1801", "--help"}, 0},
      {{}, 2},
      {{"--bogus"}, 2},
      {{"-o", "out.dat"}, 2},
      {{"out.dat", "-x"}, 2},
      {{"-"}, 2},
      {{"--out.dat"}, 2},
      {{"-5", "1800", "1801"}, 2},
      {{"out.dat", "1800"}, 2},
      {{"out.dat", "1800", "1801", "1802"}, 2},
      {{"out.dat", "1800", "next"}, 2},
      {{"--near-midnight", "1900", "1901"}, 2},
      {{"--near-midnight", "1900", "1901", "soon"}, 2},
  });
}

}  // namespace
