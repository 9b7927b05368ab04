// Looking lunar years up in yyl.dat: missing, short, damaged and unreadable files.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

class MainWindowYylFile : public MainWindowTest {
 protected:
  TYylRec Lookup(int32_t Year) {
    TYylRec r;
    r.Year = -1;
    F().ReadYylRecord(Year, r);
    return r;
  }
  static bool NotFound(const TYylRec& R, int32_t Year) { return R.Year == Year && R.NewYear.Hour == -100; }

  // A socket by the file's name: it exists, but no one can open it for reading.
  void MakeUnreadable() {
    std::filesystem::remove("yyl.dat");
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket_, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strcpy(addr.sun_path, "yyl.dat");
    ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
    MainWindowTest::TearDown();
  }
  int socket_ = -1;
};

TEST_F(MainWindowYylFile, AMissingFileGivesTheNotFoundRecordForEveryYear) {
  Start(At(2024, 3, 15));
  for (int32_t year : {1799, 2023, 3001}) EXPECT_TRUE(NotFound(Lookup(year), year)) << year;
}

TEST_F(MainWindowYylFile, FilesTooShortForARecordHoldNone) {
  Start(At(2024, 3, 15));
  for (size_t size : {0u, 1u, 87u}) {
    WriteYyl({}, Record2023().Bytes().substr(0, size));
    EXPECT_TRUE(NotFound(Lookup(2023), 2023)) << size;
  }
}

TEST_F(MainWindowYylFile, BytesAfterTheLastWholeRecordAreIgnored) {
  Start(At(2024, 3, 15));
  WriteYyl({Record2023()}, std::string(12, '\x7F'));
  const TYylRec r = Lookup(2023);
  EXPECT_EQ(r.Year, 2023);
  EXPECT_EQ(r.NewYear.Year, 2023);
  EXPECT_EQ(r.NewYear.Month, 1);
  EXPECT_EQ(r.NewYear.Day, 22);
  EXPECT_EQ(r.LeapMonth, 2);
  EXPECT_EQ(r.LeapDays, 29);
  EXPECT_EQ(r.NlMonthDays[0], 29);
  EXPECT_EQ(r.NlMonthDays[11], 30);
}

TEST_F(MainWindowYylFile, FieldsAreDecodedLittleEndianFromTheirOffsets) {
  Start(At(2024, 3, 15));
  YylFixture r{2100, {2100, 2, 9, 7, 59}, 8, 0x01020304, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0x7FFFFFFF}};
  r.Unread4 = -7;
  r.Unread8 = 0x11223344;
  WriteYyl({r});
  const TYylRec got = Lookup(2100);
  EXPECT_EQ(got.Reserved1, -7);
  EXPECT_EQ(got.Reserved2, 0x11223344);
  EXPECT_EQ(got.NewYear.Hour, 7);
  EXPECT_EQ(got.NewYear.Minute, 59);
  EXPECT_EQ(got.LeapMonth, 8);
  EXPECT_EQ(got.LeapDays, 0x01020304);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(got.NlMonthDays[k], k + 1);
  EXPECT_EQ(got.NlMonthDays[11], 0x7FFFFFFF);
}

TEST_F(MainWindowYylFile, TheLastRecordOfAYearWins) {
  Start(At(2024, 3, 15));
  YylFixture first = Record2023(), second = Record2023();
  second.NewYear.Day = 23;
  WriteYyl({first, Record2022(), second});
  EXPECT_EQ(Lookup(2023).NewYear.Day, 23);
  EXPECT_EQ(Lookup(2022).NewYear.Month, 2);
}

