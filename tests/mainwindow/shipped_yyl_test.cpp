// The program's own lookup on the shipped lunar-year file: every year it
// holds comes back as the tests' own reading of the bytes has it.
#include <filesystem>
#include <map>

#include "tests/mainwindow/mainwindow_test_support.h"
#include "tests/yyl/yyl_reader.h"

namespace {

class MainWindowShippedYyl : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    std::filesystem::copy_file(yyltest::ShippedFile(), "yyl.dat");
  }
};

// The 22 fields of a record in file order, as the window holds them.
std::array<int32_t, 22> FieldsOf(const TYylRec& R) {
  std::array<int32_t, 22> f{R.Year,           R.Reserved1,       R.Reserved2,     R.NewYear.Year,
                            R.NewYear.Month,  R.NewYear.Day,     R.NewYear.Hour,  R.NewYear.Minute,
                            R.LeapMonth,      R.LeapDays};
  for (int k = 0; k < 12; ++k) f[10 + k] = R.NlMonthDays[k];
  return f;
}

TEST_F(MainWindowShippedYyl, EveryYearOfTheFileIsReadAsItsBytesSay) {
  const std::vector<yyltest::Record> records = yyltest::ParseRecords(yyltest::ReadBytes(yyltest::ShippedFile()));
  ASSERT_EQ(records.size(), 3001u - 1799u + 1u);
  std::map<int32_t, yyltest::Record> lastOfYear;  // a later record of a year wins
  for (const yyltest::Record& r : records) lastOfYear[r.Year()] = r;
  Start(At(2024, 3, 15));
  for (const auto& [year, expected] : lastOfYear) {
    TYylRec got;
    F().ReadYylRecord(year, got);
    EXPECT_EQ(FieldsOf(got), expected.Field) << year;
  }
}

TEST_F(MainWindowShippedYyl, YearsBeyondTheFileAreNotFound) {
  Start(At(2024, 3, 15));
  for (int32_t year : {1798, 3002, 0, -1}) {
    TYylRec got;
    F().ReadYylRecord(year, got);
    EXPECT_EQ(got.Year, year);
    EXPECT_EQ(got.NewYear.Hour, -100) << year;
  }
}

}  // namespace
