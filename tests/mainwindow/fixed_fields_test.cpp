// What the fixed-size fields of the main window show: the clock and the year
// spin edit hold their texts whole.
#include "tests/mainwindow/mainwindow_test_support.h"
#include "platform/static_text.h"
#include "platform/text_width.h"

namespace {

// Which columns inside the one-pixel sunken frame of a static text hold ink.
td::InkSpan ColumnsOfInk(TForm* Form, const TControl* Control, bool (*Ink)(TColor)) {
  return td::InkColumns(Form, Control->Left() + 1, Control->Top() + 1, Control->Left() + Control->Width() - 2,
                        Control->Top() + Control->Height() - 2, Ink);
}

bool LimeInk(TColor C) { return ((C >> 8) & 0xFF) > 0x60; }

class MainWindowFixedFields : public MainWindowTest {
 protected:
  void TearDown() override {
    td::SetLocaleForTesting("");
    MainWindowTest::TearDown();
  }
  // Starts the window with the clock at the given time of day and lets the
  // clock tick once.
  void StartAt(const char* Locale, int32_t Hour, int32_t Minute, int32_t Second) {
    td::SetLocaleForTesting(Locale);
    WriteExampleYyl();
    const TDateTime now = EncodeDate(2024, 3, 15) + EncodeTime(Hour, Minute, Second, 0);
    Start(now);
    td::ProcessEvents(1100);
  }
  // The clock's text once more, set whole in the clock's font.
  std::vector<bool> Whole(const char* Text) {
    return td::WholeTextInk(&F(), F().txtTime->Font(), clInfoText, Text, LimeInk);
  }
};

TEST_F(MainWindowFixedFields, TheClockShowsItsTimeWholeWithRoomToSpare) {
  StartAt("zh_CN", 15, 52, 8);
  ASSERT_EQ(F().txtTime->Caption(), "15:52:08");
  const td::InkSpan shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const std::vector<bool> whole = Whole("15:52:08");
  ASSERT_FALSE(whole.empty());
  EXPECT_EQ(shown.Lines, whole);
  // Its ink ends inside the field, two pixels or more before the frame.
  EXPECT_LE(shown.Last(), F().txtTime->Left() + F().txtTime->Width() - 4);
}

TEST_F(MainWindowFixedFields, TheTwentyFourHourClockKeepsItsHeight) {
  StartAt("zh_CN", 23, 59, 59);
  ASSERT_EQ(F().txtTime->Caption(), "23:59:59");
  EXPECT_EQ(F().txtTime->Font().Height, 16);
}

struct TwelveHourCase {
  const char* Locale;
  int32_t Hour, Minute, Second;
  const char* Text;
};

void PrintTo(const TwelveHourCase& C, std::ostream* Out) {
  *Out << C.Locale << " " << C.Hour << ":" << C.Minute << ":" << C.Second;
}

class MainWindowTwelveHourClock : public MainWindowFixedFields,
                                  public ::testing::WithParamInterface<TwelveHourCase> {};

// The platform's 12-hour text, with its morning or afternoon mark, shows
// whole: its ink is the ink of the same text set whole in the clock's font,
// and it ends inside the field.
TEST_P(MainWindowTwelveHourClock, ShowsTheWholeTextWithItsMark) {
  const TwelveHourCase& c = GetParam();
  StartAt(c.Locale, c.Hour, c.Minute, c.Second);
  ASSERT_EQ(F().txtTime->Caption(), c.Text);
  const td::InkSpan shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const std::vector<bool> whole = Whole(c.Text);
  ASSERT_FALSE(whole.empty());
  EXPECT_EQ(shown.Lines, whole);
  EXPECT_LE(shown.Last(), F().txtTime->Left() + F().txtTime->Width() - 2);
  // No smaller than needed: a pixel larger would not fit.
  const int32_t height = F().txtTime->Font().Height;
  EXPECT_LE(height, kClockHeight);
  if (height < kClockHeight) {
    TFont larger = F().txtTime->Font();
    larger.Height = height + 1;
    EXPECT_GT(TextWidth(larger, c.Text), F().txtTime->ClientWidth());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MainWindowTwelveHourClock,
    ::testing::Values(TwelveHourCase{"en_US", 16, 5, 10, "4:05:10 PM"},
                      TwelveHourCase{"en_US", 10, 8, 8, "10:08:08 AM"},
                      TwelveHourCase{"en_US", 12, 59, 59, "12:59:59 PM"},
                      TwelveHourCase{"zh_TW", 12, 59, 59, "下午12:59:59"},
                      TwelveHourCase{"zh_HK", 0, 0, 0, "上午12:00:00"}));

TEST_F(MainWindowFixedFields, TheYearSpinEditShowsTheLastYearWholeWhenFocused) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  F().spYear->SetValue(3000);
  td::Focus(F().spYear);
  td::ProcessEvents();
  ASSERT_EQ(F().spYear->Text(), "3000");
  EXPECT_TRUE(td::SpinEditShowsItsTextWhole(&F(), F().spYear));
}

}  // namespace
