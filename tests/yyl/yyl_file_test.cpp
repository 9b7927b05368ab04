// The shipped lunar-year file: its layout, what the main window requires of
// every record, and lunar new years that everybody knows.
#include "tests/yyl/yyl_reader.h"

#include <gtest/gtest.h>

#include <set>

namespace yyltest {
namespace {

// Both years are included, so the file holds 3001 - 1799 + 1 = 1203 records.
constexpr int kFirstYear = 1799;
constexpr int kLastYear = 3001;

// Reads the shipped file anew for each test. The raw bytes are kept beside the parsed records
// because the exact file size can only be checked on them.
class YylFile : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes_ = ReadBytes(ShippedFile());
    records_ = ParseRecords(bytes_);
  }
  std::vector<unsigned char> bytes_;
  std::vector<Record> records_;
};

TEST_F(YylFile, HoldsOneWholeRecordPerYearInAscendingOrder) {
  // 1203 records of 88 bytes make 105864 bytes. A wrong size ends the test here, since the loop
  // below would not notice years missing at the end.
  ASSERT_EQ(bytes_.size(), static_cast<std::size_t>(kLastYear - kFirstYear + 1) * 88);
  for (std::size_t i = 0; i < records_.size(); ++i) {
    EXPECT_EQ(records_[i].Year(), kFirstYear + static_cast<int>(i));
    EXPECT_EQ(records_[i].Field[1], 0) << records_[i].Year();
    EXPECT_EQ(records_[i].Field[2], 0) << records_[i].Year();
  }
}

TEST_F(YylFile, NewYearIsAValidDateOfItsYearAfterJanuaryEleventh) {
  for (const Record& r : records_) {
    SCOPED_TRACE(r.Year());
    EXPECT_EQ(r.NyYear(), r.Year());
    int y = 0, m = 0, d = 0;
    // Turning the date into a day number and back exposes impossible dates: February 30 would come
    // back as a day in March and no longer match.
    DateOf(DayNo(r.NyYear(), r.NyMonth(), r.NyDay()), y, m, d);
    EXPECT_TRUE(y == r.NyYear() && m == r.NyMonth() && d == r.NyDay()) << "not a valid date";
    EXPECT_GT(DayNo(r.NyYear(), r.NyMonth(), r.NyDay()), DayNo(r.Year(), 1, 11));
    // The new moon after the solstice's month: from January 20 to February 21.
    EXPECT_GE(DayNo(r.NyYear(), r.NyMonth(), r.NyDay()), DayNo(r.Year(), 1, 20));
    EXPECT_LE(DayNo(r.NyYear(), r.NyMonth(), r.NyDay()), DayNo(r.Year(), 2, 21));
    EXPECT_EQ(r.NyHour(), 0);  // in particular never the not-found mark -100
    EXPECT_EQ(r.Field[7], 0);
  }
}

TEST_F(YylFile, MonthsHaveTwentyNineOrThirtyDays) {
  for (const Record& r : records_) {
    SCOPED_TRACE(r.Year());
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(r.MonthDays(k) == 29 || r.MonthDays(k) == 30) << "month " << k;
    EXPECT_GE(r.LeapMonth(), 0);
    EXPECT_LE(r.LeapMonth(), 12);
    // A year without a leap month must also carry zero leap days, so the two fields cannot
    // contradict each other.
    if (r.LeapMonth() != 0)
      EXPECT_TRUE(r.LeapDays() == 29 || r.LeapDays() == 30);
    else
      EXPECT_EQ(r.LeapDays(), 0);
  }
}

// Ties neighbouring records together: the month lengths of a year must cover exactly the days up
// to the next new year. For 2023, from January 22 to February 10, 2024, that is 384 days in
// thirteen months, the leap month included.
TEST_F(YylFile, MonthsAddUpToTheNextNewYear) {
  Calendar cal(records_);
  int leapYears = 0;
  // Stops one year early, because the last record has no following new year to compare with.
  for (int y = kFirstYear; y < kLastYear; ++y) {
    const Record* r = cal.Find(y);
    const Record* next = cal.Find(y + 1);
    ASSERT_TRUE(r && next) << y;
    int days = r->LeapMonth() != 0 ? r->LeapDays() : 0;
    for (int k = 1; k <= 12; ++k) days += r->MonthDays(k);
    EXPECT_EQ(days, DayNo(next->NyYear(), next->NyMonth(), next->NyDay()) - DayNo(r->NyYear(), r->NyMonth(), r->NyDay()))
        << y;
    leapYears += r->LeapMonth() != 0;
  }
  // Seven leap months in nineteen years.
  EXPECT_NEAR(leapYears, (kLastYear - kFirstYear) * 7 / 19, 3);
}

// The new year as a civil date, and the number of the month that is repeated, or 0 when there is
// none.
struct KnownYear {
  int Year, Month, Day;
  int LeapMonth;
};

TEST_F(YylFile, KnownNewYearsAndLeapMonths) {
  const KnownYear known[] = {
      {1900, 1, 31, 8}, {1985, 2, 20, 0}, {2000, 2, 5, 0},  {2023, 1, 22, 2},
      {2024, 2, 10, 0}, {2033, 1, 31, 11}, {2100, 2, 9, 0},
  };
  Calendar cal(records_);
  for (const KnownYear& k : known) {
    SCOPED_TRACE(k.Year);
    const Record* r = cal.Find(k.Year);
    // Stops before the pointer is used when the year is not found.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NyYear(), k.Year);
    EXPECT_EQ(r->NyMonth(), k.Month);
    EXPECT_EQ(r->NyDay(), k.Day);
    EXPECT_EQ(r->LeapMonth(), k.LeapMonth);
  }
}

// The months of the calendars published before 1929 that begin a day away
// from the modern computation: the file follows the published calendars.
TEST_F(YylFile, FollowsThePublishedCalendarsBefore1929) {
  struct Case {
    int Y, M, D;
    LunarDate Lunar;
  } cases[] = {
      {1804, 8, 5, {1804, 7, false, 1}},   {1831, 4, 12, {1831, 3, false, 1}}, {1842, 1, 11, {1841, 12, false, 1}},
      {1863, 1, 19, {1862, 12, false, 1}}, {1880, 11, 3, {1880, 10, false, 1}}, {1896, 2, 13, {1896, 1, false, 1}},
      {1914, 11, 17, {1914, 10, false, 1}}, {1916, 2, 3, {1916, 1, false, 1}},  {1920, 11, 10, {1920, 10, false, 1}},
  };
  Calendar cal(records_);
  // Each civil date must be day 1 of its lunar month. January 11, 1842 still belongs to lunar year
  // 1841, as the new year had not yet come. Comparing as text makes a failure show both dates.
  for (const Case& c : cases) EXPECT_EQ(ToText(cal.Of(c.Y, c.M, c.D)), ToText(c.Lunar)) << c.Y << "-" << c.M << "-" << c.D;
}

}  // namespace
}  // namespace yyltest
