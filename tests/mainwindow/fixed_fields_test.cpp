// What the fixed-size fields of the main window show: the clock and the year
// spin edit hold their texts whole.
#include "tests/mainwindow/mainwindow_test_support.h"
#include "platform/static_text.h"

namespace {

// Which columns of a rectangle of the window hold ink, as Ink tells it, from
// the first such column to the last; Left is where the first one is.
struct InkColumns {
  int32_t Left = -1;
  std::vector<bool> Columns;
  int32_t Right() const { return Left + static_cast<int32_t>(Columns.size()) - 1; }
};

template <typename IsInk>
InkColumns ColumnsOfInk(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, IsInk Ink) {
  InkColumns out;
  std::vector<bool> all;
  for (int32_t x = Left; x <= Right; ++x) {
    bool ink = false;
    for (int32_t y = Top; y <= Bottom && !ink; ++y) ink = Ink(td::FormPixel(Form, x, y));
    all.push_back(ink);
  }
  const auto first = std::find(all.begin(), all.end(), true);
  if (first == all.end()) return out;
  const auto last = std::find(all.rbegin(), all.rend(), true).base();
  out.Left = Left + static_cast<int32_t>(first - all.begin());
  out.Columns.assign(first, last);
  return out;
}

// Inside the one-pixel sunken frame of a static text.
InkColumns ColumnsOfInk(TForm* Form, const TControl* Control, bool (*Ink)(TColor)) {
  return ColumnsOfInk(Form, Control->Left() + 1, Control->Top() + 1, Control->Left() + Control->Width() - 2,
                      Control->Top() + Control->Height() - 2, Ink);
}

bool LimeInk(TColor C) { return ((C >> 8) & 0xFF) > 0x60; }
bool DarkInk(TColor C) { return (C & 0xFF) + ((C >> 8) & 0xFF) + ((C >> 16) & 0xFF) < 0x180; }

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
  const InkColumns shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const InkColumns whole = ColumnsOfInk(&F(), Whole("15:52:08"), LimeInk);
  ASSERT_FALSE(whole.Columns.empty());
  EXPECT_EQ(shown.Columns, whole.Columns);
  // Its ink ends inside the field, two pixels or more before the frame.
  EXPECT_LE(shown.Right(), F().txtTime->Left() + F().txtTime->Width() - 4);
}

TEST_F(MainWindowFixedFields, TheTwelveHourClockShowsItsAfternoonMark) {
  StartAt("en_US", 16, 5, 10);
  ASSERT_EQ(F().txtTime->Caption(), "4:05:10 PM");
  const InkColumns shown = ColumnsOfInk(&F(), F().txtTime, LimeInk);
  const InkColumns digits = ColumnsOfInk(&F(), Whole("4:05:10"), LimeInk);
  ASSERT_FALSE(digits.Columns.empty());
  // Ink after the digits and the blank: the mark "PM", most of it in the field.
  const int32_t markFrom = shown.Left + static_cast<int32_t>(digits.Columns.size()) + 3;
  EXPECT_GE(shown.Right() - markFrom, 12);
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
  const InkColumns shown = ColumnsOfInk(&F(), s->Left() + 2, s->Top() + 3, s->Left() + s->Width() - 18,
                                        s->Top() + s->Height() - 4, DarkInk);
  const InkColumns digits = ColumnsOfInk(&F(), whole, DarkInk);
  ASSERT_FALSE(digits.Columns.empty());
  ASSERT_GE(shown.Columns.size(), digits.Columns.size());
  // The first digit is not cut at the left; the text cursor may follow.
  EXPECT_GE(shown.Left, s->Left() + 3);
  EXPECT_EQ(std::vector<bool>(shown.Columns.begin(), shown.Columns.begin() + digits.Columns.size()), digits.Columns);
}

}  // namespace
