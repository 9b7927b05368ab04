/*
 * Checks where aligned panels end up, inside a bordered panel and directly on a form.
 */
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "platform/panel.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

TEST(PlatformPanel, AlignedControlsStandInsideBorderAndBevels) {
  td::EnsureApplication();
  TForm form;
  form.SetClientSize(300, 200);
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 0, 300, 100);
  panel->SetBevelInner(TBevelCut::bvLowered);
  panel->SetBevelOuter(TBevelCut::bvRaised);
  panel->SetBorderStyle(TPanelBorderStyle::bsSingle);
  auto* inner = new TPanel(panel);
  inner->SetBounds(0, 0, 50, 20);
  inner->SetAlign(TAlign::alTop);
  // The border and the two bevels take 3 pixels on each side together, so the width left is 300 -
  // 2 * 3 = 294. Top alignment keeps the height of 20.
  EXPECT_EQ(inner->Left(), 3);
  EXPECT_EQ(inner->Top(), 3);
  EXPECT_EQ(inner->Width(), 294);
  EXPECT_EQ(inner->Height(), 20);
  auto* bottom = new TPanel(&form);
  bottom->SetBounds(0, 0, 10, 27);
  bottom->SetAlign(TAlign::alBottom);
  // 200 - 27 = 173; the given width of 10 is stretched to the form's.
  EXPECT_EQ(bottom->Top(), 173);
  EXPECT_EQ(bottom->Width(), 300);
}

}  // namespace
