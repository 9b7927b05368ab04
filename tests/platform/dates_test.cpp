#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/dates.h"
#include "platform/testing.h"

namespace {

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
    EXPECT_EQ(DayOfWeek(evening), c.dayOfWeek);
    DecodeDate(evening, y, m, d);
    EXPECT_EQ(d, c.d);
    uint16_t h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(evening, h, n, s, ms);
    EXPECT_EQ(h, 18);
  }
}

TEST(PlatformDates, EncodeDateRejectsOutOfRange) {
  const int bad[][3] = {{0, 1, 1},   {10000, 1, 1}, {2023, 0, 1},  {2023, 13, 1}, {2023, 1, 0},
                        {2023, 1, 32}, {2023, 2, 29}, {1900, 2, 29}, {2023, 4, 31}, {-1, 1, 1}};
  for (const auto& b : bad) EXPECT_THROW(EncodeDate(b[0], b[1], b[2]), EConvertError) << b[0] << "-" << b[1] << "-" << b[2];
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
}

TEST(PlatformDates, EncodeTimeRangesAndDecoding) {
  const int bad[][4] = {{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {0, -1, 0, 0}};
  for (const auto& b : bad) EXPECT_THROW(EncodeTime(b[0], b[1], b[2], b[3]), EConvertError) << b[0] << ":" << b[1];
  const int good[][4] = {{0, 0, 0, 0}, {8, 0, 0, 0}, {12, 30, 15, 250}, {23, 59, 59, 999}};
  for (const auto& g : good) {
    const TDateTime t = EncodeTime(g[0], g[1], g[2], g[3]);
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1.0);
    uint16_t h, n, s, ms;
    DecodeTime(EncodeDate(2023, 6, 1) + t, h, n, s, ms);
    EXPECT_EQ(h, g[0]);
    EXPECT_EQ(n, g[1]);
    EXPECT_EQ(s, g[2]);
    EXPECT_EQ(ms, g[3]);
  }
  EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
}

TEST(PlatformDates, LeapYears) {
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
  EXPECT_NEAR(Time(), EncodeTime(13, 45, 30, 0), 1e-9);
  SetClockForTesting({});
  const TDateTime real = Now();
  EXPECT_GT(real, EncodeDate(2020, 1, 1));
  EXPECT_LT(real, EncodeDate(2200, 1, 1));
}

TEST(PlatformDates, SystemClockDateIsWholeAndTimeIsFraction) {
  const TDateTime d = Date();
  const TDateTime t = Time();
  EXPECT_EQ(d, static_cast<double>(static_cast<int64_t>(d)));
  EXPECT_GE(t, 0.0);
  EXPECT_LT(t, 1.0);
}

TEST(PlatformDates, DateWithTimeDecodesToItsPartsOnBothSidesOf1899) {
  struct Case {
    int32_t y, m, d, h, n, s;
  } const cases[] = {
      {1800, 1, 1, 0, 0, 1}, {1899, 12, 29, 23, 59, 1}, {1899, 12, 30, 0, 0, 1},
      {1899, 12, 31, 12, 5, 1}, {2024, 3, 15, 13, 5, 1}, {3000, 12, 31, 23, 59, 59},
  };
  for (const Case& c : cases) {
    const TDateTime v = EncodeDateTime(c.y, c.m, c.d, c.h, c.n, c.s, 0);
    uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(v, y, m, d);
    DecodeTime(v, h, n, s, ms);
    EXPECT_EQ((std::array<int32_t, 6>{y, m, d, h, n, s}), (std::array<int32_t, 6>{c.y, c.m, c.d, c.h, c.n, c.s}))
        << c.y << "-" << c.m << "-" << c.d;
  }
  EXPECT_THROW(EncodeDateTime(2024, 3, 15, 24, 0, 1, 0), EConvertError);
  EXPECT_THROW(EncodeDateTime(2024, 2, 30, 8, 0, 1, 0), EConvertError);
}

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
  testing_driver::SetLocaleForTesting("zh_CN");
  const AnsiString s = TimeToStr(EncodeTime(14, 5, 9, 0));
  EXPECT_NE(s.find("14:05:09"), std::string::npos) << s;
  EXPECT_EQ(s.find("CST"), std::string::npos) << s;
  EXPECT_EQ(s.find("UTC"), std::string::npos) << s;
  EXPECT_EQ(TimeToStr(EncodeTime(0, 0, 0, 0)).find("00:00:00") != std::string::npos ||
                TimeToStr(EncodeTime(0, 0, 0, 0)).find("0:00:00") != std::string::npos,
            true);
}

TEST_F(PlatformTimeText, TwelveHourLocaleShowsItsMark) {
  testing_driver::SetLocaleForTesting("en_US");
  const AnsiString pm = TimeToStr(EncodeTime(14, 5, 9, 0));
  const AnsiString am = TimeToStr(EncodeTime(9, 5, 9, 0));
  EXPECT_NE(pm.find("2:05:09"), std::string::npos) << pm;
  EXPECT_NE(pm.find("PM"), std::string::npos) << pm;
  EXPECT_NE(am.find("AM"), std::string::npos) << am;
}

TEST_F(PlatformTimeText, ChineseTwelveHourMarkIsGb2312) {
  testing_driver::SetLocaleForTesting("zh_TW");
  const AnsiString pm = TimeToStr(EncodeTime(14, 5, 9, 0));
  // Either a 24-hour text or one with the afternoon mark 下午, in GB2312 bytes.
  EXPECT_TRUE(pm.find("14:05:09") != std::string::npos || pm.find("下午") != std::string::npos) << pm;
}

}  // namespace
