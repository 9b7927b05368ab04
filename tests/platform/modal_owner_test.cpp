// A form shown modally belongs to the form it stands over, so that the
// window manager keeps it above that form and minimises and restores the two
// together; its title bar asks for the same boxes as before.
#include <gtest/gtest.h>

#include <memory>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

// Gives each test a fresh main form, already on screen, for the forms under test to stand over.
// The forms a test makes are locals of its body, so they are destroyed before main_.
class PlatformModalOwner : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    main_ = std::make_unique<TForm>();
    main_->SetClientSize(300, 200);
    main_->SetBorderStyle(TFormBorderStyle::bsDialog);
    // The tests compare owners with main_, so setup stops here unless the application has taken
    // this form as its main form.
    ASSERT_EQ(Application->MainForm(), main_.get());
    main_->Show();
    td::ProcessEvents();
  }
  // The form comes back hidden and owned by the caller.
  static std::unique_ptr<TForm> MakeForm(TFormBorderStyle Border, bool MinimizeBox) {
    auto form = std::make_unique<TForm>();
    form->SetBorderStyle(Border);
    form->SetMinimizeBox(MinimizeBox);
    form->SetClientSize(200, 100);
    form->SetPosition(TPosition::poMainFormCenter);
    return form;
  }
  std::unique_ptr<TForm> main_;
};

void ExpectBoxes(const td::TTitleBarBoxes& Boxes, bool Minimize, const char* When) {
  EXPECT_EQ(Boxes.Minimize, Minimize) << When;
  EXPECT_FALSE(Boxes.Maximize) << When;
  EXPECT_TRUE(Boxes.Close) << When;
}

TEST_F(PlatformModalOwner, AModalFormBelongsToTheMainFormWhileItShows) {
  struct Case {
    const char* what;
    TFormBorderStyle border;
    bool minimizeBox;
  } const cases[] = {
      {"dialog frame", TFormBorderStyle::bsDialog, true},
      {"sizeable, no minimise box", TFormBorderStyle::bsSizeable, false},
      {"sizeable with a minimise box", TFormBorderStyle::bsSizeable, true},
  };
  for (const Case& c : cases) {
    auto form = MakeForm(c.border, c.minimizeBox);
    // The border outweighs the property: bsDialog with minimizeBox true still expects no minimise
    // box, and only the third case expects one.
    const bool minimize = c.border == TFormBorderStyle::bsSizeable && c.minimizeBox;
    ExpectBoxes(td::TitleBarBoxes(form.get()), minimize, c.what);
    // Twice: the second showing belongs to the main form as the first.
    for (int showing = 0; showing < 2; ++showing) {
      // Starting from null, the check against main_ also fails if the callback never runs.
      TForm* owner = nullptr;
      td::TTitleBarBoxes boxes;
      // Set before each ShowModal, because the owner exists only during the showing and has gone
      // once the call returns.
      td::WhenModalShown([&](TForm* f) {
        owner = td::OwnerForm(f);
        boxes = td::TitleBarBoxes(f);
      });
      form->ShowModal();
      EXPECT_EQ(owner, main_.get()) << c.what << ", showing " << showing;
      ExpectBoxes(boxes, minimize, c.what);
      EXPECT_EQ(td::OwnerForm(form.get()), nullptr) << c.what << ": hidden, it stands over nothing";
    }
    EXPECT_EQ(td::OwnerForm(main_.get()), nullptr);
  }
}

TEST_F(PlatformModalOwner, AFormShownFromAModalFormBelongsToThatForm) {
  auto outer = MakeForm(TFormBorderStyle::bsSizeable, false);
  auto inner = MakeForm(TFormBorderStyle::bsDialog, true);
  TForm* outerOwner = nullptr;
  TForm* innerOwner = nullptr;
  TForm* outerOwnerAfterInner = nullptr;
  td::WhenModalShown([&](TForm* f) {
    outerOwner = td::OwnerForm(f);
    // Set inside the outer form's callback, so that the inner form is shown while the outer one is
    // still modal.
    td::WhenModalShown([&](TForm* g) { innerOwner = td::OwnerForm(g); });
    inner->ShowModal();
    // Read again once the inner form has closed, since its showing must leave the outer form's
    // owner unchanged.
    outerOwnerAfterInner = td::OwnerForm(f);
  });
  outer->ShowModal();
  EXPECT_EQ(outerOwner, main_.get());
  EXPECT_EQ(innerOwner, outer.get());
  EXPECT_EQ(outerOwnerAfterInner, main_.get());
}

TEST_F(PlatformModalOwner, AFormShownWithoutModalityOrOverNothingBelongsToNone) {
  auto form = MakeForm(TFormBorderStyle::bsDialog, true);
  form->Show();
  td::ProcessEvents();
  EXPECT_EQ(td::OwnerForm(form.get()), nullptr) << "shown without modality";
  form->Hide();
  main_->Hide();
  td::ProcessEvents();
  // Starts as main_, not null, so that a callback that never runs cannot pass for a form without
  // an owner.
  TForm* owner = main_.get();
  td::WhenModalShown([&](TForm* f) { owner = td::OwnerForm(f); });
  form->ShowModal();
  EXPECT_EQ(owner, nullptr) << "shown while no other form shows";
}

}  // namespace
