// Random use of the real main window and chart browser: presses anywhere on
// the grid, typing into the spin edits (bad values too), the slider,
// "四柱透视" with the browser's tabs, bases, sex, "分析" and list clicks, and
// "返回" or the close box. After every event the windows must still keep
// what they promise. The run is seeded so that a failure can be replayed:
// VELMORA_RANDOM_SEED picks the seed, VELMORA_RANDOM_EVENTS the number of
// events (a few hundred by default, so that the suite stays fast).
#include <sys/stat.h>

#include <cinttypes>
#include <deque>
#include <random>
#include <sstream>

#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

constexpr uint64_t kDefaultSeed = 20240521;
constexpr int64_t kDefaultEvents = 400;

int64_t EnvNumber(const char* Name, int64_t Default) {
  const char* v = std::getenv(Name);
  if (v == nullptr || *v == 0) return Default;
  return std::strtoll(v, nullptr, 10);
}

bool InRange(const TSpinEdit* Spin) { return Spin->Value() >= Spin->MinValue() && Spin->Value() <= Spin->MaxValue(); }

std::string BirthCaption(const TDateRec& D) {
  return "四柱命盘[出生时间(公元):" + std::to_string(D.Year) + "年" + std::to_string(D.Month) + "月" +
         std::to_string(D.Day) + "日" + std::to_string(D.Hour) + "点" + std::to_string(D.Minute) + "分]";
}

