/*
 * Raises exceptions inside event handlers and checks that each one ends its handler, is shown
 * exactly once and leaves the program running. The driver's exception count is read before the
 * event and compared afterwards, so what earlier tests added does not matter. The tests go from a
 * plain click to a handler run inside another handler, and then to one run inside a modal loop.
 * The last test is apart from these and checks how caption bytes are converted.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/label.h"
#include "platform/spin_edit.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

class ButtonForm : public TForm {
 public:
  ButtonForm() {
    SetClientSize(200, 80);
    button = new TButton(this);
    button->SetBounds(10, 10, 75, 25);
    spin = new TSpinEdit(this);
    spin->SetBounds(100, 10, 50, 22);
    spin->SetRange(1, 12);
    // Starting at 1 makes the later SetValue(5) a real change, within the range 1 to 12.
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
    // Hour 24 is out of range, so this throws and the increment below is not reached.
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
  // Called without any control; the text shown is the exception's what().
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
  // One box, not two: the exception passes out of SetValue and through the click handler before it
  // is caught.
  EXPECT_EQ(td::ExceptionCount(), boxes + 1);
  EXPECT_EQ(td::LastExceptionText(), "内层");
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
    // Registered before ShowModal, which returns only once the modal result is set.
    td::WhenModalShown([&](TForm*) {
      td::Click(modal.button);  // caught inside the modal loop
      modal.SetModalResult(mrOk);
    });
    EXPECT_EQ(modal.ShowModal(), mrOk);
    ++shownAfter;
  };
  const int boxes = td::ExceptionCount();
  td::Click(main.button);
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
  // FF and 80 begin no character, and B0 is a lead byte with nothing after it, so three of the
  // five bytes become question marks.
  EXPECT_EQ(label->Caption(), "A??Z?");
}

}  // namespace
