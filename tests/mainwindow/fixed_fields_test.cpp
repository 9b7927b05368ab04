// What the fixed-size fields of the main window show: the clock and the year
// spin edit hold their texts whole.
#include "tests/mainwindow/mainwindow_test_support.h"
#include "platform/static_text.h"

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
  // The clock's text once more, set whole in a static text of its own font
  // that is as wide as the text needs.
  TStaticText* Whole(const char* Text) {
    auto* t = new TStaticText(&F());
    t->SetBorderStyle(TStaticBorderStyle::sbsSunken);
    t->SetFont(F().txtTime->Font());
    t->SetColor(clInfoText);
    t->SetBounds(300, 250, 10, 10);
    t->SetAutoSize(true);
    t->SetCaption(Text);
    td::ProcessEvents();
    return t;
  }
};

TEST_F(MainWindowFixedFields, TheClockShowsItsTimeWholeWithRoomToSpare) {
  StartAt("zh_CN", 15, 52, 8);
  ASSERT_EQ(F().txtTime->Caption(), "15:52:08");
  const td::InkSpan shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const td::InkSpan whole = ColumnsOfInk(&F(), Whole("15:52:08"), LimeInk);
  ASSERT_FALSE(whole.Lines.empty());
  EXPECT_EQ(shown.Lines, whole.Lines);
  // Its ink ends inside the field, two pixels or more before the frame.
  EXPECT_LE(shown.Last(), F().txtTime->Left() + F().txtTime->Width() - 4);
}

TEST_F(MainWindowFixedFields, TheTwelveHourClockShowsItsAfternoonMark) {
  StartAt("en_US", 16, 5, 10);
  ASSERT_EQ(F().txtTime->Caption(), "4:05:10 PM");
  const td::InkSpan shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const td::InkSpan digits = ColumnsOfInk(&F(), Whole("4:05:10"), LimeInk);
  ASSERT_FALSE(digits.Lines.empty());
  // Ink after the digits and the blank: the mark "PM", most of it in the field.
  const int32_t markFrom = shown.First + static_cast<int32_t>(digits.Lines.size()) + 3;
  EXPECT_GE(shown.Last() - markFrom, 12);
}

TEST_F(MainWindowFixedFields, TheYearSpinEditShowsTheLastYearWholeWhenFocused) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  F().spYear->SetValue(3000);
  td::Focus(F().spYear);
  td::ProcessEvents();
  ASSERT_EQ(F().spYear->Text(), "3000");
  auto* whole = new TStaticText(&F());
  whole->SetFont(F().spYear->Font());
  whole->SetColor(clWhite);
  whole->SetBounds(300, 250, 10, 10);
  whole->SetAutoSize(true);
  whole->SetCaption("3000");
  td::ProcessEvents();
  const TSpinEdit* s = F().spYear;
  // The edit part, left of the arrow buttons, inside the frame.
  const td::InkSpan shown = td::InkColumns(&F(), s->Left() + 2, s->Top() + 3, s->Left() + s->Width() - 18,
                                           s->Top() + s->Height() - 4, td::DarkInk);
  const td::InkSpan digits = ColumnsOfInk(&F(), whole, td::DarkInk);
  ASSERT_FALSE(digits.Lines.empty());
  ASSERT_GE(shown.Lines.size(), digits.Lines.size());
  // The first digit is not cut at the left; the text cursor may follow.
  EXPECT_GE(shown.First, s->Left() + 3);
  EXPECT_EQ(std::vector<bool>(shown.Lines.begin(), shown.Lines.begin() + digits.Lines.size()), digits.Lines);
}

}  // namespace