// Records that cannot serve are as good as missing, even after a good one.
TEST_F(MainWindowYylFile, RecordsThatCannotServeCountAsMissing) {
  Start(At(2024, 3, 15));
  auto with = [](auto change) {
    YylFixture r = Record2023();
    change(r);
    return r;
  };
  const std::pair<const char*, YylFixture> cases[] = {
      {"hour -100", with([](YylFixture& r) { r.NewYear.Hour = -100; })},
      {"month 0", with([](YylFixture& r) { r.NewYear.Month = 0; })},
      {"month 13", with([](YylFixture& r) { r.NewYear.Month = 13; })},
      {"month -2147483648", with([](YylFixture& r) { r.NewYear.Month = INT32_MIN; })},
      {"day 0", with([](YylFixture& r) { r.NewYear.Day = 0; })},
      {"day 32", with([](YylFixture& r) { r.NewYear.Day = 32; })},
      {"day 2147483647", with([](YylFixture& r) { r.NewYear.Day = INT32_MAX; })},
      {"year 0", with([](YylFixture& r) { r.NewYear.Year = 0; })},
      {"year 10000", with([](YylFixture& r) { r.NewYear.Year = 10000; })},
      {"2023-02-31", with([](YylFixture& r) { r.NewYear = {2023, 2, 31, 0, 0}; })},
      {"2023-02-29, not a leap year", with([](YylFixture& r) { r.NewYear = {2023, 2, 29, 0, 0}; })},
      {"2100-02-29, not a leap year", with([](YylFixture& r) { r.NewYear = {2100, 2, 29, 0, 0}; })},
      {"2023-04-31", with([](YylFixture& r) { r.NewYear = {2023, 4, 31, 0, 0}; })},
      {"2023-11-31", with([](YylFixture& r) { r.NewYear = {2023, 11, 31, 0, 0}; })},
  };
  for (const auto& [name, bad] : cases) {
    SCOPED_TRACE(name);
    WriteYyl({Record2023(), bad});
    EXPECT_TRUE(NotFound(Lookup(2023), 2023));
  }
}

// The last day of each month is a date like any other.
TEST_F(MainWindowYylFile, NewYearsOnTheLastDayOfTheirMonthServe) {
  Start(At(2024, 3, 15));
  const TDateRec lastDays[] = {{2024, 2, 29, 0, 0}, {2000, 2, 29, 0, 0}, {2023, 2, 28, 0, 0},
                               {2023, 1, 31, 0, 0}, {2023, 4, 30, 0, 0}, {2023, 12, 31, 0, 0}};
  for (const TDateRec& ny : lastDays) {
    SCOPED_TRACE(DateText(ny));
    YylFixture r = Record2023();
    r.NewYear = ny;
    WriteYyl({r});
    const TYylRec got = Lookup(2023);
    EXPECT_EQ(got.NewYear.Hour, 0);
    EXPECT_EQ(got.NewYear.Day, ny.Day);
  }
}

// A new year on a day its month lacks would shift the whole lunar year; the
// year shows as one without a record instead.
TEST_F(MainWindowYylFile, AnImpossibleNewYearShowsLikeNoRecord) {
  WriteYyl({});
  Start(At(2026, 3, 20));
  const auto without = GridTexts();
  CloseWindow();
  YylFixture before = Record2024(), impossible = Record2024();
  before.Year = before.NewYear.Year = 2025;
  impossible.Year = 2026;
  impossible.NewYear = {2026, 2, 31, 0, 0};
  WriteYyl({before, impossible});
  const int32_t dialogs = td::DialogCount();
  Start(At(2026, 3, 20));
  EXPECT_EQ(GridTexts(), without);
  EXPECT_EQ(Selected().NlYear, 0);
  EXPECT_EQ(F().lblNL->Caption().substr(0, 2), "年");
  EXPECT_EQ(td::DialogCount() - dialogs, 0);
}

TEST_F(MainWindowYylFile, AMarkedRecordShowsLikeNoRecord) {
  YylFixture marked = Record2023();
  marked.NewYear.Hour = -100;
  WriteYyl({marked});
  Start(At(2023, 4, 5));
  const auto withMark = GridTexts();
  CloseWindow();
  WriteYyl({});
  Start(At(2023, 4, 5));
  EXPECT_EQ(GridTexts(), withMark);
  EXPECT_EQ(Selected().Text, "5");
}