class MainWindowRandomUse : public MainWindowTest {
 protected:
  // The shipped data files, so that the grid has lunar dates and the
  // browser its readings.
  void UseShippedFiles() {
    for (const char* name : {"yyl.dat", "bmsd.dat"})
      std::filesystem::copy_file(std::string(VELMORA_DATA_DIR) + "/" + name, name,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  int32_t Uniform(int32_t Low, int32_t High) { return std::uniform_int_distribution<int32_t>(Low, High)(rng_); }
  bool Chance(int32_t Percent) { return Uniform(1, 100) <= Percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&Items)[N]) {
    return Items[Uniform(0, static_cast<int32_t>(N) - 1)];
  }

  void Note(const std::string& Event) {
    log_.push_back(Event);
    if (log_.size() > 25) log_.pop_front();
  }
  std::string Log() const {
    std::string s;
    for (const std::string& e : log_) s += "  " + e + "\n";
    return s;
  }

  // --- Main-window events ---

  void PressGrid() {
    const int32_t x = Uniform(0, 481), y = Uniform(0, 159);
    const TMouseButton button = Pick({TMouseButton::mbLeft, TMouseButton::mbLeft, TMouseButton::mbRight,
                                      TMouseButton::mbMiddle});
    Note("press " + std::to_string(x) + "," + std::to_string(y));
    td::MouseDown(F().ImgZel, x, y, button);
  }

  void UseSpinEdit(TSpinEdit* Spin, const char* Name) {
    td::Focus(Spin);
    typingInto_ = Spin;
    switch (Uniform(0, 4)) {
      case 0: {
        const char* key = Pick({"Up", "Down", "Up", "Down", "Backspace", "Delete", "Home", "End"});
        Note(std::string(Name) + " key " + key);
        td::KeyPress(Spin, key);
        break;
      }
      case 1: {
        Note(std::string(Name) + " emptied");
        Spin->SetText("");
        break;
      }
      default: {
        // Good numbers, numbers out of range and texts that are no number.
        static const char* const kTyped[] = {"0", "-", "-5", "1", "2", "12", "13", "99", "1799", "1800", "1999",
                                             "2023", "2024", "3000", "3001", "9999", "7", "00", "+3"};
        const std::string typed = Pick(kTyped);
        const bool over = Chance(60);
        Note(std::string(Name) + (over ? " typed over with " : " typed ") + typed);
        if (over) Spin->SetText("");
        for (char ch : typed) td::KeyPress(Spin, std::string(1, ch).c_str());
        break;
      }
    }
  }

  void LeaveSpinEdits() {
    Note("focus to the slider");
    td::Focus(F().TrackBar1);
    typingInto_ = nullptr;
  }

  void MoveSlider() {
    if (Chance(30)) {
      const int32_t x = Uniform(0, F().TrackBar1->Width() - 1);
      Note("slider click at " + std::to_string(x));
      td::Click(F().TrackBar1, x, F().TrackBar1->Height() / 2);
      return;
    }
    const char* key = Pick({"Left", "Right", "PageUp", "PageDown", "Home", "End", "Right", "Left"});
    Note(std::string("slider key ") + key);
    td::Focus(F().TrackBar1);
    typingInto_ = nullptr;
    td::KeyPress(F().TrackBar1, key);
  }

  void AboutAndOk() {
    Note("about, OK");
    td::WhenModalShown([this](TForm* Form) {
      if (Form == about_.get()) td::Click(about_->OKButton);
    });
    td::Click(F().btHelp);
  }

  // yyl.dat as shipped, as a named pipe (refused with the I/O error) or missing.
  void ChangeYylFile() {
    std::filesystem::remove("yyl.dat");
    switch (Uniform(0, 3)) {
      case 0:
        Note("yyl.dat a named pipe");
        mkfifo("yyl.dat", 0644);
        break;
      case 1:
        Note("yyl.dat missing");
        break;
      default:
        Note("yyl.dat as shipped");
        std::filesystem::copy_file(std::string(VELMORA_DATA_DIR) + "/yyl.dat", "yyl.dat");
        break;
    }
  }

  // "四柱透视", and random use of the browser while it shows.
  void FourPillars() {
    Note("four pillars at " + DateText(SelDate));
    bool shown = false;
    td::WhenModalShown([this, &shown](TForm* Form) {
      if (Form != szts_.get()) return;  // an error box came first
      shown = true;
      // The press on the button takes the focus first, and a spin edit that
      // the focus leaves may fill again: the moment handed over is the one
      // selected when the browser shows.
      // A year being typed may lie past the engine's years (up to 9999); the
      // browser charts the last year the engine knows then.
      TDateRec moment = SelDate;
      moment.Year = std::clamp(moment.Year, -2084, 6082);
      Note("  shown for " + DateText(moment));
      browserFailure_.clear();
      CheckBrowser(moment, true);
      const int32_t events = Uniform(0, 8);
      for (int32_t i = 0; i < events && browserFailure_.empty(); ++i) {
        BrowserEvent();
        CheckBrowser(moment, false);
      }
      if (Chance(50)) {
        Note("  return");
        td::Click(szts_->btReturn);
      } else {
        Note("  close box");
        szts_->CloseByUser();
      }
    });
    const int32_t errors = td::ExceptionCount();
    td::Click(F().BitBtn1);
    td::ProcessEvents();
    // At 24:00 the moment cannot be handed over; at any other time it is,
    // unless the press on the button already ended in an error (a spin edit
    // that the focus left filling a month that cannot be read).
    if (shown && SelDate.Hour >= 24) browserFailure_ = "the browser showed for " + DateText(SelDate);
    if (!shown && SelDate.Hour < 24 && td::ExceptionCount() == errors)
      browserFailure_ = "the browser did not show for " + DateText(SelDate);
    if (szts_->Visible()) browserFailure_ += " the browser still shows after its end";
  }

  void BrowserEvent() {
    TFormSZTS& b = *szts_;
    const int32_t page = b.PageControl1->ActivePageIndex();
    switch (Uniform(0, 6)) {
      case 0: {
        const char* key = Pick({"Left", "Right"});
        Note(std::string("  tab key ") + key);
        td::KeyPress(b.PageControl1, key);
        break;
      }
      case 1: {
        TRadioButton* const buttons[] = {b.RYZ, b.RMZ, b.RDZ, b.RHZ};
        const int32_t i = Uniform(0, 3);
        Note("  growth basis " + std::to_string(i + 1));
        td::Click(buttons[i]);
        break;
      }
      case 2: {
        TRadioButton* const buttons[] = {b.RY, b.RM, b.RD, b.RH};
        const int32_t i = Uniform(0, 3);
        Note("  void basis " + std::to_string(i + 1));
        td::Click(buttons[i]);
        break;
      }
      case 3: {
        const char* key = Pick({"Up", "Down"});
        Note(std::string("  sex key ") + key);
        td::Focus(b.cmbSex);
        td::KeyPress(b.cmbSex, key);
        break;
      }
      case 4:
      case 5:
        if (page != 2) {
          // The fortune controls are on the third tab; go there as a user would.
          Note("  tab key Right");
          td::KeyPress(b.PageControl1, "Right");
          break;
        }
        if (Chance(50) || b.memo1->Items.Count() == 0) {
          Note("  analyse");
          td::Click(b.Button1);
        } else {
          const int32_t y = Uniform(0, std::max(1, b.memo1->Height() - 1));
          Note("  list click at " + std::to_string(y));
          td::Click(b.memo1, 20, y);
        }
        break;
      default: {
        Note("  tab click");
        td::Click(b.PageControl1, Uniform(5, 200), 8);
        break;
      }
    }
  }

  // The browser shows the moment handed over: its caption, its zodiac
  // animal, and bases that agree with the selected radio buttons (the day
  // pillar and the month branch at every activation).
  void CheckBrowser(const TDateRec& Moment, bool JustActivated) {
    if (!browserFailure_.empty()) return;
    TFormSZTS& b = *szts_;
    std::ostringstream fault;
    GBody body;
    if (b.Caption() != BirthCaption(Moment)) fault << "caption " << b.Caption() << " for " << DateText(Moment) << "; ";
    if (!SameMoment(b.Birth, Moment)) fault << "Birth " << DateText(b.Birth) << "; ";
    if (b.cmbShuXiang->ItemIndex() != body.GetShuXiang(Moment))
      fault << "zodiac item " << b.cmbShuXiang->ItemIndex() << "; ";
    const TRadioButton* const growth[] = {b.RYZ, b.RMZ, b.RDZ, b.RHZ};
    const TRadioButton* const voids[] = {b.RY, b.RM, b.RD, b.RH};
    for (int32_t i = 0; i < 4; ++i) {
      if (growth[i]->Checked() != (b.WSBasis == i + 1)) fault << "growth basis " << b.WSBasis << "; ";
      if (voids[i]->Checked() != (b.KWBasis == i + 1)) fault << "void basis " << b.KWBasis << "; ";
    }
    if (JustActivated && (b.WSBasis != 2 || b.KWBasis != 3)) fault << "bases at activation; ";
    if (b.Sex != b.cmbSex->ItemIndex()) fault << "sex " << b.Sex << "; ";
    browserFailure_ = fault.str();
  }

  // --- What the main window keeps after every event ---

  ::testing::AssertionResult MainWindowAgrees() {
    if (!F().Visible()) return ::testing::AssertionFailure() << "the main window has gone";
    ::testing::AssertionResult selection = SelectionAgrees(dayMayBeHeld_);
    if (!selection) return selection;
    ::testing::AssertionResult time = TimeAgrees();
    if (!time) return time;
    // The one the user types into may hold any text until the focus leaves it.
    for (TSpinEdit* spin : {F().spYear, F().SpMonth})
      if (spin != typingInto_ && !InRange(spin))
        return ::testing::AssertionFailure() << "a spin edit left by the focus shows " << spin->Text();
    return ::testing::AssertionSuccess();
  }

  std::mt19937_64 rng_;
  std::deque<std::string> log_;
  std::string browserFailure_;
  bool dayMayBeHeld_ = false;
  TSpinEdit* typingInto_ = nullptr;  // the spin edit the user last moved the focus to
};

TEST_F(MainWindowRandomUse, RandomEventsKeepWhatTheWindowsPromise) {
  const auto seed = static_cast<uint64_t>(EnvNumber("VELMORA_RANDOM_SEED", static_cast<int64_t>(kDefaultSeed)));
  const int64_t events = EnvNumber("VELMORA_RANDOM_EVENTS", kDefaultEvents);
  rng_.seed(seed);
  UseShippedFiles();
  const int32_t year = Uniform(1801, 2999), month = Uniform(1, 12), day = Uniform(1, 28);
  Start(At(year, month, day));
  ASSERT_TRUE(MainWindowAgrees()) << "seed " << seed << " at start-up";

  for (int64_t i = 0; i < events; ++i) {
    const int32_t errors = td::ExceptionCount();
    const int32_t kind = Uniform(1, 100);
    bool press = false;
    if (kind <= 30) {
      PressGrid();
      press = true;
    } else if (kind <= 48) {
      UseSpinEdit(F().spYear, "year");
    } else if (kind <= 60) {
      UseSpinEdit(F().SpMonth, "month");
    } else if (kind <= 68) {
      LeaveSpinEdits();
    } else if (kind <= 84) {
      MoveSlider();
    } else if (kind <= 95) {
      FourPillars();
    } else if (kind <= 97) {
      AboutAndOk();
    } else {
      ChangeYylFile();
    }
    td::ProcessEvents();
    const bool failed = td::ExceptionCount() != errors;
    if (failed) Note("    (" + std::to_string(td::ExceptionCount() - errors) + " error boxes: " + td::LastExceptionText() + ")");
    // A fill that failed in a spin edit's change (typing, or a spin edit
    // that the focus left) leaves lblDay at the day held to the month's
    // length, until a fill shows the selected day again. A press that fails
    // puts lblDay back as it was.
    if (failed && !press)
      dayMayBeHeld_ = true;
    else if (F().lblDay->Caption() == std::to_string(Selected().Day))
      dayMayBeHeld_ = false;
    if (!browserFailure_.empty()) {
      ADD_FAILURE() << "seed " << seed << ", event " << i << ": " << browserFailure_ << "\nlast events:\n" << Log();
      return;
    }
    const ::testing::AssertionResult agrees = MainWindowAgrees();
    if (!agrees) {
      ADD_FAILURE() << "seed " << seed << ", event " << i << ": " << agrees.message() << "\nlast events:\n" << Log();
      return;
    }
  }
}

}  // namespace
