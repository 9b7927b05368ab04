#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "browser/SZTSFrm.h"
#include "engine/body.h"
#include "platform/application.h"
#include "platform/dates.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmZel.h"
#include "platform/testing.h"

namespace td = testing_driver;

// One record of yyl.dat as the file holds it: 88 little-endian bytes.
struct YylFixture {
  int32_t Year = 0;
  TDateRec NewYear{};
  int32_t LeapMonth = 0;
  int32_t LeapDays = 0;
  std::array<int32_t, 12> MonthDays{};
  int32_t Unread4 = 0;  // the fields at offsets 4 and 8
  int32_t Unread8 = 0;

  std::string Bytes() const {
    std::string b(88, '\0');
    auto put = [&b](int offset, int32_t v) {
      const auto u = static_cast<uint32_t>(v);
      for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    };
    put(0, Year);
    put(4, Unread4);
    put(8, Unread8);
    put(12, NewYear.Year);
    put(16, NewYear.Month);
    put(20, NewYear.Day);
    put(24, NewYear.Hour);
    put(28, NewYear.Minute);
    put(32, LeapMonth);
    put(36, LeapDays);
    for (int k = 0; k < 12; ++k) put(40 + 4 * k, MonthDays[k]);
    return b;
  }
};

// The records of the lunar years 2022 and 2023 (its leap month after the second),
// and of 2024 so that grids of 2024 have their year.
inline YylFixture Record2022() {
  return {2022, {2022, 2, 1, 0, 0}, 0, 0, {30, 29, 30, 29, 29, 30, 29, 30, 29, 30, 30, 30}};
}
inline YylFixture Record2023() {
  return {2023, {2023, 1, 22, 0, 0}, 2, 29, {29, 30, 29, 29, 30, 30, 29, 30, 30, 29, 30, 30}};
}
inline YylFixture Record2024() {
  return {2024, {2024, 2, 10, 0, 0}, 0, 0, {29, 30, 29, 29, 30, 29, 30, 30, 29, 30, 30, 29}};
}

inline TDateTime At(int32_t Year, int32_t Month, int32_t Day, int32_t Hour = 10, int32_t Minute = 30) {
  return EncodeDateTime(Year, Month, Day, Hour, Minute, 0, 0);  // before 1899-12-30 the time is taken away
}

// A day in the tables of cases.
struct Ymd {
  int32_t Year, Month, Day;
};

inline std::string DateText(const Ymd& D) {
  return std::to_string(D.Year) + "-" + std::to_string(D.Month) + "-" + std::to_string(D.Day);
}

inline bool SameMoment(const TDateRec& A, const TDateRec& B) {
  return A.Year == B.Year && A.Month == B.Month && A.Day == B.Day && A.Hour == B.Hour && A.Minute == B.Minute;
}

inline std::string DateText(const TDateRec& D) {
  return std::to_string(D.Year) + "-" + std::to_string(D.Month) + "-" + std::to_string(D.Day) + " " +
         std::to_string(D.Hour) + ":" + std::to_string(D.Minute);
}

