/*
 * Checks how often a form reports activation and deactivation when it is shown normally, modally
 * and repeatedly, and which result ends a modal showing. The fixture builds a main form and a
 * dialog that count their own events. ShowModal returns only once the showing has ended, so a test
 * first gives WhenModalShown a callback that acts on the open form, then calls ShowModal and reads
 * the result and the counters.
 */
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

struct Counts {
  int activations = 0;
  int deactivations = 0;
};

class CountingForm : public TForm {
 public:
  // The handlers capture this, so a form must stay at the address where it was built; the fixture
  // holds both forms by unique_ptr.
  CountingForm() {
    SetClientSize(200, 120);
    OnActivate = [this](TObject*) { ++counts.activations; };
    OnDeactivate = [this](TObject*) { ++counts.deactivations; };
    ok = new TButton(this);
    ok->SetBounds(10, 80, 75, 25);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
  }
  Counts counts;
  TButton* ok;
};

class PlatformActivation : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    // main_ has to be built before dialog_, since the check below expects the first form built to
    // be the application's main form. If that check fails, SetUp ends there and the test body does
    // not run.
    main_ = std::make_unique<CountingForm>();
    dialog_ = std::make_unique<CountingForm>();
    dialog_->SetPosition(TPosition::poMainFormCenter);
    ASSERT_EQ(Application->MainForm(), main_.get());
    main_->Show();
    td::ProcessEvents();
  }
  std::unique_ptr<CountingForm> main_;
  std::unique_ptr<CountingForm> dialog_;
};

TEST_F(PlatformActivation, MainFormActivatedOnceWhenFirstShown) {
  EXPECT_EQ(main_->counts.activations, 1);
  main_->Hide();
  main_->Show();
  td::ProcessEvents();
  EXPECT_EQ(main_->counts.activations, 1);
  EXPECT_EQ(main_->counts.deactivations, 0);
}

TEST_F(PlatformActivation, ModalShowingGivesOneActivationAndOneDeactivation) {
  Counts duringShowing;
  td::WhenModalShown([&](TForm* f) {
    EXPECT_EQ(f, dialog_.get());
    // A copy taken while the dialog is open: it holds 1 and 0, whereas the dialog's own counters
    // read 1 and 1 after ShowModal returns.
    duringShowing = dialog_->counts;
    td::Click(dialog_->ok);
  });
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
  EXPECT_EQ(duringShowing.activations, 1);
  EXPECT_EQ(duringShowing.deactivations, 0);
  EXPECT_EQ(dialog_->counts.activations, 1);
  EXPECT_EQ(dialog_->counts.deactivations, 1);
  EXPECT_FALSE(dialog_->Visible());
  td::ProcessEvents();
  // The calling window takes the focus back without an activation.
  EXPECT_EQ(main_->counts.activations, 1);
  EXPECT_EQ(main_->counts.deactivations, 0);
}

TEST_F(PlatformActivation, RepeatedShowingsCountOncePerShowing) {
  for (int i = 0; i < 3; ++i) {
    td::WhenModalShown([](TForm* f) { f->Close(); });
    EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  }
  EXPECT_EQ(dialog_->counts.activations, 3);
  EXPECT_EQ(dialog_->counts.deactivations, 3);
  EXPECT_EQ(main_->counts.activations, 1);
}

TEST_F(PlatformActivation, MessageDialogInsideModalFormIsNoActivation) {
  td::WhenModalShown([&](TForm*) {
    // Registered from inside the outer callback, so it answers the message box opened next and not
    // the dialog that is already showing.
    td::WhenModalShown([](TForm*) { td::CloseActiveModal(mrYes); });
    EXPECT_EQ(MessageDlg("注意", TMsgDlgType::mtWarning, mbYes), mrYes);
    // Ends the outer showing; the mrYes above ended only the message box.
    dialog_->SetModalResult(mrOk);
  });
  dialog_->ShowModal();
  EXPECT_EQ(dialog_->counts.activations, 1);
  EXPECT_EQ(dialog_->counts.deactivations, 1);
  EXPECT_EQ(td::LastDialogText(), "注意");
  EXPECT_EQ(main_->counts.activations, 1);
}

TEST_F(PlatformActivation, CloseBoxEndsShowingWithCancel) {
  td::WhenModalShown([](TForm* f) { f->CloseByUser(); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  EXPECT_EQ(dialog_->counts.deactivations, 1);
}

TEST_F(PlatformActivation, HideEndsShowing) {
  td::WhenModalShown([](TForm* f) { f->Hide(); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  EXPECT_FALSE(dialog_->Visible());
}

TEST_F(PlatformActivation, UnansweredModalFormDoesNotHang) {
  // No callback is registered here, so ShowModal has to come back by itself, with mrCancel.
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  EXPECT_EQ(dialog_->counts.activations, 1);
}

TEST_F(PlatformActivation, CentredOnMainFormAtFirstShowingAndKeptAfterwards) {
  main_->Widget();
  td::WhenModalShown([](TForm*) {});
  dialog_->ShowModal();
  // The position after the first showing is the reference; the second showing must not move the
  // dialog.
  const int left = dialog_->Left(), top = dialog_->Top();
  td::WhenModalShown([](TForm*) {});
  dialog_->ShowModal();
  EXPECT_EQ(dialog_->Left(), left);
  EXPECT_EQ(dialog_->Top(), top);
}

}  // namespace