TEST_F(MainWindowYylFile, TheUnreadFieldsChangeNothingShown) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  const auto plain = GridTexts();
  const AnsiString line = F().lblNL->Caption();
  CloseWindow();
  YylFixture a = Record2022(), b = Record2023();
  a.Unread4 = b.Unread4 = -1;
  a.Unread8 = b.Unread8 = 123456789;
  WriteYyl({a, b, Record2024()});
  Start(At(2023, 1, 22));
  EXPECT_EQ(GridTexts(), plain);
  EXPECT_EQ(F().lblNL->Caption(), line);
}

TEST_F(MainWindowYylFile, AnUnreadableFileRaisesTheIoError) {
  Start(At(2024, 3, 15));
  MakeUnreadable();
  EXPECT_THROW(Lookup(2023), EInOutError);
}

// A fill that cannot read the file shows the error and keeps what the window showed.
TEST_F(MainWindowYylFile, AFillThatCannotReadKeepsTheWindowAsItWas) {
  WriteExampleYyl();
  Start(At(2023, 4, 5));
  const auto grid = GridTexts();
  const auto pixels = GridPixels();
  const TDateRec selected = SelDate;
  const int32_t selRow = F().SelRow, selCol = F().SelCol;
  const AnsiString line = F().lblNL->Caption(), term = F().lblJQ1->Caption(), weekday = F().lblXinQi->Caption();
  MakeUnreadable();
  const int32_t errors = td::ExceptionCount();
  td::Focus(F().spYear);
  td::KeyPress(F().spYear, "Up");  // 2024 needs its record
  td::ProcessEvents();
  EXPECT_EQ(td::ExceptionCount() - errors, 1);
  EXPECT_FALSE(td::LastExceptionText().empty());
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(GridPixels(), pixels);
  EXPECT_TRUE(SameMoment(SelDate, selected));
  EXPECT_EQ(F().SelRow, selRow);
  EXPECT_EQ(F().SelCol, selCol);
  EXPECT_EQ(F().YearRec.Year, 2023);
  EXPECT_EQ(F().lblNL->Caption(), line);
  EXPECT_EQ(F().lblJQ1->Caption(), term);
  EXPECT_EQ(F().lblXinQi->Caption(), weekday);
}

// The failing fill runs inside the spin edit's change, inside the press: the
// error ends the press, is shown once, and the window goes on.
TEST_F(MainWindowYylFile, APressThatCannotReadShowsTheErrorOnce) {
  WriteExampleYyl();
  Start(At(2023, 12, 12));
  MakeUnreadable();
  const TDateRec selected = SelDate;
  const auto grid = GridTexts();
  const auto pixels = GridPixels();
  const int32_t errors = td::ExceptionCount();
  PressDate(2024, 1, 6);  // a grey day of the next year
  td::ProcessEvents();
  EXPECT_EQ(td::ExceptionCount() - errors, 1);
  EXPECT_TRUE(SameMoment(SelDate, selected));
  EXPECT_EQ(Cell(0, 0).Month, 11);  // still the grid of December 2023
  EXPECT_TRUE(SelectionAgrees());
  EXPECT_EQ(GridTexts(), grid);
  EXPECT_EQ(GridPixels(), pixels);
  EXPECT_EQ(F().spYear->Text(), "2023");
  EXPECT_EQ(F().SpMonth->Text(), "12");
  close(socket_);
  socket_ = -1;
  std::filesystem::remove("yyl.dat");
  WriteExampleYyl();
  PressDate(2023, 12, 20);
  EXPECT_EQ(Selected().Day, 20);
  EXPECT_EQ(F().spYear->Text(), "2023");
  EXPECT_EQ(F().SpMonth->Text(), "12");
  EXPECT_EQ(F().lblDay->Caption(), "20");
}

// What the loaded record serves needs no lookup; the year before does.
TEST_F(MainWindowYylFile, FillsReadOnlyWhatTheLoadedRecordCannotServe) {
  WriteExampleYyl();
  Start(At(2023, 3, 5));
  MakeUnreadable();
  EXPECT_NO_THROW(F().ShowMonth(2023, 4, 1));
  EXPECT_NO_THROW(F().ShowMonth(2023, 12, 1));
  EXPECT_THROW(F().ShowMonth(2023, 1, 1), EInOutError);  // reaches back to 2022
  EXPECT_THROW(F().ShowMonth(2024, 3, 1), EInOutError);  // another year
  EXPECT_EQ(F().YearRec.Year, 2023);
  EXPECT_EQ(Selected().Month, 12);
}

