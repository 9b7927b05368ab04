// The window as it shows at start-up, its activation, the clock, "关于" and "退出".
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

// Adds nothing to the base fixture. The name groups the tests that look at the window as Start
// leaves it, with no date pressed and no slider moved.
class MainWindowLayout : public MainWindowTest {};

TEST_F(MainWindowLayout, ControlsStandWhereTheLayoutPutsThem) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  const char* sans = "MS Sans Serif";
  const char* song = "宋体";
  // One control with its expected place, size and font. Left and Top count from the control's
  // parent, so a small Top does not by itself mean the top of the window.
  struct Row {
    const char* name;
    TControl* control;
    int32_t left, top, width, height;
    int32_t fontHeight;
    TColor fontColor;
    uint8_t fontStyle;
    const char* fontName;
  };
  const Row rows[] = {
      {"Image1", F().Image1, 0, 0, 28, 27, 11, clWindowText, fsNone, sans},
      {"txtTime", F().txtTime, 32, 0, 66, 24, 16, clLime, fsNone, sans},
      {"StaticText4", F().StaticText4, 112, 3, 55, 24, 16, clWindowText, fsBold, sans},
      {"spYear", F().spYear, 152, 0, 49, 22, 11, clWindowText, fsNone, sans},
      {"Label1", F().Label1, 208, 3, 16, 20, 16, clWindowText, fsNone, sans},
      {"SpMonth", F().SpMonth, 240, 0, 41, 22, 11, clWindowText, fsNone, sans},
      {"Label2", F().Label2, 280, 3, 16, 20, 16, clWindowText, fsNone, sans},
      {"lblDay", F().lblDay, 304, 3, 18, 20, 13, clYellow, fsNone, sans},
      {"Label3", F().Label3, 320, 3, 16, 20, 16, clWindowText, fsNone, sans},
      {"lblDispTime", F().lblDispTime, 352, 3, 41, 20, 13, clYellow, fsNone, sans},
      {"StaticText5", F().StaticText5, 8, 32, 38, 24, 16, clWindowText, fsBold, sans},
      {"lblNL", F().lblNL, 56, 32, 441, 17, 16, clYellow, fsNone, song},
      {"Pan", F().Pan, 8, 56, 489, 185, 11, clWindowText, fsNone, sans},
      {"Header", F().Header, 2, 2, 481, 20, 13, clWindowText, fsNone, sans},
      {"ImgZel", F().ImgZel, 1, 20, 482, 160, 11, clWindowText, fsNone, sans},
      {"lblSelTime", F().lblSelTime, 0, 248, 49, 21, 11, clWindowText, fsNone, sans},
      {"TrackBar1", F().TrackBar1, 48, 248, 449, 10, 11, clWindowText, fsNone, sans},
      {"Panel1", F().Panel1, 0, 288, 504, 27, 11, clWindowText, fsNone, sans},
      {"BitBtn1", F().BitBtn1, 147, 0, 97, 25, 16, clWindowText, fsNone, sans},
      {"btHelp", F().btHelp, 270, 0, 97, 25, 16, clWindowText, fsNone, sans},
      {"BtOK", F().BtOK, 384, 0, 97, 25, 16, clWindowText, fsNone, sans},
  };
  for (const Row& r : rows) {
    // Names the control in a failure message, since all rows share the same expectations below.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.control->Left(), r.left);
    EXPECT_EQ(r.control->Top(), r.top);
    EXPECT_EQ(r.control->Width(), r.width);
    EXPECT_EQ(r.control->Height(), r.height);
    EXPECT_EQ(r.control->Font().Height, r.fontHeight);
    EXPECT_EQ(r.control->Font().Color, r.fontColor);
    EXPECT_EQ(r.control->Font().Style, r.fontStyle);
    EXPECT_EQ(r.control->Font().Name, r.fontName);
  }
  // Sized to their texts, from their places.
  EXPECT_EQ(F().lblXinQi->Left(), 432);
  EXPECT_EQ(F().lblXinQi->Top(), 3);
  EXPECT_EQ(F().lblXinQi->Font().Style, fsBold);
  // For these labels only places and fonts are compared: their widths follow from the text they
  // show, which changes with the date.
  EXPECT_EQ(F().lblJQ1->Left(), 112);
  EXPECT_EQ(F().lblJQ1->Top(), 264);
  EXPECT_EQ(F().lblJQ2->Left(), 296);
  EXPECT_EQ(F().lblJQ1->Font().Color, clBlue);
  EXPECT_EQ(F().lblJQ2->Font().Name, song);

  EXPECT_EQ(F().Caption(), "Velmora V1.3");
  EXPECT_EQ(F().ClientWidth(), 504);
  // Panel1 stands at 288 and is 27 high, so it ends exactly at this height of 315.
  EXPECT_EQ(F().ClientHeight(), 315);
  // The range of years the window can show. The hand-off tests use both ends, 1800 and 3000.
  EXPECT_EQ(F().spYear->MinValue(), 1800);
  EXPECT_EQ(F().spYear->MaxValue(), 3000);
  EXPECT_EQ(F().SpMonth->MinValue(), 1);
  EXPECT_EQ(F().SpMonth->MaxValue(), 12);
  EXPECT_EQ(F().Header->SectionCount(), 7);
  // One section for each weekday column. A cell is CellW = 68 wide plus one pixel of shared
  // border, so columns begin every 69 pixels and the sections keep step with them; column 6 begins
  // at 6 x 69 = 414.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(F().Header->SectionWidth(i), 69) << i;
  EXPECT_EQ(F().StaticText4->Caption(), "公历：");
  EXPECT_EQ(F().StaticText5->Caption(), "农历");
  EXPECT_EQ(F().BitBtn1->Caption(), "四柱透视");
  EXPECT_EQ(F().btHelp->Caption(), "关于");
  EXPECT_EQ(F().BtOK->Caption(), "退出");
}

