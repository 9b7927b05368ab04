// "四柱透视": the selected moment handed to the chart browser, which shows
// modally and leaves the main window as it was.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

// Each test takes a Snapshot of the started window, clicks BitBtn1 and compares a second Snapshot,
// so a hand-off that disturbs the grid, the selection, the slider or the texts shows up.
class MainWindowHandOff : public MainWindowTest {
 protected:
  // Snapshot fills this by position, so a new field needs the same place there and a line of its
  // own in ExpectSame.
  struct State {
    std::vector<std::string> grid;
    int32_t selRow, selCol;
    TDateRec selDate;
    std::string year, month, day, line, time;
    int32_t position;
  };
  State Snapshot() {
    return {GridTexts(),          F().SelRow,          F().SelCol,           SelDate,
            F().spYear->Text(),   F().SpMonth->Text(), F().lblDay->Caption(), F().lblNL->Caption(),
            F().lblSelTime->Text(), F().TrackBar1->Position()};
  }
  void ExpectSame(const State& A, const State& B) {
    EXPECT_EQ(A.grid, B.grid);
    EXPECT_EQ(A.selRow, B.selRow);
    EXPECT_EQ(A.selCol, B.selCol);
    EXPECT_TRUE(SameMoment(A.selDate, B.selDate)) << DateText(A.selDate) << " / " << DateText(B.selDate);
    EXPECT_EQ(A.year, B.year);
    EXPECT_EQ(A.month, B.month);
    EXPECT_EQ(A.day, B.day);
    EXPECT_EQ(A.line, B.line);
    EXPECT_EQ(A.time, B.time);
    EXPECT_EQ(A.position, B.position);
  }
  void SetTime(int32_t Minutes) {
    // Goes by way of another position, so that the second call is a real move even when the slider
    // already stands at Minutes: 480 goes through 481, anything else through 480.
    F().TrackBar1->SetPosition(Minutes == 480 ? 481 : 480);
    F().TrackBar1->SetPosition(Minutes);
  }
};

TEST_F(MainWindowHandOff, HandsTheSelectedMomentOverAndShowsTheBrowser) {
  struct Case {
    TDateTime today;
    // Minutes since midnight: 785 is 13 x 60 + 5, which the caption gives as 13点5分, without a
    // leading zero.
    int32_t minutes;
    // The year divided by 100 with the rest dropped: 1899 gives 18 and 3000 gives 30.
    int32_t century;
    const char* caption;
  } const cases[] = {
      {At(2024, 3, 15), 785, 20, "四柱命盘[出生时间(公元):2024年3月15日13点5分]"},
      {At(1800, 6, 1), 0, 18, "四柱命盘[出生时间(公元):1800年6月1日0点0分]"},
      {At(1899, 12, 29), 1439, 18, "四柱命盘[出生时间(公元):1899年12月29日23点59分]"},
      {At(3000, 12, 31), 480, 30, "四柱命盘[出生时间(公元):3000年12月31日8点0分]"},
  };
  for (const Case& c : cases) {
    WriteExampleYyl();
    Start(c.today);
    SetTime(c.minutes);
    const State before = Snapshot();
    bool shown = false;
    // Set before the click, because the click itself brings up the modal form. btReturn then ends
    // the showing with mrOk.
    td::WhenModalShown([&](TForm* Form) {
      shown = Form == FormSZTS;
      EXPECT_EQ(FormSZTS->Caption(), c.caption);
      td::Click(FormSZTS->btReturn);
    });
    td::Click(F().BitBtn1);
    td::ProcessEvents();
    EXPECT_TRUE(shown) << c.caption;
    EXPECT_EQ(FormSZTS->ModalResult(), mrOk);
    EXPECT_FALSE(FormSZTS->Visible());
    EXPECT_TRUE(FormSZTS->HasBirthTime);
    EXPECT_EQ(FormSZTS->BirthCentury, c.century);
    EXPECT_EQ(FormSZTS->BirthTime, F().SelDateTime);
    uint16_t y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    DecodeDate(FormSZTS->BirthTime, y, m, d);
    DecodeTime(FormSZTS->BirthTime, h, n, s, ms);
    EXPECT_TRUE(SameMoment(TDateRec{y, m, d, h, n}, SelDate)) << c.caption;
    // The moment handed over lies one second past the chosen minute; the comparison above leaves
    // seconds out.
    EXPECT_EQ(s, 1);
    ExpectSame(before, Snapshot());
    // The next case starts a window of its own with another today.
    CloseWindow();
  }
}

TEST_F(MainWindowHandOff, TheCloseBoxEndsTheShowingAsWell) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  const State before = Snapshot();
  td::WhenModalShown([](TForm*) { FormSZTS->CloseByUser(); });
  td::Click(F().BitBtn1);
  EXPECT_EQ(FormSZTS->ModalResult(), mrCancel);
  EXPECT_FALSE(FormSZTS->Visible());
  ExpectSame(before, Snapshot());
  // The same moment again.
  const TDateTime first = FormSZTS->BirthTime;
  td::WhenModalShown([](TForm*) { FormSZTS->CloseByUser(); });
  td::Click(F().BitBtn1);
  EXPECT_EQ(FormSZTS->BirthTime, first);
}

TEST_F(MainWindowHandOff, AtMidnightTheConversionErrorHandsNothingOver) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  td::Focus(F().TrackBar1);
  td::KeyPress(F().TrackBar1, "End");
  // End puts the slider at 1440, which SelDate holds as hour 24 of the same day. A time of day
  // stops short of 24:00, so the conversion fails.
  ASSERT_EQ(SelDate.Hour, 24);
  const State before = Snapshot();
  const int32_t errors = td::ExceptionCount();
  td::Click(F().BitBtn1);
  td::ProcessEvents();
  EXPECT_EQ(td::ExceptionCount(), errors + 1);
  // The form still has its starting values, so the error struck before any part of the moment was
  // stored.
  EXPECT_FALSE(FormSZTS->HasBirthTime);
  EXPECT_EQ(FormSZTS->BirthTime, 0);
  EXPECT_EQ(FormSZTS->BirthCentury, 0);
  EXPECT_EQ(FormSZTS->Caption(), "四柱命盘浏览器") << "the browser never showed";
  EXPECT_EQ(F().SelDateTime, 0);
  ExpectSame(before, Snapshot());

  // One minute earlier the browser shows.
  td::KeyPress(F().TrackBar1, "Left");
  bool shown = false;
  td::WhenModalShown([&](TForm* Form) { shown = Form == FormSZTS; });
  td::Click(F().BitBtn1);
  EXPECT_TRUE(shown);
  // Left took the slider from 1440 to 1439, which is 23 x 60 + 59, and that hour converts again.
  EXPECT_EQ(FormSZTS->Caption(), "四柱命盘[出生时间(公元):2024年3月15日23点59分]");
}

}  // namespace
