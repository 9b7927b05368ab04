/*
 * Exercises how exceptions leave event handlers: each one thrown is shown once in the exception
 * box, and only the handlers it passed through are cut short. The tests put a handler on a
 * control, trigger it through the test driver or call DispatchEvent directly, then read the
 * driver's record of the boxes. That record is a running total, so a test notes the count
 * beforehand and compares the difference. EnsureApplication comes before any form is built. A last
 * test checks how captions convert to and from GB2312.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/edit.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "platform/testing.h"
#include "platform/track_bar.h"

namespace td = testing_driver;

namespace {

// A form with a button for the outer handler and a spin edit for a nested one. The spin edit
// starts at 1, so a later SetValue(5) is within 1 to 12 and a real change that raises OnChange.
// The form owns both controls; the pointers are only for access.
class ButtonForm : public TForm {
 public:
  ButtonForm() {
    SetClientSize(200, 80);
    button = new TButton(this);
    button->SetBounds(10, 10, 75, 25);
    spin = new TSpinEdit(this);
    spin->SetBounds(100, 10, 50, 22);
    spin->SetRange(1, 12);
    spin->SetValue(1);
  }
  TButton* button;
  TSpinEdit* spin;
};

TEST(PlatformDispatch, ExceptionInHandlerReachesTheExceptionBoxAndTheProgramGoesOn) {
  td::EnsureApplication();
  ButtonForm f;
  f.Show();
  td::ProcessEvents();
  int after = 0;
  f.button->OnClick = [&](TObject*) {
    // Hour 24 is past the last valid hour, 23, so this throws and the increment below is skipped.
    EncodeTime(24, 0, 0, 0);
    ++after;
  };
  const int boxes = td::ExceptionCount();
  td::Click(f.button);
  td::ProcessEvents();
  EXPECT_EQ(after, 0);
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionText(), "时间参数无效");
  // The next click runs again.
  f.button->OnClick = [&](TObject*) { ++after; };
  td::Click(f.button);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
}

TEST(PlatformDispatch, StandardExceptionsAreShownToo) {
  td::EnsureApplication();
  const int boxes = td::ExceptionCount();
  // This exception comes from the standard library rather than the platform's own classes; the box
  // takes its text from what().
  DispatchEvent([] { throw std::runtime_error("boom"); });
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionText(), "boom");
}

TEST(PlatformDispatch, NestedHandlerExceptionEndsTheOuterHandler) {
  td::EnsureApplication();
  ButtonForm f;
  int outerAfter = 0;
  f.spin->OnChange = [](TObject*) { throw EConvertError("内层"); };
  f.button->OnClick = [&](TObject*) {
    f.spin->SetValue(5);  // runs the spin edit's handler at once
    ++outerAfter;
  };
  const int boxes = td::ExceptionCount();
  td::Click(f.button);
  EXPECT_EQ(outerAfter, 0);
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionText(), "内层");
}

// A control whose value code sets, raising its change handler at once.
struct NestedCase {
  const char* Name;
  // Builds the control on Form, which owns it, and installs Changed as its change handler.
  std::function<TWinControl*(TForm& Form, TNotifyEvent Changed)> Make;
  std::function<void(TWinControl* Control)> Set;    // what the outer handler assigns
  // Reads the value back as text, so that one comparison serves all the controls.
  std::function<AnsiString(TWinControl* Control)> Shown;
  AnsiString Expected;
};

const NestedCase kNestedCases[] = {
    {"spin edit value",
     [](TForm& F, TNotifyEvent Changed) {
       auto* s = new TSpinEdit(&F);
       s->SetRange(1, 12);
       s->SetValue(1);
       // Attached last, so that setting the range and the starting value does not count as a
       // change.
       s->OnChange = std::move(Changed);
       return static_cast<TWinControl*>(s);
     },
     [](TWinControl* C) { static_cast<TSpinEdit*>(C)->SetValue(5); },
     [](TWinControl* C) { return static_cast<TSpinEdit*>(C)->Text(); }, "5"},
    {"spin edit text",
     [](TForm& F, TNotifyEvent Changed) {
       auto* s = new TSpinEdit(&F);
       s->OnChange = std::move(Changed);
       return static_cast<TWinControl*>(s);
     },
     [](TWinControl* C) { static_cast<TSpinEdit*>(C)->SetText("42"); },
     [](TWinControl* C) { return static_cast<TSpinEdit*>(C)->Text(); }, "42"},
    {"track bar position",
     [](TForm& F, TNotifyEvent Changed) {
       auto* t = new TTrackBar(&F);
       t->SetRange(0, 100);
       t->OnChange = std::move(Changed);
       return static_cast<TWinControl*>(t);
     },
     [](TWinControl* C) { static_cast<TTrackBar*>(C)->SetPosition(30); },
     [](TWinControl* C) { return std::to_string(static_cast<TTrackBar*>(C)->Position()); }, "30"},
    {"edit text",
     [](TForm& F, TNotifyEvent Changed) {
       auto* e = new TEdit(&F);
       e->OnChange = std::move(Changed);
       return static_cast<TWinControl*>(e);
     },
     [](TWinControl* C) { static_cast<TEdit*>(C)->SetText("08:15"); },
     [](TWinControl* C) { return static_cast<TEdit*>(C)->Text(); }, "08:15"},
};

// The nested handler's exception crosses Qt's own frames back to the
// assignment (the sanitizer build sees any object that Qt's frames would
// leave behind), ends the outer handler there, is shown once, and the
// control keeps working.
TEST(PlatformDispatch, NestedExceptionThroughEachControlEndsTheOuterHandlerAndLeavesTheControlWorking) {
  td::EnsureApplication();
  for (const NestedCase& c : kNestedCases) {
    SCOPED_TRACE(c.Name);
    ButtonForm f;
    f.Show();
    td::ProcessEvents();
    bool failing = true;
    int changes = 0;
    // The handler captures by reference, so clearing failing further down turns the same handler
    // harmless without replacing it.
    TWinControl* control = c.Make(f, [&](TObject*) {
      ++changes;
      if (failing) throw EConvertError("内层");
    });
    control->SetBounds(10, 40, 120, 22);
    int outerAfter = 0;
    f.button->OnClick = [&](TObject*) {
      c.Set(control);
      ++outerAfter;
    };
    const int boxes = td::ExceptionCount();
    td::Click(f.button);
    EXPECT_EQ(outerAfter, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(td::ExceptionCount(), boxes + 1);
    EXPECT_EQ(td::LastExceptionText(), "内层");
    // The assignment holds although its handler threw: the new value is kept, not rolled back.
    EXPECT_EQ(c.Shown(control), c.Expected);
    // The next press runs the outer handler through.
    failing = false;
    changes = 0;
    td::Click(f.button);
    EXPECT_EQ(outerAfter, 1);
    EXPECT_EQ(changes, 0);  // the same value again: no change
    EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  }
}

TEST(PlatformDispatch, HandlerInsideAModalShowingIsCaughtThere) {
  td::EnsureApplication();
  ButtonForm main;
  ButtonForm modal;
  main.Show();
  td::ProcessEvents();
  int shownAfter = 0;
  modal.button->OnClick = [](TObject*) { throw Exception("模态"); };
  main.button->OnClick = [&](TObject*) {
    // Registered before ShowModal, which does not return until the modal form has a result; the
    // callback then runs inside its loop.
    td::WhenModalShown([&](TForm*) {
      td::Click(modal.button);  // caught inside the modal loop
      modal.SetModalResult(mrOk);
    });
    EXPECT_EQ(modal.ShowModal(), mrOk);
    ++shownAfter;
  };
  const int boxes = td::ExceptionCount();
  td::Click(main.button);
  // One box was shown, yet the outer handler ran on past ShowModal, unlike in the nested cases
  // above, where the exception ended it.
  EXPECT_EQ(shownAfter, 1);
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionText(), "模态");
}

TEST(PlatformTexts, Gb2312RoundTripAndInvalidBytes) {
  td::EnsureApplication();
  TForm f;
  auto* label = new TLabel(&f);
  const AnsiString texts[] = {"二○二三年正月初一", "四柱：甲子", "ABC 123", ""};
  for (const auto& t : texts) {
    label->SetCaption(t);
    EXPECT_EQ(label->Caption(), t);
  }
  // Bytes that are no GB2312 show as replacement characters, one per byte.
  label->SetCaption(std::string("A\xFF\x80Z\xB0", 5));
  // Five bytes give five characters: A and Z stay, FF and 80 each become a question mark, and so
  // does B0, a lead byte with no second byte after it.
  EXPECT_EQ(label->Caption(), "A??Z?");
}

}  // namespace
