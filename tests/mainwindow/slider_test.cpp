// The time of day on the slider: its texts, SelDate's time and the pillars at 24:00.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

// Moves the slider by position or by key and compares both time labels after each move; two of the
// tests also check SelDate and the pillars against ones worked out by GBody. A position is the
// minute of the day from 0 to 1440, so 755 reads 12:35. The example lunar file is written before
// the window starts, because the lunar line needs its record.
class MainWindowSlider : public MainWindowTest {};

TEST_F(MainWindowSlider, PositionsGiveTheirTimeOfDay) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  const auto grid = GridTexts();
  const AnsiString day = F().lblDay->Caption();
  struct Case {
    int32_t position;
    const char* text;
    int32_t hour, minute;
  };
  const Case cases[] = {
      {0, "00:00", 0, 0},    {59, "00:59", 0, 59},  {60, "01:00", 1, 0},
      {480, "08:00", 8, 0},  {1439, "23:59", 23, 59}, {1440, "24:00", 24, 0},
      {755, "12:35", 12, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Position 480 is reached from 481 and the others from 480, so no text can be left over from
    // the case before.
    F().TrackBar1->SetPosition(c.position == 480 ? 481 : 480);  // make sure the position changes
    F().TrackBar1->SetPosition(c.position);
    EXPECT_EQ(F().lblSelTime->Text(), c.text);
    EXPECT_EQ(F().lblDispTime->Caption(), c.text);
    EXPECT_TRUE(SameMoment(SelDate, TDateRec{2023, 4, 12, c.hour, c.minute})) << DateText(SelDate);
    GBody body;
    TBaZi p;
    AnsiString pillars;
    body.GetBaZi(SelDate, p);
    body.GetBaZiText(p, pillars);
    EXPECT_EQ(F().lblNL->Caption(), AnsiString("二○二三年闰二月廿二      四柱：") + pillars);
  }
  // Checked after the whole loop, 24:00 included: changing the time must not refill the grid or
  // move the date.
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(F().lblDay->Caption(), day);
  EXPECT_EQ(F().spYear->Text(), "2023");
  EXPECT_EQ(F().SpMonth->Text(), "4");
}

TEST_F(MainWindowSlider, KeysMoveItByMinutesAndToItsEnds) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::Focus(F().TrackBar1);
  struct Step {
    const char* key;
    const char* text;
  };
  // Each step starts where the last one ended, beginning at 08:00: PageDown adds two minutes, Up
  // goes back one.
  const Step steps[] = {
      {"Right", "08:01"}, {"Left", "08:00"},  {"PageDown", "08:02"}, {"PageUp", "08:00"},
      {"Up", "07:59"},    {"Down", "08:00"},  {"End", "24:00"},      {"Left", "23:59"},
      {"Home", "00:00"},
  };
  for (const Step& s : steps) {
    td::KeyPress(F().TrackBar1, s.key);
    EXPECT_EQ(F().lblSelTime->Text(), s.text) << s.key;
    EXPECT_EQ(F().lblDispTime->Caption(), s.text) << s.key;
  }
}

// At 24:00 the pillars are those of the next day's 子 hour, while the grid and
// the lunar date stay on the selected day.
TEST_F(MainWindowSlider, AtMidnightThePillarsBelongToTheNextDay) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  td::Focus(F().TrackBar1);
  td::KeyPress(F().TrackBar1, "End");
  ASSERT_EQ(SelDate.Hour, 24);
  GBody body;
  TBaZi next;
  body.GetBaZi(TDateRec{2023, 4, 13, 0, 0}, next);
  EXPECT_EQ(SelBaZi.Gan[2], next.Gan[2]);
  EXPECT_EQ(SelBaZi.Zhi[2], next.Zhi[2]);
  EXPECT_EQ(SelBaZi.Zhi[3], 0);  // 子
  EXPECT_EQ(SelBaZi.Gan[3], next.Gan[3]);
  // Searching back from position 0 matches only at the start, so the pillars after the prefix stay
  // free.
  EXPECT_EQ(F().lblNL->Caption().rfind("二○二三年闰二月廿二      四柱：", 0), 0u);
  EXPECT_EQ(Selected().Day, 12);
  EXPECT_EQ(SelDate.Day, 12);
}

}  // namespace