TEST_F(MainWindowLayout, FocusGoesFromTheSliderThroughTheSpinEditsToTheButtons) {
  Start(At(2024, 3, 15));
  td::Focus(F().TrackBar1);
  // The walk below is only meaningful from a known start, so the test stops here if the slider did
  // not take the focus.
  ASSERT_TRUE(F().TrackBar1->Focused());
  // The expected sequence. The first four are also checked by their TabOrder; the buttons are
  // covered by the walk alone.
  TWinControl* order[] = {F().TrackBar1, F().spYear, F().SpMonth, F().lblSelTime, F().BitBtn1, F().btHelp, F().BtOK};
  EXPECT_EQ(F().TrackBar1->TabOrder(), 0);
  EXPECT_EQ(F().spYear->TabOrder(), 1);
  EXPECT_EQ(F().SpMonth->TabOrder(), 2);
  EXPECT_EQ(F().lblSelTime->TabOrder(), 3);
  for (size_t i = 1; i < std::size(order); ++i) {
    // The key goes to the control that should hold the focus after the step before, so one wrong
    // step can make the later ones fail too. The first failing step is the one to look at.
    td::KeyPress(order[i - 1], "Tab");
    td::ProcessEvents();
    EXPECT_TRUE(order[i]->Focused()) << "step " << i;
  }
}

TEST_F(MainWindowLayout, TheSliderHasTheFocusWhenTheWindowFirstShows) {
  Start(At(2024, 3, 15));
  EXPECT_TRUE(F().TrackBar1->Focused());
}

