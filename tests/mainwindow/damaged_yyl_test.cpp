// Random and mutated bytes as yyl.dat, run by the real main window and by its
// lookup: nothing crashes or reads out of bounds (the sanitizer build runs
// this too), every cell shows a lunar text that the calendar allows within
// its field, the lunar line is that of the selected cell, and the lookup
// returns what the bytes hold or the not-found record.
#include <algorithm>
#include <map>
#include <set>

#include "tests/mainwindow/mainwindow_test_support.h"
#include "tests/support/random_files.h"
#include "tests/yyl/yyl_reader.h"

namespace {

constexpr TColor kNavy = 0x00800000;
constexpr TColor kRed = 0x000000FF;

// The wording of lunar months and days.
const std::vector<std::string>& MonthTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {"正月", "二月", "三月", "四月", "五月", "六月",
                                  "七月", "八月", "九月", "十月", "冬月", "腊月"};
    for (size_t i = 0; i < 12; ++i) t.push_back("闰" + t[i]);
    return t;
  }();
  return texts;
}
const std::set<std::string>& DayWords() {  // days 2..30
  static const std::set<std::string> words = {
      "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十", "十一", "十二", "十三", "十四", "十五",
      "十六", "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九",
      "三十"};
  return words;
}

// The short text that a cell with this month-and-day text shows after its
// day number, or false when the month-and-day text is none the calendar has.
bool ShortTextOf(const std::string& NlText, std::string& Short) {
  if (NlText.empty()) {
    Short.clear();
    return true;
  }
  for (const std::string& month : MonthTexts()) {
    if (NlText.compare(0, month.size(), month) != 0) continue;
    const std::string day = NlText.substr(month.size());
    if (day == "初一") {
      Short = month;
      return true;
    }
    if (DayWords().count(day)) {
      Short = day;
      return true;
    }
  }
  return false;
}

