/*
 * Pins down how a spin edit keeps its text, its value and its change events in step. A table of
 * short operation sequences runs against a fresh form each time, and the end state and the number
 * of events are compared. Separate tests cover what the table cannot express: when the handler
 * runs, clicks on the arrow buttons, and a handler that throws. The sequences start from 1900 in
 * the range 1800 to 3000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/forms.h"
#include "platform/spin_edit.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

class SpinForm : public TForm {
 public:
  SpinForm() {
    SetClientSize(200, 100);
    spin = new TSpinEdit(this);
    spin->SetBounds(8, 8, 60, 22);
    spin->SetRange(1800, 3000);
    spin->SetMaxLength(4);
    spin->SetIncrement(1);
    spin->SetValue(1900);
    other = new TEdit(this);
    other->SetBounds(8, 40, 60, 21);
    // Attached after the range and the first value are set, so the assignments above are not
    // counted.
    spin->OnChange = [this](TObject*) {
      ++changes;
      seen.push_back(spin->Text());
    };
  }
  TSpinEdit* spin;
  TEdit* other;
  int changes = 0;
  std::vector<AnsiString> seen;
};

// One step of a sequence: "=N" assigns N, "T:x" sets the text x, "k:Key"
// presses a key, "t:x" types x, "blur" moves the focus to another control.
void Apply(SpinForm& f, const std::string& op) {
  // The forms are told apart by prefix, and a step that matches none of them is ignored without
  // failing the test, so a misspelt step shows only through a wrong end state.
  if (op[0] == '=') {
    f.spin->SetValue(std::stoi(op.substr(1)));
  } else if (op.rfind("T:", 0) == 0) {
    f.spin->SetText(op.substr(2));
  } else if (op.rfind("k:", 0) == 0) {
    td::KeyPress(f.spin, op.substr(2).c_str());
  } else if (op.rfind("t:", 0) == 0) {
    td::TypeText(f.spin, op.substr(2));
  } else if (op == "blur") {
    td::Focus(f.other);
  } else if (op == "focus") {
    td::Focus(f.spin);
  }
}

// Text and value are separate because they may differ: an emptied field shows "" but reads as the
// minimum, 1800.
struct SpinCase {
  const char* name;
  std::vector<std::string> ops;
  const char* text;  // shown at the end
  int32_t value;     // read at the end
  int changes;       // change events during the ops
};

class PlatformSpinEditRules : public ::testing::TestWithParam<SpinCase> {};

TEST_P(PlatformSpinEditRules, TextValueAndChangeCount) {
  td::EnsureApplication();
  SpinForm f;
  f.Show();
  td::ProcessEvents();
  td::Focus(f.spin);
  // Showing the form and moving the focus may raise events of their own; counting starts after
  // them.
  f.changes = 0;
  for (const auto& op : GetParam().ops) {
    Apply(f, op);
    // Events are run after each step, so that the effects of a key or a focus change are in place
    // before the next step acts.
    td::ProcessEvents();
  }
  EXPECT_EQ(f.spin->Text(), GetParam().text);
  EXPECT_EQ(f.spin->Value(), GetParam().value);
  EXPECT_EQ(f.changes, GetParam().changes);
}

// Typed text counts each edit: 1900, 190, 19, 195, 1955 gives four changes. It is not held to the
// range while typing, only on a step or when the focus leaves: "5" is one change, and Up then
// gives 1800 as the second. An assignment is held first and compared afterwards, so 4000 while
// 3000 is shown fires nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformSpinEditRules,
    ::testing::Values(
        SpinCase{"AssignDifferentFiresOnce", {"=2023"}, "2023", 2023, 1},
        SpinCase{"AssignEqualFiresNothing", {"=1900"}, "1900", 1900, 0},
        SpinCase{"AssignBelowHeldToMin", {"=5"}, "1800", 1800, 1},
        SpinCase{"AssignAboveHeldToMax", {"=99999"}, "3000", 3000, 1},
        SpinCase{"AssignHeldEqualToShownFiresNothing", {"=3000", "=4000"}, "3000", 3000, 1},
        SpinCase{"UpArrowSteps", {"k:Up"}, "1901", 1901, 1},
        SpinCase{"DownArrowSteps", {"k:Down", "k:Down"}, "1898", 1898, 2},
        SpinCase{"UpStopsAtMax", {"=2999", "k:Up", "k:Up"}, "3000", 3000, 2},
        SpinCase{"DownStopsAtMin", {"=1801", "k:Down", "k:Down"}, "1800", 1800, 2},
        SpinCase{"PageKeysDoNothing", {"k:PageUp", "k:PageDown"}, "1900", 1900, 0},
        SpinCase{"TypedKeysFireEach", {"k:End", "k:Backspace", "k:Backspace", "t:55"}, "1955", 1955, 4},
        SpinCase{"TypedValueNotHeld", {"k:End", "k:Backspace", "k:Backspace", "k:Backspace"}, "1", 1, 3},
        SpinCase{"EmptyReadsAsMin", {"T:"}, "", 1800, 1},
        SpinCase{"LoneSignReadsAsMin", {"T:-"}, "-", 1800, 1},
        SpinCase{"LettersAreRefused", {"k:End", "t:x"}, "1900", 1900, 0},
        SpinCase{"MaxLengthLimitsTyping", {"k:End", "t:7"}, "1900", 1900, 0},
        SpinCase{"StepFromTypedOutsideValue", {"T:5", "k:Up"}, "1800", 1800, 2},
        SpinCase{"FocusLeavingHoldsLow", {"T:5", "blur"}, "1800", 1800, 2},
        SpinCase{"FocusLeavingHoldsHigh", {"T:9999", "blur"}, "3000", 3000, 2},
        SpinCase{"FocusLeavingInsideRangeKeeps", {"T:2001", "blur"}, "2001", 2001, 1},
        SpinCase{"FocusLeavingEmptyStaysEmpty", {"T:", "blur"}, "", 1800, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(PlatformSpinEdit, AssignmentRunsHandlerInsideTheAssigningCode) {
  td::EnsureApplication();
  SpinForm f;
  bool inside = false;
  bool ranInside = false;
  // Replaces the counting handler of the form and records whether the assignment is still under
  // way when it runs.
  f.spin->OnChange = [&](TObject*) { ranInside = inside; };
  inside = true;
  // The flag is true only during this call, and no events are processed afterwards, so a handler
  // that was queued instead of called directly would leave ranInside false.
  f.spin->SetValue(2000);
  inside = false;
  EXPECT_TRUE(ranInside);
}

TEST(PlatformSpinEdit, ArrowButtonClickSteps) {
  td::EnsureApplication();
  SpinForm f;
  f.Show();
  td::ProcessEvents();
  f.changes = 0;
  // The up arrow sits at the right end of the upper half.
  td::Click(f.spin, f.spin->Width() - 5, 5);
  td::ProcessEvents();
  EXPECT_EQ(f.spin->Value(), 1901);
  td::Click(f.spin, f.spin->Width() - 5, f.spin->Height() - 5);
  td::ProcessEvents();
  EXPECT_EQ(f.spin->Value(), 1900);
  // One event for each click: 1900 to 1901 and back.
  EXPECT_EQ(f.changes, 2);
}

}  // namespace

namespace {

// A dialog taking the focus is no leaving of the control: the typed text stays.
TEST(PlatformSpinEdit, DialogTakingTheFocusKeepsTheTypedText) {
  td::EnsureApplication();
  SpinForm f;
  f.Show();
  td::ProcessEvents();
  td::Focus(f.spin);
  // Throws only for the text "9", so emptying the field below passes and the key press is what
  // raises the error.
  f.spin->OnChange = [&](TObject*) {
    if (f.spin->Text() == "9") throw EConvertError("超出范围");
  };
  f.spin->SetText("");
  td::KeyPress(f.spin, "9");
  td::ProcessEvents();
  EXPECT_EQ(td::LastExceptionText(), "超出范围");
  // 9 is below the minimum of 1800, so a field that treated this as losing the focus would show
  // 1800 here.
  EXPECT_EQ(f.spin->Text(), "9");
}

}  // namespace