// Our own pictures, shipped as resources: the globe at the top left and the
// sun of the about box's picture.
TEST_F(MainWindowLayout, PicturesComeFromTheResources) {
  Start(At(2024, 3, 15));
  // Compares the three colour channels one by one and allows a difference of 24 out of 255 in
  // each, so that scaling or smoothing of a picture does not fail the test. The fourth byte of the
  // colour is not looked at.
  auto near = [](TColor p, TColor want) {
    for (int shift = 0; shift < 24; shift += 8)
      if (std::abs(int((p >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 24) return false;
    return true;
  };
  // The point lies inside Image1, which covers 28 x 27 pixels from the window's corner. TColor
  // holds blue in its high byte, then green, then red: 0xD8783A is a strong blue.
  EXPECT_TRUE(near(td::FormPixel(&F(), 20, 10), 0xD8783A)) << std::hex << td::FormPixel(&F(), 20, 10);
  // The about box is read without having been opened by a click. 0xA8F2FF is full red, nearly full
  // green and less blue, a pale yellow.
  EXPECT_TRUE(near(td::FormPixel(about_.get(), 8 + 8 + 196, 8 + 8 + 40), 0xA8F2FF))
      << std::hex << td::FormPixel(about_.get(), 8 + 8 + 196, 8 + 8 + 40);
}

// Covers what Start alone brings about: the month shown, the selected cell, the slider, which
// forms are visible and the running clock.
class MainWindowActivation : public MainWindowTest {};

// Today as the clock gives it, including days that January or the spin
// edits' stored month lack.
TEST_F(MainWindowActivation, ShowsTodaysMonthWithTodaySelectedAtEight) {
  // Month ends, a leap day, both sides of a new year and the early year 1900. A day such as 31
  // March is lost if the month is set while the old, shorter month still limits the day.
  const Ymd days[] = {
      {2024, 3, 31}, {2024, 4, 30}, {2024, 2, 29}, {2023, 1, 22}, {2024, 1, 1}, {2023, 12, 31}, {1900, 1, 1},
  };
  for (const Ymd& d : days) {
    SCOPED_TRACE(DateText(d));
    WriteExampleYyl();
    // The clock stands at 17:45, yet eight o'clock is expected below: only the date is taken from
    // the clock, not the time of day.
    Start(At(d.Year, d.Month, d.Day, 17, 45));
    EXPECT_EQ(F().spYear->Text(), std::to_string(d.Year));
    EXPECT_EQ(F().SpMonth->Text(), std::to_string(d.Month));
    EXPECT_EQ(F().lblDay->Caption(), std::to_string(d.Day));
    EXPECT_TRUE(SameMoment(SelDate, TDateRec{d.Year, d.Month, d.Day, 8, 0})) << DateText(SelDate);
    EXPECT_EQ(Selected().Year, d.Year);
    EXPECT_EQ(Selected().Month, d.Month);
    EXPECT_EQ(Selected().Day, d.Day);
    EXPECT_EQ(Selected().BrushColor, kSelectedBrush);
    EXPECT_EQ(CellOf(d.Year, d.Month, 1).Month, d.Month);  // today's month is the one shown
    // The slider counts minutes from midnight, so 480 is 8 x 60, the 08:00 that both time texts
    // show.
    EXPECT_EQ(F().TrackBar1->Position(), 480);
    EXPECT_EQ(F().lblSelTime->Text(), "08:00");
    EXPECT_EQ(F().lblDispTime->Caption(), "08:00");
    EXPECT_EQ(F().CellW, 68);
    EXPECT_EQ(F().CellH, 26);
    // Each day needs a window started afresh, because the date is taken over when the window
    // starts.
    CloseWindow();
  }
}

TEST_F(MainWindowActivation, OnlyTheMainWindowShows) {
  Start(At(2024, 3, 15));
  EXPECT_TRUE(F().Visible());
  EXPECT_FALSE(about_->Visible());
  EXPECT_FALSE(szts_->Visible());
  // A showing replaces this caption with one that names the birth time, so the plain title tells
  // that none has taken place.
  EXPECT_EQ(szts_->Caption(), "四柱命盘浏览器") << "the chart browser was never activated";
}

// The clock shows the time of day in the user's long time format, the
// morning or afternoon mark of a 12-hour format included, and follows the
// clock from one second to the next.
TEST_F(MainWindowActivation, TheClockShowsTheTimeOfDayEverySecond) {
  // The destructor sets the locale on every way out of the test, an exception included, so that
  // zh_CN does not carry over into later tests. The base fixture is used directly here, without
  // the TearDown that the fixed-field tests have for this.
  struct LocaleGuard {
    ~LocaleGuard() { td::SetLocaleForTesting(""); }
  } guard;
  td::SetLocaleForTesting("en_US");  // long format "h:mm:ss AP t"
  // The time given to Start stands still: after more than a second of events the caption still
  // reads 4:05:10.
  Start(EncodeDateTime(2024, 3, 15, 16, 5, 10, 0));
  // A little longer than one second, so that the clock ticks at least once before its text is
  // read.
  td::ProcessEvents(1100);
  EXPECT_EQ(F().txtTime->Caption(), "4:05:10 PM");
  SetClockForTesting([] { return EncodeDateTime(2024, 3, 15, 16, 5, 11, 0); });
  td::ProcessEvents(1100);
  EXPECT_EQ(F().txtTime->Caption(), "4:05:11 PM");
  // The locale changes while the window is open, and the next tick must already use the new
  // format: 9:07 turns into 09:07:00, with two digits for the hour and no mark.
  td::SetLocaleForTesting("zh_CN");  // long format "t HH:mm:ss"
  SetClockForTesting([] { return EncodeDateTime(2024, 3, 15, 9, 7, 0, 0); });
  td::ProcessEvents(1100);
  EXPECT_EQ(F().txtTime->Caption(), "09:07:00");
}

// Covers the buttons in the bottom panel and the close box. The two that open a form must leave
// the window unchanged, which Snapshot before and after the click checks.
class MainWindowButtons : public MainWindowTest {
 protected:
  // The time text is not kept here; the slider position stands for the time of day. Snapshot fills
  // the fields by position, so their order must match.
  struct State {
    std::vector<std::string> grid;
    int32_t selRow, selCol;
    TDateRec selDate;
    std::string year, month, day, line;
    int32_t position;
  };
  State Snapshot() {
    return {GridTexts(), F().SelRow, F().SelCol, SelDate, F().spYear->Text(), F().SpMonth->Text(),
            F().lblDay->Caption(), F().lblNL->Caption(), F().TrackBar1->Position()};
  }
  void ExpectSame(const State& a, const State& b) {
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.selRow, b.selRow);
    EXPECT_EQ(a.selCol, b.selCol);
    EXPECT_TRUE(SameMoment(a.selDate, b.selDate));
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.position, b.position);
  }
};

TEST_F(MainWindowButtons, AboutAndOkLeaveTheWindowAsItWas) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  // Moves away from the start-up state, to 10:15 and then to another day. A window that merely
  // reset itself after the about box would otherwise pass for unchanged.
  F().TrackBar1->SetPosition(615);
  PressDate(2023, 4, 20);
  const State before = Snapshot();
  bool shown = false;
  td::WhenModalShown([&](TForm* f) {
    shown = f == about_.get();
    td::Click(about_->OKButton);
  });
  td::Click(F().btHelp);
  td::ProcessEvents();
  EXPECT_TRUE(shown);
  EXPECT_EQ(about_->ModalResult(), mrOk);
  EXPECT_FALSE(about_->Visible());
  ExpectSame(before, Snapshot());
}

