// A control without a font of its own is set in its parent's font, and
// follows the parent's font until it is given one.
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/testing.h"
#include "tests/platform/control_form.h"

namespace td = testing_driver;

namespace {

class PlatformParentFont : public ControlFormTest {
 protected:
  TLabel* LabelAt(TWinControl* Parent, int32_t Left, int32_t Top) {
    auto* l = new TLabel(Parent);
    l->SetAutoSize(false);
    l->SetBounds(Left, Top, 120, 30);
    l->SetCaption("四柱 2024");
    return l;
  }
  // The columns of dark ink in a 120 × 30 box of the form.
  std::vector<bool> Ink(int32_t Left, int32_t Top) {
    td::ProcessEvents();
    return td::InkColumns(form_.get(), Left, Top, Left + 119, Top + 29, td::DarkInk).Lines;
  }
};

TEST_F(PlatformParentFont, AControlTakesItsParentsFontAndFollowsIt) {
  const TFont song = MakeFont(kSongFace, 13);
  form_->SetFont(song);
  auto* panel = new TPanel(form_.get());
  panel->SetBounds(0, 0, 400, 40);
  TLabel* inherits = LabelAt(panel, 5, 5);
  TLabel* reference = LabelAt(form_.get(), 5, 100);
  reference->SetFont(song);
  ShowForm();
  EXPECT_EQ(inherits->Font().Name, "宋体");
  EXPECT_EQ(inherits->Font().Height, 13);
  ASSERT_FALSE(Ink(5, 100).empty());
  EXPECT_EQ(Ink(5, 5), Ink(5, 100));

  // A later change of the form's font reaches the panel's label.
  const TFont large = MakeFont(kSystemFace, 20);
  form_->SetFont(large);
  reference->SetFont(large);
  EXPECT_EQ(inherits->Font().Height, 20);
  EXPECT_EQ(Ink(5, 5), Ink(5, 100));
}

TEST_F(PlatformParentFont, AControlWithAFontOfItsOwnKeepsIt) {
  form_->SetFont(MakeFont(kSongFace, 13));
  auto* panel = new TPanel(form_.get());
  panel->SetBounds(0, 0, 400, 40);
  TLabel* own = LabelAt(panel, 5, 5);
  own->SetFont(MakeFont(kSystemFace, 11, clRed));
  panel->SetFont(MakeFont(kSystemFace, 20));
  form_->SetFont(MakeFont(kSongFace, 16));
  EXPECT_EQ(own->Font().Name, kSystemFace);
  EXPECT_EQ(own->Font().Height, 11);
  EXPECT_EQ(own->Font().Color, clRed);
  // The panel has a font of its own now, so the form's change stops there.
  EXPECT_EQ(panel->Font().Height, 20);
}

}  // namespace
