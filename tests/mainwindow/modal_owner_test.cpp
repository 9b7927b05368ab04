// The about box and the chart browser belong to the main window while they
// show: the window manager keeps them above it and minimises and restores
// them with it. Their title bars still ask for no minimise or maximise box.
#include "tests/mainwindow/mainwindow_test_support.h"

namespace {

using MainWindowModalOwner = MainWindowTest;

TEST_F(MainWindowModalOwner, TheAboutBoxAndTheBrowserBelongToTheMainWindow) {
  WriteExampleYyl();
  Start(At(2024, 3, 15));
  struct Case {
    const char* button;
    TBitBtn* TZelForm::*press;
    TForm* shown;
  } const cases[] = {
      {"关于", &TZelForm::btHelp, AboutBox},
      {"四柱透视", &TZelForm::BitBtn1, FormSZTS},
  };
  for (const Case& c : cases) {
    // Twice: every showing belongs to the main window.
    for (int showing = 0; showing < 2; ++showing) {
      TForm* shown = nullptr;
      TForm* owner = nullptr;
      td::TTitleBarBoxes boxes;
      td::WhenModalShown([&](TForm* Form) {
        shown = Form;
        owner = td::OwnerForm(Form);
        boxes = td::TitleBarBoxes(Form);
      });
      td::Click(F().*c.press);
      td::ProcessEvents();
      EXPECT_EQ(shown, c.shown) << c.button;
      EXPECT_EQ(owner, &F()) << c.button << ", showing " << showing;
      EXPECT_FALSE(boxes.Minimize) << c.button;
      EXPECT_FALSE(boxes.Maximize) << c.button;
      EXPECT_TRUE(boxes.Close) << c.button;
      EXPECT_FALSE(c.shown->Visible()) << c.button;
    }
  }
  EXPECT_EQ(td::OwnerForm(&F()), nullptr);
}

}  // namespace