TEST_F(MainWindowButtons, EnterPressesTheAboutBoxsOk) {
  Start(At(2023, 4, 5));
  // Enter goes to the OK button inside the showing and must end it just as a click does, with
  // mrOk.
  td::WhenModalShown([&](TForm*) { td::KeyPress(about_->OKButton, "Enter"); });
  td::Click(F().btHelp);
  EXPECT_EQ(about_->ModalResult(), mrOk);
  // The box has been closed by now, but the form still exists and its properties can be read.
  EXPECT_EQ(about_->Caption(), "Velmora V1.3");
  EXPECT_EQ(about_->ClientWidth(), 270);
  EXPECT_EQ(about_->ClientHeight(), 213);
  EXPECT_EQ(about_->Label1->Caption(), "Velmora");
  EXPECT_EQ(about_->Label1->Font().Color, clRed);
  EXPECT_EQ(about_->Label1->Font().Height, 19);
}

TEST_F(MainWindowButtons, FourPillarsAndBackLeaveTheWindowAsItWas) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const State before = Snapshot();
  // Compared at the end, so that a message box popping up on the way is noticed even though
  // nothing else would change.
  const int32_t dialogs = td::DialogCount();
  bool shown = false;
  td::WhenModalShown([&](TForm* f) {
    // All three must hold at the same moment: the right form, visible, and inside a modal showing
    // rather than merely shown.
    shown = f == szts_.get() && szts_->Visible() && szts_->InModalShowing();
    EXPECT_EQ(szts_->Caption(), "四柱命盘[出生时间(公元):2023年4月5日8点0分]");
    td::Click(szts_->btReturn);
  });
  td::Click(F().BitBtn1);
  td::ProcessEvents();
  EXPECT_TRUE(shown) << "the chart browser did not show";
  EXPECT_FALSE(szts_->Visible());
  EXPECT_EQ(szts_->ModalResult(), mrOk);
  ExpectSame(before, Snapshot());
  EXPECT_EQ(td::DialogCount(), dialogs);
}

TEST_F(MainWindowButtons, ExitClosesTheWindowAtOnceEvenAtMidnight) {
  Start(At(2023, 4, 5));
  td::KeyPress(F().TrackBar1, "End");
  // At 1440 the selected hour is 24, the state in which BitBtn1 raises a conversion error. Leaving
  // the window must not convert the moment, so both counters have to stay as they are.
  ASSERT_EQ(F().TrackBar1->Position(), 1440);
  const int32_t dialogs = td::DialogCount(), errors = td::ExceptionCount();
  td::Click(F().BtOK);
  td::ProcessEvents();
  EXPECT_FALSE(F().Visible());
  EXPECT_EQ(td::DialogCount(), dialogs);
  EXPECT_EQ(td::ExceptionCount(), errors);
}

TEST_F(MainWindowButtons, TheCloseBoxClosesTheWindowLikeExit) {
  Start(At(2023, 4, 5));
  F().CloseByUser();
  td::ProcessEvents();
  EXPECT_FALSE(F().Visible());
}

}  // namespace