std::string YearWords(int32_t Year) {
  static const char* kDigits[10] = {"○", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (Year < 300 || Year > 3000) return "";
  return std::string(kDigits[Year / 1000]) + kDigits[Year / 100 % 10] + kDigits[Year / 10 % 10] + kDigits[Year % 10];
}

// The record that a lookup of Year must return from these bytes: the last
// record of that year, if its new year is a real date of the years 1..9999
// and does not carry the not-found mark; otherwise none.
const yyltest::Record* Usable(const std::vector<yyltest::Record>& Records, int32_t Year) {
  const yyltest::Record* last = nullptr;
  for (const yyltest::Record& r : Records)
    if (r.Year() == Year) last = &r;
  if (last == nullptr || last->NyHour() == -100) return nullptr;
  const int y = last->NyYear(), m = last->NyMonth(), d = last->NyDay();
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return nullptr;
  int yy = 0, mm = 0, dd = 0;
  yyltest::DateOf(yyltest::DayNo(y, m, d), yy, mm, dd);
  return yy == y && mm == m && dd == d ? last : nullptr;
}

class MainWindowDamagedYyl : public MainWindowTest {
 protected:
  // What every fill must leave, whatever the file held.
  void ExpectSoundWindow() {
    int32_t navy = 0;
    for (int32_t row = 0; row < 6; ++row) {
      for (int32_t col = 0; col < 7; ++col) {
        const NCell& c = Cell(row, col);
        SCOPED_TRACE("cell " + std::to_string(row) + "," + std::to_string(col) + " " + std::to_string(c.Year) + "-" +
                     std::to_string(c.Month) + "-" + std::to_string(c.Day));
        std::string shortText;
        ASSERT_TRUE(ShortTextOf(c.NlText, shortText)) << c.NlText;
        EXPECT_LE(c.NlText.size(), 10u);
        EXPECT_EQ(c.Text, std::to_string(c.Day) + shortText);
        const bool firstDay = !shortText.empty() && !DayWords().count(shortText);
        EXPECT_EQ(c.FontColor == kRed, firstDay) << c.Text;
        if (c.NlText.empty()) {
          EXPECT_EQ(c.NlYear, 0);
        }
        if (c.BrushColor == kNavy) ++navy;
      }
    }
    EXPECT_EQ(navy, 1);
    EXPECT_EQ(Selected().BrushColor, kNavy);
    const std::string head = YearWords(Selected().NlYear) + "年" + Selected().NlText + "      四柱：";
    const AnsiString line = F().lblNL->Caption();
    EXPECT_EQ(line.substr(0, head.size()), head);
    EXPECT_EQ(line.size(), head.size() + 22);  // four pillars of two characters and three 、
    EXPECT_LE(F().NongLiStr.size(), 255u);
  }

  void ExpectLookupsAsTheBytesSay(const std::string& Bytes, int32_t Year) {
    const std::vector<yyltest::Record> records =
        yyltest::ParseRecords(std::vector<unsigned char>(Bytes.begin(), Bytes.end()));
    for (int32_t y = Year - 2; y <= Year + 2; ++y) {
      TYylRec got;
      F().ReadYylRecord(y, got);
      const yyltest::Record* expected = Usable(records, y);
      EXPECT_EQ(got.Year, y);
      if (expected == nullptr) {
        EXPECT_EQ(got.NewYear.Hour, -100) << y;
        continue;
      }
      EXPECT_EQ(got.NewYear.Year, expected->NyYear()) << y;
      EXPECT_EQ(got.NewYear.Month, expected->NyMonth()) << y;
      EXPECT_EQ(got.NewYear.Day, expected->NyDay()) << y;
      EXPECT_EQ(got.NewYear.Hour, expected->NyHour()) << y;
      EXPECT_EQ(got.LeapMonth, expected->LeapMonth()) << y;
      EXPECT_EQ(got.LeapDays, expected->LeapDays()) << y;
      for (int k = 1; k <= 12; ++k) EXPECT_EQ(got.NlMonthDays[k - 1], expected->MonthDays(k)) << y << " month " << k;
    }
  }

  // The records of the shipped file around a year, as damage starts from.
  static std::string ShippedAround(int32_t Year) {
    static const std::vector<unsigned char> shipped = yyltest::ReadBytes(yyltest::ShippedFile());
    std::string s;
    for (int32_t y = std::max(Year - 2, 1799); y <= Year + 2; ++y) {
      const size_t at = static_cast<size_t>(y - 1799) * 88;
      if (at + 88 <= shipped.size()) s.append(reinterpret_cast<const char*>(shipped.data() + at), 88);
    }
    return s;
  }
};

TEST_F(MainWindowDamagedYyl, RandomAndMutatedFilesShowOnlyWhatTheCalendarAllows) {
  randomfiles::ForEachSeededCase(60, [&](randomfiles::Bytes& rnd) {
    const int32_t year = 1800 + rnd.Below(1201);
    std::string bytes;
    if (rnd.OneIn(6)) {
      bytes = rnd.Random(static_cast<size_t>(rnd.Below(5 * 88 + 20)));
    } else {
      bytes = ShippedAround(year);
      rnd.Mutate(bytes, 88);
    }
    {
      std::ofstream out("yyl.dat", std::ios::binary | std::ios::trunc);
      out << bytes;
    }
    const int32_t errors = td::ExceptionCount();
    Start(At(year, 1 + rnd.Below(12), 1 + rnd.Below(28)));
    ExpectSoundWindow();
    for (int event = 0; event < 4; ++event) {
      switch (rnd.Below(3)) {
        case 0: PressCell(rnd.Below(6), rnd.Below(7)); break;
        case 1:
          td::Focus(F().spYear);
          td::KeyPress(F().spYear, rnd.OneIn(2) ? "Up" : "Down");
          break;
        default:
          td::Focus(F().SpMonth);
          td::KeyPress(F().SpMonth, rnd.OneIn(2) ? "Up" : "Down");
          break;
      }
      td::ProcessEvents();
      ExpectSoundWindow();
    }
    EXPECT_EQ(td::ExceptionCount(), errors) << td::LastExceptionText();
    ExpectLookupsAsTheBytesSay(bytes, year);
    CloseWindow();
  });
}

}  // namespace