// Each test runs in a folder of its own, where it writes the yyl.dat it
// needs, with the clock fixed; the window is created and activated by Start.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    char pattern[] = "/tmp/velmora_mainwindow_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }

  void TearDown() override {
    CloseWindow();
    SetClockForTesting({});
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

  void WriteYyl(const std::vector<YylFixture>& Records, const std::string& Tail = "") {
    std::ofstream out("yyl.dat", std::ios::binary | std::ios::trunc);
    for (const YylFixture& r : Records) out << r.Bytes();
    out << Tail;
  }
  void WriteExampleYyl() { WriteYyl({Record2022(), Record2023(), Record2024()}); }

  // Creates the window, the about box and the chart browser, as the program's entry does, and
  // lets the main window's activation run with today at Today.
  void Start(TDateTime Today) {
    SetClockForTesting([Today] { return Today; });
    form_ = std::make_unique<TZelForm>();
    about_ = std::make_unique<TAboutBox>();
    szts_ = std::make_unique<TFormSZTS>();
    ZelForm = form_.get();
    AboutBox = about_.get();
    FormSZTS = szts_.get();
    form_->Show();
    td::ProcessEvents();
  }

  // Frees the window, the about box and the chart browser, so that a table
  // of cases can start each case afresh.
  void CloseWindow() {
    szts_.reset();
    FormSZTS = nullptr;
    about_.reset();
    form_.reset();
    ZelForm = nullptr;
    AboutBox = nullptr;
  }

  TZelForm& F() { return *form_; }
  const NCell& Cell(int32_t Row, int32_t Col) { return form_->Cells[Row][Col]; }
  const NCell& Selected() { return form_->Cells[form_->SelRow][form_->SelCol]; }

  // The grid cell that shows a date, or false when the grid does not show it.
  bool FindCell(int32_t Year, int32_t Month, int32_t Day, int32_t& Row, int32_t& Col) {
    for (Row = 0; Row < 6; ++Row)
      for (Col = 0; Col < 7; ++Col) {
        const NCell& c = Cell(Row, Col);
        if (c.Year == Year && c.Month == Month && c.Day == Day) return true;
      }
    return false;
  }
  const NCell& CellOf(int32_t Year, int32_t Month, int32_t Day) {
    int32_t r = 0, c = 0;
    EXPECT_TRUE(FindCell(Year, Month, Day, r, c)) << Year << "-" << Month << "-" << Day;
    return Cell(r, c);
  }

  // A press in the middle of a drawn cell.
  void PressCell(int32_t Row, int32_t Col) { td::MouseDown(form_->ImgZel, Col * 69 + 34, Row * 26 + 13); }
  void PressDate(int32_t Year, int32_t Month, int32_t Day) {
    int32_t r = 0, c = 0;
    ASSERT_TRUE(FindCell(Year, Month, Day, r, c)) << Year << "-" << Month << "-" << Day;
    PressCell(r, c);
  }

  // What the grid shows, cell by cell, for comparisons before and after.
  std::vector<std::string> GridTexts() {
    std::vector<std::string> t;
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 7; ++c) {
        const NCell& n = Cell(r, c);
        t.push_back(std::to_string(n.Year) + "-" + std::to_string(n.Month) + "-" + std::to_string(n.Day) + " " +
                    n.Text + " " + n.NlText + " " + std::to_string(n.FontColor) + "/" +
                    std::to_string(n.BrushColor));
      }
    return t;
  }
  std::vector<TColor> GridPixels() {
    std::vector<TColor> p;
    TCanvas* canvas = form_->ImgZel->Canvas();
    for (int y = 0; y < 160; y += 3)
      for (int x = 0; x < 482; x += 3) p.push_back(canvas->Pixel(x, y));
    return p;
  }

  // After every press, fill or failure: exactly one cell is painted navy,
  // and it is the selected cell, whose date lblDay, the weekday, the lunar
  // line and SelDate all show. After a fill that failed while the user typed,
  // lblDay may show the day held to the typed month's length instead.
  ::testing::AssertionResult SelectionAgrees(bool DayMayBeHeld = false) {
    static const char* const kWeekday[7] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    TCanvas* canvas = form_->ImgZel->Canvas();
    int32_t navy = 0;
    for (int32_t r = 0; r < 6; ++r)
      for (int32_t c = 0; c < 7; ++c) {
        const NCell& n = Cell(r, c);
        const bool painted = canvas->Pixel(n.Left + 2, n.Top + 2) == kSelectedBrush;
        const bool selected = r == form_->SelRow && c == form_->SelCol;
        if (painted) ++navy;
        if (painted != selected)
          return ::testing::AssertionFailure() << "cell " << r << "," << c << (painted ? " is" : " is not")
                                               << " navy, the selected cell is " << form_->SelRow << ","
                                               << form_->SelCol;
        if ((n.BrushColor == kSelectedBrush) != selected)
          return ::testing::AssertionFailure() << "cell " << r << "," << c << " holds the wrong brush";
      }
    if (navy != 1) return ::testing::AssertionFailure() << navy << " navy cells";
    const NCell& sel = Selected();
    const std::string date = std::to_string(sel.Year) + "-" + std::to_string(sel.Month) + "-" + std::to_string(sel.Day);
    if (sel.Day < 1 || sel.Month < 1) return ::testing::AssertionFailure() << "no real day is selected: " << date;
    if (SelDate.Year != sel.Year || SelDate.Month != sel.Month || SelDate.Day != sel.Day)
      return ::testing::AssertionFailure() << "SelDate " << DateText(SelDate) << ", selected " << date;
    const int32_t held = std::atoi(form_->lblDay->Caption().c_str());
    const bool isHeld = DayMayBeHeld && held >= 28 && held < sel.Day;
    if (form_->lblDay->Caption() != std::to_string(sel.Day) && !isHeld)
      return ::testing::AssertionFailure() << "lblDay " << form_->lblDay->Caption() << ", selected " << date;
    if (form_->lblXinQi->Caption() != kWeekday[form_->SelCol])
      return ::testing::AssertionFailure() << "the weekday is not that of column " << form_->SelCol;
    AnsiString year, pillars;
    form_->YearToChinese(sel.NlYear, year);
    GBody body;
    TBaZi bazi;
    body.GetBaZi(SelDate, bazi);
    body.GetBaZiText(bazi, pillars);
    if (form_->lblNL->Caption() != year + "年" + sel.NlText + "      四柱：" + pillars)
      return ::testing::AssertionFailure() << "the lunar line is not that of " << DateText(SelDate);
    return ::testing::AssertionSuccess();
  }

  // The slider's time in both time texts and in SelDate.
  ::testing::AssertionResult TimeAgrees() {
    const int32_t p = form_->TrackBar1->Position();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", p / 60, p % 60);
    if (form_->lblSelTime->Text() != text || form_->lblDispTime->Caption() != text)
      return ::testing::AssertionFailure() << "the time texts " << form_->lblSelTime->Text() << " and "
                                           << form_->lblDispTime->Caption() << ", the slider " << text;
    if (SelDate.Hour != p / 60 || SelDate.Minute != p % 60)
      return ::testing::AssertionFailure() << "SelDate " << DateText(SelDate) << ", the slider " << text;
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<TZelForm> form_;
  std::unique_ptr<TAboutBox> about_;
  std::unique_ptr<TFormSZTS> szts_;
  std::filesystem::path folder_;
  std::filesystem::path home_;
};