TEST_F(MainWindowYylFile, CheckReadsOnlyWhenTheFirstCellBelongsToAnotherYear) {
  WriteExampleYyl();
  Start(At(2023, 3, 5));
  ASSERT_EQ(Cell(0, 0).NlYear, 2023);
  MakeUnreadable();
  EXPECT_NO_THROW(F().CheckYylRecord());
  F().YearRec.Year = 2020;
  EXPECT_THROW(F().CheckYylRecord(), EInOutError);
  EXPECT_EQ(F().YearRec.Year, 2020);
}

TEST_F(MainWindowYylFile, CheckLoadsTheYearOfTheFirstCell) {
  WriteExampleYyl();
  Start(At(2023, 1, 22));
  ASSERT_EQ(Cell(0, 0).NlYear, 2022);
  // Another year loaded, so that only the check can bring 2023 in.
  F().ReadYylRecord(2024, F().YearRec);
  ASSERT_EQ(F().YearRec.Year, 2024);
  F().CheckYylRecord();
  // The first cell's Gregorian year is asked for, 2023.
  EXPECT_EQ(F().YearRec.Year, 2023);
  EXPECT_EQ(F().YearRec.NewYear.Day, 22);
}

// A yyl.dat that cannot be read at start-up, mended while the program runs:
// the next change of the year fills with a real day, the first of the
// month, at the slider's time. A named pipe by the file's name is refused
// at once, never waited on.
TEST_F(MainWindowYylFile, AFileMendedAfterAFailedStartFillsARealDay) {
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "a named pipe" : "a socket");
    if (pipe)
      ASSERT_EQ(mkfifo("yyl.dat", 0644), 0);
    else
      MakeUnreadable();
    const int32_t errors = td::ExceptionCount();
    Start(At(2023, 4, 12));
    EXPECT_GE(td::ExceptionCount() - errors, 1);
    EXPECT_TRUE(F().Visible());
    // A press on the empty grid fails as well and leaves it empty.
    const auto empty = GridPixels();
    const int32_t before = td::ExceptionCount();
    PressCell(2, 3);
    td::ProcessEvents();
    EXPECT_EQ(td::ExceptionCount() - before, 1);
    EXPECT_EQ(GridPixels(), empty);
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    std::filesystem::remove("yyl.dat");
    WriteExampleYyl();
    td::Focus(F().spYear);
    td::KeyPress(F().spYear, "Up");
    td::ProcessEvents();
    EXPECT_EQ(Selected().Day, 1);
    EXPECT_EQ(Selected().Month, std::stoi(F().SpMonth->Text()));
    EXPECT_EQ(Selected().Year, std::stoi(F().spYear->Text()));
    EXPECT_TRUE(SelectionAgrees());
    EXPECT_TRUE(TimeAgrees());
    CloseWindow();
    std::filesystem::remove("yyl.dat");
  }
}

// Error boxes one after another while the user types: the window gets the
// focus back after each, so that leaving the spin edit still holds its
// value to the range.
TEST_F(MainWindowYylFile, AfterErrorBoxesLeavingTheSpinEditStillHoldsItsValue) {
  WriteExampleYyl();
  Start(At(2023, 4, 12));
  MakeUnreadable();
  td::Focus(F().SpMonth);
  F().SpMonth->SetText("");
  const int32_t errors = td::ExceptionCount();
  td::KeyPress(F().SpMonth, "1");  // January reaches back to 2022: the file is read
  td::KeyPress(F().SpMonth, "8");  // month 18: no date
  td::ProcessEvents();
  ASSERT_EQ(td::ExceptionCount() - errors, 2);
  EXPECT_TRUE(F().SpMonth->Focused());
  td::Click(F().TrackBar1, 100, 5);
  td::ProcessEvents();
  EXPECT_TRUE(F().TrackBar1->Focused());
  EXPECT_EQ(F().SpMonth->Text(), "12");
}

}  // namespace
