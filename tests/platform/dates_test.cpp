/*
 * Checks the conversion between calendar dates, times and the serial number that holds both, then
 * the clock functions, and last the text of a time in several locales. Day 0 is 1899-12-30; the
 * integer part counts days and the size of the fraction is the time of day, also for negative
 * values. The replaceable clock and the locale outlive a single test, so the tests that set them
 * also set them again at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/dates.h"
#include "platform/testing.h"

namespace {

// One date with its expected serial number and weekday, where 1 is Sunday and 7 is Saturday: day
// 0, 1899-12-30, was a Saturday.
struct DateCase {
  int y, m, d;
  double serial;
  int dayOfWeek;
};

TEST(PlatformDates, EncodeDecodeAndDayOfWeekAtTheEdges) {
  const DateCase cases[] = {
      {1899, 12, 30, 0, 7},       {1899, 12, 31, 1, 1},       {1900, 1, 1, 2, 2},
      {1899, 12, 29, -1, 6},      {1, 1, 1, -693593, 2},      {9999, 12, 31, 2958465, 6},
      {2000, 2, 29, 36585, 3},    {2023, 12, 25, 45285, 2},   {1800, 1, 1, -36522, 4},
      {3000, 12, 31, 402133, 4},  {1582, 10, 15, -115858, 6}, {2024, 3, 1, 45352, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
    const TDateTime v = EncodeDate(c.y, c.m, c.d);
    EXPECT_EQ(v, c.serial);
    uint16_t y = 0, m = 0, d = 0;
    DecodeDate(v, y, m, d);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(m, c.m);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(DayOfWeek(v), c.dayOfWeek);
    // The time of day is the fraction's size, also before 1899-12-30.
    const TDateTime evening = v < 0 ? v - 0.75 : v + 0.75;
    // For day -1 the evening is -1.75, still 1899-12-29 at 18:00. Adding 0.75 there would give
    // -0.25, which is day 0 at 06:00.
    EXPECT_EQ(DayOfWeek(evening), c.dayOfWeek);
    DecodeDate(evening, y, m, d);
    EXPECT_EQ(d, c.d);
    uint16_t h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(evening, h, n, s, ms);
    EXPECT_EQ(h, 18);
  }
}

// Every day of the years 1..9999 one after the other, with the months of a
// plain table: the serial numbers follow on from 0001-01-01 (-693593, a
// Monday), each decodes to its date and the weekdays run round.
TEST(PlatformDates, EveryDayOfTheYearsOneTo9999) {
  // Entry 0 is a filler, so that the month number can be the index.
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int64_t serial = -693593;
  int weekday = 2;
  for (int y = 1; y <= 9999; ++y) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    ASSERT_EQ(IsLeapYear(y), leap) << y;
    for (int m = 1; m <= 12; ++m) {
      const int last = m == 2 && leap ? 29 : kDays[m];
      // Serial number and weekday advance with each day and are not reset at a new month or year,
      // so an error in any month's length shows on the next day. The weekday runs from 7 back to 1
      // through weekday % 7 + 1.
      for (int d = 1; d <= last; ++d, ++serial, weekday = weekday % 7 + 1) {
        const TDateTime v = EncodeDate(y, m, d);
        // Uses ASSERT so that the first wrong day ends the test; an offset would otherwise be
        // reported for up to 3,652,059 days.
        ASSERT_EQ(v, static_cast<TDateTime>(serial)) << y << "-" << m << "-" << d;
        uint16_t yy = 0, mm = 0, dd = 0;
        DecodeDate(v, yy, mm, dd);
        ASSERT_TRUE(yy == y && mm == m && dd == d) << serial << " gives " << yy << "-" << mm << "-" << dd;
        ASSERT_EQ(DayOfWeek(v), weekday) << y << "-" << m << "-" << d;
      }
      // The day after the month's last must be refused and not carried into the next month, as
      // with 2023-02-29 or 2024-02-30.
      ASSERT_THROW(EncodeDate(y, m, last + 1), EConvertError) << y << "-" << m << "-" << last + 1;
    }
  }
  EXPECT_EQ(serial, 2958466);  // one past 9999-12-31
}

TEST(PlatformDates, EncodeDateRejectsOutOfRange) {
  // Each row has one part out of range. 1900-02-29 is refused because a century year is a leap
  // year only when 400 divides it, while 2000-02-29 is accepted below.
  const int bad[][3] = {{0, 1, 1},   {10000, 1, 1}, {2023, 0, 1},  {2023, 13, 1}, {2023, 1, 0},
                        {2023, 1, 32}, {2023, 2, 29}, {1900, 2, 29}, {2023, 4, 31}, {-1, 1, 1}};
  for (const auto& b : bad) EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError) << b[0] << "-" << b[1] << "-" << b[2];
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(PlatformDates, EncodeTimeRangesAndDecoding) {
  const int bad[][4] = {{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, -1, 0, 0}};
  for (const auto& b : bad) EXPECT_THROW(EncodeTime(b[0], b[1], b[2], b[3]), EConvertError) << b[0] << ":" << b[1];
  // The last row is the latest time that can be encoded; it must stay below 1.0, or adding it to a
  // date would give the next day.
  const int good[][4] = {{0, 0, 0, 0}, {8, 0, 0, 0}, {12, 30, 15, 250}, {23, 59, 59, 999}};
  for (const auto& g : good) {
    const TDateTime t = EncodeTime(g[0], g[1], g[2], g[3]);
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1.0);
    uint16_t h, n, s, ms;
    // Decodes the time with a date added. The large integer part leaves the fraction fewer bits,
    // and the milliseconds must still come back exactly.
    DecodeTime(EncodeDate(2023, 6, 1) + t, h, n, s, ms);
    EXPECT_EQ(h, g[0]);
    EXPECT_EQ(n, g[1]);
    EXPECT_EQ(s, g[2]);
    EXPECT_EQ(ms, g[3]);
  }
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
}

TEST(PlatformDates, LeapYears) {
  // Covers the three rules: 2024 divides by 4, 1900 and 2100 are centuries not divisible by 400,
  // and 2000 and 2400 are.
  const struct {
    int year;
    bool leap;
  } cases[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}, {4, true}, {1, false}};
  for (const auto& c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(PlatformDates, ReplaceableClockDrivesDateTimeAndNow) {
  const TDateTime moment = EncodeDate(2024, 2, 29) + EncodeTime(13, 45, 30, 0);
  SetClockForTesting([moment] { return moment; });
  EXPECT_EQ(Now(), moment);
  EXPECT_EQ(Date(), EncodeDate(2024, 2, 29));
  // Compared with a tolerance, because taking the day off a combined value leaves rounding in the
  // fraction; 1e-9 of a day is under a tenth of a millisecond.
  EXPECT_NEAR(Time(), EncodeTime(13, 45, 30, 0), 1e-9);
  // An empty function brings back the system clock. Without this, later tests would go on seeing
  // the fixed moment.
  SetClockForTesting({});
  const TDateTime real = Now();
  EXPECT_GT(real, EncodeDate(2020, 1, 1));
  EXPECT_LT(real, EncodeDate(2200, 1, 1));
}

// With the replaceable clock at a known moment, Date() is that day at 00:00
// and Time() its time of day, before 1899-12-30 too, where the day is the
// integer part and the time of day the fraction's size.
TEST(PlatformDates, DateAndTimeOfKnownMoments) {
  const struct {
    const char* what;
    TDateTime now, date, time;
  } cases[] = {
      {"2024-02-29 13:45:30", EncodeDateTime(2024, 2, 29, 13, 45, 30, 0), EncodeDate(2024, 2, 29),
       EncodeTime(13, 45, 30, 0)},
      {"1899-12-30 06:00, day 0", 0.25, 0, 0.25},
      {"1899-12-29 06:00", EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), EncodeDate(1899, 12, 29), 0.25},
      {"1800-01-01 18:00", EncodeDateTime(1800, 1, 1, 18, 0, 0, 0), EncodeDate(1800, 1, 1), 0.75},
      {"0001-01-01 12:00", EncodeDateTime(1, 1, 1, 12, 0, 0, 0), EncodeDate(1, 1, 1), 0.5},
      {"9999-12-31 23:59:59", EncodeDateTime(9999, 12, 31, 23, 59, 59, 0), EncodeDate(9999, 12, 31),
       EncodeTime(23, 59, 59, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock refers to an element of cases, so it must not stay set once that array is gone;
    // the call after the loop clears it.
    SetClockForTesting([&c] { return c.now; });
    // For 1899-12-29 06:00 the clock gives -1.25 and Date() must give -1. Rounding down would give
    // -2, the day before.
    EXPECT_EQ(Date(), c.date);
    EXPECT_NEAR(Time(), c.time, 1e-9);
    uint16_t y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    DecodeDate(Date(), y1, m1, d1);
    DecodeDate(c.now, y2, m2, d2);
    EXPECT_TRUE(y1 == y2 && m1 == m2 && d1 == d2) << y1 << "-" << m1 << "-" << d1;
  }
  SetClockForTesting({});
}

// On the system clock Date() is today's local date.
TEST(PlatformDates, SystemClockDateIsTodaysLocalDate) {
  for (int attempt = 0; attempt < 3; ++attempt) {  // a midnight in between tries again
    const std::time_t before = std::time(nullptr);
    const TDateTime d = Date();
    const TDateTime t = Time();
    const std::time_t after = std::time(nullptr);
    std::tm local{};
    localtime_r(&before, &local);
    std::tm localAfter{};
    localtime_r(&after, &localAfter);
    // The day changed between the two readings, so d and t may belong to different days and cannot
    // be compared with either.
    if (local.tm_mday != localAfter.tm_mday) continue;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions.
    EXPECT_EQ(d, EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // The two seconds allow for the time between the calls and for std::time dropping the part of
    // a second.
    EXPECT_NEAR(t * 86400.0, seconds, 2.0);
    return;
  }
  FAIL() << "midnight three times in a row";
}

TEST(PlatformDates, DateWithTimeDecodesToItsPartsOnBothSidesOf1899) {
  struct Case {
    int32_t y, m, d, h, n, s;
  } const cases[] = {
      {1800, 1, 1, 0, 0, 1}, {1899, 12, 29, 23, 59, 1}, {1899, 12, 30, 0, 0, 1},
      {1899, 12, 31, 12, 5, 1}, {2024, 3, 15, 13, 5, 1}, {3000, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    // The first case is -36522 minus one second, about -36522.0000116: a very small fraction that
    // must still decode to 00:00:01 on the same day.
    const TDateTime v = EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, 0);
    uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(v, y, m, d);
    DecodeTime(v, h, n, s, ms);
    EXPECT_EQ((std::array<int32_t, 6>{y, m, d, h, n, s}), (std::array<int32_t, 6>{c.y, c.m, c.d, c.h, c.n, c.s}))
        << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_THROW(EncodeDateTime(2024, 3, 15, 24, 0, 1, 0), EConvertError);
  // The year 2024 is a leap year, so February has 29 days and the 30th is refused.
  EXPECT_THROW(EncodeDateTime(2024, 2, 30, 8, 0, 1, 0), EConvertError);
}

// TimeToStr follows the current locale, so each test sets one before it formats. TearDown also
// runs after a failed check, which keeps a test's locale from reaching the next suite.
class PlatformTimeText : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* lang = std::getenv("LANG");
    saved_ = lang != nullptr ? lang : "";
  }
  void TearDown() override { testing_driver::SetLocaleForTesting(""); }
  std::string saved_;
};

TEST_F(PlatformTimeText, TwentyFourHourLocaleShowsSecondsAndNoZone) {
  testing_driver::SetLocaleForTesting("zh_CN");  // long format "t HH:mm:ss"
  EXPECT_EQ(TimeToStr(EncodeTime(14, 5, 9, 0)), "14:05:09");
  EXPECT_EQ(TimeToStr(EncodeTime(0, 0, 0, 0)), "00:00:00");
  // The milliseconds are cut off and not rounded, as rounding would turn the time into midnight.
  // The date part does not appear in the text.
  EXPECT_EQ(TimeToStr(EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999)), "23:59:59");
}

TEST_F(PlatformTimeText, TwelveHourLocaleShowsItsMark) {
  testing_driver::SetLocaleForTesting("en_US");  // long format "h:mm:ss AP t"
  EXPECT_EQ(TimeToStr(EncodeTime(16, 5, 10, 0)), "4:05:10 PM");
  EXPECT_EQ(TimeToStr(EncodeTime(14, 5, 9, 0)), "2:05:09 PM");
  EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 9, 0)), "9:05:09 AM");
  // Midnight and noon both show 12 and differ only in the mark. The hour has no leading zero,
  // while minutes and seconds keep theirs.
  EXPECT_EQ(TimeToStr(EncodeTime(0, 0, 0, 0)), "12:00:00 AM");
  EXPECT_EQ(TimeToStr(EncodeTime(12, 0, 0, 0)), "12:00:00 PM");
}

TEST_F(PlatformTimeText, ChineseTwelveHourMarkIsGb2312) {
  testing_driver::SetLocaleForTesting("zh_SG");  // long format "t APh:mm:ss"
  const AnsiString pm = TimeToStr(EncodeTime(14, 5, 9, 0));
  EXPECT_EQ(pm, "下午2:05:09");
  // The literal is split because a hex escape takes in all hex digits that follow, so the 2 of the
  // time would otherwise become part of the last byte.
  EXPECT_EQ(pm, "\xCF\xC2\xCE\xE7" "2:05:09");  // 下午 in GB2312 bytes
  EXPECT_EQ(TimeToStr(EncodeTime(9, 5, 9, 0)), "上午9:05:09");
}

// Long formats that put the zone in brackets ("APh:mm:ss [t]") or that open
// with the day period of the newer locale data ("Bh:mm:ss [t]", which Qt does
// not know) still give the time with its mark and nothing else.
TEST_F(PlatformTimeText, BracketedZoneAndDayPeriodFormats) {
  const struct {
    const char* locale;
    int h, m, s;
    const char* expected;
  } cases[] = {
      {"zh_HK", 16, 5, 10, "下午4:05:10"}, {"zh_HK", 9, 5, 9, "上午9:05:09"},
      {"zh_TW", 16, 5, 10, "下午4:05:10"}, {"zh_TW", 9, 5, 9, "上午9:05:09"},
      {"zh_TW", 0, 0, 0, "上午12:00:00"},
  };
  for (const auto& c : cases) {
    // Set again for each row, since the rows change from one locale to another.
    testing_driver::SetLocaleForTesting(c.locale);
    EXPECT_EQ(TimeToStr(EncodeTime(c.h, c.m, c.s, 0)), c.expected) << c.locale << " " << c.h << ":" << c.m;
  }
}

}  // namespace
